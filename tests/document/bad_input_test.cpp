// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs nobody means to give: damaged, binary, huge or missing files and
// paths that cannot be used. Each must end in the load the file's bytes call
// for or in the exact error, and leave every file on disk as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/fixed_texts.h"
#include "error_message.h"
#include "file_reasons.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

namespace fs = std::filesystem;

// Each run of k blanks keeps ceil(k/2) of them.
std::string HalvedRuns(const std::string& line) {
  std::string halved;
  std::size_t at = 0;
  for (std::size_t run = line.find(' '); run != std::string::npos; run = line.find(' ', at)) {
    const std::size_t run_end = std::min(line.find_first_not_of(' ', run), line.size());
    halved.append(line, at, run - at);
    halved.append((run_end - run + 1) / 2, ' ');
    at = run_end;
  }
  return halved.append(line, at);
}

// What a load of these bytes holds, for a text without a "car" line: every
// break form is one break, blank runs are halved after line 0, and line 0 is
// the header.
std::string ExpectedLoad(const std::string& bytes) {
  std::string text(HeaderLine);
  std::size_t at = bytes.find_first_of("\r\n");
  while (at != std::string::npos) {
    at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    const std::size_t end = bytes.find_first_of("\r\n", at);
    text += "\r\n" + HalvedRuns(bytes.substr(at, end == std::string::npos ? end : end - at));
    at = end;
  }
  return text;
}

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

std::string Repeated(const std::string& piece, std::size_t total) {
  std::string text;
  text.reserve(total);
  while (text.size() < total) text += piece;
  return text;
}

TEST(BadInput, DamagedBinaryAndHugeFilesLoadAsTheirBytesSay) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty file", ""},
      {"only CRs", std::string(1000, '\r')},
      {"only LFs", std::string(1000, '\n')},
      {"NUL bytes", std::string("\0\0\r\n\0  \0\n\0\0", 12)},
      {"random binary", RandomBytes(1 << 20)},
      {"one 64 MB line", "# x\r\n" + Repeated("ab  cd ", 64 << 20) + "\r\n"},
      {"a million empty lines", std::string(1000000, '\n')},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    ASSERT_EQ(bytes.find("\ncar\n"), std::string::npos);
    const TempFolder folder;
    const fs::path path = folder.File("carcols.dat");
    WriteBytes(path, bytes);
    EditorState state;
    LoadDocument(state, path);
    EXPECT_TRUE(state.document.Text() == ExpectedLoad(bytes));
    EXPECT_TRUE(ReadBytes(path) == bytes) << "the load changed the file";
  }
}

TEST(BadInput, PathsThatCannotBeLoadedGiveTheExactErrorAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<fs::path(const TempFolder&)> path;
    std::error_code load_refused;
    std::error_code save_refused;  // none when the save makes the file
  };
  const std::vector<Case> cases = {
      {"a directory",
       [](const TempFolder& folder) {
         fs::create_directory(folder.File("carcols.dat"));
         return folder.File("carcols.dat");
       },
       kIsAFolder, kIsAFolder},
      {"a path that vanished",
       [](const TempFolder& folder) {
         WriteBytes(folder.File("carcols.dat"), "gone");
         fs::remove(folder.File("carcols.dat"));
         return folder.File("carcols.dat");
       },
       kNoSuchFile,
       {}},
      {"a missing parent folder",
       [](const TempFolder& folder) { return folder.File("missing") / "carcols.dat"; },
       kNoSuchFolder, kNoSuchFolder},
      {"a file for a parent folder",
       [](const TempFolder& folder) {
         WriteBytes(folder.File("file"), "file");
         return folder.File("file") / "carcols.dat";
       },
       kNotAFolder, kNotAFolder},
      {"a name too long",
       [](const TempFolder& folder) { return folder.File(std::string(300, 'n')); }, kNameTooLong,
       kNameTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const fs::path path = c.path(folder);
    const std::set<std::string> names = folder.Names();
    EditorState state;
    const LineDocument placeholder = state.document;
    EXPECT_EQ(ErrorMessage([&] { LoadDocument(state, path); }),
              "Cannot open file " + PathText(path) + Because(c.load_refused));
    EXPECT_EQ(state.document, placeholder);
    if (c.save_refused) {
      EXPECT_EQ(ErrorMessage([&] { SaveDocument(state.document, path); }),
                "Cannot create file " + PathText(path) + Because(c.save_refused));
      EXPECT_EQ(folder.Names(), names);
    } else {
      SaveDocument(state.document, path);
      EXPECT_EQ(ReadBytes(path), PlaceholderText());
    }
  }
}

}  // namespace
}  // namespace tintwright
