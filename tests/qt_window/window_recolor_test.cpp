// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Recolouring from the palette window and the chips of the pair list,
// driven by keys and clicks on the real widgets, the colour dialog
// answered from the script.
#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "document/palette.h"
#include "document/table_reading.h"
#include "qt_test_main.h"
#include "qt_window/palette_model.h"
#include "window_harness.h"
#include "window_rules/pair_chips.h"
#include "window_rules/palette_rows.h"

namespace tintwright {
namespace {

constexpr Color kColor14 = 0x00691E20;  // 32,30,105, on line 45 of the sample
const Color kRed = MakeColor(255, 0, 0);
constexpr int kBanshee = 4;  // 12,12  13,13  14,14  1,2 ...
constexpr int kRedColumn = 2;

QWidget* PaletteWindowOf(const WindowHarness& window) { return window.Find("PaletteWindow"); }
QTableView* PaletteTable(const WindowHarness& window) {
  return window.Find<QTableView>("PaletteTable");
}
QPushButton* RecolorButton(const WindowHarness& window) {
  return window.Find<QPushButton>("RecolorButton");
}

bool Activated(QWidget* window) {
  QApplication::setActiveWindow(window);
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

bool OpenPaletteFrom(const WindowHarness& window, const char* swatch) {
  QTest::mouseDClick(window.Find(swatch), Qt::LeftButton);
  return PaletteWindowOf(window)->isVisible() &&
         QTest::qWaitFor([&] { return QApplication::activeWindow() == PaletteWindowOf(window); });
}

// Goes to a colour as a user does, by typing its number above the table.
void GoToColor(const WindowHarness& window, int number) {
  auto* filter = window.Find<QLineEdit>("PaletteFilter");
  filter->setFocus();
  filter->selectAll();
  QTest::keyClicks(filter, QString::number(number));
}

QString PaletteCell(const WindowHarness& window, int row, int column) {
  return PaletteTable(window)->model()->index(row, column).data().toString();
}

// Whether the cell shows a chip of exactly this colour: a run of its
// pixels across the middle of the cell.
bool ShowsChip(const QTableWidget& list, int row, int column, Color color) {
  const QImage image = list.viewport()->grab(list.visualItemRect(list.item(row, column))).toImage();
  const QColor wanted = ScreenColor(color);
  int run = 0;
  for (int x = 0; x < image.width(); ++x) {
    run = image.pixelColor(x, image.height() / 2) == wanted ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

// The sample loaded, banshee chosen and its row 14,14 clicked, so both
// swatches show colour 14.
bool ShowsColor14(WindowHarness& window) {
  window.Load(Fixture("carcols.dat"));
  window.TypeVehicle("ban");
  window.ClickRow(2);
  return window.Vehicles()->currentIndex() == kBanshee &&
         window.Swatch("Panel1") == std::optional<Color>(kColor14) &&
         window.Swatch("Panel2") == std::optional<Color>(kColor14);
}

// The right-button menu of a palette row, open. The platform follows the
// button's press with the menu's event, which a test's press does not.
QMenu* RowMenuOf(const WindowHarness& window, int row) {
  QTableView& table = *PaletteTable(window);
  const QModelIndex index = table.model()->index(row, 0);
  table.scrollTo(index);
  const QPoint at = table.visualRect(index).center();
  QTest::mouseClick(table.viewport(), Qt::RightButton, {}, at);
  QContextMenuEvent menu_event(QContextMenuEvent::Mouse, at, table.viewport()->mapToGlobal(at));
  QApplication::sendEvent(table.viewport(), &menu_event);
  if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
    return nullptr;
  }
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* ActionNamed(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

void ClickAction(QMenu& menu, const QString& text) {
  QAction* action = ActionNamed(menu, text);
  QVERIFY2(action != nullptr, qPrintable(text));
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

}  // namespace

class WindowRecolorTest : public QObject {
  Q_OBJECT

 private slots:
  // F2, OK: the line's three numbers, the swatches, the palette row and the
  // chips take the new colour; Ctrl+Z gives back every byte and colour.
  void F2AndOkRecolourTheLineAndEverythingShowingIt() {
    WindowHarness window;
    QVERIFY(ShowsColor14(window));
    const std::string loaded = window.form->State().document.Text();
    QVERIFY(ShowsChip(*window.List(), 2, 0, kColor14));
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    QCOMPARE(PaletteCell(window, 14, 0), QString("14"));
    QVERIFY(RecolorButton(window)->isEnabled());

    window.dialogs.colors.push_back(kRed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);

    QCOMPARE(window.dialogs.colors_offered, std::vector<Color>{kColor14});
    std::string recoloured = loaded;
    recoloured.replace(recoloured.find("32,30,105\t# 14"), 9, "255,0,0");
    QCOMPARE(window.form->State().document.Text(), recoloured);
    QCOMPARE(window.form->State().document.GetLine(45), std::string("255,0,0\t# 14 colour 14"));
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kRed));
    QCOMPARE(window.Swatch("Panel2"), std::optional<Color>(kRed));
    QCOMPARE(PaletteCell(window, 14, kRedColumn), QString("255"));
    QVERIFY(ShowsChip(*window.List(), 2, 0, kRed));
    QVERIFY(ShowsChip(*window.List(), 2, 1, kRed));
    QVERIFY(!ShowsChip(*window.List(), 2, 0, kColor14));
    QVERIFY(!window.Find<QLabel>("ChangesStatus1")->text().isEmpty());

    QVERIFY(Activated(window.form.get()));
    window.List()->setFocus();
    QTest::keyClick(window.List(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.form->State().document.Text(), loaded);
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kColor14));
    QCOMPARE(PaletteCell(window, 14, kRedColumn), QString("32"));
    QVERIFY(ShowsChip(*window.List(), 2, 0, kColor14));
    QVERIFY(!ShowsChip(*window.List(), 2, 0, kRed));
    QVERIFY(window.Find<QLabel>("ChangesStatus1")->text().isEmpty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  void CancelChangesNothing() {
    WindowHarness window;
    QVERIFY(ShowsColor14(window));
    const std::string loaded = window.form->State().document.Text();
    QVERIFY(OpenPaletteFrom(window, "Panel1"));

    window.dialogs.colors.push_back(std::nullopt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);

    QCOMPARE(window.dialogs.colors_offered.size(), 1u);
    QCOMPARE(window.form->State().document.Text(), loaded);
    QCOMPARE(window.form->State().Palette[14], kColor14);
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kColor14));
    QCOMPARE(PaletteCell(window, 14, kRedColumn), QString("32"));
    QVERIFY(window.Find<QLabel>("ChangesStatus1")->text().isEmpty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // The button and the menu ask for the colour under the cursor, a game
  // colour and an added one alike, and the swatches not showing it keep
  // theirs.
  void TheButtonAndTheRowMenuRecolourTheCurrentColour() {
    WindowHarness window;
    QVERIFY(ShowsColor14(window));
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    GoToColor(window, 40);
    window.dialogs.colors.push_back(MakeColor(1, 2, 3));
    QTest::mouseClick(RecolorButton(window), Qt::LeftButton);
    QCOMPARE(window.form->State().document.GetLine(71).substr(0, 6), std::string("1,2,3\t"));

    QMenu* menu = RowMenuOf(window, 41);
    QVERIFY(menu != nullptr);
    window.dialogs.colors.push_back(MakeColor(4, 5, 6));
    ClickAction(*menu, "Изменить цвет…");
    QTRY_COMPARE(window.form->State().Palette[41], MakeColor(4, 5, 6));
    QCOMPARE(window.form->State().document.GetLine(72).substr(0, 6), std::string("4,5,6\t"));
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kColor14));
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // A colour whose line does not read, and one after the line where the
  // palette stopped, cannot be recoloured: the button says why, and F2
  // and the menu ask nothing.
  void AColourTheEditorCouldNotReadCannotBeRecoloured() {
    QTemporaryDir folder;
    WindowHarness window;
    window.dialogs.real_error_reports = nullptr;
    window.Load(FixtureWith(folder, "carcols.dat", {{"32,30,105\t# 14", "32,3y0,105\t# 14"}}));
    QCOMPARE(window.dialogs.errors.size(), 1);
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    const struct {
      int number;
      const char* why;
    } cases[] = {{14, "не читается как цвет"}, {20, "прочитана не до конца"}};
    for (const auto& c : cases) {
      GoToColor(window, c.number);
      QVERIFY(!RecolorButton(window)->isEnabled());
      QVERIFY2(RecolorButton(window)->toolTip().contains(c.why),
               qPrintable(RecolorButton(window)->toolTip()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    }
    QMenu* menu = RowMenuOf(window, 14);
    QVERIFY(menu != nullptr);
    QVERIFY(!ActionNamed(*menu, "Изменить цвет…")->isEnabled());
    menu->close();
    GoToColor(window, 13);
    QVERIFY(RecolorButton(window)->isEnabled());
    QVERIFY(window.dialogs.colors_offered.empty());
  }

  // A search that keeps no colour leaves the button nothing to recolour: it
  // says so, and F2 asks nothing; a colour found again can be recoloured.
  void ASearchThatKeepsNoColourLeavesNothingToRecolour() {
    WindowHarness window;
    QVERIFY(ShowsColor14(window));
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    GoToColor(window, 14);
    QVERIFY(RecolorButton(window)->isEnabled());
    auto* filter = window.Find<QLineEdit>("PaletteFilter");
    filter->selectAll();
    QTest::keyClicks(filter, "no such comment");
    QCOMPARE(PaletteTable(window)->model()->rowCount(), 0);
    QVERIFY(!RecolorButton(window)->isEnabled());
    QCOMPARE(RecolorButton(window)->toolTip(), QString("Выберите цвет в таблице."));
    QTest::keyClick(filter, Qt::Key_F2);
    QVERIFY(window.dialogs.colors_offered.empty());
    GoToColor(window, 14);
    QVERIFY(RecolorButton(window)->isEnabled());
  }

  // The menu lists the colour's vehicles; one chosen from it is chosen in
  // the box, with the mouse or with Shift+F10 and the arrow keys.
  void TheRowMenuChoosesAVehicleThatUsesTheColour() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("adm");
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    const std::vector<int> users = ColorUsers::Of(window.form->State()).VehiclesOf(14);
    QVERIFY(users.size() >= 2);
    QCOMPARE(users.front(), kBanshee);
    const int second = users[1];

    QMenu* menu = RowMenuOf(window, 14);
    QVERIFY(menu != nullptr);
    ClickAction(*menu, QString::fromLatin1(VehicleTable[static_cast<std::size_t>(second)].data()));
    QTRY_COMPARE(window.Vehicles()->currentIndex(), second);

    // The menu key, in the table, opens the current row's menu wherever the
    // platform points it.
    GoToColor(window, 14);
    QTableView& table = *PaletteTable(window);
    table.setFocus();
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, table.viewport()->rect().center(),
                               table.viewport()->mapToGlobal(table.viewport()->rect().center()));
    QApplication::sendEvent(&table, &menu_key);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(PaletteCell(window, table.currentIndex().row(), 0), QString("14"));
    QVERIFY(ActionNamed(*qobject_cast<QMenu*>(QApplication::activePopupWidget()), "banshee"));
    QApplication::activePopupWidget()->close();

    GoToColor(window, 14);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    // The first key goes to the recolour item; the heading is passed over.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_COMPARE(window.Vehicles()->currentIndex(), kBanshee);
    QVERIFY(window.Rows().contains("14|14"));
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  // The row under the cursor shows its colour untinted by the selection;
  // the origin column shows its longer word whole, the comment column the
  // sample's longest comment; the window, like the
  // findings window, lies wholly on the screen.
  void ThePaletteWindowShowsItsColumnsWholeOnTheScreen() {
    WindowHarness window;
    QVERIFY(ShowsColor14(window));
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    QTableView& table = *PaletteTable(window);
    QVERIFY(table.selectionModel()->isRowSelected(14, {}));
    const QRect swatch = table.visualRect(table.model()->index(14, PaletteModel::Swatch));
    const QImage cell = table.viewport()->grab(swatch).toImage();
    int run = 0;
    for (int x = 0; x < cell.width() && run < 3; ++x) {
      run = cell.pixelColor(x, cell.height() / 2) == ScreenColor(kColor14) ? run + 1 : 0;
    }
    QCOMPARE(run, 3);
    const int origin = table.fontMetrics().horizontalAdvance("добавлен");
    QVERIFY(table.columnWidth(PaletteModel::Origin) > origin + 8);
    const int comment =
        table.fontMetrics().horizontalAdvance(PaletteCell(window, 5, PaletteModel::Comment));
    QCOMPARE(PaletteCell(window, 5, PaletteModel::Comment), QString("temple curtain purple"));
    QVERIFY(table.columnWidth(PaletteModel::Comment) > comment + 8);

    const QRect screen = window.form->screen()->availableGeometry();
    QVERIFY(screen.contains(PaletteWindowOf(window)->frameGeometry()));
    QVERIFY(Activated(window.form.get()));
    QTest::keyClick(window.List(), Qt::Key_F8);
    QTRY_VERIFY(window.Find("FindingsWindow")->isVisible());
    QVERIFY(screen.contains(window.Find("FindingsWindow")->frameGeometry()));
  }

  // Every cell shows its palette colour's chip; a greyed row's chips are
  // greyed, and a number outside the palette has none.
  void TheChipsAreThePaletteColoursOfTheCells() {
    QTemporaryDir folder;
    WindowHarness window;
    window.Load(
        SampleWithAdmiral(folder, "admiral, 0,1, 2,3, 3,0, 0,1, 1,2, 2,3, 3,0, 0,1, 5,999"));
    window.TypeVehicle("adm");
    const std::vector<Color>& palette = window.form->State().Palette;
    QCOMPARE(window.List()->rowCount(), 9);
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 2; ++column) {
        const int number = window.List()->item(row, column)->text().toInt();
        QVERIFY2(ShowsChip(*window.List(), row, column, palette[static_cast<std::size_t>(number)]),
                 qPrintable(QString("%1,%2").arg(row).arg(column)));
      }
    }
    // The ninth pair is one more than the game reads.
    QVERIFY(ShowsChip(*window.List(), 8, 0, GreyedChip(palette[5])));
    QVERIFY(!ShowsChip(*window.List(), 8, 0, palette[5]));
    const QImage beside = window.List()
                              ->viewport()
                              ->grab(window.List()->visualItemRect(window.List()->item(8, 1)))
                              .toImage();
    for (const Color color : palette) {
      QVERIFY(!ShowsChip(*window.List(), 8, 1, color));
      QVERIFY(!ShowsChip(*window.List(), 8, 1, GreyedChip(color)));
    }
    QVERIFY(!beside.isNull());
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowRecolorTest)
#include "window_recolor_test.moc"
