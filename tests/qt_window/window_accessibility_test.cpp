// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about the window: each control's role, name
// and description, as the toolkit's accessibility interfaces report them,
// and how the swatches, the status texts and the pair list follow the
// session.
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "qt_test_main.h"
#include "qt_window/message_boxes.h"
#include "window_harness.h"
#include "window_rules/accessible_names.h"

namespace tintwright {
namespace {

// Asks Qt's accessibility interfaces what they report for the main window, the palette and
// findings windows and the message boxes. Interface finds the interface of an object, and Name and
// Description read its two texts, so the tests compare what a reader would receive. The window
// tests build a WindowHarness of their own, bring it into a state by loading fixtures, typing,
// clicking or pressing keys, and only then ask. Expected texts are either written out in Russian
// or taken from what the window shows, such as a tooltip, which ties the two together.
QAccessibleInterface& Interface(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  // A missing interface ends the whole run: QVERIFY leaves its function with a plain return, which
  // a helper that returns a reference cannot do.
  if (found == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
  return *found;
}

QString Name(QObject* object) { return Interface(object).text(QAccessible::Name); }
QString Description(QObject* object) { return Interface(object).text(QAccessible::Description); }

// Starts with a blank because it is appended to a swatch's hint, right after the full stop.
const QString kNotShown = " Цвет ещё не показан.";

}  // namespace

class WindowAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // The controls the Tab key reaches, the swatches and the status texts;
  // a description is the control's hint.
  void EveryControlHasARoleANameAndADescription_data() {
    // Qt Test runs this first and then calls the test of the same name once for each row.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The control's name is also the row's name, so a failure says which control it was. The role
    // travels as an int, a type Qt Test can store and print without further registration.
    const auto row = [](const char* control, QAccessible::Role role, const char* name,
                        const QString& description) {
      QTest::newRow(control) << QString(control) << int(role) << QString(name) << description;
    };
    row("ComboBox1", QAccessible::ComboBox, "Выбор машины",
        "Выберите машину, цвет которой хотите редактировать.");
    row("ListView1", QAccessible::Table, "Список цветовых комбинаций",
        "Это таблица с комбинациями автомобильных цветов. Щелкните комбинацию, чтобы видеть "
        "цвета.");
    // The swatches are asked before any colour was shown, so their hint is followed by kNotShown;
    // SwatchesDescribeTheColourTheyShow covers what replaces it.
    row("Panel1", QAccessible::Graphic, "Цвет 1",
        "Это цвет, ID номер которого вы вписали в окошко ниже." + kNotShown);
    row("Panel2", QAccessible::Graphic, "Цвет 2",
        "Это второй цвет, ID номер которого вы вписали во второе окошко, рядом с первым.." +
            kNotShown);
    row("Edit1", QAccessible::EditableText, "Номер первого цвета",
        "Это первое окошко. Впишите  ID номер первого цвета.");
    row("Edit2", QAccessible::EditableText, "Номер второго цвета",
        "Это второе окошко. Впишите  ID номер второго цвета.");
    row("DeleteButton", QAccessible::Button, "Удалить комбинацию",
        "Эта кнопка удаляет цветовую комбинацию, выбранную вами.");
    row("AddButton", QAccessible::Button, "Добавить комбинацию",
        "Эта кнопка добавляет комбинацию из двух цветов в список цветовых комбинаций для "
        "выбранного автомобиля.");
    row("Edit6", QAccessible::EditableText, "Номер удаляемого цвета",
        "Впишите сюда ID номер цвета, который вы хотите отсюда удалить.");
    row("Panel3", QAccessible::Graphic, "Новый цвет",
        "Просмотр цвета, получившегося из указанных вами номеров." + kNotShown);
    row("Edit3", QAccessible::EditableText, "Красный",
        "Это контроль красного для нового цвета. Диапазон: от 0 до 255");
    row("Edit4", QAccessible::EditableText, "Зелёный",
        "Это контроль зеленого для нового цвета. Диапазон: от 0 до 255");
    row("Edit5", QAccessible::EditableText, "Синий",
        "This is the blue value of the new color. Range: 0 to 255");
    row("Button2", QAccessible::Button, "Удалить цвет",
        "Эта кнопка удалит цвет указанный вами (вы его увидите на панели слева). Но вы "
        "несможете удалить цвет оригинальный или если он еще используется машиной.");
    row("AddColorButton", QAccessible::Button, "Добавить цвет",
        "Эта кнопка добавит цвет, который вы видите на панели левее в список цветов.");
    row("Label1", QAccessible::StaticText,
        "Подсказка: Чтобы начать загрузите ваш файл \"carcols.dat\" (он находится в папке с "
        "игрой в каталоге data).",
        "");
    // With no table loaded the two status texts have only their heading as a name;
    // StatusTextsAreNamedWithWhatTheySay checks the form with text after it.
    row("TableStatus1", QAccessible::StaticText, "Состояние таблицы", "");
    row("FileStatus1", QAccessible::StaticText, "Файл таблицы", "");
    row("Editing1", QAccessible::PopupMenu, "Правка", "");
    row("View1", QAccessible::PopupMenu, "Вид", "");
  }

  void EveryControlHasARoleANameAndADescription() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // A new window for each row, with no file loaded, so these are the texts the editor starts
    // with.
    WindowHarness window;
    QWidget* widget = window.Find(control.toUtf8().constData());
    QVERIFY(widget != nullptr);
    QCOMPARE(int(Interface(widget).role()), role);
#ifdef Q_OS_UNIX
    // There the toolkit names an editable box by its text, as readers expect,
    // and they say what the box is from its label.
    if (control == "ComboBox1") name = window.Vehicles()->currentText();
#endif
    QCOMPARE(Name(widget), name);
    QCOMPARE(Description(widget), description);
  }

  void TheVehicleBoxIsLabelledByTheTextAboveIt() {
    WindowHarness window;
    QStringList labels;
    // Collects the names of all objects related as a label, so a second label would fail the
    // comparison just as a missing one does.
    for (const auto& [label, relation] :
         Interface(window.Vehicles()).relations(QAccessible::Label)) {
      labels << label->text(QAccessible::Name);
    }
    QCOMPARE(labels, QStringList{"Выберите машину:"});
  }

  // Every stop of the Tab key is named, so a control added later without a
  // name fails here.
  void EveryTabStopIsNamedAndDescribed() {
    WindowHarness window;
    // Walks the real widgets rather than a list of names, which is how it also meets controls the
    // table above does not mention.
    for (QWidget* widget : window.form->findChildren<QWidget*>()) {
      // The test of the Tab bit also takes in the strong and wheel policies, which contain it; a
      // control focused by click alone is passed over.
      if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)) continue;
      // A widget with a focus proxy hands its focus on, and a direct child of a scroll area, such
      // as its viewport, is a part of that area. Neither needs a name of its own.
      if (widget->focusProxy() != nullptr || qobject_cast<QAbstractScrollArea*>(widget->parent()))
        continue;  // reached through the control it belongs to
      QVERIFY2(!Name(widget).isEmpty(), qPrintable(widget->objectName()));
      QVERIFY2(!Description(widget).isEmpty(), qPrintable(widget->objectName()));
    }
  }

  void SwatchesDescribeTheColourTheyShow() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    window.ClickRow(2);  // 14,14: 32,30,105
    const QString shown = " Показан цвет номер 14: красный 32, зелёный 30, синий 105.";
    QCOMPARE(Description(window.Find("Panel1")),
             "Это цвет, ID номер которого вы вписали в окошко ниже." + shown);
    // Only the end is compared, since the hint before it is already checked by the table of
    // controls.
    QVERIFY(Description(window.Find("Panel2")).endsWith(shown));

    // Typing a number is enough to change the swatch and its description; no pair has to be added.
    window.Type("Edit2", "13");  // 96,190,49
    QVERIFY(Description(window.Find("Panel2"))
                .endsWith(" Показан цвет номер 13: красный 96, зелёный 190, синий 49."));
    window.Type("Edit2", "95");  // colour 9, then no such colour: the swatch keeps 9
    QVERIFY(Description(window.Find("Panel2"))
                .endsWith(" Показан цвет номер 9: красный 203, зелёный 25, синий 113."));

    // The blue value -1 is expected as 255, which is what its low eight bits give. Unlike the
    // other two swatches, this one names no colour number.
    window.TypeColor("255", "0", "-1");
    QCOMPARE(Description(window.Find("Panel3")),
             "Просмотр цвета, получившегося из указанных вами номеров. Показан цвет: красный 255, "
             "зелёный 0, синий 255.");
  }

  void StatusTextsAreNamedWithWhatTheySay() {
    WindowHarness window;
    // A table with pairs the game does not read, so that the status has something to report.
    window.Load(Fixture("checks/ignored-pairs.dat"));
    // In a window with no file the name is the whole loading hint; once a table is loaded only
    // this heading is left.
    QCOMPARE(Name(window.Find("Label1")), QString("Подсказка"));
    // The label itself supplies the expected text, so the rest of the message may change without
    // touching this test.
    const QLabel& status = *window.Find<QLabel>("TableStatus1");
    QCOMPARE(Name(window.Find("TableStatus1")), "Состояние таблицы: " + status.text());
    QVERIFY(status.text().startsWith("Игра читает таблицу иначе"));
    QCOMPARE(Description(window.Find("TableStatus1")), status.toolTip());
    // Without this, an empty tooltip and an empty description would pass as equal above.
    QVERIFY(!status.toolTip().isEmpty());
    // The file's name, and its whole path as the description.
    QCOMPARE(Name(window.Find("FileStatus1")), QString("Файл таблицы: ignored-pairs.dat"));
    // The description shows the path in the platform's own form, with backslashes on Windows, so
    // the expected path is converted too.
    QCOMPARE(Description(window.Find("FileStatus1")),
             QDir::toNativeSeparators(Fixture("checks/ignored-pairs.dat")));
  }

  // A table of colour numbers under its two column headers; each cell says
  // its colour as the swatches do, and a row the game does not read says why
  // first.
  void ThePairListReadsAsATableOfColourNumbers() {
    WindowHarness window;
    window.Load(Fixture("checks/ignored-pairs.dat"));
    window.TypeVehicle("adm");
    QAccessibleTableInterface* table = Interface(window.List()).tableInterface();
    QVERIFY(table != nullptr);
    // Two more than the 8 pairs the game takes from a vehicle: rows 0 to 7 are read, rows 8 and 9
    // are not.
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnDescription(0), QString("Цвет 1"));
    QCOMPARE(table->columnDescription(1), QString("Цвет 2"));
    const auto cell = [&](int row, int column) { return table->cellAt(row, column); };
    QCOMPARE(cell(1, 0)->text(QAccessible::Name), QString("1"));
    QCOMPARE(cell(1, 1)->text(QAccessible::Name), QString("2"));
    // Builds the expected words from the number the cell itself reports, looked up in the window's
    // palette, so no colour value is fixed here. The number is used as an index and must therefore
    // be a valid palette number.
    const auto color_words = [&](int row, int column) {
      const std::int32_t number = cell(row, column)->text(QAccessible::Name).toInt();
      return QString::fromStdString(
          ShownColorText(window.form->State().Palette[static_cast<std::size_t>(number)], number));
    };
    // Makes sure the helper gives a real colour text before it serves as the expected value below.
    QVERIFY(color_words(7, 1).startsWith("Показан цвет номер "));
    // Row 7 is the eighth pair, the last one the game reads, so its description has no reason in
    // front.
    QCOMPARE(cell(7, 1)->text(QAccessible::Description), color_words(7, 1));
    // Row 8 is the ninth pair, the first one past the limit. Both its cells carry the reason, each
    // followed by its own colour.
    for (int column = 0; column < 2; ++column) {
      QCOMPARE(cell(8, column)->text(QAccessible::Description),
               "Игра не читает эту комбинацию, так как берёт у машины не больше 8 комбинаций. " +
                   color_words(8, column));
    }
  }

  // The windows beside the main one are windows, named by their titles,
  // with their parts named and a row read whole.
  void ThePaletteWindowReadsEachRowWhole() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    // A double click on a swatch is what opens the palette; before it there is no open palette to
    // ask.
    QTest::mouseDClick(window.Find("Panel1"), Qt::LeftButton);
    QWidget* palette = window.Find("PaletteWindow");
    QVERIFY(palette->isVisible());
    QCOMPARE(Interface(palette).role(), QAccessible::Window);
    QCOMPARE(Name(palette), QString("Палитра"));
    QWidget* filter = window.Find("PaletteFilter");
    QCOMPARE(Name(filter), QString("Поиск в палитре"));
    // Compared with the tooltip rather than a fixed text, so the spoken and the shown hint cannot
    // drift apart.
    QCOMPARE(Description(filter), filter->toolTip());
    QWidget* table = window.Find("PaletteTable");
    QCOMPARE(Name(table), QString("Цвета палитры"));
    QCOMPARE(Description(table), table->toolTip());

    QAccessibleTableInterface* rows = Interface(table).tableInterface();
    // Rows count from colour 0, so row 14 is colour 14. Column 1 has to be named by the colour's
    // values in words.
    QCOMPARE(rows->cellAt(14, 1)->text(QAccessible::Name),
             QString("красный 32, зелёный 30, синий 105"));
    // The row's tooltip names its users.
    const QString users =
        static_cast<QTableView*>(table)->model()->index(14, 0).data(Qt::ToolTipRole).toString();
    // Only the opening words are fixed; the list of users comes from the table and is reused below
    // as it stands, with a full stop added.
    QVERIFY(users.startsWith("Этот цвет используют: "));
    // The description is the same in all columns, so a reader hears the whole row whichever cell
    // it is on.
    for (int column = 0; column < rows->columnCount(); ++column) {
      QCOMPARE(rows->cellAt(14, column)->text(QAccessible::Description),
               "Цвет номер 14: красный 32, зелёный 30, синий 105. Комментарий: colour 14. Цвет "
               "из игры. " +
                   users + ".");
    }
  }

  void TheFindingsWindowReadsEachFindingWithItsLine() {
    WindowHarness window;
    window.Load(Fixture("checks/ignored-pairs.dat"));
    // F8 goes to the main window, which opens the findings for the table just loaded.
    QTest::keyClick(window.form.get(), Qt::Key_F8);
    QWidget* findings = window.Find("FindingsWindow");
    QVERIFY(findings->isVisible());
    QCOMPARE(Interface(findings).role(), QAccessible::Window);
    QCOMPARE(Name(findings), QString("Где игра читает таблицу иначе"));
    QWidget* table = window.Find("FindingsTable");
    QCOMPARE(Name(table), QString("Расхождения с игрой"));
    QAccessibleTableInterface* rows = Interface(table).tableInterface();
    // Needed before row 0 is asked for its cells, which an empty table would not have.
    QVERIFY(rows->rowCount() > 0);
    const QString line = rows->cellAt(0, 0)->text(QAccessible::Name);
    const QString text = rows->cellAt(0, 1)->text(QAccessible::Name);
    // An empty finding would otherwise still match the description built from it below.
    QVERIFY(!text.isEmpty());
    // Both cells give line and finding together, so moving between the columns loses neither.
    for (int column = 0; column < 2; ++column) {
      QCOMPARE(rows->cellAt(0, column)->text(QAccessible::Description),
               "Строка " + line + ": " + text);
    }
  }

  // The toolkit names a message box by its title; its text is the
  // description.
  void MessagesReadTheirText_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("confirmation") << 0;
    QTest::newRow("information") << 1;
    QTest::newRow("error report") << 2;
  }

  void MessagesReadTheirText() {
    QFETCH(int, kind);
    const QString text = "Первая строка\r\nвторая.";
    // The number from the data row picks the maker, as the three kinds share no other difference
    // here. The box is never shown: its interface answers for a hidden box as well.
    const std::unique_ptr<QMessageBox> box = kind == 0   ? MakeConfirmBox(text)
                                             : kind == 1 ? MakeInfoBox(text)
                                                         : MakeErrorBox(text);
    QCOMPARE(Interface(box.get()).role(), QAccessible::AlertMessage);
    QCOMPARE(Name(box.get()), box->windowTitle());
    // The CR LF in the text must reach the reader as a single line break.
    QCOMPARE(Description(box.get()), QString("Первая строка\nвторая."));
  }
};

}  // namespace tintwright

// Q_OBJECT stands in a .cpp here, so the moc output is included below; without it the class would
// have no meta-object for Qt Test to find its slots through.
TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowAccessibilityTest)
#include "window_accessibility_test.moc"
