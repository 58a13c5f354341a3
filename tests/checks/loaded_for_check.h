// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "document/document_file.h"
#include "document/editor_error.h"

namespace tintwright {

// The state after loading the file in the editor. A load that stops at a
// palette line keeps what it read, as the window and the checker do.
inline EditorState LoadedForCheck(const std::string& path) {
  EditorState state;
  try {
    LoadDocument(state, path);
  } catch (const EditorError&) {
  }
  return state;
}

}  // namespace tintwright
