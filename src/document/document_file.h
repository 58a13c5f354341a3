// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include "document/editor_state.h"
#include "document/file_replace.h"

namespace tintwright {

// Replaces the document with the file's text (every break form becomes
// CR LF), halves its blank runs, rebuilds the layout and palette, and writes
// HeaderLine over line 0. A rebuild failure ends the load before the header
// is written; the new text is kept.
void LoadDocument(EditorState& state, const std::filesystem::path& path);

// Writes the document's text byte for byte, never leaving a half-written file.
void SaveDocument(const LineDocument& document, const std::filesystem::path& path,
                  const FileCalls& calls = {});

}  // namespace tintwright
