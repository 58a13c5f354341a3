// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/message_boxes.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>

#include "qt_window/centred_by_frame.h"
#include "window_rules/message_texts.h"

namespace tintwright {
namespace {

// Builds the message boxes in layers: MakeBox sets what they all share, MakeOkBox adds a single
// button for Enter and Esc, and the public makers pick the icon and, for two of them, the
// position. The title is derived from the file name of the running executable. Each maker returns
// a box that the caller owns and has yet to run; AnsweredYes reads the result of a confirm box
// afterwards.
QString WindowTitle() {
  const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return QString::fromStdString(ApplicationTitle(executable.toStdString()));
}

std::unique_ptr<QMessageBox> MakeBox(const QString& text, QMessageBox::Icon icon) {
  auto box = std::make_unique<QMessageBox>();
  box->setWindowTitle(WindowTitle());
  box->setIcon(icon);
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromStdString(DialogLineBreaks(text.toStdString())));
  // The toolkit names the box by its title and hands its text over only as
  // a value, which screen readers do not read out.
  box->setAccessibleDescription(box->text());
  // The message box has no setter of its own for centring its buttons, so the button row is looked
  // up among its children by type.
  if (auto* buttons = box->findChild<QDialogButtonBox*>()) buttons->setCenterButtons(true);
  return box;
}

std::unique_ptr<QMessageBox> MakeOkBox(const QString& text, QMessageBox::Icon icon) {
  auto box = MakeBox(text, icon);
  QPushButton* ok = box->addButton("OK", QMessageBox::AcceptRole);
  box->setDefaultButton(ok);
  box->setEscapeButton(ok);
  return box;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& text) {
  auto box = MakeBox(text, QMessageBox::NoIcon);
  QPushButton* yes = box->addButton("&Yes", QMessageBox::YesRole);
  QPushButton* cancel = box->addButton("Cancel", QMessageBox::RejectRole);
  // AnsweredYes recognises the button by this object name, not by its label, so the name must stay
  // the same in both places.
  yes->setObjectName("Yes");
  box->setDefaultButton(yes);
  box->setEscapeButton(cancel);
  box->move(250, 300);
  return box;
}

// No button counts as clicked until the box has been answered, so a box that was never run reads
// as not confirmed.
bool AnsweredYes(const QMessageBox& box) {
  return box.clickedButton() != nullptr && box.clickedButton()->objectName() == "Yes";
}

std::unique_ptr<QMessageBox> MakeInfoBox(const QString& text) {
  auto box = MakeOkBox(text, QMessageBox::NoIcon);
  CentreByFrame(*box);
  return box;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text) {
  return MakeOkBox(text, QMessageBox::Critical);
}

}  // namespace tintwright
