// The system's own file calls the save goes through, on real files.
#include "document/system_calls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "temp_folder.h"

namespace tintwright {
namespace {

namespace fs = std::filesystem;

// The save's new file must never take over a file that is already there.
TEST(SystemCalls, AnExclusiveCreateRefusesAnExistingNameAndMakesANewOne) {
  const TempFolder folder;
  const fs::path existing = folder.File(u8"Карколс.dat");
  WriteBytes(existing, "old");
  errno = 0;
  EXPECT_EQ(OpenSystemFile(existing, "wbx"), nullptr);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(ReadBytes(existing), "old");

  const fs::path fresh = folder.File(u8"Новый.dat");
  std::FILE* created = OpenSystemFile(fresh, "wbx");
  ASSERT_NE(created, nullptr);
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

}  // namespace
}  // namespace tintwright
