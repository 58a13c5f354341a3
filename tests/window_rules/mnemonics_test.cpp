// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/mnemonics.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintwright {
namespace {

// Upper case for Latin and the basic Cyrillic letters, as the toolkit gives it.
char16_t Upper(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'\u0430' && c <= u'\u044F')) return c - 0x20;
  return c;
}

std::string Printed(std::u16string_view text) {
  std::string printed;
  for (const char16_t c : text) printed += c < 0x80 ? static_cast<char>(c) : '?';
  return printed;
}

TEST(MarkedLetter, IsTheLetterAfterTheFirstSingleAmpersand) {
  const struct {
    std::u16string_view text;
    std::optional<char16_t> letter;
  } cases[] = {
      {u"&Yes", u'Y'},           {u"Save &As", u'A'}, {u"R&&D", std::nullopt}, {u"R&&&D", u'D'},
      {u"Trail&", std::nullopt}, {u"", std::nullopt}, {u"HTML(&H):", u'H'},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkedLetter(c.text), c.letter) << Printed(c.text);
}

TEST(WithOwnMnemonic, MovesTheMarkOffALetterAnotherControlHas) {
  const struct {
    std::u16string_view label;
    std::vector<std::u16string> others;
    std::u16string_view result;
  } cases[] = {
      // Its own letter: as it is.
      {u"&HTML:", {u"&Hue:", u"&Sat:"}, u"H&TML:"},
      {u"&HTML:", {u"&Red:", u"Bl&ue:", u"&Basic colors"}, u"&HTML:"},
      // A translation whose brightness field took the same letter.
      {u"&HTML:", {u"&Farbton:", u"&Helligkeit:", u"&Rot:"}, u"H&TML:"},
      // Letters compare in upper case, in any script.
      {u"&html:", {u"&Hue:"}, u"h&tml:"},
      {u"&\u0442\u043E\u043D:", {u"&\u0422\u0435\u043D\u044C"}, u"\u0442&\u043E\u043D:"},
      // A text that lost its mark in translation gets one.
      {u"HTML:", {}, u"&HTML:"},
      {u"HTML:", {u"&Hue:", u"&Tone:"}, u"HT&ML:"},
      // Blanks, punctuation and plain ampersands are never marked.
      {u"&A B&&C:", {u"&A", u"&B"}, u"A B&&&C:"},
      // No free letter: as it is, Alt cycling between the two.
      {u"&Ab", {u"&a", u"&B"}, u"&Ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithOwnMnemonic(c.label, c.others, Upper), c.result) << Printed(c.label);
  }
}

}  // namespace
}  // namespace tintwright
