// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/bytes/read_to_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "temp_folder.h"

namespace tintwright {
namespace {

// The size a reader was told may be stale: the file may have grown or
// shrunk since it was listed, or the size was not known at all.
TEST(ReadToBuffer, ReadsTheWholeFileWhateverSizeItWasTold) {
  std::string bytes;
  for (int i = 0; bytes.size() < 200 * 1024; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  const TempFolder folder;
  const auto path = folder.File("grown.dat");
  std::ofstream(path, std::ios::binary) << bytes;

  for (const std::size_t told : {bytes.size(), std::size_t{0}, std::size_t{1}, bytes.size() - 1,
                                 bytes.size() + 5, std::size_t{64 * 1024}}) {
    SCOPED_TRACE(told);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(path.string().c_str(), "rb"), &std::fclose);
    ASSERT_NE(file, nullptr);
    std::string seen;
    const ByteBuffer read =
        ReadToBuffer(file.get(), told, [&](std::string_view part) { seen += part; });
    EXPECT_EQ(read.view(), bytes);
    EXPECT_EQ(seen, bytes);
  }
}

TEST(ReadToEnd, ReadsFromThePositionToTheEnd) {
  const TempFolder folder;
  const auto path = folder.File("short.dat");
  std::ofstream(path, std::ios::binary) << "header\r\nbody";
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(path.string().c_str(), "rb"), &std::fclose);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fseek(file.get(), 8, SEEK_SET), 0);
  EXPECT_EQ(ReadToEnd(file.get()), "body");
}

}  // namespace
}  // namespace tintwright
