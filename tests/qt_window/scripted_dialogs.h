// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document/windows1251.h"
#include "qt_window/window_dialogs.h"

namespace tintwright {

// Answers the window's dialogs from a script and records what they showed.
// A question or file dialog the script did not expect answers Cancel and is
// recorded in `unexpected`, which the window harness checks is empty as it
// goes.
class ScriptedDialogs : public WindowDialogs {
 public:
  bool ConfirmPrompt(const std::string& text) override {
    asked.push_back(QString::fromStdString(Utf8FromWindows1251(text)));
    if (answers.empty()) {
      unexpected.push_back("confirmation: " + asked.back());
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  void InfoMessage(const std::string& text) override {
    told.push_back(QString::fromStdString(Utf8FromWindows1251(text)));
  }

  std::optional<QString> ChooseFileToOpen() override { return Next(files_to_open, "open"); }
  std::optional<QString> ChooseFileToSave() override { return Next(files_to_save, "save"); }

  std::optional<Color> ChooseColor(Color initial) override {
    colors_offered.push_back(initial);
    if (colors.empty()) {
      unexpected.push_back("colour dialog");
      return std::nullopt;
    }
    const std::optional<Color> chosen = colors.front();
    colors.pop_front();
    return chosen;
  }

  void ShowErrorReport(const QString& text) override {
    errors.push_back(text);
    if (real_error_reports != nullptr) real_error_reports->ShowErrorReport(text);
  }
  bool OpenPage(const QUrl& address) override {
    pages.push_back(address);
    return pages_open;
  }

  std::deque<bool> answers;
  // When set, each error report is shown by these dialogs too, for a test of
  // the keys that close the real one.
  WindowDialogs* real_error_reports = nullptr;
  // Whether the desktop has a program that opens the help pages.
  bool pages_open = true;
  // The files the dialogs return in turn; an empty name cancels one.
  std::deque<QString> files_to_open;
  std::deque<QString> files_to_save;
  // The colours the colour dialogs return in turn; nothing cancels one.
  std::deque<std::optional<Color>> colors;

  QStringList asked;
  QStringList told;
  QStringList errors;
  std::vector<QUrl> pages;
  // The colour each colour dialog opened on.
  std::vector<Color> colors_offered;
  QStringList unexpected;

 private:
  std::optional<QString> Next(std::deque<QString>& files, const char* dialog) {
    if (files.empty()) unexpected.push_back(QString("file dialog: ") + dialog);
    if (files.empty() || files.front().isEmpty()) {
      if (!files.empty()) files.pop_front();
      return std::nullopt;
    }
    const QString file = files.front();
    files.pop_front();
    return file;
  }
};

}  // namespace tintwright
