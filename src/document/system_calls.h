// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace tintwright {

// Opens a file as std::fopen does, but by its path as the system names it
// (wide on Windows, where a narrow path goes through the code page and loses
// what it cannot spell). A mode ending in "x" creates the file and fails if
// the name exists, on Windows too, whose C runtime ignores "x". On failure
// `error` has the system's reason, std::errc::device_or_resource_busy when
// another program holds the file.
std::FILE* OpenSystemFile(const std::filesystem::path& path, const char* mode,
                          std::error_code& error);

// Renames `from` over `to` in one step; the file keeps the permissions (on
// Windows the attributes) `to` had. A target another program holds gives
// std::errc::device_or_resource_busy.
void MoveOver(const std::filesystem::path& from, const std::filesystem::path& to,
              std::error_code& error);

// Why a file call failed, in words to follow a path in a message: "another
// program is using it" for a held file, else the system's own English text,
// without its closing period; empty when no reason was given.
std::string FailureReason(const std::error_code& error);

// Asks the system to put a flushed file's bytes on the disk, so a rename that
// follows cannot outlive the data after a power cut. False on failure.
bool SyncToDisk(std::FILE* file);

// Puts a folder's entries on the disk, so a rename into it survives a power
// cut. Best effort: the rename has happened whether or not this succeeds.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace tintwright
