// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands beside the table's own, through the mouse and the keys a
// user presses: "Правка" and "Вид" in the menu bar and their greying, the
// undo keys in a text field, the save to the last file, the label that
// names it, and the context menus.
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

const QStringList kBansheeRows = {"12|12", "13|13", "14|14", "1|2", "2|1", "1|3", "3|1"};

std::string Text(const WindowHarness& window) { return window.form->State().document.Text(); }

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A click on a menu's title in the bar, then on one of its items. A greyed
// item leaves the menu open, and Esc closes it.
void ChooseFromMenuBar(const WindowHarness& window, const char* menu_name, const char* item) {
  QMenuBar& bar = *window.form->menuBar();
  QMenu& menu = *window.Find<QMenu>(menu_name);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu.menuAction()).center());
  QVERIFY(QTest::qWaitFor([&] { return menu.isVisible(); }));
  QTest::mouseClick(&menu, Qt::LeftButton, {},
                    menu.actionGeometry(window.Find<QAction>(item)).center());
  if (menu.isVisible()) QTest::keyClick(&menu, Qt::Key_Escape);
  QVERIFY(QTest::qWaitFor([&] { return !menu.isVisible(); }));
}

QMenu* OpenPopup() {
  QMenu* menu = nullptr;
  const bool open = QTest::qWaitFor([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr;
  });
  return open ? menu : nullptr;
}

// A Cyrillic letter's key, pressed and released with its text.
void PressLetter(QWidget* widget, QChar letter, Qt::KeyboardModifiers modifiers = {}) {
  const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
  for (const auto action : {QTest::Press, QTest::Release}) {
    QTest::sendKeyEvent(action, widget, key, QString(letter), modifiers);
  }
}

// The context menu a right click opens. Qt Test's clicks go to
// the widget directly, so the context-menu event that the window system makes of a right click is
// sent as it would be.
QMenu* RightClick(QWidget* widget, QPoint at) {
  QTest::mouseClick(widget, Qt::RightButton, {}, at);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &request);
  return OpenPopup();
}

void Choose(QMenu* menu, const char* item) {
  QTest::mouseClick(menu, Qt::LeftButton, {},
                    menu->actionGeometry(menu->findChild<QAction*>(item)).center());
}

QPoint RowCentre(const WindowHarness& window, int row) {
  return window.List()->visualRect(window.List()->model()->index(row, 0)).center();
}

// A window with the sample table loaded and banshee chosen.
struct BansheeWindow : WindowHarness {
  explicit BansheeWindow(const QString& table = Fixture("carcols.dat")) {
    Load(table);
    TypeVehicle("ban");
  }

  // Confirmed with Yes.
  void AddPair(const QString& first, const QString& second) {
    TypePair(first, second);
    dialogs.answers = {true};
    Press("AddButton");
  }
};

}  // namespace

class WindowMenusTest : public QObject {
  Q_OBJECT

 private slots:
  // Greyed while there is nothing to take back or do again, each names its
  // step, and choosing it acts on the document.
  void UndoAndRedoItemsNameTheirStepAndGrey() {
    BansheeWindow window;
    const std::string loaded = Text(window);
    QAction& undo = *window.Find<QAction>("Undo1");
    QAction& redo = *window.Find<QAction>("Redo1");
    QVERIFY(!undo.isEnabled());
    QVERIFY(!redo.isEnabled());
    ChooseFromMenuBar(window, "Editing1", "Undo1");
    QCOMPARE(Text(window), loaded);

    window.AddPair("12", "94");
    const std::string added = Text(window);
    QVERIFY(undo.isEnabled());
    QVERIFY2(undo.text().endsWith(" 12,94"), qPrintable(undo.text()));
    QVERIFY(!redo.isEnabled());

    ChooseFromMenuBar(window, "Editing1", "Undo1");
    QCOMPARE(Text(window), loaded);
    QCOMPARE(window.Rows(), kBansheeRows);
    QVERIFY(!undo.isEnabled());
    QVERIFY(redo.isEnabled());
    QVERIFY2(redo.text().endsWith(" 12,94"), qPrintable(redo.text()));

    ChooseFromMenuBar(window, "Editing1", "Redo1");
    QCOMPARE(Text(window), added);
    QVERIFY(!redo.isEnabled());
  }

  // The menu items act on the document even while a field has typing.
  void TheMenuItemsUndoTheDocumentFromATypedField() {
    BansheeWindow window;
    const std::string loaded = Text(window);
    window.AddPair("12", "94");
    window.Type("Edit6", "96");
    ChooseFromMenuBar(window, "Editing1", "Undo1");
    QCOMPARE(Text(window), loaded);
    QCOMPARE(window.Edit("Edit6")->text(), QString("96"));
  }

  // In an empty field the keys undo and redo the document; in a typed one
  // they take back its typing first, and the document's step after that.
  void CtrlZInAFieldUndoesItsTypingThenTheDocument() {
    BansheeWindow window;
    const std::string loaded = Text(window);
    window.AddPair("12", "94");
    const std::string added = Text(window);
    QLineEdit& field = *window.Edit("Edit6");
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text(window), loaded);
    QTest::keyClick(&field, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Text(window), added);

    QTest::keyClicks(&field, "96");
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text(window), added);
    QVERIFY(field.text() != "96");
    while (field.isUndoAvailable()) QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text(window), added);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text(window), loaded);
    // The field's own typing is done again before the document's step.
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Text(window), loaded);
    QCOMPARE(field.text(), QString("96"));
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Text(window), added);
  }

  // The vehicle box is a text field too.
  void CtrlZInTheVehicleBoxUndoesTheDocument() {
    BansheeWindow window;
    const std::string loaded = Text(window);
    window.AddPair("12", "94");
    window.Vehicles()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text(window), loaded);
  }

  void ViewItemsOpenThePaletteAndTheFindings() {
    BansheeWindow window;
    ChooseFromMenuBar(window, "View1", "Palette1");
    QVERIFY(QTest::qWaitFor([&] { return window.Find("PaletteWindow")->isVisible(); }));
    ChooseFromMenuBar(window, "View1", "Findings1");
    QVERIFY(QTest::qWaitFor([&] { return window.Find("FindingsWindow")->isVisible(); }));
  }

  void TheItemsShowTheirShortcuts() {
    WindowHarness window;
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"SaveAgain1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Undo1", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"Redo1", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"Palette1", QKeySequence(Qt::Key_F4)},
        {"Findings1", QKeySequence(Qt::Key_F8)},
    };
    for (const auto& [item, keys] : shortcuts) {
      QCOMPARE(window.Find<QAction>(item)->shortcut(), keys);
    }
  }

  // Alt and a menu's letter open it; its items' letters choose them.
  void AcceleratorsReachTheNewItems() {
    BansheeWindow window;
    window.List()->setFocus();
    QMenu& view = *window.Find<QMenu>("View1");
    PressLetter(window.List(), QChar(0x0432), Qt::AltModifier);  // в
    QVERIFY(QTest::qWaitFor([&] { return view.isVisible(); }));
    PressLetter(&view, QChar(0x0440));  // р
    QVERIFY(QTest::qWaitFor([&] { return window.Find("FindingsWindow")->isVisible(); }));
  }

  // Before there is a file, the item is greyed and Ctrl+S asks where to save
  // as "Сохранить" does; after a load it writes that file without a dialog,
  // the same bytes as a save through the dialog.
  void CtrlSSavesToTheFileLastLoaded() {
    QTemporaryDir folder;
    const QString table = FixtureWith(folder, "carcols.dat", {});
    const QString through_dialog = folder.filePath("through-dialog.dat");
    WindowHarness window;
    QAction& item = *window.Find<QAction>("SaveAgain1");
    QLabel& label = *window.Find<QLabel>("FileStatus1");
    QVERIFY(!item.isEnabled());
    QCOMPARE(label.text(), QString());
    window.dialogs.files_to_save = {""};
    QTest::keyClick(window.List(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(window.dialogs.files_to_save.empty());

    window.Load(table);
    // The loaded table as a save writes it: its header line is the editor's.
    QTest::keyClick(window.List(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Bytes(table), Bytes(Fixture("carcols.loaded.dat")));
    window.TypeVehicle("ban");
    window.TypePair("12", "94");
    window.dialogs.answers = {true};
    window.Press("AddButton");
    QVERIFY(item.isEnabled());
    QVERIFY2(item.text().endsWith(" carcols.dat"), qPrintable(item.text()));
    QCOMPARE(label.text(), QString("carcols.dat"));
    QCOMPARE(label.toolTip(), QDir::toNativeSeparators(table));
    QTest::keyClick(window.List(), Qt::Key_S, Qt::ControlModifier);
    window.dialogs.files_to_save = {through_dialog};
    window.Trigger("Save1");
    QCOMPARE(label.text(), QString("through-dialog.dat"));
    QVERIFY(window.dialogs.unexpected.isEmpty());
    QVERIFY(window.dialogs.errors.isEmpty());
    QCOMPARE(Bytes(table), Bytes(through_dialog));
    QVERIFY(Bytes(table) != Bytes(Fixture("carcols.dat")));

    // Now to the file last saved, from the menu.
    window.Type("Edit1", "13");
    window.dialogs.answers = {true};
    window.Press("AddButton");
    ChooseFromMenuBar(window, "File1", "SaveAgain1");
    QVERIFY(Bytes(through_dialog) != Bytes(table));
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // The load replaced the text and then stopped: a save to the file before
  // would write this other table there.
  void ALoadThatStopsLeavesNoFileToSaveTo() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QVERIFY(window.Find<QAction>("SaveAgain1")->isEnabled());
    window.Load(Fixture("checks/unreadable-colours.dat"));
    QCOMPARE(window.dialogs.errors.size(), 1);
    QVERIFY(!window.Find<QAction>("SaveAgain1")->isEnabled());
    QCOMPARE(window.Find<QLabel>("FileStatus1")->text(), QString());
  }

  // A failed open changes nothing, the file to save to included.
  void AFileThatCannotBeReadKeepsTheLastFile() {
    QTemporaryDir folder;
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.Load(folder.filePath("missing.dat"));
    QCOMPARE(window.dialogs.errors.size(), 1);
    QCOMPARE(window.Find<QLabel>("FileStatus1")->text(), QString("carcols.dat"));
    QVERIFY(window.Find<QAction>("SaveAgain1")->isEnabled());
  }

  // The row under the pointer is clicked first, then deleted as the button
  // deletes the pair last clicked.
  void ThePairListsMenuDeletesThePairUnderThePointer() {
    BansheeWindow window;
    window.ClickRow(0);
    QMenu* menu = RightClick(window.List()->viewport(), RowCentre(window, 3));
    QVERIFY(menu != nullptr);
    window.dialogs.answers = {true};
    Choose(menu, "DeletePair1");
    QCOMPARE(window.dialogs.asked,
             QStringList({"Are you sure you want to delete this combination?"}));
    QCOMPARE(window.form->State().PickedFirst, std::string("1"));
    QCOMPARE(window.form->State().PickedSecond, std::string("2"));
    QCOMPARE(window.Edit("Edit1")->text(), QString("1"));
    QCOMPARE(window.Edit("Edit2")->text(), QString("2"));
    QStringList left = kBansheeRows;
    left.removeAll("1|2");
    QCOMPARE(window.Rows(), left);
  }

  // The palette opens with the cursor on the colour of the row (1,3).
  void ThePairListsMenuOpensThePaletteOnEitherColour() {
    BansheeWindow window;
    const std::pair<const char*, QString> items[] = {{"PaletteOnFirst1", "1"},
                                                     {"PaletteOnSecond1", "3"}};
    for (const auto& [item, number] : items) {
      QMenu* menu = RightClick(window.List()->viewport(), RowCentre(window, 5));
      QVERIFY(menu != nullptr);
      Choose(menu, item);
      QWidget& palette = *window.Find("PaletteWindow");
      QVERIFY(QTest::qWaitFor([&] { return palette.isVisible(); }));
      QCOMPARE(window.Edit("Edit1")->text(), QString("1"));
      QCOMPARE(window.Edit("Edit2")->text(), QString("3"));
      const QTableView& table = *window.Find<QTableView>("PaletteTable");
      QCOMPARE(table.model()->index(table.currentIndex().row(), 0).data().toString(), number);
      palette.close();
    }
  }

  // Below the rows there is no pair: nothing can be chosen.
  void ThePairListsMenuBelowTheRowsIsGreyed() {
    BansheeWindow window;
    const QPoint below(10, window.List()->viewport()->height() - 5);
    QMenu* menu = RightClick(window.List()->viewport(), below);
    QVERIFY(menu != nullptr);
    for (const QAction* item : menu->actions()) QVERIFY(!item->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
  }

  // The menu key and Shift+F10 open the menu on the row the arrows reached,
  // its first item chosen.
  void TheKeysOpenThePairListsMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
  }

  void TheKeysOpenThePairListsMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    BansheeWindow window;
    window.ClickRow(0);
    QTest::keyClick(window.List(), Qt::Key_Down);
    QTest::keyClick(window.List(), Qt::Key_Down);
    QTest::keyClick(window.List(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QMenu* menu = OpenPopup();
    QVERIFY(menu != nullptr);
    QVERIFY2(menu->findChild<QAction*>("DeletePair1")->text().endsWith(" 14,14"),
             qPrintable(menu->findChild<QAction*>("DeletePair1")->text()));
    // Enter runs the first item: the row's pair deleted after the question.
    window.dialogs.answers = {true};
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    QCOMPARE(window.dialogs.asked.size(), 1);
    QStringList left = kBansheeRows;
    left.removeAll("14|14");
    QCOMPARE(window.Rows(), left);
  }

  void EachSwatchsMenuOpensThePaletteForItsField_data() {
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The new colour's swatch shows no colour of its field's number.
    QTest::newRow("first") << "Panel1"
                           << "Edit1"
                           << "Открыть палитру на &этом цвете";
    QTest::newRow("second") << "Panel2"
                            << "Edit2"
                            << "Открыть палитру на &этом цвете";
    QTest::newRow("new colour") << "Panel3"
                                << "Edit6"
                                << "&Открыть палитру на цвете из окошка у кнопки «Удалить цвет»";
  }

  void EachSwatchsMenuOpensThePaletteForItsField() {
    QFETCH(QString, swatch);
    QFETCH(QString, field);
    QFETCH(QString, text);
    BansheeWindow window;
    QWidget& panel = *window.Find(qPrintable(swatch));
    QMenu* menu = RightClick(&panel, panel.rect().center());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->findChild<QAction*>("PaletteOnSwatch1")->text(), text);
    Choose(menu, "PaletteOnSwatch1");
    QWidget& palette = *window.Find("PaletteWindow");
    QVERIFY(QTest::qWaitFor([&] { return palette.isVisible(); }));
    // Its choice goes to the swatch's field, as after a double click on it.
    auto& table = *window.Find<QTableView>("PaletteTable");
    table.scrollTo(table.model()->index(40, 0));
    const QPoint row = table.visualRect(table.model()->index(40, 0)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(window.Edit(qPrintable(field))->text(), QString("40"));
  }

  // The swatches take no focus: the keys reach their items in the menu of
  // the number field each shows, below the field's own, the first chosen.
  void TheKeysReachASwatchsItemsThroughItsField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Edit1, menu key") << "Edit1" << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Edit2, Shift+F10") << "Edit2" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Edit6, menu key") << "Edit6" << int(Qt::Key_Menu) << int(Qt::NoModifier);
  }

  void TheKeysReachASwatchsItemsThroughItsField() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    BansheeWindow window;
    window.Type(qPrintable(field), "7");
    QLineEdit& edit = *window.Edit(qPrintable(field));
    edit.setFocus();
    QTest::keyClick(&edit, static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QMenu* menu = OpenPopup();
    QVERIFY(menu != nullptr);
    QVERIFY(menu->actions().size() > 2);  // the field's own items come first
    QCOMPARE(menu->activeAction(), menu->findChild<QAction*>("PaletteOnSwatch1"));
    // In its own menu, a field's colour is "this colour", Edit6's too.
    QCOMPARE(menu->activeAction()->text(), QString("Открыть палитру на &этом цвете"));
    QTest::keyClick(menu, Qt::Key_Return);
    QWidget& palette = *window.Find("PaletteWindow");
    QVERIFY(QTest::qWaitFor([&] { return palette.isVisible(); }));
    const QTableView& table = *window.Find<QTableView>("PaletteTable");
    QCOMPARE(table.model()->index(table.currentIndex().row(), 0).data().toString(), QString("7"));
  }

  void TheStatusTextsMenuOpensTheFindings() {
    BansheeWindow window;
    QLabel& status = *window.Find<QLabel>("TableStatus1");
    QMenu* menu = RightClick(&status, status.rect().center());
    QVERIFY(menu != nullptr);
    Choose(menu, "FindingsOnStatus1");
    QVERIFY(QTest::qWaitFor([&] { return window.Find("FindingsWindow")->isVisible(); }));
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowMenusTest)
#include "window_menus_test.moc"
