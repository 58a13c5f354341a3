// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace tintwright {

// The About message. Its paragraphs are parted by two lone CRs, and the
// thanks to the translator follow the testers' after one.
inline constexpr std::string_view AboutText =
    "Tintwright version 1.0 By Quillon.\r\r"
    "For help on this tool, go to #tintwright on irc.example.net, the Tintwright room in "
    "the Paintshop Chat messenger, or https://community.example.org\r\r"
    "For bugs and suggestions, mail me at quillon@example.com\r\r"
    "Thanks to Arkady, Bogdana and Mirra for betatesting. \r"
    "Thanks to Vadim for the Russian translation.\r\r"
    "For the latest version, go here: http://www.";

}  // namespace tintwright
