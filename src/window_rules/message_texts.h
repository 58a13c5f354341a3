// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tintwright {

// The texts of the prompts, messages and error report as their boxes show
// them.

// The text of the error report: the message, with a period added when its
// last byte comes after "." in byte order ("...value" gains one, "...(3)"
// does not).
std::string ErrorReportText(std::string_view message);

// The caption of every prompt, message and error box: the executable's file
// name cut at its first ".", every ASCII letter after the first in lower case
// ("ABC.EXE" gives "Abc").
std::string ApplicationTitle(std::string_view executable_file_name);

// Message texts break their lines with CR LF, a lone CR or a lone LF; the
// dialogs show each as one line break ("\n").
std::string DialogLineBreaks(std::string_view text);

}  // namespace tintwright
