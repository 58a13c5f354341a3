// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The reasons real file calls give for the failures the tests cause, and what
// a message adds for them. POSIX reports an errno; Windows reports a code of
// its own (winerror.h), which says more.
#include <string>
#include <system_error>

namespace tintwright {

// What a message adds after the path for a call that failed for `reason`.
inline std::string Because(const std::error_code& reason) { return ": " + reason.message(); }
inline std::string Because(std::errc reason) { return Because(std::make_error_code(reason)); }

#ifdef _WIN32
// ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND and ERROR_ACCESS_DENIED. Wine,
// which runs these tests, finds no file by a name too long.
inline const std::error_code kNoSuchFile(2, std::system_category());
inline const std::error_code kNoSuchFolder(3, std::system_category());
inline const std::error_code kNotAFolder = kNoSuchFolder;
inline const std::error_code kIsAFolder(5, std::system_category());
inline const std::error_code kNameTooLong = kNoSuchFile;
#else
inline const std::error_code kNoSuchFile =
    std::make_error_code(std::errc::no_such_file_or_directory);
inline const std::error_code kNoSuchFolder = kNoSuchFile;
inline const std::error_code kNotAFolder = std::make_error_code(std::errc::not_a_directory);
inline const std::error_code kIsAFolder = std::make_error_code(std::errc::is_a_directory);
inline const std::error_code kNameTooLong = std::make_error_code(std::errc::filename_too_long);
#endif

}  // namespace tintwright
