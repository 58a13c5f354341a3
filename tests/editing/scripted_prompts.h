// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "editing/prompts.h"

namespace tintwright {

// Answers confirmations from a script and records every text shown. A
// confirmation the script did not expect fails the test and answers Cancel.
class ScriptedPrompts : public Prompts {
 public:
  explicit ScriptedPrompts(std::deque<bool> answers = {}) : answers_(std::move(answers)) {}

  bool ConfirmPrompt(const std::string& text) override {
    asked.push_back(text);
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected confirmation: " << text;
      return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
  }

  void InfoMessage(const std::string& text) override { told.push_back(text); }

  std::vector<std::string> asked;
  std::vector<std::string> told;

 private:
  std::deque<bool> answers_;
};

}  // namespace tintwright
