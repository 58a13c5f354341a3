// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "checks/finding.h"
#include "document/editor_state.h"

namespace tintwright {

// A finding in the window's language, in the document's code page since it
// may quote the file. The same record as the checker's English (see
// FindingText), with the texts it quotes from the file in «».
std::string RussianFindingText(const Finding& finding);

// The finding on one line of its own, with the line it stands on: "строка
// 41: ...", as a list of them shows it; `line_word` (UTF-8) leads, so a
// text that starts a sentence can say "Строка".
std::string RussianFindingLine(const Finding& finding, std::string_view line_word = "строка");

// Where choosing a finding leads: the vehicle of the box whose line it
// stands on, or the palette colour whose line it stands on, by the editor's
// reading of the layout; other lines lead nowhere.
struct NoPlace {
  friend bool operator==(const NoPlace&, const NoPlace&) = default;
};
struct VehiclePlace {
  int vehicle = 0;  // index in the vehicle box
  friend bool operator==(const VehiclePlace&, const VehiclePlace&) = default;
};
struct ColorPlace {
  int color = 0;
  friend bool operator==(const ColorPlace&, const ColorPlace&) = default;
};
using FindingPlace = std::variant<NoPlace, VehiclePlace, ColorPlace>;

FindingPlace PlaceOfFinding(const EditorState& state, const Finding& finding);

}  // namespace tintwright
