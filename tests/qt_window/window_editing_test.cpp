// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editing controls driven as a user drives them: typing into the
// vehicle box, clicking rows, and typing colour numbers.
#include <QTemporaryDir>
#include <QTest>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

// Blue sits in the high byte and red in the low one, so 203,25,113 is written 0x007119CB: 0x71 is
// 113, 0x19 is 25 and 0xCB is 203.
constexpr Color kColor1 = 0x00F5F5F5;   // 245,245,245
constexpr Color kColor9 = 0x007119CB;   // 203,25,113
constexpr Color kColor14 = 0x00691E20;  // 32,30,105
constexpr Color kColor94 = 0x00E73215;  // 21,50,231
// Row order matters as well as content, since the click tests address rows by index from 0: row 0
// is "12|12", row 2 is "14|14" and row 3 is "1|2".
const QStringList kBansheeRows = {"12|12", "13|13", "14|14", "1|2", "2|1", "1|3", "3|1"};

}  // namespace

// Qt Test runs each private slot as a test, feeding it the rows of the slot with the same name
// plus "_data" where there is one. Each test builds its own window, so no typed text, selection or
// error carries over.
class WindowEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void TypingAVehiclesStartChoosesAndListsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("selected");
    // What was typed stays unselected and the completion after it is selected: "ban" becomes
    // "banshee" with "shee" selected, so the next key replaces the guess.
    QTest::newRow("banshee") << "ban" << 4 << "banshee"
                             << "shee";
    QTest::newRow("typed case is kept") << "mu" << 53 << "muLE"
                                        << "LE";
    QTest::newRow("first of several") << "B" << 3 << "Baggage"
                                      << "aggage";
    QTest::newRow("last") << "zeb" << 102 << "zebra"
                          << "ra";
  }

  void TypingAVehiclesStartChoosesAndListsIt() {
    QFETCH(QString, typed);
    QFETCH(int, item);
    QFETCH(QString, shown);
    QFETCH(QString, selected);
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle(typed);
    QCOMPARE(window.Vehicles()->currentIndex(), item);
    QCOMPARE(window.Vehicles()->lineEdit()->text(), shown);
    QCOMPARE(window.Vehicles()->lineEdit()->selectedText(), selected);
    // Items count from 0 and the first vehicle's line follows CarLine directly, so "ban", item 4,
    // is expected at CarLine + 5.
    QCOMPARE(window.form->State().VehicleLine, window.form->State().CarLine + 1 + item);
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  void TypingListsTheChosenVehiclesPairs() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    QCOMPARE(window.Rows(), kBansheeRows);
  }

  void ALetterAfterTheUnselectedPromptFindsNothing() {
    WindowHarness window;
    window.Vehicles()->setFocus();
    // Moves the cursor to the end without selecting, so the "b" is appended to the prompt instead
    // of replacing it, and the combined text matches no vehicle.
    window.Vehicles()->lineEdit()->end(false);
    QTest::keyClicks(QApplication::focusWidget(), "b");
    QCOMPARE(window.Vehicles()->currentIndex(), -1);
    QCOMPARE(window.Vehicles()->lineEdit()->text(), QString("Выберите машину:b"));
  }

  void TabbingIntoTheBoxSelectsThePromptSoTypingReplacesIt() {
    WindowHarness window;
    // The button comes just before the box in the tab order, so one Tab reaches it. Changing that
    // order breaks this test.
    window.Find("AddColorButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(window.Vehicles()->lineEdit()->selectedText(), QString("Выберите машину:"));
    QTest::keyClicks(QApplication::focusWidget(), "sp");
    QCOMPARE(window.Vehicles()->currentIndex(), 84);
    QCOMPARE(window.Vehicles()->lineEdit()->text(), QString("spand"));
  }

  void BackspaceLeavesNoVehicleAndListsNothing() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    // Backspace deletes just the selected "shee". The "ban" left behind is not completed again, so
    // the index drops to -1, while the rows and VehicleLine stay those of banshee.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(window.Vehicles()->currentIndex(), -1);
    QCOMPARE(window.Vehicles()->lineEdit()->text(), QString("ban"));
    QCOMPARE(window.Rows(), kBansheeRows);
    QCOMPARE(window.form->State().VehicleLine, window.form->State().CarLine + 1 + 4);
  }

  void ArrowKeysMoveTheChoiceAndListIt() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    QTest::keyClick(window.Vehicles(), Qt::Key_Down);
    QCOMPARE(window.Vehicles()->currentIndex(), 5);
    QCOMPARE(window.Rows(), QStringList({"85|30"}));
    QTest::keyClick(window.Vehicles(), Qt::Key_Up);
    QCOMPARE(window.Rows(), kBansheeRows);
  }

  void ClickingARowShowsItsColoursAndNumbers() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    window.ClickRow(2);
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kColor14));
    QCOMPARE(window.Swatch("Panel2"), std::optional<Color>(kColor14));
    QCOMPARE(window.Edit("Edit1")->text(), QString("14"));
    QCOMPARE(window.Edit("Edit2")->text(), QString("14"));
    QCOMPARE(window.form->State().PickedFirst, std::string("14"));
  }

  // With two rows selected, the one just clicked holds the focus and is the
  // one picked, not the first of the selection.
  void ACtrlClickPicksTheRowClicked() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    window.ClickRow(2);
    // Ctrl adds row 3, "1|2", to the selected row 2, "14|14". Picking the first selected row would
    // give 14 and 14 instead of 1 and 2.
    window.ClickRow(3, Qt::ControlModifier);
    QCOMPARE(window.List()->selectionModel()->selectedRows().size(), 2);
    QCOMPARE(window.Edit("Edit1")->text(), QString("1"));
    QCOMPARE(window.Edit("Edit2")->text(), QString("2"));
    QCOMPARE(window.form->State().PickedFirst, std::string("1"));
    QCOMPARE(window.form->State().PickedSecond, std::string("2"));
  }

  void OnlyALeftClickPicksARow() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    // The key can move the current row and the right click lands on a real row, yet neither may
    // fill the fields or the picked numbers.
    QTest::keyClick(window.List(), Qt::Key_Down);
    QTest::mouseClick(window.List()->viewport(), Qt::RightButton, {},
                      window.List()->visualRect(window.List()->model()->index(1, 0)).center());
    QCOMPARE(window.Edit("Edit1")->text(), QString());
    QCOMPARE(window.form->State().PickedFirst, std::string());
  }

  void ClickingBelowTheRowsChangesNothing() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    window.ClickRow(0);
    // Five pixels above the bottom edge is free only while banshee's seven rows leave room there.
    // The click clears the selection, but the numbers picked from row 0 remain.
    QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, {},
                      QPoint(20, window.List()->viewport()->height() - 5));
    QVERIFY(!window.List()->selectionModel()->hasSelection());
    QCOMPARE(window.Edit("Edit1")->text(), QString("12"));
    QCOMPARE(window.form->State().PickedSecond, std::string("12"));
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  // The second cell of that row stays empty, whatever the vehicle listed
  // before showed there.
  void ARowWithoutItsSecondNumberIsReported() {
    QTemporaryDir folder;
    WindowHarness window;
    window.Load(SampleWithAdmiral(folder, "admiral, 1,2, 3,"));
    window.TypeVehicle("ban");
    window.TypeVehicle("adm");
    QCOMPARE(window.dialogs.errors, QStringList({"List index out of bounds (4)"}));
    QCOMPARE(window.Rows(), QStringList({"1|2", "3|<none>"}));
    // Row 0 is clicked first so that leftovers show. Clicking row 1 then stores its "3" as
    // PickedFirst before the missing second cell raises the error, so PickedSecond is still "2"
    // and Edit1 still "1" from row 0.
    window.ClickRow(0);
    window.ClickRow(1);
    QCOMPARE(window.dialogs.errors.size(), 2);
    QCOMPARE(window.dialogs.errors.back(), QString("List index out of bounds (0)"));
    QCOMPARE(window.form->State().PickedFirst, std::string("3"));
    QCOMPARE(window.form->State().PickedSecond, std::string("2"));
    QCOMPARE(window.Edit("Edit1")->text(), QString("1"));
  }

  void DocumentBytesAreShownInCyrillic() {
    QTemporaryDir folder;
    WindowHarness window;
    // The escaped bytes are Windows-1251 text and must come out as the same Cyrillic word in the
    // row and in the error message. The comma after \xF2 also ends that escape; a hex digit there
    // would be read as part of it.
    window.Load(SampleWithAdmiral(folder, "admiral, 1,2, \xD6\xE2\xE5\xF2,5"));
    window.TypeVehicle("adm");
    QCOMPARE(window.Rows(), QStringList({"1|2", "Цвет|5"}));
    window.ClickRow(1);
    QCOMPARE(window.dialogs.errors, QStringList({"'Цвет' is not a valid integer value."}));
  }

  void TypedNumbersPreviewTheirPaletteColour() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QLineEdit* first = window.Edit("Edit1");
    QTest::keyClick(first, '9');
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kColor9));
    QTest::keyClick(first, '4');
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kColor94));
    // The palette's last number is 94. The "9" typed first previews colour 9, and the full "95"
    // names no colour, so the swatch keeps colour 9 without an error.
    window.Type("Edit2", "95");
    QCOMPARE(window.Swatch("Panel2"), std::optional<Color>(kColor9));
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  void ATypedTextThatIsNoNumberIsReportedOnEveryKey() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.Type("Edit1", "1");
    // Only the lone "-" is reported. "-1" is a valid integer that names no palette colour, so it
    // passes silently and the preview stays on colour 1.
    window.Type("Edit1", "-1");
    QCOMPARE(window.dialogs.errors, QStringList({"'-' is not a valid integer value."}));
    QCOMPARE(window.Swatch("Panel1"), std::optional<Color>(kColor1));
    window.Type("Edit1", "1xy");
    // Skips the earlier message about "-". The "1" typed first is valid, so the two keys after it
    // add one message each.
    QCOMPARE(window.dialogs.errors.mid(1), QStringList({"'1x' is not a valid integer value.",
                                                        "'1xy' is not a valid integer value."}));
  }

  void TypedRedGreenBluePreviewTheNewColour() {
    WindowHarness window;
    window.Type("Edit3", "255");
    window.Type("Edit4", "0");
    // Blue is still empty, so the three fields make no colour yet and the swatch has none to show.
    QCOMPARE(window.Swatch("Panel3"), std::nullopt);
    window.Type("Edit5", "0");
    QCOMPARE(window.Swatch("Panel3"), std::optional<Color>(0x000000FF));
    window.Type("Edit4", "300");  // "30" still shows; "300" leaves it
    // Green stays at 30, which is 0x1E, beside red 255: 0x00001EFF.
    QCOMPARE(window.Swatch("Panel3"), std::optional<Color>(0x00001EFF));
    window.Type("Edit4", "-1");
    // Unlike 300, -1 does change the preview: green becomes 0xFF, the low byte of -1, giving
    // 0x0000FFFF. The "-" on the way there raises no error, as it would in Edit1.
    QCOMPARE(window.Swatch("Panel3"), std::optional<Color>(0x0000FFFF));
    QVERIFY(window.dialogs.errors.isEmpty());
  }
};

}  // namespace tintwright

// Q_OBJECT is used in a .cpp file here, so the generated .moc has to be included after the class
// is complete.
TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowEditingTest)
#include "window_editing_test.moc"
