#pragma once

#include <cstdio>
#include <filesystem>

namespace tintwright {

// Asks the system to put a flushed file's bytes on the disk, so a rename that
// follows cannot outlive the data after a power cut. False on failure.
bool SyncToDisk(std::FILE* file);

// Puts a folder's entries on the disk, so a rename into it survives a power
// cut. Best effort: the rename has happened whether or not this succeeds.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace tintwright
