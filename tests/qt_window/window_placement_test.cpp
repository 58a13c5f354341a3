// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The palette and findings windows on a screen of 1280 × 1024, where the
// palette once opened with its bottom off the screen: each opens wholly on
// it and beside the main window, not over its controls.
#include <QScreen>
#include <QTest>

#include "screen_density.h"
#include "window_harness.h"

namespace tintwright {

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void BothWindowsOpenOnTheScreenBesideTheMainOne() {
    WindowHarness window;
    QVERIFY(window.ready);
    window.Load(Fixture("carcols.dat"));
    const QRect screen = window.form->screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1280, 1024));
    const QRect main = window.form->frameGeometry();

    QTest::mouseDClick(window.Find("Panel1"), Qt::LeftButton);
    QWidget* palette = window.Find("PaletteWindow");
    QTRY_VERIFY(palette->isVisible());
    QVERIFY2(screen.contains(palette->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(palette->frameGeometry().x())
                            .arg(palette->frameGeometry().y())
                            .arg(palette->frameGeometry().width())
                            .arg(palette->frameGeometry().height())));
    QVERIFY(!palette->frameGeometry().intersects(main));
    palette->close();

    QApplication::setActiveWindow(window.form.get());
    QTRY_COMPARE(QApplication::activeWindow(), window.form.get());
    QTest::keyClick(window.List(), Qt::Key_F8);
    QWidget* findings = window.Find("FindingsWindow");
    QTRY_VERIFY(findings->isVisible());
    QVERIFY(screen.contains(findings->frameGeometry()));
    QVERIFY(!findings->frameGeometry().intersects(main));
  }
};

}  // namespace tintwright

int main(int argc, char* argv[]) {
  const tintwright::ScreenDensity screen(96, 1280, 1024);
  QApplication application(argc, argv);
  tintwright::WindowPlacementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_placement_test.moc"
