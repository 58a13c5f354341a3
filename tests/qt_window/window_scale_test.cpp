// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at one display density: every text fits its control, measured
// with the font the window uses as it is drawn at the screen's pixel ratio,
// and the layout stays the one drawn for 96 dots per inch, whether Qt scales
// the whole window (as it does by default) or leaves the density to the
// widgets (its scaling switched off).
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "screen_density.h"
#include "window_harness.h"

namespace tintwright {
namespace {

// The width of `text` in the window's pixels: the larger of what the layout
// measures and what the glyphs take when drawn at the screen's pixel ratio.
qreal TextWidth(const QWidget& widget, const QFont& font, const QString& text) {
  const qreal ratio = widget.devicePixelRatioF();
  QFont drawn(font);
  drawn.setPointSizeF(font.pointSizeF() * ratio);
  const QFontMetricsF laid_out(font, &widget);
  const QFontMetricsF on_screen(drawn, &widget);
  return std::max({laid_out.horizontalAdvance(text), laid_out.boundingRect(text).width(),
                   on_screen.horizontalAdvance(text) / ratio,
                   on_screen.boundingRect(text).width() / ratio});
}

QString Fit(const QString& what, const QString& text, qreal width, qreal room) {
  return QString("%1: \"%2\" is %3 pixels wide in %4").arg(what, text).arg(width).arg(room);
}

}  // namespace

class WindowScaleTest : public QObject {
  Q_OBJECT

 public:
  WindowScaleTest(int dpi, bool qt_scales) : dpi_(dpi), qt_scales_(qt_scales) {}

 private slots:
  // Where Qt scales, the window is drawn dpi / 96 times larger and its
  // widgets see 96; where it does not, they see the density itself.
  void TheDensityReachesTheWindow() {
    WindowHarness window;
    QVERIFY(window.ready);
    QCOMPARE(window.form->devicePixelRatioF(), qt_scales_ ? dpi_ / 96.0 : 1.0);
    QCOMPARE(window.form->logicalDpiY(), qt_scales_ ? 96 : dpi_);
  }

  void TextsKeepTheirPixelHeightsAndControlsTheirPlaces() {
    WindowHarness window;
    QCOMPARE(QFontInfo(window.Find("Label4")->font()).pixelSize(), 13);
    QCOMPARE(QFontInfo(window.Find("AddButton")->font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(window.Find("TableStatus1")->font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(window.List()->horizontalHeader()->font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(window.form->menuBar()->font()).pixelSize(), 11);
    QCOMPARE(window.form->frameGeometry(), QRect(265, 141, 628, 464));
    QCOMPARE(window.Find("ComboBox1")->geometry(), QRect(16, 40, 209, 21));
    QCOMPARE(window.List()->geometry(), QRect(16, 96, 204, 297));
    QCOMPARE(window.Find("Label1")->geometry(), QRect(248, 40, 369, 33));
    QCOMPARE(window.Find("AddColorButton")->geometry(), QRect(448, 336, 137, 41));
    QCOMPARE(window.List()->columnWidth(0), 100);
  }

  void EveryTextFitsItsControl_data() {
    QTest::addColumn<bool>("loaded");
    QTest::newRow("as it starts") << false;
    QTest::newRow("with a table, a vehicle and a pair") << true;
  }

  void EveryTextFitsItsControl() {
    QFETCH(bool, loaded);
    WindowHarness window;
    if (loaded) {
      window.Load(Fixture("carcols.dat"));
      window.TypeVehicle("ban");
      window.ClickRow(2);
      QVERIFY(!window.Find<QLabel>("TableStatus1")->text().isEmpty());
    }
    // The status bar lays its labels out for their new texts on the event
    // loop's next turn, as it does before the user sees them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QLabel* label : window.form->findChildren<QLabel*>()) {
      const QStringList lines = label->text().split('\n');
      const QRect room = label->contentsRect();
      if (!label->isVisible() || label->text().isEmpty()) continue;
      for (const QString& line : lines) {
        const qreal width = TextWidth(*label, label->font(), line);
        QVERIFY2(width <= room.width(),
                 qPrintable(Fit(label->objectName(), line, width, room.width())));
      }
      const qreal height = QFontMetricsF(label->font(), label).height() * lines.size();
      QVERIFY2(height <= room.height(), qPrintable(Fit(label->objectName() + " lines",
                                                       label->text(), height, room.height())));
    }
    for (QPushButton* button : window.form->centralWidget()->findChildren<QPushButton*>()) {
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect room =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const qreal width = TextWidth(*button, button->font(), button->text());
      QVERIFY2(width <= room.width(),
               qPrintable(Fit(button->objectName(), button->text(), width, room.width())));
      QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
    }
    for (QGroupBox* box : window.form->findChildren<QGroupBox*>()) {
      QStyleOptionGroupBox option;
      option.initFrom(box);
      option.text = box->title();
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const int start =
          box->style()
              ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)
              .left();
      const qreal width = TextWidth(*box, box->font(), box->title());
      QVERIFY2(start + width <= box->width() - start,
               qPrintable(Fit(box->objectName(), box->title(), width, box->width() - 2 * start)));
    }
    const QTableWidget& list = *window.List();
    const int margins = 2 * list.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &list);
    for (int column = 0; column < list.columnCount(); ++column) {
      const QHeaderView& header = *list.horizontalHeader();
      const QString title = list.horizontalHeaderItem(column)->text();
      const qreal width = TextWidth(header, header.font(), title) + margins;
      QVERIFY2(width <= header.sectionSize(column),
               qPrintable(Fit("column header", title, width, header.sectionSize(column))));
      for (int row = 0; row < list.rowCount(); ++row) {
        const QString number = list.item(row, column)->text();
        const qreal cell = TextWidth(list, list.font(), number) + margins;
        QVERIFY2(cell <= list.columnWidth(column),
                 qPrintable(Fit("pair", number, cell, list.columnWidth(column))));
      }
    }
    // Every menu's title in the bar, within the window's width on one row;
    // the menus themselves grow to their items.
    const QMenuBar& bar = *window.form->menuBar();
    for (QAction* menu : bar.actions()) {
      const QRect title = bar.actionGeometry(menu);
      QVERIFY2(!title.isEmpty() && bar.rect().contains(title),
               qPrintable(Fit("menu", menu->text(), title.right() + 1, bar.width())));
      const qreal width = TextWidth(bar, bar.font(), QString(menu->text()).remove('&'));
      QVERIFY2(width <= title.width(),
               qPrintable(Fit("menu title", menu->text(), width, title.width())));
    }
    const QComboBox& vehicles = *window.Vehicles();
    for (int item = 0; item < vehicles.count(); ++item) {
      const qreal width = TextWidth(vehicles, vehicles.font(), vehicles.itemText(item));
      QVERIFY2(
          width <= vehicles.lineEdit()->width(),
          qPrintable(Fit("vehicle", vehicles.itemText(item), width, vehicles.lineEdit()->width())));
    }
  }

 private:
  int dpi_;
  bool qt_scales_;
};

}  // namespace tintwright

// Arguments: the density in dots per inch and "scaled" or "unscaled" (Qt's
// scaling switched off), then Qt Test's own; none is 96, scaled.
int main(int argc, char* argv[]) {
  const int dpi = argc > 2 ? std::atoi(argv[1]) : 96;
  const bool qt_scales = argc <= 2 || std::strcmp(argv[2], "unscaled") != 0;
  if (!qt_scales) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  const tintwright::ScreenDensity density(dpi);
  std::vector<char*> test_arguments(argv, argv + argc);
  if (argc > 2) test_arguments.erase(test_arguments.begin() + 1, test_arguments.begin() + 3);
  int test_argc = static_cast<int>(test_arguments.size());
  QApplication application(test_argc, test_arguments.data());
  tintwright::WindowScaleTest test(dpi, qt_scales);
  return QTest::qExec(&test, test_argc, test_arguments.data());
}

#include "window_scale_test.moc"
