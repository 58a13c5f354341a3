// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's own file calls the save goes through, on real files.
#include "document/system_calls.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "temp_folder.h"

namespace tintwright {
namespace {

namespace fs = std::filesystem;

// The save's new file must never take over a file that is already there.
TEST(SystemCalls, AnExclusiveCreateRefusesAnExistingNameAndMakesANewOne) {
  const TempFolder folder;
  const fs::path existing = folder.File(u8"Карколс.dat");
  WriteBytes(existing, "old");
  std::error_code error;
  EXPECT_EQ(OpenSystemFile(existing, "wbx", error), nullptr);
  EXPECT_EQ(error, std::errc::file_exists);
  EXPECT_EQ(ReadBytes(existing), "old");

  const fs::path fresh = folder.File(u8"Новый.dat");
  std::FILE* created = OpenSystemFile(fresh, "wbx", error);
  ASSERT_NE(created, nullptr);
  EXPECT_FALSE(error) << error.message();
  EXPECT_GE(std::fputs("new", created), 0);
  EXPECT_EQ(std::fclose(created), 0);
  EXPECT_EQ(ReadBytes(fresh), "new");
}

TEST(SystemCalls, AMoveReplacesAnExistingFileOrMakesTheMissingOne) {
  const TempFolder folder;
  for (const bool target_exists : {true, false}) {
    SCOPED_TRACE(target_exists);
    const fs::path from = folder.File(u8"новое");
    const fs::path to = folder.File(u8"Карколс.dat");
    WriteBytes(from, "new");
    if (target_exists) WriteBytes(to, "old old");
    std::error_code error;
    MoveOver(from, to, error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(ReadBytes(to), "new");
    EXPECT_FALSE(fs::exists(from));
    fs::remove(to);
  }
}

// A message quotes the reason mid-sentence and the report closes it, so the
// system's own words come without their line break and closing period.
TEST(SystemCalls, AFailureIsReportedInTheSystemsWordsOrAsAHeldFile) {
  const auto errc = [](std::errc reason) { return std::make_error_code(reason); };
  const struct {
    std::error_code error;
    std::string reason;
  } cases[] = {
      {{}, ""},
      {errc(std::errc::device_or_resource_busy), "another program is using it"},
      {errc(std::errc::text_file_busy), "another program is using it"},
      {errc(std::errc::no_such_file_or_directory), "No such file or directory"},
      {errc(std::errc::permission_denied), "Permission denied"},
      {errc(std::errc::no_space_on_device), "No space left on device"},
  };
  for (const auto& c : cases) EXPECT_EQ(FailureReason(c.error), c.reason) << c.error.message();

#ifdef _WIN32
  // File not found, path not found, access denied, disk full, name too long.
  for (const int code : {2, 3, 5, 112, 206}) {
    const std::string reason = FailureReason(std::error_code(code, std::system_category()));
    EXPECT_FALSE(reason.empty()) << code;
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
    EXPECT_FALSE(reason.ends_with('.')) << reason;
  }
#endif
}

}  // namespace
}  // namespace tintwright
