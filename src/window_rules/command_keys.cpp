// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/command_keys.h"

namespace tintwright {

HistoryKeyTarget TargetOfHistoryKey(bool redo, bool field_can_undo, bool field_can_redo) {
  // Only the flag for the asked direction counts: redo goes to the document if the field can undo
  // but not redo.
  const bool field_can = redo ? field_can_redo : field_can_undo;
  return field_can ? HistoryKeyTarget::kField : HistoryKeyTarget::kDocument;
}

bool OpensContextMenu(const MenuKeyPress& key) {
  if (key.control_alt_or_meta) return false;
  // With both keys set, the menu key's rule decides.
  if (key.menu_key) return !key.shift;
  return key.f10 && key.shift;
}

}  // namespace tintwright
