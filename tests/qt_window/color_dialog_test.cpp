// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real colour dialog the window asks through, answered by keys.
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "document/palette.h"
#include "qt_test_main.h"
#include "qt_window/color_swatch.h"
#include "qt_window/system_dialogs.h"

namespace tintwright {
namespace {

constexpr Color kColor14 = 0x00691E20;  // 32,30,105

// Runs `answer` on the colour dialog that opens next, once it has the
// keyboard; one that does not get it within five seconds is closed, which
// fails the test instead of hanging it.
void WhenTheDialogOpens(std::function<void(QColorDialog&)> answer,
                        QDeadlineTimer deadline = QDeadlineTimer(5000)) {
  QTimer::singleShot(10, [answer, deadline] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr && QApplication::activeWindow() == dialog) return answer(*dialog);
    if (!deadline.hasExpired()) return WhenTheDialogOpens(answer, deadline);
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
}

}  // namespace

class ColorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // It starts on the colour asked about; Alt+H reaches its "#rrggbb"
  // field, and OK gives what was typed there.
  void TheHexFieldGivesTheChosenColour() {
    SystemDialogs dialogs;
    QColor started;
    WhenTheDialogOpens([&started](QColorDialog& dialog) {
      started = dialog.currentColor();
      QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
      QTest::keyClicks(QApplication::focusWidget(), "#ff8000");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const std::optional<Color> chosen = dialogs.ChooseColor(kColor14);
    QCOMPARE(started, ScreenColor(kColor14));
    QCOMPARE(chosen, std::optional<Color>(MakeColor(255, 128, 0)));
  }

  void EscChoosesNothing() {
    SystemDialogs dialogs;
    WhenTheDialogOpens([](QColorDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialogs.ChooseColor(kColor14), std::nullopt);
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::ColorDialogTest)
#include "color_dialog_test.moc"
