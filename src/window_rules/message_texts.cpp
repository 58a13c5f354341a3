// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/message_texts.h"

#include "document/ascii.h"

namespace tintwright {

// Prepares the text of message boxes: the report's final period, their caption and their line
// breaks, each by a separate function.
std::string ErrorReportText(std::string_view message) {
  std::string text(message);
  // The cast matters where char is signed: a Cyrillic byte would be negative there and compare
  // below '.'.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string ApplicationTitle(std::string_view executable_file_name) {
  std::string title(executable_file_name.substr(0, executable_file_name.find('.')));
  for (std::size_t i = 1; i < title.size(); ++i) title[i] = FoldAsciiCase(title[i]);
  return title;
}

std::string DialogLineBreaks(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      // Steps over the LF of a CR LF, so "a\r\nb" becomes "a\nb".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  return lines;
}

}  // namespace tintwright
