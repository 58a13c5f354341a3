// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real prompts, answered by key presses the way a user answers them.
#include "qt_window/message_boxes.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "open_message_box.h"
#include "qt_test_main.h"
#include "qt_window/system_dialogs.h"

namespace tintwright {
namespace {

// Runs `answer` on the message box that opens next, once it is up and has
// the keyboard: a mnemonic such as Alt+Y reaches its button only in the
// active window, which the platform makes the box a moment after it shows.
void WhenADialogOpens(std::function<void(QMessageBox&)> answer) {
  // The timer only queues the look, so the caller can go on to open the box, whose own event loop
  // then fires it. Each miss queues another look 10 ms later. The lambda holds a copy of `answer`,
  // since this function has returned by the time it runs.
  QTimer::singleShot(10, [answer] {
    QMessageBox* box = OpenMessageBox();
    if (box != nullptr && QApplication::activeWindow() == box) return answer(*box);
    WhenADialogOpens(answer);
  });
}

}  // namespace

// Prompts opened through SystemDialogs block until answered and need WhenADialogOpens; boxes from
// the Make functions are inspected directly, without waiting for an answer.
class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void ConfirmationAnswersYesOnlyForYes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Y") << int(Qt::Key_Y) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    // Key 0 stands for no key at all: the box is closed as a window, which must count as a
    // refusal.
    QTest::newRow("closed") << 0 << false;
  }

  void ConfirmationAnswersYesOnlyForYes() {
    QFETCH(int, key);
    QFETCH(bool, yes);
    // Has to be set up before ConfirmPrompt, which does not return until the box is answered.
    WhenADialogOpens([key](QMessageBox& box) {
      if (key == 0) {
        box.close();
      } else {
        // Y goes with Alt because it is the mnemonic of "&Yes"; Enter and Esc are sent bare.
        QTest::keyClick(&box, static_cast<Qt::Key>(key),
                        key == Qt::Key_Y ? Qt::AltModifier : Qt::NoModifier);
      }
    });
    SystemDialogs dialogs;
    QCOMPARE(dialogs.ConfirmPrompt("Are you sure?"), yes);
  }

  void ConfirmationShowsYesThenCancelAtItsPlace() {
    const auto box = MakeConfirmBox("first\r\nsecond\rthird\nfourth");
    // Shown first, so that the buttons are laid out: ButtonTexts sorts them by their x position.
    box->show();
    QCOMPARE(ButtonTexts(*box), QStringList({"&Yes", "Cancel"}));
    QCOMPARE(box->defaultButton()->text(), QString("&Yes"));
    QCOMPARE(box->escapeButton()->text(), QString("Cancel"));
    QCOMPARE(box->pos(), QPoint(250, 300));
    // CR LF, a lone CR and a lone LF each become one "\n"; the CR LF must not turn into two.
    QCOMPARE(box->text(), QString("first\nsecond\nthird\nfourth"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    // No application name is set, so Qt uses the executable's; renaming the test program changes
    // this text.
    QCOMPARE(box->windowTitle(), QString("message_boxes_test"));
    QVERIFY(box->findChild<QDialogButtonBox*>()->centerButtons());
  }

  void MessagesHaveOneOkForEnterAndEsc_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }

  void MessagesHaveOneOkForEnterAndEsc() {
    QFETCH(int, key);
    // Stays false unless the callback finds the expected box. The callback looks before it sends
    // the key, as the key closes the box.
    bool seen = false;
    WhenADialogOpens([&seen, key](QMessageBox& box) {
      seen = ButtonTexts(box) == QStringList({"OK"}) && box.icon() == QMessageBox::NoIcon;
      QTest::keyClick(&box, static_cast<Qt::Key>(key));
    });
    SystemDialogs dialogs;
    dialogs.InfoMessage("Color 96 deleted from database.\rPlease keep in mind.");
    QVERIFY(seen);
  }

  void TheErrorReportShowsTheStopIcon() {
    const auto box = MakeErrorBox("'x' is not a valid integer value.");
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(ButtonTexts(*box), QStringList({"OK"}));
    QCOMPARE(box->textFormat(), Qt::PlainText);
  }

  void TextsAreShownAsTheyStandNotAsMarkup() {
    // Under Qt's default automatic format these tags could be taken for markup and vanish from the
    // message.
    const auto box = MakeInfoBox("<b>bold</b>");
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), QString("<b>bold</b>"));
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::MessageBoxesTest)
#include "message_boxes_test.moc"
