// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include "document/editor_state.h"

namespace tintwright {

// The state after loading the file in the editor, for a check. A load that
// stops at a palette line has replaced the document and appended that
// line's entry to the palette: that state is kept, as the window keeps it,
// and the check reports the line. Any earlier failure, which leaves no table
// to check, is thrown.
EditorState LoadForCheck(const std::filesystem::path& path);

}  // namespace tintwright
