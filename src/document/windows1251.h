// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tintwright {

// The document's code page, Windows-1251, against UTF-8. Every byte decodes,
// so any file can be shown and typed over without loss: the one byte the
// code page leaves undefined, 98 hex, stands for U+0098 both ways.

std::string Utf8FromWindows1251(std::string_view bytes);

// A character the code page lacks, or a byte that is not valid UTF-8,
// becomes "?".
std::string Windows1251FromUtf8(std::string_view utf8);

}  // namespace tintwright
