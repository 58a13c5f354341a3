// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tintwright {

// The status bar's word on the text's changes, in UTF-8: that the file on
// disk lacks some, or nothing while the text is the one last loaded or
// saved, so an unedited table shows the bar as it always was.
std::string ChangesWord(bool modified);

}  // namespace tintwright
