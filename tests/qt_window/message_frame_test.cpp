// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the real prompts sit once a window manager has framed them. Runs on
// an X server with a window manager (under_window_manager.sh): the offscreen
// platform draws no frames, so it would show none of this.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "open_message_box.h"
#include "qt_window/poging4.h"
#include "qt_window/system_dialogs.h"

namespace tintwright {
namespace {

// A window's outer edges with the frame the window manager reports for it;
// its client area alone while it has none. Before the window manager takes
// a window in, X11 can report the distance to the screen's edges, which
// stands for none.
QRect Frame(const QWidget& window) {
  const QMargins frame = window.windowHandle()->frameMargins();
  const bool drawn =
      frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
  return drawn ? window.geometry().marginsAdded(frame) : window.geometry();
}

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Twice the centre, so that half pixels count.
QPoint DoubleCentre(const QRect& rect) {
  return {2 * rect.x() + rect.width(), 2 * rect.y() + rect.height()};
}

bool CentredOnTheScreen(const QRect& frame) {
  const QPoint offset = DoubleCentre(frame) - DoubleCentre(ScreenArea());
  return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

// The frame of the message box that opens while `show` runs, once the
// window manager has framed it and it has come to the screen's centre, or,
// when it has not within ten seconds, as it then is; the box is then closed.
// A busy window manager frames a box late, and the box moves to the centre
// only after that. An empty frame when none came up framed.
QRect FrameOfTheBoxShownBy(const std::function<void()>& show) {
  QRect frame;
  int ticks = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QMessageBox* box = OpenMessageBox();
    if (box == nullptr) return;
    const bool framed = Frame(*box) != box->geometry();
    if (framed) frame = Frame(*box);
    if ((framed && CentredOnTheScreen(frame)) || ++ticks > 500) box->done(0);
  });
  watch.start(20);
  show();
  return frame;
}

}  // namespace

class MessageFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void MessagesAreCentredByTheirFrame_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("window_shown");
    QTest::newRow("About") << "About" << true;
    QTest::newRow("colour deleted")
        << "Color 96 deleted from database.\rPlease keep in mind." << true;
    // No window shown yet gives no frame to go by until the box has its own.
    QTest::newRow("no window shown") << "Color 96 deleted from database." << false;
  }

  void MessagesAreCentredByTheirFrame() {
    QFETCH(QString, message);
    QFETCH(bool, window_shown);
    SystemDialogs dialogs;
    TForm1 form(dialogs);
    if (window_shown) {
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      QTRY_VERIFY(Frame(form) != form.geometry());
    }
    const QRect frame = FrameOfTheBoxShownBy([&] {
      if (message == "About") {
        form.findChild<QAction*>("About1")->trigger();
      } else {
        dialogs.InfoMessage(message.toStdString());
      }
    });
    QVERIFY2(!frame.isEmpty(), "no framed message box came up");
    const QPoint offset = DoubleCentre(frame) - DoubleCentre(ScreenArea());
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(QString("the frame's centre is %1, %2 half pixels off the screen's")
                            .arg(offset.x())
                            .arg(offset.y())));
  }
};

}  // namespace tintwright

// On the display the script gives, not offscreen.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tintwright::MessageFrameTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "message_frame_test.moc"
