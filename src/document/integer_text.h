// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace tintwright {

// Converts a typed or stored number to a 32-bit integer. Accepted: leading
// blanks (not tabs), then either an optional sign directly before decimal
// digits, or one of the hexadecimal prefixes "$", "x", "X", "0x", "0X" before at
// most 8 significant hex digits (above 7FFFFFFF they wrap to negative values).
// Nothing may follow the number. Throws NotAnInteger quoting the text as given.
std::int32_t IntegerText(const std::string& text);

// Whether IntegerText accepts the text; never throws.
bool IsInteger(const std::string& text);

}  // namespace tintwright
