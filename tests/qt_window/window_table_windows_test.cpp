// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The palette and findings windows beside the main window, driven by mouse
// and keys: opening them, choosing in them, and their rows after edits.
#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

constexpr Color kColor14 = 0x00691E20;  // 32,30,105
constexpr Color kColor40 = 0x00865DF8;  // 248,93,134

QWidget* PaletteWindowOf(const WindowHarness& window) { return window.Find("PaletteWindow"); }
QTableView* PaletteTable(const WindowHarness& window) {
  return window.Find<QTableView>("PaletteTable");
}
QWidget* FindingsWindowOf(const WindowHarness& window) { return window.Find("FindingsWindow"); }
QTableView* FindingsTable(const WindowHarness& window) {
  return window.Find<QTableView>("FindingsTable");
}

// A tool window takes the keyboard once the platform has activated it
// (before that, it counts as active with the window it belongs to).
bool OpenAndActive(QWidget* window) {
  return window->isVisible() &&
         QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A double click on a swatch, and the palette it opens.
bool OpenPaletteFrom(const WindowHarness& window, const QString& swatch) {
  QTest::mouseDClick(window.Find(qPrintable(swatch)), Qt::LeftButton);
  return OpenAndActive(PaletteWindowOf(window));
}

QString Cell(const QTableView& table, int row, int column, int role = Qt::DisplayRole) {
  return table.model()->index(row, column).data(role).toString();
}

// The number of the row the cursor is on.
QString CurrentNumber(const QTableView& table) {
  return Cell(table, table.currentIndex().row(), 0);
}

// A double click as the mouse makes it: a click, then the second press.
void DoubleClickRow(QTableView& table, int row) {
  const QModelIndex index = table.model()->index(row, 0);
  table.scrollTo(index);
  const QPoint center = table.visualRect(index).center();
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, center);
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, center);
}

// The user goes back to the main window, leaving the other open.
bool BackToTheMainWindow(const WindowHarness& window) {
  window.form->activateWindow();
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == window.form.get(); });
}

QString FocusedName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : "<none>";
}

// A table of `colours` palette lines, each named after its number, with the
// sample's 103 vehicle lines.
QString TableOfColours(const QTemporaryDir& folder, int colours) {
  QByteArray bytes;
  for (int line = 0; line < 31; ++line) bytes += line == 30 ? "col\r\n" : "#\r\n";
  for (int n = 0; n < colours; ++n) {
    bytes += QByteArray::number(n % 256) + ",0,0 # " + QByteArray::number(n) + " colour " +
             QByteArray::number(n) + "\r\n";
  }
  bytes += "end\r\n\r\n#\r\n#\r\ncar\r\n";
  for (int vehicle = 0; vehicle < 103; ++vehicle) bytes += "x, 1,2\r\n";
  bytes += "end\r\n";
  const QString path = folder.filePath("carcols.dat");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

}  // namespace

class WindowTableWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Row 14 chosen from the keyboard: typed, then Enter.
  void ADoubleClickOnTheFirstSwatchPicksIntoTheFirstField() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    QVERIFY(PaletteWindowOf(window)->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(PaletteTable(window)->model()->rowCount(), 95);

    QTest::keyClicks(QApplication::focusWidget(), "14");
    QCOMPARE(CurrentNumber(*PaletteTable(window)), QString("14"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.Edit("Edit1")->text(), QString("14"));
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kColor14));
    QCOMPARE(window.Edit("Edit2")->text(), QString());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!PaletteWindowOf(window)->isVisible());
    QTRY_COMPARE(FocusedName(), QString("Edit1"));
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  void ADoubleClickOnARowPicksIt_data() {
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("field");
    QTest::newRow("Panel1") << "Panel1"
                            << "Edit1";
    QTest::newRow("Panel2") << "Panel2"
                            << "Edit2";
    QTest::newRow("the new colour's swatch") << "Panel3"
                                             << "Edit6";
  }

  void ADoubleClickOnARowPicksIt() {
    QFETCH(QString, swatch);
    QFETCH(QString, field);
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QVERIFY(OpenPaletteFrom(window, swatch));
    DoubleClickRow(*PaletteTable(window), 40);
    QCOMPARE(window.Edit(qPrintable(field))->text(), QString("40"));
    QVERIFY(PaletteWindowOf(window)->isVisible());
    if (field != "Edit6") {
      QCOMPARE(window.Swatch(qPrintable(swatch)), std::optional<Color>(kColor40));
    }
    PaletteWindowOf(window)->close();
    QTRY_COMPARE(FocusedName(), field);
  }

  // The field's number puts the cursor on its row; a picked number replaces
  // the field's text as typing over a selection does, and previews again.
  void ThePaletteOpensOnTheFieldsNumber() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.Type("Edit2", "7");
    QVERIFY(OpenPaletteFrom(window, "Panel2"));
    QCOMPARE(CurrentNumber(*PaletteTable(window)), QString("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(window.Edit("Edit2")->text(), QString("9"));
    QVERIFY(window.Edit("Edit2")->isUndoAvailable());
  }

  // F4 picks into the number field the keyboard was last in, wherever it is
  // now; in the vehicle box it opens the box's own list.
  void TheKeyPicksIntoTheNumberFieldLastFocused() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.Edit("Edit2")->setFocus();
    window.Find("AddButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QVERIFY(OpenAndActive(PaletteWindowOf(window)));
    QTest::keyClicks(QApplication::focusWidget(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.Edit("Edit2")->text(), QString("3"));
    QCOMPARE(window.Edit("Edit1")->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(FocusedName(), QString("Edit2"));

    window.Vehicles()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QVERIFY(!PaletteWindowOf(window)->isVisible());
    QTRY_VERIFY(window.Vehicles()->view()->isVisible());
  }

  void TypingFiltersByComment() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    QTest::keyClicks(QApplication::focusWidget(), "BLUE");
    QTableView& table = *PaletteTable(window);
    QCOMPARE(table.model()->rowCount(), 4);  // police car, midnight, striking, light blue grey
    QCOMPARE(Cell(table, 1, 5), QString("midnight blue"));
    QCOMPARE(CurrentNumber(table), QString("2"));
    // Typing in the table goes on in the filter.
    table.setFocus();
    QTest::keyClicks(&table, " grey");
    QCOMPARE(table.model()->rowCount(), 1);
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(window.Edit("Edit1")->text(), QString("8"));
  }

  // Who uses a colour, from the vehicle lines, and what the game reads
  // otherwise on its line.
  void RowsTellTheUsersAndTheFindings() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    const QTableView& table = *PaletteTable(window);
    QCOMPARE(Cell(table, 14, 3), QString("30"));
    QCOMPARE(Cell(table, 14, 6), QString("из игры"));
    QCOMPARE(Cell(table, 14, 7), QString("4"));
    QCOMPARE(Cell(table, 14, 1, Qt::ToolTipRole),
             QString("Этот цвет используют: banshee, boxville, coastg, pcj"));

    WindowHarness unreadable;
    unreadable.Load(Fixture("checks/unreadable-colours.dat"));
    QVERIFY(OpenPaletteFrom(unreadable, "Panel1"));
    const QTableView& rows = *PaletteTable(unreadable);
    QCOMPARE(Cell(rows, 1, 1), QString("не читается"));
    QCOMPARE(Cell(rows, 1, 8),
             QString("редактор не может прочесть цвет 1: «245 245 245» — не целое число"));
  }

  // Adding a colour shows its row at once; deleting it removes the row.
  void ColourEditsShowAtOnce() {
    WindowHarness window;
    window.dialogs.answers = {true};
    window.Load(Fixture("carcols.dat"));
    QVERIFY(OpenPaletteFrom(window, "Panel3"));
    window.TypeColor("10", "200", "35");
    window.Press("AddColorButton");
    const QTableView& table = *PaletteTable(window);
    QCOMPARE(table.model()->rowCount(), 96);
    QCOMPARE(Cell(table, 95, 0), QString("95"));
    QCOMPARE(Cell(table, 95, 5), QString("Userdefined color"));
    QCOMPARE(Cell(table, 95, 6), QString("добавлен"));

    window.Type("Edit6", "95");
    window.Press("Button2");
    QCOMPARE(table.model()->rowCount(), 95);
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // A pair added to banshee names the colour: its row counts the vehicle.
  void PairEditsUpdateTheUsers() {
    WindowHarness window;
    window.dialogs.answers = {true};
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    QCOMPARE(Cell(*PaletteTable(window), 40, 7), QString("6"));
    window.TypePair("40", "40");
    window.Press("AddButton");
    QCOMPARE(Cell(*PaletteTable(window), 40, 7), QString("7"));
    QCOMPARE(Cell(*PaletteTable(window), 40, 0, Qt::ToolTipRole),
             QString("Этот цвет используют: baggage, banshee, bloodra, pizzaboy, romero, sparrow, "
                     "vcnmav"));
  }

  // A generated palette of 100,000 colours opens and goes to its end.
  void AHugePaletteOpensAndScrolls() {
    QTemporaryDir folder;
    WindowHarness window;
    window.Load(TableOfColours(folder, 100000));
    QVERIFY(window.dialogs.errors.isEmpty());
    QVERIFY(OpenPaletteFrom(window, "Panel1"));
    QTableView& table = *PaletteTable(window);
    QCOMPARE(table.model()->rowCount(), 100000);
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(CurrentNumber(table), QString("99999"));
    QCOMPARE(Cell(table, 99999, 5), QString("colour 99999"));
    QVERIFY(table.viewport()->rect().contains(table.visualRect(table.currentIndex()).center()));
  }

  // A click on the status opens the findings; choosing one on a vehicle's
  // line chooses that vehicle and lists its pairs; Esc closes them.
  void AFindingLeadsToItsVehicle() {
    WindowHarness window;
    window.Load(Fixture("checks/ignored-pairs.dat"));
    QTest::mouseClick(window.Find("TableStatus1"), Qt::LeftButton);
    QVERIFY(OpenAndActive(FindingsWindowOf(window)));
    QTableView& table = *FindingsTable(window);
    QCOMPARE(table.model()->rowCount(), 2);
    QCOMPARE(Cell(table, 0, 0), QString("41"));
    QCOMPARE(Cell(table, 0, 1),
             QString("игра читает только 8 из 10 комбинаций в этой строке и пропускает комбинации "
                     "9 и 10"));

    DoubleClickRow(table, 1);
    QCOMPARE(window.Vehicles()->currentText(), QString("bus"));
    QCOMPARE(window.Rows(), QStringList({"1|2", "two|3", "3|1"}));
    QTest::keyClick(&table, Qt::Key_Up);
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(window.Vehicles()->currentText(), QString("admiral"));
    QCOMPARE(window.List()->rowCount(), 10);
    QTest::keyClick(&table, Qt::Key_Escape);
    QVERIFY(!FindingsWindowOf(window)->isVisible());
  }

  // A finding on the chosen vehicle's line lists it again, as the box does
  // for a vehicle chosen anew: a line whose pairs do not list says so again.
  void AFindingOnTheChosenVehicleListsItAgain() {
    QTemporaryDir folder;
    WindowHarness window;
    window.Load(FixtureWith(folder, "checks/ignored-pairs.dat",
                            {{"2,3, 3,0, 0,1, 1,2\r\n", "2,3, 3,0, 0,1, 1,2, 3\r\n"}}));
    QVERIFY(window.dialogs.errors.isEmpty());
    QTest::mouseClick(window.Find("TableStatus1"), Qt::LeftButton);
    QVERIFY(OpenAndActive(FindingsWindowOf(window)));
    QTableView& table = *FindingsTable(window);
    QCOMPARE(Cell(table, 0, 0), QString("41"));
    for (int choice = 1; choice <= 2; ++choice) {
      DoubleClickRow(table, 0);
      QCOMPARE(window.Vehicles()->currentText(), QString("admiral"));
      QCOMPARE(window.dialogs.errors.size(), choice);
      QVERIFY2(window.dialogs.errors.back().contains("is not a valid integer value"),
               qPrintable(window.dialogs.errors.back()));
    }
  }

  // F8 opens them too; a finding on a colour's line puts its number where
  // colours are deleted and opens the palette on it.
  void AFindingLeadsToItsColour() {
    WindowHarness window;
    window.Load(Fixture("checks/unreadable-colours.dat"));
    QTest::keyClick(window.form.get(), Qt::Key_F8);
    QVERIFY(OpenAndActive(FindingsWindowOf(window)));
    QTableView& table = *FindingsTable(window);
    QCOMPARE(FocusedName(), QString("FindingsTable"));
    QCOMPARE(Cell(table, 1, 0), QString("35"));
    DoubleClickRow(table, 1);
    QCOMPARE(window.Edit("Edit6")->text(), QString("3"));
    QVERIFY(OpenAndActive(PaletteWindowOf(window)));
    QCOMPARE(CurrentNumber(*PaletteTable(window)), QString("3"));
  }

  // The findings stay open and follow every edit.
  void TheFindingsFollowEdits() {
    WindowHarness window;
    window.dialogs.answers = {true};
    window.Load(Fixture("checks/ignored-pairs.dat"));
    QTest::mouseClick(window.Find("TableStatus1"), Qt::LeftButton);
    QVERIFY(OpenAndActive(FindingsWindowOf(window)));
    QVERIFY(BackToTheMainWindow(window));
    window.TypeVehicle("amb");
    window.TypePair("1", "-1");
    window.Press("AddButton");
    QVERIFY(FindingsWindowOf(window)->isVisible());
    QCOMPARE(FindingsTable(window)->model()->rowCount(), 3);
    QCOMPARE(Cell(*FindingsTable(window), 1, 1),
             QString("второе число комбинации 2 указывает на цвет -1, которого нет среди 4 цветов "
                     "игры"));
  }

  // The cursor on the last finding moves to the new last one when an edit
  // takes a finding away, so Enter still has a finding to lead to.
  void TheCursorOnTheLastFindingStaysOnTheLast() {
    WindowHarness window;
    window.dialogs.answers = {true};
    window.Load(Fixture("checks/ignored-pairs.dat"));
    QTest::mouseClick(window.Find("TableStatus1"), Qt::LeftButton);
    QVERIFY(OpenAndActive(FindingsWindowOf(window)));
    QTableView& table = *FindingsTable(window);
    QTest::keyClick(&table, Qt::Key_Down);
    QCOMPARE(Cell(table, table.currentIndex().row(), 0), QString("55"));
    QVERIFY(BackToTheMainWindow(window));
    window.TypeVehicle("bus");
    window.ClickRow(1);
    window.Press("DeleteButton");
    QCOMPARE(window.Rows(), QStringList({"1|2", "3|1"}));

    QCOMPARE(table.model()->rowCount(), 1);
    QCOMPARE(table.currentIndex().row(), 0);
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(window.Vehicles()->currentText(), QString("admiral"));
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowTableWindowsTest)
#include "window_table_windows_test.moc"
