// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/palette_actions.h"

#include "document/table_reading.h"

namespace tintwright {
namespace {

// Builds the recolour action and the context menu of a palette row. The action made by
// RecolorActionOf is handed to PaletteRowMenu, which copies its state and tooltip into the first
// entry, so the two agree on whether and why recolouring is refused.
constexpr const char* kRecolorText = "Изменить цвет…";

std::string RefusalTip(RecolorRefusal refusal) {
  switch (refusal) {
    case RecolorRefusal::kNoSuchColor:
      return "Такого цвета нет в палитре.";
    case RecolorRefusal::kNotRead:
      return "Палитра прочитана не до конца: строку этого цвета редактор не прочёл, поэтому "
             "цвет нельзя изменить.";
    case RecolorRefusal::kUnreadable:
      return "Строка этого цвета не читается как цвет, поэтому его нельзя изменить.";
  }
  // Reached only by a value that is none of the enumerators; without a default label, compilers
  // can warn about a refusal that has no text.
  return {};
}

}  // namespace

RecolorAction RecolorActionOf(const EditorState& state, std::optional<int> number) {
  if (!number) return {false, "Выберите цвет в таблице."};
  // A refusal found here becomes the tooltip, so a disabled action comes with its reason.
  if (const auto refusal = RecolorRefusalOf(state, *number)) return {false, RefusalTip(*refusal)};
  return {true,
          "Задать этому цвету новые значения красного, зелёного и синего (F2). В файле "
          "меняются только эти три числа в его строке."};
}

std::vector<RowMenuItem> PaletteRowMenu(const RecolorAction& recolor,
                                        const std::vector<int>& vehicles) {
  // The -1 marks an entry that stands for no vehicle.
  std::vector<RowMenuItem> menu = {
      {RowMenuItem::Kind::kRecolor, kRecolorText, recolor.enabled, recolor.tip, -1}};
  if (vehicles.empty()) {
    menu.push_back(
        {RowMenuItem::Kind::kHeading, "Этот цвет не использует ни одна машина", false, {}, -1});
    return menu;
  }
  menu.push_back({RowMenuItem::Kind::kHeading, "Выбрать машину с этим цветом:", false, {}, -1});
  for (const int vehicle : vehicles) {
    // The index is used unchecked, so each one must lie within VehicleTable.
    menu.push_back({RowMenuItem::Kind::kVehicle,
                    std::string(VehicleTable[static_cast<std::size_t>(vehicle)]), true,
                    "Выбрать эту машину в главном окне и показать её комбинации.", vehicle});
  }
  return menu;
}

}  // namespace tintwright
