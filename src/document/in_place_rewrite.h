// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include "document/file_replace.h"

namespace tintwright {

// Rewrites an existing file where it is, for a folder that takes no new
// file. There is no atomic replace then: the old bytes are kept in memory
// and written back if the new ones do not all get in. Should that fail too,
// the old bytes go to a recovery file in the recovery folder, and the error
// names it, so the damage cannot pass unnoticed. No protection against a
// power cut mid-write.
//
// Throws CannotCreateFile when the file cannot be opened or read,
// StreamWriteError when the new bytes did not get in but the old ones are
// back, and FileNotRestored when neither is whole.
void RewriteInPlace(const std::filesystem::path& path, const std::filesystem::path& target,
                    const ByteSource& source, const FileCalls& calls);

}  // namespace tintwright
