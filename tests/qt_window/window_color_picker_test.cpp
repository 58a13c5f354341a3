// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour dialog for the new colour, through real keys and clicks: F2 in
// the red, green and blue fields and the item of Panel3's menu open it on the
// colour the fields make, and its choice is typed into them.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

constexpr Color kTyped = 0x001E140A;   // 10,20,30
constexpr Color kChosen = 0x000080FF;  // 255,128,0

QStringList NewColorFields(const WindowHarness& window) {
  return {window.Edit("Edit3")->text(), window.Edit("Edit4")->text(), window.Edit("Edit5")->text()};
}

void PressF2In(const WindowHarness& window, const char* field) {
  window.Edit(field)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
}

// Panel3's menu as the right button or the menu key asks for it, and its
// one item.
QAction* PickItemOfPanel3(const WindowHarness& window) {
  QWidget& swatch = *window.Find("Panel3");
  QContextMenuEvent asked(QContextMenuEvent::Mouse, swatch.rect().center(),
                          swatch.mapToGlobal(swatch.rect().center()));
  QApplication::sendEvent(&swatch, &asked);
  if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); })) {
    return nullptr;
  }
  const auto& menu = static_cast<QMenu&>(*QApplication::activePopupWidget());
  return menu.findChild<QAction*>("PickNewColor1");
}

}  // namespace

class WindowColorPickerTest : public QObject {
  Q_OBJECT

 private slots:
  void F2OpensTheDialogOnTheTypedColourAndOkTypesTheChoice_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"Edit3", "Edit4", "Edit5"}) QTest::newRow(field) << QString(field);
  }

  // Nothing is added: the palette changes only by "Добавить цвет".
  void F2OpensTheDialogOnTheTypedColourAndOkTypesTheChoice() {
    QFETCH(QString, field);
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    const std::string loaded = window.form->State().document.Text();
    window.TypeColor("10", "20", "30");
    QCOMPARE(window.Swatch("Panel3"), std::optional<Color>(kTyped));

    window.dialogs.colors = {kChosen};
    PressF2In(window, qPrintable(field));
    QCOMPARE(window.dialogs.colors_offered, std::vector<Color>{kTyped});
    QCOMPARE(NewColorFields(window), (QStringList{"255", "128", "0"}));
    QCOMPARE(window.Swatch("Panel3"), std::optional<Color>(kChosen));
    QCOMPARE(QApplication::focusWidget(), window.Edit(qPrintable(field)));
    QCOMPARE(window.form->State().document.Text(), loaded);
    QVERIFY(window.Find<QLabel>("ChangesStatus1")->text().isEmpty());
    QVERIFY(window.dialogs.asked.isEmpty());
    QVERIFY(window.dialogs.errors.isEmpty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  void CancelChangesNothing() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeColor("10", "20", "30");
    window.dialogs.colors = {std::nullopt};
    PressF2In(window, "Edit4");
    QCOMPARE(window.dialogs.colors_offered, std::vector<Color>{kTyped});
    QCOMPARE(NewColorFields(window), (QStringList{"10", "20", "30"}));
    QCOMPARE(window.Swatch("Panel3"), std::optional<Color>(kTyped));
    QVERIFY(window.dialogs.errors.isEmpty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // 300 makes no colour, and the preview keeps the last one: so does the
  // dialog. Before any colour it opens on black.
  void WhileTheFieldsMakeNoColourTheDialogOpensOnThePreview() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.dialogs.colors = {std::nullopt, 0x00FFFFFF};
    PressF2In(window, "Edit3");
    window.TypeColor("10", "20", "30");
    window.Type("Edit5", "300");
    PressF2In(window, "Edit5");
    QCOMPARE(window.dialogs.colors_offered, (std::vector<Color>{0x00000000, kTyped}));
    QCOMPARE(NewColorFields(window), (QStringList{"255", "255", "255"}));
    QCOMPARE(window.Swatch("Panel3"), std::optional<Color>(0x00FFFFFF));
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  void F2InOtherFieldsOpensNoDialog_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"Edit1", "Edit2", "Edit6"}) QTest::newRow(field) << QString(field);
  }

  void F2InOtherFieldsOpensNoDialog() {
    QFETCH(QString, field);
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    PressF2In(window, qPrintable(field));
    QVERIFY(window.dialogs.colors_offered.empty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  void Panel3sMenuItemOpensTheDialog() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeColor("10", "20", "30");
    QAction* item = PickItemOfPanel3(window);
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QString("&Выбрать цвет…"));
    auto& menu = static_cast<QMenu&>(*QApplication::activePopupWidget());
    window.dialogs.colors = {kChosen};
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
    QCOMPARE(window.dialogs.colors_offered, std::vector<Color>{kTyped});
    QCOMPARE(NewColorFields(window), (QStringList{"255", "128", "0"}));
    QCOMPARE(window.Swatch("Panel3"), std::optional<Color>(kChosen));
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // As if typed: each field's own undo gives its text back, and the add
  // button adds the chosen numbers.
  void TheChoiceIsTypingTheFieldsUndoAndTheAddButtonAdds() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeColor("10", "20", "30");
    window.dialogs.colors = {kChosen};
    PressF2In(window, "Edit3");
    QTest::keyClick(window.Edit("Edit3"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.Edit("Edit3")->text(), QString("10"));
    window.Edit("Edit3")->setText("255");

    window.dialogs.answers = {true};
    window.Press("AddColorButton");
    QCOMPARE(window.dialogs.asked.size(), 1);
    QCOMPARE(window.form->State().PaletteCount, 96);
    QCOMPARE(window.form->State().document.GetLine(window.form->State().ColorInsertLine - 1),
             std::string("255,128,0 # 95 Userdefined color"));
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowColorPickerTest)
#include "window_color_picker_test.moc"
