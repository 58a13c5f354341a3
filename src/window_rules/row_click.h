// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "document/editor_state.h"

namespace tintwright {

// The controls a click on a combination row changes, in the order it
// changes them.
class RowClickView {
 public:
  virtual ~RowClickView() = default;
  virtual void ShowFirstColor(Color color) = 0;
  virtual void ShowSecondColor(Color color) = 0;
  virtual void ShowPickedNumbers(const std::string& first, const std::string& second) = 0;
};

// What a mouse click in the combination list does, given whether any row is
// selected and which row has the keyboard focus (an index into Rows).
// Remembers the row's pair as the one to delete, shows each number's palette
// colour where it names one, and puts both numbers into the edits.
//
// It stops at the first failure and keeps what was done before it: a number
// that does not read throws NotAnInteger with the pair already remembered;
// a row without its second number throws ListIndexOutOfBounds(0) with only
// the first one remembered.
void ClickCombinationRow(EditorState& state, bool any_selected, std::optional<int> focused_row,
                         RowClickView& view);

}  // namespace tintwright
