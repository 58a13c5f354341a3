// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves that fail at each file call the save makes, and the refusals a save
// must make by itself: whatever happens, the old file stays whole or, when
// it cannot, the error says where its old bytes went.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "document/document_file.h"
#include "document/system_calls.h"
#include "error_message.h"
#include "file_reasons.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

namespace fs = std::filesystem;

// The two texts differ in length as well as content, 11 bytes against 26, so a comparison with the
// old text also catches a file that was partly overwritten or grew.
const std::string kOld = "old\r\ntext\r\n";
const LineDocument kNew = LineDocument::FromText("new text\r\nthat is longer\r\n");

// A call that fails, and what the save reports then: a short write, or the
// user's file that cannot be replaced, with the reason.
TEST(SaveFailures, AFailedCallKeepsTheOldFileWholeAndLeavesNothingBehind) {
  struct Case {
    const char* call;
    // Takes the target's path too, because some cases must fail for the user's file alone and let
    // the save's other files through.
    std::function<void(FileCalls&, const fs::path& target)> breaks;
    std::string cannot_create_because;  // empty for a stream write error
  };
  const auto rename_fails = [](std::errc reason) {
    return [reason](FileCalls& calls, const fs::path&) {
      // Nothing is moved here, only the error is set, so whatever the save wrote under another
      // name is still in the folder and the save has to remove it itself.
      calls.rename = [reason](const fs::path&, const fs::path&, std::error_code& error) {
        error = std::make_error_code(reason);
      };
    };
  };
  const auto target_open_fails = [](std::errc reason) {
    return [reason](FileCalls& calls, const fs::path& target) {
      calls.open = [target, reason](const fs::path& path, const char* mode,
                                    std::error_code& error) -> std::FILE* {
        // Opens of other paths go to the real call, so the save can still create its own new file
        // and the refusal is tied to the user's file.
        if (path != target) return OpenSystemFile(path, mode, error);
        error = std::make_error_code(reason);
        return nullptr;
      };
    };
  };
  const std::string in_use = ": another program is using it";
  const std::vector<Case> cases = {
      {"open of a read-only file for writing", target_open_fails(std::errc::permission_denied),
       Because(std::errc::permission_denied)},
      {"write",
       [](FileCalls& calls, const fs::path&) {
         // Half the bytes really reach the file and the count returned is the true one, so the
         // save can notice the failure only by comparing that count with the size it asked for.
         calls.write = [](const char* data, std::size_t size, std::FILE* file) {
           return std::fwrite(data, 1, size / 2, file);
         };
       },
       ""},
      {"flush",
       [](FileCalls& calls, const fs::path&) { calls.flush = [](std::FILE*) { return EOF; }; }, ""},
      {"sync",
       [](FileCalls& calls, const fs::path&) { calls.sync = [](std::FILE*) { return false; }; },
       ""},
      {"close",
       [](FileCalls& calls, const fs::path&) {
         // The stream is really closed before the failure is reported. Otherwise the handle would
         // leak, and on Windows an open file could also keep the folder from being cleaned up.
         calls.close = [](std::FILE* file) {
           std::fclose(file);
           return EOF;
         };
       },
       ""},
      {"rename", rename_fails(std::errc::io_error), Because(std::errc::io_error)},
      {"rename of a held file", rename_fails(std::errc::device_or_resource_busy), in_use},
      {"open of a held file for writing", target_open_fails(std::errc::device_or_resource_busy),
       in_use},
      // A program that is running, from the file it was started from.
      {"open of a running program's file for writing", target_open_fails(std::errc::text_file_busy),
       in_use},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    const TempFolder folder;
    const fs::path path = folder.File("carcols.dat");
    WriteBytes(path, kOld);
    FileCalls calls;
    // Each case starts from a fresh set of calls and replaces one of them, so the others keep
    // their defaults and one case's failure cannot carry over to the next.
    c.breaks(calls, path);
    const std::string expected =
        c.cannot_create_because.empty()
            ? "Stream write error"
            : "Cannot create file " + PathText(path) + c.cannot_create_because;
    EXPECT_EQ(ErrorMessage([&] { SaveDocument(kNew, path, calls); }), expected);
    EXPECT_EQ(ReadBytes(path), kOld);
    // The listing must hold the user's file and nothing else, which catches a half-made new file
    // that a failed save forgot to delete.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"carcols.dat"});
  }
}

// A folder that refuses every new file of the save's own making, giving
// `reason` (none when empty): the save has to rewrite the file in place.
struct NoNewFiles {
  explicit NoNewFiles(std::error_code reason = {}) : reason(reason) {}

  std::error_code reason;
  std::vector<std::string> modes;  // of every open, in order

  // The returned calls hold a pointer to this object, so it must outlive them and stay where it
  // is. Tests therefore keep it in a local variable for as long as they save.
  FileCalls Calls() {
    FileCalls calls;
    calls.open = [this](const fs::path& path, const char* mode,
                        std::error_code& error) -> std::FILE* {
      // Recorded before the refusal is decided, so refused opens are in the list as well.
      modes.emplace_back(mode);
      // The save's own new files are recognised by this piece of their name. If the save named
      // them differently, nothing would be refused and the tests built on this would no longer
      // reach the in-place rewrite.
      if (path.filename().string().find(".saving-") != std::string::npos) {
        error = reason;
        return nullptr;
      }
      return OpenSystemFile(path, mode, error);
    };
    return calls;
  }
};

// The new text is 11 bytes, and the old ones are 5, 11 and 500, so the rewrite has to lengthen,
// match and shorten the file. In the last case 489 old bytes would remain at the end if the file
// were not cut to its new length.
TEST(SaveDocument, FolderWithoutNewFilesRewritesAnExistingFileInPlace) {
  const std::string new_text = "new\r\ntext\r\n";
  for (const std::string& old_text :
       {std::string("old\r\n"), std::string(new_text.size(), 'o'), std::string(500, 'o')}) {
    SCOPED_TRACE(old_text.size());
    const TempFolder folder;
    const fs::path path = folder.File("carcols.dat");
    WriteBytes(path, old_text);
    NoNewFiles refusing;
    SaveDocument(LineDocument::FromText(new_text), path, refusing.Calls());
    EXPECT_EQ(ReadBytes(path), new_text);
    // This mode opens an existing file without emptying it, so the old bytes are not lost by the
    // open itself. It being the last open shows that the save took the in-place path.
    EXPECT_EQ(refusing.modes.back(), "r+b");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"carcols.dat"});
  }
}

TEST(SaveDocument, FolderWithoutNewFilesPutsTheOldBytesBackAfterAShortWrite) {
  const TempFolder folder;
  const fs::path path = folder.File("carcols.dat");
  WriteBytes(path, "old old old old");
  NoNewFiles refusing;
  FileCalls calls = refusing.Calls();
  bool failed_once = false;
  calls.write = [&](const char* data, std::size_t size, std::FILE* file) {
    // Only the first write is cut short. The later ones go through whole, which lets the save put
    // the old bytes back after the failure.
    const std::size_t written = std::fwrite(data, 1, failed_once ? size : size / 2, file);
    failed_once = true;
    return written;
  };
  EXPECT_EQ(ErrorMessage(
                [&] { SaveDocument(LineDocument::FromText("NEW NEW NEW NEW NEW"), path, calls); }),
            "Stream write error");
  EXPECT_EQ(ReadBytes(path), "old old old old");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"carcols.dat"});
}

// The in-place path needs a file to rewrite, so with none there the save must fail. The reason is
// added to the message only when the refused open gave one; an empty error code leaves the message
// ending at the path.
TEST(SaveDocument, FolderWithoutNewFilesCannotCreateAMissingFile) {
  const std::error_code refused = std::make_error_code(std::errc::permission_denied);
  for (const std::error_code& reason : {std::error_code(), refused}) {
    SCOPED_TRACE(reason.message());
    const TempFolder folder;
    const fs::path path = folder.File("carcols.dat");
    NoNewFiles refusing(reason);
    EXPECT_EQ(
        ErrorMessage([&] { SaveDocument(LineDocument::FromText("new"), path, refusing.Calls()); }),
        "Cannot create file " + PathText(path) + (reason ? Because(reason) : ""));
    // The failed attempt must not leave an empty file under the user's chosen name either.
    EXPECT_TRUE(folder.Names().empty());
  }
}

TEST(SaveFailures, RewritesInPlaceOnlyWhenTheFolderRefusesForWantOfPermission) {
  struct Case {
    std::error_code reason;
    bool rewritten;
  };
  const auto errc = [](std::errc reason) { return std::make_error_code(reason); };
  // The two permission errors concern the folder, and the file in it may still be writable, so the
  // save goes on in place. A name that is too long or a full disk ends the save with the old file
  // untouched.
  std::vector<Case> cases = {{errc(std::errc::permission_denied), true},
                             {errc(std::errc::operation_not_permitted), true},
                             {errc(std::errc::filename_too_long), false},
                             {errc(std::errc::no_space_on_device), false}};
#ifdef EDQUOT  // Windows has no disk quota error
  // Built from the raw errno value because std::errc has no name for this error.
  cases.push_back({std::error_code(EDQUOT, std::generic_category()), false});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason.message());
    const TempFolder folder;
    const fs::path path = folder.File("carcols.dat");
    WriteBytes(path, kOld);
    NoNewFiles refusing(c.reason);
    const std::string error = ErrorMessage([&] { SaveDocument(kNew, path, refusing.Calls()); });
    // An empty message means that the save threw nothing, which is expected exactly where the file
    // was rewritten.
    EXPECT_EQ(error, c.rewritten ? "" : "Cannot create file " + PathText(path) + Because(c.reason));
    EXPECT_EQ(ReadBytes(path), c.rewritten ? kNew.Text() : kOld);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"carcols.dat"});
  }
}

// Windows keeps another program's open file from being written or replaced,
// as the game does with its table while it runs. A handle that shares no
// writes stops the open for writing; one that shares them but not deletion
// stops the replace.
TEST(SaveFailures, AFileAnotherHandleHoldsOnWindowsIsRefusedAndKept) {
#ifndef _WIN32
  GTEST_SKIP() << "POSIX has no mandatory file sharing: another open handle never stops a save";
#else
  for (const DWORD shared :
       {DWORD{0}, DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
    SCOPED_TRACE(shared);
    const TempFolder folder;
    const fs::path path = folder.File("carcols.dat");
    WriteBytes(path, kOld);
    const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, shared, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string error = ErrorMessage([&] { SaveDocument(kNew, path); });
    // Released before the checks, since a handle that shares nothing would also stop the test from
    // reading the file back, and an open file could keep the folder from being removed.
    CloseHandle(held);
    EXPECT_EQ(error, "Cannot create file " + PathText(path) + ": another program is using it");
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"carcols.dat"});
  }
#endif
}

// An in-place rewrite where every write to the user's file fails, so the
// old bytes cannot be put back either.
struct UnwritableInPlace {
  // Refusing new files for want of permission is what drives the save to rewrite in place, where
  // the failing writes below then apply.
  NoNewFiles folder{std::make_error_code(std::errc::permission_denied)};
  std::FILE* target = nullptr;

  FileCalls Calls(const fs::path& recovery_folder) {
    FileCalls calls = folder.Calls();
    // The refusing open is copied into the lambda before being replaced, so the new one can call
    // it and add only the noting of the stream.
    calls.open = [this, refusing = calls.open](const fs::path& path, const char* mode,
                                               std::error_code& error) {
      std::FILE* file = refusing(path, mode, error);
      // The in-place open is told apart by its mode, and its stream is kept so that the write
      // below can recognise it.
      if (std::string(mode) == "r+b") target = file;
      return file;
    };
    calls.write = [this](const char* data, std::size_t size, std::FILE* file) -> std::size_t {
      // Every write to this stream is halved, not just the first, so both the new text and the
      // attempt to restore the old one fall short. Other streams are written whole, which lets a
      // recovery file receive all the old bytes.
      if (file == target) return std::fwrite(data, 1, size / 2, file);
      return std::fwrite(data, 1, size, file);
    };
    calls.recovery_folder = [recovery_folder] { return recovery_folder; };
    return calls;
  }
};

TEST(SaveFailures, AFailedRestoreKeepsTheOldBytesInARecoveryFileItNames) {
  const TempFolder folder;
  // A second folder, so that the recovery file is counted apart from the user's file.
  const TempFolder recovery;
  const fs::path path = folder.File("carcols.dat");
  WriteBytes(path, kOld);
  UnwritableInPlace unwritable;
  const auto thrown =
      ThrownError([&] { SaveDocument(kNew, path, unwritable.Calls(recovery.File(""))); });
  ASSERT_TRUE(thrown);
  const std::string error = thrown->Message();

  // Checked with an assertion that ends the test, because the next line takes the first name and
  // there must be one.
  ASSERT_EQ(recovery.Names().size(), 1u);
  const fs::path kept = recovery.File(*recovery.Names().begin());
  EXPECT_EQ(error, "Stream write error. " + PathText(path) +
                       " could not be put back as it was and is damaged; its old contents are "
                       "kept in " +
                       PathText(kept));
  EXPECT_EQ(ReadBytes(kept), kOld);
  // The window shows both paths as the file system names them.
  std::vector<fs::path> quoted;
  for (const auto& piece : thrown->Parts()) {
    if (piece.is_path) quoted.push_back(piece.path);
  }
  // The order matters: the damaged file comes first, then the file that keeps its old contents, as
  // in the sentence above.
  EXPECT_EQ(quoted, (std::vector<fs::path>{path, kept}));
}

TEST(SaveFailures, AFailedRestoreWithoutARecoveryFileStillSaysTheFileIsDamaged) {
  const TempFolder folder;
  const fs::path path = folder.File("carcols.dat");
  WriteBytes(path, kOld);
  UnwritableInPlace unwritable;
  EXPECT_EQ(ErrorMessage(
                [&] { SaveDocument(kNew, path, unwritable.Calls(folder.File("no-such-folder"))); }),
            "Stream write error. " + PathText(path) +
                " could not be put back as it was and is damaged; its old contents could not be "
                "kept");
}

TEST(SaveFailures, AChainOfLinksThatLoopsIsRefusedAndKept) {
  TINTWRIGHT_SKIP_WITHOUT_SYMLINKS();
  const TempFolder folder;
  const fs::path first = folder.File("first.dat");
  const fs::path second = folder.File("second.dat");
  // Each link names the other relative to its own folder, so following either one never reaches a
  // real file.
  fs::create_symlink("second.dat", first);
  fs::create_symlink("first.dat", second);
  EXPECT_EQ(
      ErrorMessage([&] { SaveDocument(kNew, first); }),
      "Cannot create file " + PathText(first) + Because(std::errc::too_many_symbolic_link_levels));
  // The links are read without being followed, which shows that the save neither replaced one with
  // a regular file nor pointed it elsewhere.
  EXPECT_EQ(fs::read_symlink(first), fs::path("second.dat"));
  EXPECT_EQ(fs::read_symlink(second), fs::path("first.dat"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"first.dat", "second.dat"}));
}

}  // namespace
}  // namespace tintwright
