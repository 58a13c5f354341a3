// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "document/document_file.h"
#include "document/editor_state.h"

namespace tintwright {

// The sample colour table: "car" on line 130, 95 colours on lines 31..125,
// vehicles on lines 131 (admiral) to 233 (zebra).
inline const std::string kSampleTable = std::string(TINTWRIGHT_FIXTURES) + "/carcols.dat";

inline EditorState LoadedSampleTable() {
  EditorState state;
  LoadDocument(state, kSampleTable);
  return state;
}

}  // namespace tintwright
