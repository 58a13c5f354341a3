// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo from the keyboard: what each key takes back or does again,
// what the window shows afterwards, the keys a focused text field keeps for
// its typing, and the status bar's word on unsaved changes.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

const QStringList kBansheeRows = {"12|12", "13|13", "14|14", "1|2", "2|1", "1|3", "3|1"};
const QString kUnsaved = "Изменения не сохранены";

QString ChangesWord(const WindowHarness& window) {
  return window.Find<QLabel>("ChangesStatus1")->text();
}

std::string Text(const WindowHarness& window) { return window.form->State().document.Text(); }

// The keys as a user presses them with the focus on the list, away from
// any text field.
void PressInList(const WindowHarness& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  window.List()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void Undo(const WindowHarness& window) { PressInList(window, Qt::Key_Z, Qt::ControlModifier); }

// A window with the sample table loaded and banshee chosen.
struct BansheeWindow : WindowHarness {
  BansheeWindow() {
    Load(Fixture("carcols.dat"));
    TypeVehicle("ban");
    loaded = Text(*this);
  }

  // Confirmed with Yes.
  void AddPair(const QString& first, const QString& second) {
    TypePair(first, second);
    dialogs.answers = {true};
    Press("AddButton");
  }

  std::string loaded;
};

}  // namespace

class WindowUndoTest : public QObject {
  Q_OBJECT

 private slots:
  void EachRedoKeyDoesTheUndonePairAddAgain_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+Y") << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::ControlModifier | Qt::ShiftModifier);
  }

  void EachRedoKeyDoesTheUndonePairAddAgain() {
    QFETCH(int, modifiers);
    BansheeWindow window;
    window.AddPair("5", "7");
    const std::string added = Text(window);
    QCOMPARE(window.Rows(), kBansheeRows + QStringList{"5|7"});

    Undo(window);
    QCOMPARE(Text(window), window.loaded);
    QCOMPARE(window.Rows(), kBansheeRows);

    const Qt::Key key = modifiers & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y;
    PressInList(window, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Text(window), added);
    QCOMPARE(window.Rows(), kBansheeRows + QStringList{"5|7"});
    QVERIFY(window.dialogs.errors.isEmpty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  void CtrlZPutsBackADeletedPair() {
    BansheeWindow window;
    window.ClickRow(0);
    window.dialogs.answers = {true};
    window.Press("DeleteButton");
    QCOMPARE(window.Rows(), kBansheeRows.mid(1));

    Undo(window);
    QCOMPARE(Text(window), window.loaded);
    QCOMPARE(window.Rows(), kBansheeRows);
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // The new colour's line moved banshee's line down; undoing it moves the
  // line, the layout and the palette back without rebuilding.
  void CtrlZTakesBackAColourAddAboveTheChosenVehicle() {
    BansheeWindow window;
    const EditorState& state = window.form->State();
    window.TypeColor("10", "200", "35");
    window.dialogs.answers = {true};
    window.Press("AddColorButton");
    QCOMPARE(state.PaletteCount, 96);
    QCOMPARE(state.VehicleLine, 136);

    Undo(window);
    QCOMPARE(Text(window), window.loaded);
    QCOMPARE(state.CarLine, 130);
    QCOMPARE(state.PaletteCount, 95);
    QCOMPARE(state.Palette.size(), std::size_t{95});
    QCOMPARE(state.VehicleLine, 135);
    QCOMPARE(window.Rows(), kBansheeRows);

    PressInList(window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(state.CarLine, 131);
    QCOMPARE(state.Palette.at(95), Color{0x0023C80A});
    QCOMPARE(state.VehicleLine, 136);
    QCOMPARE(window.Rows(), kBansheeRows);
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  // In a text field the keys undo and redo its typing, not the document's
  // steps, while it has typing to take back or do again.
  void AFocusedFieldKeepsTheKeysForItsOwnTyping() {
    BansheeWindow window;
    window.AddPair("5", "7");
    const std::string added = Text(window);
    window.Edit("Edit1")->setFocus();
    window.Type("Edit1", "12");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.Edit("Edit1")->text() != "12");
    QCOMPARE(Text(window), added);
    for (const Qt::KeyboardModifiers redo :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
      QTest::keyClick(window.Edit("Edit1"), redo & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y, redo);
    }
    QCOMPARE(Text(window), added);
    QCOMPARE(ChangesWord(window), kUnsaved);

    Undo(window);
    QCOMPARE(Text(window), window.loaded);
  }

  void TheWordSaysWhetherTheFileLacksChanges() {
    QTemporaryDir folder;
    BansheeWindow window;
    const QString title = window.form->windowTitle();
    QCOMPARE(ChangesWord(window), QString());

    window.AddPair("5", "7");
    QCOMPARE(ChangesWord(window), kUnsaved);
    Undo(window);
    QCOMPARE(ChangesWord(window), QString());
    PressInList(window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ChangesWord(window), kUnsaved);

    window.dialogs.files_to_save.push_back(folder.filePath("saved.dat"));
    window.Trigger("Save1");
    QCOMPARE(ChangesWord(window), QString());
    Undo(window);
    QCOMPARE(ChangesWord(window), kUnsaved);
    PressInList(window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ChangesWord(window), QString());

    window.dialogs.answers = {false};
    window.Press("AddButton");
    QCOMPARE(ChangesWord(window), QString());
    window.Load(Fixture("carcols.dat"));
    QCOMPARE(ChangesWord(window), QString());
    QCOMPARE(window.form->windowTitle(), title);
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // Before any load the bar is empty; a colour added to the start-up text
  // gets it a word on the table, which its undo takes away again.
  void UndoingTheFirstEditBeforeALoadEmptiesTheBar() {
    WindowHarness window;
    window.TypeColor("10", "200", "35");
    window.dialogs.answers = {true};
    window.Press("AddColorButton");
    const QLabel& table_status = *window.Find<QLabel>("TableStatus1");
    QVERIFY(!table_status.text().isEmpty());
    Undo(window);
    QCOMPARE(table_status.text(), QString());
    QCOMPARE(table_status.toolTip(), QString());
    QCOMPARE(ChangesWord(window), QString());
  }

  // A load starts a new history: nothing before it can be undone.
  void NothingBeforeALoadIsUndone() {
    BansheeWindow window;
    window.AddPair("5", "7");
    window.Load(Fixture("carcols.dat"));
    Undo(window);
    QCOMPARE(Text(window), window.loaded);
    QCOMPARE(window.Rows(), kBansheeRows + QStringList{"5|7"});
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowUndoTest)
#include "window_undo_test.moc"
