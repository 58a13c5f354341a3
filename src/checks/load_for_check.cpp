// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/load_for_check.h"

#include "document/document_file.h"
#include "document/editor_error.h"

namespace tintwright {

EditorState LoadForCheck(const std::filesystem::path& path) {
  EditorState state;
  try {
    LoadDocument(state, path);
  } catch (const EditorError&) {
    // Only a palette line's failure leaves an entry in the fresh palette.
    if (state.Palette.empty()) throw;
  }
  return state;
}

}  // namespace tintwright
