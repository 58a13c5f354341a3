// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon built into the editor, at the sizes the desktop entry installs.
#include "qt_window/application_icon.h"

#include <QTest>
#include <algorithm>

#include "qt_test_main.h"

namespace tintwright {

class ApplicationIconTest : public QObject {
  Q_OBJECT

 private slots:
  void HasEverySizeTheMenuShows() {
    const QIcon icon = ApplicationIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::ranges::sort(sizes, {}, &QSize::width);
    QCOMPARE(sizes, QList<QSize>({QSize(48, 48), QSize(256, 256)}));
    // Drawn, not blank: the corner is outside the rounded square, the middle
    // is the car.
    const QImage picture = icon.pixmap(48).toImage();
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(24, 30)), 255);
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::ApplicationIconTest)
#include "application_icon_test.moc"
