// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/tutorials.h"

namespace tintwright {

// Locates help pages, either as a file address for the Windows shell or as a folder found by
// probing candidates in order. The address is joined as plain text, with nothing escaped or
// normalised.
std::string WindowsTutorialAddress(std::string_view start_dir, std::string_view page) {
  std::string address = "file:///";
  address += start_dir;
  address += "\\tutorials\\";
  address += page;
  return address;
}

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable_folder,
                                          std::string_view data_from_programs) {
  // Normalising works on the text alone, without the disk: "/opt/app/bin" with "../share" gives
  // "/opt/app/share". An absolute data_from_programs replaces the executable's folder.
  std::filesystem::path folder = (executable_folder / data_from_programs).lexically_normal();
  // "." leaves a trailing separator, which would double the one the address
  // puts before "tutorials".
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

bool IsFileOnDisk(const std::filesystem::path& path) {
  // Taking the error code keeps a failed query from throwing; it counts as no file.
  std::error_code unreadable;
  return std::filesystem::is_regular_file(path, unreadable);
}

std::filesystem::path TutorialFolder(
    const std::filesystem::path& start_dir, const std::filesystem::path& data_folder,
    std::string_view page, const std::function<bool(const std::filesystem::path&)>& is_file) {
  // The order decides: when both folders hold the page, start_dir wins.
  for (const std::filesystem::path& folder : {start_dir, data_folder}) {
    if (is_file(folder / "tutorials" / page)) return folder;
  }
  return start_dir;
}

EditorError HelpPageNotOpened(const std::filesystem::path& page) {
  using Part = EditorError::Part;
  return EditorError({Part::Text("Cannot open the help page "), Part::Path(page),
                      Part::Text(": no program for web pages was found")});
}

}  // namespace tintwright
