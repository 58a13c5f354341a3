// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it starts: caption, every control's place, text and hint,
// the menus, the tab order, and every fixed-size text fitting its control.
#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "document/fixed_texts.h"
#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

// Tries the widget classes one after another. A widget of none of them, such as the list, gives a
// null string, which QCOMPARE takes as equal to the empty text its row expects.
QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  // For an editable box currentText() is what its edit holds, so the prompt is read here although
  // no item is chosen and the index is -1.
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
  return {};
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
// named without that ending, which then runs once for each row. Every test builds its own
// WindowHarness, so nothing loaded, typed or resized in one reaches the next, and a dialog the
// script did not answer fails the test in the harness's destructor.
class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void StartsWithItsCaptionSizeAndPlaceholder() {
    WindowHarness window;
    // The frame's size is known only once the platform has put the window up, so this wait has to
    // succeed before the frame is measured below.
    QVERIFY(window.ready);
    QCOMPARE(window.form->windowTitle(), QString("Tintwright by Quillon"));
    // Position and size with the frame counted in: the client area is smaller than 628 by 464
    // wherever the platform draws a title bar.
    QCOMPARE(window.form->frameGeometry(), QRect(265, 141, 628, 464));
    QCOMPARE(window.form->State().document.Text(), PlaceholderText());
    QCOMPARE(window.Vehicles()->currentIndex(), -1);
    QCOMPARE(window.Vehicles()->count(), 103);
    // Items count from 0, so this is the 54th of the 103. With the count, it catches an entry lost
    // or added in the first half of the list.
    QCOMPARE(window.Vehicles()->itemText(53), QString("MULE"));
    // The controls are placed against the client area under the menu bar.
    QCOMPARE(window.form->centralWidget()->y(), window.form->menuBar()->height());
  }

  // Places are x, y, width and height as geometry() gives them, counted from the control's own
  // parent. Numbers of controls with different parents can't be compared: measured from one
  // corner, Edit6 at (96, 40) would lie inside ComboBox1.
  void ControlsSitWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    // The object name is the row's tag as well, so a failure names its control. It must be the
    // name set on the widget, since the test finds the control by it.
    const auto row = [](const char* name, QRect place, const char* text, const char* hint) {
      QTest::newRow(name) << QString(name) << place << QString(text) << QString(hint);
    };
    row("ComboBox1", {16, 40, 209, 21},
        "Выберите машину:", "Выберите машину, цвет которой хотите редактировать.");
    // The empty text means that TextOf() has no case for a table; for the edits further down it
    // means that they start empty.
    row("ListView1", {16, 96, 204, 297}, "",
        "Это таблица с комбинациями автомобильных цветов. Щелкните комбинацию, чтобы видеть "
        "цвета.");
    row("Label1", {248, 40, 369, 33},
        "Чтобы начать загрузите ваш файл \"carcols.dat\"\n"
        "(он находится в папке с игрой в каталоге data).",
        "");
    row("GroupBox2", {248, 88, 353, 145}, "Контроль комбинаций цветов машин", "");
    row("Panel1", {264, 120, 65, 41}, "", "Это цвет, ID номер которого вы вписали в окошко ниже.");
    row("Panel2", {344, 120, 65, 41}, "",
        "Это второй цвет, ID номер которого вы вписали во второе окошко, рядом с первым..");
    // Hints are compared character by character, the two spaces before "ID" included.
    row("Edit1", {272, 184, 49, 21}, "", "Это первое окошко. Впишите  ID номер первого цвета.");
    row("Edit2", {352, 184, 49, 21}, "", "Это второе окошко. Впишите  ID номер второго цвета.");
    row("DeleteButton", {448, 120, 137, 41}, "Удалить комбинацию",
        "Эта кнопка удаляет цветовую комбинацию, выбранную вами.");
    row("AddButton", {448, 176, 137, 41}, "Добавить кобинацию",
        "Эта кнопка добавляет комбинацию из двух цветов в список цветовых комбинаций для "
        "выбранного автомобиля.");
    row("GroupBox1", {248, 248, 353, 145}, "Управление цветом", "");
    row("Edit6", {96, 40, 65, 21}, "",
        "Впишите сюда ID номер цвета, который вы хотите отсюда удалить.");
    row("Panel3", {264, 280, 65, 41}, "",
        "Просмотр цвета, получившегося из указанных вами номеров.");
    row("Edit3", {264, 344, 33, 21}, "",
        "Это контроль красного для нового цвета. Диапазон: от 0 до 255");
    row("Edit4", {320, 344, 33, 21}, "",
        "Это контроль зеленого для нового цвета. Диапазон: от 0 до 255");
    // The language test expects this same English hint with the Russian translation loaded, so a
    // change here has to be made there too.
    row("Edit5", {376, 344, 33, 21}, "",
        "This is the blue value of the new color. Range: 0 to 255");
    row("Button2", {448, 280, 137, 41}, "Удалить цвет",
        "Эта кнопка удалит цвет указанный вами (вы его увидите на панели слева). Но вы несможете "
        "удалить цвет оригинальный или если он еще используется машиной.");
    row("AddColorButton", {448, 336, 137, 41}, "Добавить цвет",
        "Эта кнопка добавит цвет, который вы видите на панели левее в список цветов.");
  }

  void ControlsSitWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    WindowHarness window;
    const QWidget* control = window.Find(name.toUtf8().constData());
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(TextOf(control), text);
    QCOMPARE(control->toolTip(), hint);
    // isVisible() is true only if every parent is shown as well, so a control in a hidden
    // container fails even when its place is right.
    QVERIFY(control->isVisible());
  }

  // These labels take the width of their text, as they did in the original
  // layout, so only their corner and height are fixed.
  void SizedToTextLabelsKeepTheirCorner_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label4") << QString("Label4") << QPoint(16, 16) << QString("Выберите машину:");
    QTest::newRow("Label3") << QString("Label3") << QPoint(16, 72)
                            << QString("Список цветовых комбинаций:");
  }

  void SizedToTextLabelsKeepTheirCorner() {
    QFETCH(QString, name);
    QFETCH(QPoint, corner);
    QFETCH(QString, text);
    WindowHarness window;
    const auto* label = window.Find<QLabel>(name.toUtf8().constData());
    QCOMPARE(label->pos(), corner);
    QCOMPARE(label->height(), 16);
    QCOMPARE(label->text(), text);
  }

  // findChildren() goes down through all levels, so controls nested in others are measured too,
  // along with unnamed ones that Qt creates itself; for those the failure message is empty.
  void EveryTextFitsItsControl() {
    WindowHarness window;
    for (QWidget* control : window.form->centralWidget()->findChildren<QWidget*>()) {
      const QString name = control->objectName();
      if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
        // For a label or a button the size hint is the room its text needs with the current font
        // and style, so a longer caption or a wider font fails here before it is cut off on
        // screen.
        const QSize needed = control->sizeHint();
        QVERIFY2(needed.width() <= control->width() && needed.height() <= control->height(),
                 qPrintable(name));
      }
      if (const auto* box = qobject_cast<QGroupBox*>(control)) {
        // A title needs its own width and 16 pixels more: in a box 353 wide it may take up to 337.
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) + 16 <= box->width(),
                 qPrintable(name));
      }
    }
    const QComboBox& vehicles = *window.Vehicles();
    for (int item = 0; item < vehicles.count(); ++item) {
      // The limit is the edit inside the box, which is narrower than the box's 209 pixels because
      // the arrow takes its share.
      QVERIFY(vehicles.fontMetrics().horizontalAdvance(vehicles.itemText(item)) <
              vehicles.lineEdit()->width());
    }
  }

  void FontsAreTheChosenFaceAtTheirPixelHeights_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label4") << QString("Label4") << 13 << true;
    QTest::newRow("Label1") << QString("Label1") << 13 << true;
    QTest::newRow("ComboBox1") << QString("ComboBox1") << 11 << false;
    QTest::newRow("AddButton") << QString("AddButton") << 11 << false;
    QTest::newRow("Edit6") << QString("Edit6") << 11 << false;
  }

  void FontsAreTheChosenFaceAtTheirPixelHeights() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    WindowHarness window;
    // QFontInfo tells which font was really matched, where QFont would only repeat what was asked
    // for. If the face is not installed, the family comparison fails.
    const QFontInfo font(window.Find(name.toUtf8().constData())->font());
    QCOMPARE(font.family(), QString("Liberation Sans"));
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
  }

  // The items added beside them leave the menus' own items, captions and
  // order as they were, and those items without shortcut keys.
  void MenusHoldTheirItemsInOrder() {
    WindowHarness window;
    // Items named here are left out of the captions compared below. An item added to a menu
    // without being listed here fails the comparison.
    const QStringList added = {"SaveAgain1"};
    // Gives each item as "name=text", with a space and the keys after it if it has a shortcut. The
    // expected lists hold no keys, so a shortcut given to one of these items fails the test.
    const auto captions = [&](const char* menu) {
      QStringList items;
      for (const QAction* action : window.Find<QMenu>(menu)->actions()) {
        if (added.contains(action->objectName())) continue;
        items << action->objectName() + "=" + action->text() +
                     (action->shortcut().isEmpty() ? "" : " " + action->shortcut().toString());
      }
      return items;
    };
    QStringList bar;
    for (const QAction* menu : window.form->menuBar()->actions()) bar << menu->text();
    QCOMPARE(bar, QStringList({"Файл", "П&равка", "&Вид", "Помощь"}));
    QCOMPARE(window.Find<QMenu>("File1")->title(), QString("Файл"));
    QCOMPARE(captions("File1"),
             QStringList({"Load1=Загрузить carcols.dat", "Save1=Сохранить", "Exit1=Выход"}));
    // The whole menu, with the item that captions() skips, so that its place directly after Save1
    // can be checked.
    const QList<QAction*> file = window.Find<QMenu>("File1")->actions();
    QCOMPARE(file.indexOf(window.Find<QAction>("SaveAgain1")),
             file.indexOf(window.Find<QAction>("Save1")) + 1);
    QCOMPARE(window.Find<QMenu>("Help1")->title(), QString("Помощь"));
    // The entry with nothing before "=" is the submenu's own action, which has a text but no
    // object name.
    QCOMPARE(captions("Help1"), QStringList({"=Обучение", "About1=О программе"}));
    QCOMPARE(window.Find<QMenu>("utorials1")->title(), QString("Обучение"));
    QCOMPARE(captions("utorials1"),
             QStringList({"Addcolorcombination1=Добавить/Удалить комбинацию цветов",
                          "Addnewpurecolor1=Добавить/Удалить цвет"}));
  }

  void ListShowsTwoColumnsOfWholeRowsWithGridLines() {
    WindowHarness window;
    const QTableWidget& list = *window.List();
    QCOMPARE(list.columnCount(), 2);
    QCOMPARE(list.horizontalHeaderItem(0)->text(), QString("Цвет 1"));
    QCOMPARE(list.horizontalHeaderItem(1)->text(), QString("Цвет 2"));
    QCOMPARE(list.columnWidth(0), 100);
    QCOMPARE(list.columnWidth(1), 100);
    QCOMPARE(list.horizontalHeader()->minimumSectionSize(), 20);
    QCOMPARE(list.horizontalHeader()->maximumSectionSize(), 200);
    QVERIFY(list.showGrid());
    QCOMPARE(list.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    // A view without the focus may be drawn in the inactive colours; with both the same, the
    // chosen pair stays as easy to see while the user types elsewhere.
    QCOMPARE(list.palette().color(QPalette::Inactive, QPalette::Highlight),
             list.palette().color(QPalette::Active, QPalette::Highlight));
  }

  // Each row comes from the other vehicle, so the scroll bar has to appear in the first case and
  // go away again in the second, with the columns following both ways.
  void ManyPairsStillFitTheList_data() {
    QTest::addColumn<QString>("vehicle");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("30 pairs") << "adm"
                              << "ban" << true;
    QTest::newRow("7 pairs after 30") << "ban"
                                      << "adm" << false;
  }

  // A vertical scroll bar narrows the columns rather than covering the
  // second one, and no horizontal one is needed.
  void ManyPairsStillFitTheList() {
    QFETCH(QString, vehicle);
    QFETCH(QString, before);
    QFETCH(bool, scrolls);
    // Declared before the window, so the folder and the file in it are deleted only after the
    // window is gone.
    QTemporaryDir folder;
    QByteArray admiral = "admiral";
    // Builds "admiral, 0,1, 1,1" and so on up to "29,1": 30 pairs in place of the sample's eight,
    // more than the list can show at once.
    for (int pair = 0; pair < 30; ++pair) admiral += ", " + QByteArray::number(pair) + ",1";
    WindowHarness window;
    window.Load(SampleWithAdmiral(folder, admiral));
    window.TypeVehicle(before);
    window.TypeVehicle(vehicle);
    QTableWidget& list = *window.List();
    QCOMPARE(list.rowCount(), scrolls ? 30 : 7);
    // The scroll bar may change only after pending events have run, so this waits for it. The
    // widths below depend on it and have to be read afterwards.
    QTRY_COMPARE(list.verticalScrollBar()->isVisible(), scrolls);
    QVERIFY(!list.horizontalScrollBar()->isVisible());
    const QRect viewport = list.viewport()->rect();
    // The viewport leaves out the scroll bar, and visualRect() uses the viewport's coordinates, so
    // this holds only if the second column can be seen whole.
    QVERIFY2(viewport.contains(list.visualRect(list.model()->index(0, 1))),
             qPrintable(QString("column 2 ends at %1 of %2")
                            .arg(list.visualRect(list.model()->index(0, 1)).right())
                            .arg(viewport.width())));
    QVERIFY(list.columnWidth(0) + list.columnWidth(1) <= viewport.width());
    // Both directions are checked: with 7 pairs the column is exactly 100 wide again, with 30 it
    // must be something else.
    QCOMPARE(list.columnWidth(0) == 100, !scrolls);
    QCOMPARE(list.geometry(), QRect(16, 96, 204, 297));
  }

  // The new size is larger than the starting one both ways, so a layout that stretched or moved
  // controls would show. The expected places are those of the table above.
  void ResizingKeepsTheControlsInPlace() {
    WindowHarness window;
    window.form->resize(900, 700);
    QCOMPARE(window.Find("AddColorButton")->geometry(), QRect(448, 336, 137, 41));
    QCOMPARE(window.List()->geometry(), QRect(16, 96, 204, 297));
  }
};

}  // namespace tintwright

// The class is declared in a .cpp file, so the moc output included after this line is what defines
// its meta-object, through which Qt Test finds the slots.
TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowLayoutTest)
#include "window_layout_test.moc"
