// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <iostream>

#include "build_info.h"
#include "qt_window/application_icon.h"
#include "qt_window/poging4.h"
#include "qt_window/system_dialogs.h"
#include "qt_window/toolkit_translation.h"
#include "window_rules/version_request.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

// A Windows desktop program has no console: what it prints is lost unless
// its output was redirected, or it joins the console it was started from.
void PrintToTheStartingConsole() {
  if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) return;
  if (AttachConsole(ATTACH_PARENT_PROCESS)) std::freopen("CONOUT$", "w", stdout);
}

}  // namespace
#endif

int main(int argc, char* argv[]) {
  // Answered before the toolkit starts, so it works where no display is.
  if (tintwright::AsksForVersion({argv + 1, argv + argc})) {
#ifdef _WIN32
    PrintToTheStartingConsole();
#endif
    std::cout << "Tintwright " << tintwright::Version << '\n';
    return 0;
  }
  QApplication application(argc, argv);
  tintwright::LoadToolkitTranslation(application);
  // Ties the window to the installed desktop entry, whose icon the desktop
  // shows for it.
  QGuiApplication::setDesktopFileName(
      QString::fromLatin1(tintwright::DesktopEntryId.data(), tintwright::DesktopEntryId.size()));
  QApplication::setWindowIcon(tintwright::ApplicationIcon());
  tintwright::SystemDialogs dialogs;
  tintwright::TForm1 form(dialogs);
  form.show();
  return QApplication::exec();
}
