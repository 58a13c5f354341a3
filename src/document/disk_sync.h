#pragma once

#include <cstdio>

namespace tintwright {

// Asks the system to put a flushed file's bytes on the disk, so a rename that
// follows cannot outlive the data after a power cut. False on failure.
bool SyncToDisk(std::FILE* file);

}  // namespace tintwright
