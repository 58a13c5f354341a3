// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace tintwright {

// Whether the editor was started to print its version instead of opening its
// window. It takes no other argument; the toolkit's own (such as -platform)
// may stand beside this one.
bool AsksForVersion(std::span<const char* const> arguments);

}  // namespace tintwright
