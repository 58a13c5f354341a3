// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/windows1251.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

TEST(Windows1251, DecodesTheRussianAlphabetAndItsNeighbours) {
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"car, 1,2", "car, 1,2"}, {"\xC0\xDF\xE0\xFF", "АЯая"},
      {"\xA8\xB8", "Ёё"},       {"\x80\x88\xB9\x96", "Ђ€№–"},
      {"\x98", "\xC2\x98"},     {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8FromWindows1251(c.bytes), c.utf8) << c.utf8;
    EXPECT_EQ(Windows1251FromUtf8(c.utf8), c.bytes) << c.utf8;
  }
}

TEST(Windows1251, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Windows1251FromUtf8(Utf8FromWindows1251(all)), all);
}

TEST(Windows1251, WhatTheCodePageLacksBecomesAQuestionMark) {
  const struct {
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"a\xC3\xA9z", "a?z"},        // é
      {"\xE4\xB8\xAD", "?"},        // a CJK character
      {"\xF0\x9F\x99\x82!", "?!"},  // outside the 16-bit plane
      {"\xC3", "?"},                // cut short
      {"\x80x", "?x"},              // a continuation byte alone
      {"\xE4\xB8x", "??x"},         // broken off by an ASCII byte
  };
  for (const auto& c : cases) EXPECT_EQ(Windows1251FromUtf8(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace tintwright
