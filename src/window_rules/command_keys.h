// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintwright {

// Where an undo or redo key goes while a text field has the focus: to the
// field while it has typing to take back or do again, else to the document,
// so that a user in an empty field still undoes the last command.
enum class HistoryKeyTarget { kField, kDocument };
HistoryKeyTarget TargetOfHistoryKey(bool redo, bool field_can_undo, bool field_can_redo);

// A key as the context-menu rule sees it.
struct MenuKeyPress {
  bool menu_key = false;  // the key with the menu on it
  bool f10 = false;
  bool shift = false;
  bool control_alt_or_meta = false;
};

// The menu key and Shift+F10 open the focused control's context menu.
bool OpensContextMenu(const MenuKeyPress& key);

}  // namespace tintwright
