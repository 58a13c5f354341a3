// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tintwright {

// The editor's only way to ask or tell the user something. The window shows
// both as modal dialogs; tests script the answers.
class Prompts {
 public:
  virtual ~Prompts() = default;

  // Yes or Cancel; true only for Yes.
  virtual bool ConfirmPrompt(const std::string& text) = 0;

  // A message with one OK button.
  virtual void InfoMessage(const std::string& text) = 0;
};

}  // namespace tintwright
