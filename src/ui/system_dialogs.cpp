/*
 * Builds a box or dialog for a request, waits for the user and hands back the answer. The two file
 * choosers share Remembered but keep separate last choices, and each builds its next dialog from
 * its own.
 */
#include "ui/system_dialogs.h"

#include <QDesktopServices>

#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/screen_text.h"

namespace tintwright {
namespace {

// An empty choice returns nothing and leaves `last` untouched, so the next dialog still gets the
// earlier file.
std::optional<QString> Remembered(QString chosen, QString& last) {
  if (chosen.isEmpty()) return std::nullopt;
  last = chosen;
  return chosen;
}

}  // namespace

bool SystemDialogs::ConfirmPrompt(const std::string& text) {
  const auto box = MakeConfirmBox(ToScreen(text));
  box->exec();
  return AnsweredYes(*box);
}

void SystemDialogs::InfoMessage(const std::string& text) { MakeInfoBox(ToScreen(text))->exec(); }

std::optional<QString> SystemDialogs::ChooseFileToOpen() {
  return Remembered(ChosenFile(*MakeOpenDialog(last_opened_)), last_opened_);
}

std::optional<QString> SystemDialogs::ChooseFileToSave() {
  return Remembered(ChosenFile(*MakeSaveDialog(last_saved_)), last_saved_);
}

void SystemDialogs::ShowErrorReport(const QString& text) { MakeErrorBox(text)->exec(); }

bool SystemDialogs::OpenPage(const QUrl& address) { return QDesktopServices::openUrl(address); }

}  // namespace tintwright
