// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/changes_word.h"

namespace tintwright {

std::string ChangesWord(bool modified) { return modified ? "Изменения не сохранены" : ""; }

}  // namespace tintwright
