// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/dropped_files.h"

#include "document/editor_error.h"
#include "document/windows1251.h"

namespace tintwright {
namespace {

// `why` is UTF-8 and has no path in it, so the whole message can be converted at once.
EditorError Refused(const char* why) {
  return EditorError(
      Windows1251FromUtf8(std::string(why) + " Перетащите на окно один файл carcols.dat."));
}

}  // namespace

std::filesystem::path DroppedTable(const std::vector<DroppedItem>& dropped) {
  // The two count checks come first, so front() below has exactly one item to take.
  if (dropped.empty()) throw Refused("Вы перетащили не файл.");
  if (dropped.size() > 1) throw Refused("Открыть можно только один файл за раз.");
  const DroppedItem& item = dropped.front();
  if (!item.local_file) throw Refused("Это не файл на вашем компьютере.");
  if (item.folder) {
    using Part = EditorError::Part;
    // The path is a part of its own, because it must not pass through the conversion to the
    // document's code page.
    throw EditorError({Part::Text(Windows1251FromUtf8("Это папка, а не файл: ")),
                       Part::Path(item.path),
                       Part::Text(Windows1251FromUtf8(". Перетащите на окно один файл "
                                                      "carcols.dat."))});
  }
  // The file's name is not compared with carcols.dat: one local file of another name is accepted
  // too.
  return item.path;
}

}  // namespace tintwright
