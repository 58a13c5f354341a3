// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/document_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "document/editor_state.h"
#include "document/fixed_texts.h"
#include "error_message.h"
#include "file_reasons.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

namespace fs = std::filesystem;

// ---- Load and save through real files ----

TEST(DocumentFile, LoadThenSaveNormalisesBreaksAndHalvesBlankRuns) {
  // Loading puts this line in place of whatever the file's first line held, so the expected texts
  // start with it and not with the file's own "x".
  const std::string header(HeaderLine);
  struct Case {
    const char* name;
    std::string file;
    std::string saved;
  };
  // CR LF, a lone LF and a lone CR each count as one break and are saved as CR LF. LF CR therefore
  // gives two breaks, and so does CR CR LF. A missing final break stays missing. Blank runs are
  // halved and tabs are left alone: in "a    b\t\t  c " four blanks become two, two become one,
  // and the single one at the end stays. The NUL case gives its lengths, 8 and 7, because a string
  // built from a plain literal would stop at the NUL.
  const std::vector<Case> cases = {
      {"CR LF", "x\r\nab\r\ncd\r\n", header + "\r\nab\r\ncd\r\n"},
      {"LF", "x\nab\ncd\n", header + "\r\nab\r\ncd\r\n"},
      {"CR", "x\rab\rcd\r", header + "\r\nab\r\ncd\r\n"},
      {"LF CR is two breaks", "x\n\rab\n\r", header + "\r\n\r\nab\r\n\r\n"},
      {"CR CR LF is two breaks", "x\r\r\nab", header + "\r\n\r\nab"},
      {"mixed", "x\r\nab\ncd\ref\n\rgh\r\n", header + "\r\nab\r\ncd\r\nef\r\n\r\ngh\r\n"},
      {"no final break", "x\r\nab\ncd", header + "\r\nab\r\ncd"},
      {"empty file", "", header},
      {"break only", "\n", header + "\r\n"},
      {"first line is data", "16,16,16\r\n", header + "\r\n"},
      {"NUL inside a line", std::string("x\r\na\0b\r\n", 8),
       header + std::string("\r\na\0b\r\n", 7)},
      {"blank runs", "x   y\r\na    b\t\t  c \r\n", header + "\r\na  b\t\t c \r\n"},
      {"long line", "x\n" + std::string(100000, 'q') + "\n",
       header + "\r\n" + std::string(100000, 'q') + "\r\n"},
  };
  for (const auto& c : cases) {
    // The cases differ only in their data, so the trace is what tells which one failed.
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const fs::path path = folder.File("carcols.dat");
    WriteBytes(path, c.file);
    EditorState state;
    LoadDocument(state, path);
    // Saving over the file just loaded takes the path where a file is replaced, not the one where
    // a new file is created.
    SaveDocument(state.document, path);
    EXPECT_EQ(ReadBytes(path), c.saved);
    // The listing must hold the target alone: a working file left behind by the save would show up
    // here.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"carcols.dat"});
  }
}

TEST(DocumentFile, SampleTableLoadsAndSavesToItsExpectedForm) {
  const TempFolder folder;
  const fs::path saved = folder.File("carcols.dat");
  // The fixture is only read. The save goes to the temporary folder, so a run can't change the
  // table that later runs compare with.
  EditorState state;
  LoadDocument(state, std::string(TINTWRIGHT_FIXTURES) + "/carcols.dat");
  SaveDocument(state.document, saved);
  const std::string expected = ReadBytes(std::string(TINTWRIGHT_FIXTURES) + "/carcols.loaded.dat");
  // Fatal on a mismatch, because the second pass below starts from these saved bytes and would
  // prove nothing if they were already wrong.
  ASSERT_EQ(ReadBytes(saved), expected);

  // The saved form has no blank runs left to halve, so a second pass keeps it.
  EditorState again;
  LoadDocument(again, saved);
  SaveDocument(again.document, saved);
  EXPECT_EQ(ReadBytes(saved), expected);
}

// Windows users' folders are often named in Cyrillic, which no narrow path
// spells there in every code page.
TEST(DocumentFile, LoadsAndSavesThroughCyrillicNamesAndQuotesThemInUtf8) {
  const TempFolder folder;
  // The folder and the file both have Cyrillic names, so the path has to stay an fs::path or UTF-8
  // all the way; the u8 literals keep it independent of the code page.
  const fs::path mods = folder.File(u8"Моды");
  fs::create_directory(mods);
  const fs::path path = mods / u8"Карколс.dat";
  WriteBytes(path, ReadBytes(std::string(TINTWRIGHT_FIXTURES) + "/carcols.dat"));
  EditorState state;
  LoadDocument(state, path);
  SaveDocument(state.document, path);
  EXPECT_EQ(ReadBytes(path), ReadBytes(std::string(TINTWRIGHT_FIXTURES) + "/carcols.loaded.dat"));
  // The default-constructed iterator is the end of the listing. Comparing the whole listing with
  // one path also catches a save that wrote to a garbled name beside the right one.
  const std::vector<fs::path> entries{fs::directory_iterator(mods), fs::directory_iterator()};
  EXPECT_EQ(entries, std::vector<fs::path>{path});

  const fs::path missing = mods / u8"Нет.dat";
  const auto error = ThrownError([&] { LoadDocument(state, missing); });
  // The error is dereferenced below, so the test must stop here if nothing was thrown.
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->Message().starts_with("Cannot open file "));
  // These bytes are the UTF-8 spelling of the file name given to the missing path above. Only the
  // end is compared, since the folders before it differ from run to run.
  EXPECT_TRUE(error->Message().ends_with("\xD0\x9D\xD0\xB5\xD1\x82.dat" + Because(kNoSuchFile)))
      << error->Message();
  // Besides the joined text, the error keeps its parts. The middle one carries the path itself,
  // which must compare equal to the path that was asked for.
  ASSERT_EQ(error->Parts().size(), 3u);
  EXPECT_EQ(error->Parts()[1].path, missing);
}

TEST(DocumentFile, FailedLoadReportsThePathAndKeepsTheDocument) {
  const TempFolder folder;
  const fs::path loaded = folder.File("loaded.dat");
  WriteBytes(loaded, "x\r\nkept\r\n");
  const fs::path folder_path = folder.File("folder.dat");
  fs::create_directory(folder_path);

  // Opening a folder can succeed on some platforms and fail only when it is read, so it is tried
  // as well as the missing file; both must give the same wording before the reason.
  for (const auto& [path, reason] :
       {std::pair{folder.File("missing.dat"), kNoSuchFile}, std::pair{folder_path, kIsAFolder}}) {
    SCOPED_TRACE(path);
    EditorState state;
    LoadDocument(state, loaded);
    // A copy taken after the good load. Comparing with it afterwards shows that the failed load
    // left the document as it was, neither emptied nor half replaced.
    const LineDocument before = state.document;
    EXPECT_EQ(ErrorMessage([&] { LoadDocument(state, path); }),
              "Cannot open file " + PathText(path) + Because(reason));
    EXPECT_EQ(state.document, before);
  }
}

TEST(DocumentFile, SaveBeforeAnyLoadWritesTheWindows1251Placeholder) {
  const TempFolder folder;
  const fs::path path = folder.File("carcols.dat");
  // No load takes place, so what is saved is the text a new state starts with.
  const EditorState state;
  SaveDocument(state.document, path);
  const std::string bytes = ReadBytes(path);
  // The reference was encoded apart from the program, from the seven lines.
  EXPECT_EQ(bytes, ReadBytes(std::string(TINTWRIGHT_FIXTURES) + "/placeholder.cp1251.txt"));

  // Only ASCII and the Windows-1251 Cyrillic letters: UTF-8 would need the
  // continuation bytes 0x80..0xBF.
  for (const char c : bytes) {
    // Plain char may be signed: 0xDD would then be -35 and pass the test for being below 0x80.
    const auto byte = static_cast<unsigned char>(c);
    // In Windows-1251 the letters run from 0xC0 to 0xFF, except for the two forms of Ё at 0xA8 and
    // 0xB8. The byte is streamed as an int so that a failure prints its number and not a raw
    // character.
    EXPECT_TRUE(byte < 0x80 || byte == 0xA8 || byte == 0xB8 || byte >= 0xC0) << int{byte};
  }
  EXPECT_EQ(bytes.substr(0, 5), "\xDD\xF2\xEE\xF2 ");  // "Этот "

  std::vector<std::string> lines;
  std::size_t begin = 0;
  // Each round cuts one line and moves past its two-byte break. Text after the last break is not
  // collected, which is why begin is compared with the size afterwards.
  for (auto end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", begin)) {
    lines.push_back(bytes.substr(begin, end - begin));
    begin = end + 2;
  }
  EXPECT_EQ(begin, bytes.size()) << "the text ends with a break";
  ASSERT_EQ(lines.size(), 7u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool one_blank_at_end = i == 0 || i == 1 || i == 3 || i == 4;
    const std::string& line = lines[i];
    // On a shorter line size() - 2 would wrap around and substr would throw.
    ASSERT_GE(line.size(), 2u) << "line " << i + 1;
    const std::string ending = line.substr(line.size() - 2);
    if (one_blank_at_end) {
      EXPECT_TRUE(ending[0] != ' ' && ending[1] == ' ') << "line " << i + 1;
    } else {
      EXPECT_NE(ending[1], ' ') << "line " << i + 1;
    }
  }
}

// ---- Save failures and the ways a save reaches the disk ----

TEST(SaveDocument, MissingFolderOrADirectoryInTheWayCannotBeCreated) {
  const TempFolder folder;
  const fs::path in_missing_folder = folder.File("no-such-folder") / "carcols.dat";
  const auto document = LineDocument::FromText("new\r\n");
  EXPECT_EQ(ErrorMessage([&] { SaveDocument(document, in_missing_folder); }),
            "Cannot create file " + PathText(in_missing_folder) + Because(kNoSuchFolder));
  // The failed save must not create the missing folder either.
  EXPECT_TRUE(folder.Names().empty());

  const fs::path directory = folder.File("carcols.dat");
  fs::create_directory(directory);
  // With a file inside, the folder can be seen to keep its contents, not just to exist still.
  WriteBytes(directory / "inside.txt", "inside");
  EXPECT_EQ(ErrorMessage([&] { SaveDocument(document, directory); }),
            "Cannot create file " + PathText(directory) + Because(kIsAFolder));
  EXPECT_TRUE(fs::is_directory(directory));
  EXPECT_EQ(ReadBytes(directory / "inside.txt"), "inside");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"carcols.dat"});
}

// The new bytes reach the disk before the rename and the folder's new entry
// after it, so a power cut at any point leaves the old file or the new one.
TEST(SaveDocument, SyncsTheFileBeforeTheRenameAndItsFolderAfter) {
  const TempFolder folder;
  const fs::path path = folder.File("carcols.dat");
  WriteBytes(path, "old");
  std::vector<std::string> steps;
  fs::path synced_folder;
  std::string bytes_at_folder_sync;
  FileCalls calls;
  // The capture copies the default call before the assignment replaces it. Calling calls.sync from
  // inside the lambda would call the lambda itself without end.
  calls.sync = [&steps, sync = calls.sync](std::FILE* file) {
    steps.emplace_back("sync file");
    return sync(file);
  };
  calls.rename = [&steps, rename = calls.rename](const fs::path& from, const fs::path& to,
                                                 std::error_code& error) {
    steps.emplace_back("rename");
    rename(from, to, error);
  };
  // This one stands in for the default and does not forward to it. It reads the target at the
  // moment of the call, so finding "new" there proves that the rename has already taken effect.
  calls.sync_folder = [&](const fs::path& synced) {
    steps.emplace_back("sync folder");
    synced_folder = synced;
    bytes_at_folder_sync = ReadBytes(path);
  };
  SaveDocument(LineDocument::FromText("new"), path, calls);
  EXPECT_EQ(steps, (std::vector<std::string>{"sync file", "rename", "sync folder"}));
  EXPECT_EQ(synced_folder, path.parent_path());
  EXPECT_EQ(bytes_at_folder_sync, "new");
}

TEST(SaveDocument, KeepsTheModeBitsOfTheFileItReplaces) {
  const TempFolder folder;
  const fs::path path = folder.File("carcols.dat");
  WriteBytes(path, "old");
#ifdef _WIN32
  // Of the mode bits Windows has only the read-only attribute: such a file
  // is refused, not replaced, and keeps it.
  const auto writes = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(path, writes, fs::perm_options::remove);
  EXPECT_EQ(ErrorMessage([&] { SaveDocument(LineDocument::FromText("new"), path); }),
            "Cannot create file " + PathText(path) +
                Because(std::error_code(ERROR_ACCESS_DENIED, std::system_category())));
  EXPECT_EQ(ReadBytes(path), "old");
  // The refused save must not have cleared the attribute on its way to failing.
  EXPECT_EQ(fs::status(path).permissions() & writes, fs::perms::none);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"carcols.dat"});
  fs::permissions(path, writes, fs::perm_options::add);  // so the folder can go
#else
  // This is mode 0640, which differs from the 0644 that a usual umask of 022 gives a new file, so
  // the mode can't match there by chance.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(path, mode, fs::perm_options::replace);
  SaveDocument(LineDocument::FromText("new"), path);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(fs::status(path).permissions(), mode);
#endif
}

TEST(SaveDocument, ThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
  TINTWRIGHT_SKIP_WITHOUT_SYMLINKS();
  const TempFolder folder;
  const fs::path real = folder.File("real.dat");
  const fs::path link = folder.File("link.dat");
  WriteBytes(real, "old");
  // A relative target is resolved from the link's own folder, not from the working directory.
  fs::create_symlink("real.dat", link);
  SaveDocument(LineDocument::FromText("new\r\n"), link);
  EXPECT_TRUE(fs::is_symlink(link));
  // The link must still hold the relative name it was made with; a link made anew with an absolute
  // path would fail.
  EXPECT_EQ(fs::read_symlink(link), fs::path("real.dat"));
  EXPECT_EQ(ReadBytes(real), "new\r\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.dat", "real.dat"}));
}

// The link's target doesn't exist yet, so the save has to follow the link without relying on there
// being a file at its end.
TEST(SaveDocument, ThroughADanglingLinkCreatesTheFileItNames) {
  TINTWRIGHT_SKIP_WITHOUT_SYMLINKS();
  const TempFolder folder;
  const fs::path link = folder.File("link.dat");
  fs::create_symlink("missing.dat", link);
  SaveDocument(LineDocument::FromText("new\r\n"), link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(folder.File("missing.dat")), "new\r\n");
}

}  // namespace
}  // namespace tintwright
