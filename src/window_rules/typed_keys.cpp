// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/typed_keys.h"

#include <algorithm>

namespace tintwright {

// Keeps each held key once, so repeated presses need a single release; a second release finds
// nothing and returns false.
void TypedKeys::Pressed(int key) {
  if (std::find(held_.begin(), held_.end(), key) == held_.end()) held_.push_back(key);
}

bool TypedKeys::Released(int key) { return std::erase(held_, key) > 0; }

void TypedKeys::Forget() { held_.clear(); }

}  // namespace tintwright
