// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window runs after what, on success and on failure: each case
// here shows a step of a handler that, left out or moved, would change what
// the user sees.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

constexpr char kClean[] = "Игра читает таблицу так же, как редактор.";
constexpr char kIgnoredBecause[] = "Игра не читает эту комбинацию, так как ";

const QLabel& TableStatus(const WindowHarness& window) {
  return *window.Find<QLabel>("TableStatus1");
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each row's tooltip, empty for a row the game reads; a greyed row is one
// with a tooltip, which the check below holds for both columns.
QStringList RowHints(const WindowHarness& window) {
  const QColor greyed = window.List()->palette().color(QPalette::Disabled, QPalette::Text);
  QStringList hints;
  for (int row = 0; row < window.List()->rowCount(); ++row) {
    const QTableWidgetItem& first = *window.List()->item(row, 0);
    const QTableWidgetItem& second = *window.List()->item(row, 1);
    const bool grey = first.foreground().color() == greyed;
    if (grey != !first.toolTip().isEmpty() || second.toolTip() != first.toolTip() ||
        (second.foreground().color() == greyed) != grey) {
      hints << "<columns disagree>";
    } else {
      hints << first.toolTip();
    }
  }
  return hints;
}

// The word and its details, as a window that loads `path` afresh shows them.
QStringList FreshStatus(const QString& path) {
  WindowHarness fresh;
  fresh.Load(path);
  return {TableStatus(fresh).text(), TableStatus(fresh).toolTip()};
}

}  // namespace

class WindowWiringTest : public QObject {
  Q_OBJECT

 private slots:
  // The load stops at the unreadable colour, with the new table in place:
  // the word is about that table, and the instruction stays.
  void ALoadThatFailsPartWaySpeaksOfTheFailedTable() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QCOMPARE(TableStatus(window).text(), QString(kClean));
    window.Load(Fixture("checks/unreadable-colours.dat"));
    QCOMPARE(window.dialogs.errors.size(), 1);
    QVERIFY2(TableStatus(window).text().startsWith("Игра читает таблицу иначе, чем редактор."),
             qPrintable(TableStatus(window).text()));
    QVERIFY2(TableStatus(window).toolTip().contains("строка 35: редактор не может прочесть цвет 3"),
             qPrintable(TableStatus(window).toolTip()));
    QCOMPARE(TableStatus(window).toolTip().split('\n'), window.ListedFindings());
  }

  // The vehicle chosen before the load is the one edited after it, on its
  // line in the new table, which stands elsewhere than in the old one.
  void ALoadAimsAtTheChosenVehicleInTheNewTable() {
    WindowHarness window;
    window.dialogs.answers = {true};
    window.Load(Fixture("carcols.dat"));
    window.TypeVehicle("ban");
    window.Load(Fixture("checks/short-gap.dat"));
    window.TypePair("1", "2");
    window.Press("AddButton");
    QCOMPARE(window.Rows(), QStringList({"0|1", "1|2"}));
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  // The rows after a pair edit are greyed by the game's reading of the line
  // as the edit left it. A pair appended to an empty line makes it a vehicle
  // line for the game, whose name is the pair's first number: the row is
  // ignored for having no second number, no longer for standing on no
  // vehicle's line. A line that starts with a comment to the game stops
  // being one when its first pair goes: the game reads a vehicle named 4,
  // with the pair 5,6.
  void APairEditShowsTheLinesNewReading_data() {
    QTest::addColumn<QByteArray>("admiral");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("hints");
    const QString no_second =
        QString(kIgnoredBecause) + "в строке нет второго числа этой комбинации.";
    QTest::newRow("added") << QByteArray() << "AddButton" << QStringList({"5|7"})
                           << QStringList({no_second});
    QTest::newRow("deleted") << QByteArray(", #,1, 4,5, 6,7") << "DeleteButton"
                             << QStringList({"4|5", "6|7"}) << QStringList({"", no_second});
  }

  void APairEditShowsTheLinesNewReading() {
    QFETCH(QByteArray, admiral);
    QFETCH(QString, button);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, hints);
    QTemporaryDir folder;
    WindowHarness window;
    window.dialogs.answers = {true};
    window.Load(SampleWithAdmiral(folder, admiral));
    window.TypeVehicle("adm");
    if (window.List()->rowCount() > 0) window.ClickRow(0);  // picks '#' and reports it
    window.TypePair("5", "7");
    window.Press(button.toLatin1().constData());
    QCOMPARE(window.Rows(), rows);
    QCOMPARE(RowHints(window), hints);
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // The status after every kind of edit is the one a fresh load of the
  // edited table gives, and differs from the one before: the sample with two
  // colours of the user's, 95 and 96, and an admiral whose first pair names
  // 96 and 97 and whose ninth pair the game ignores.
  void EveryEditLeavesTheStatusOfAFreshLoad_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("pair added") << "AddButton";
    QTest::newRow("pair deleted") << "DeleteButton";
    QTest::newRow("colour added") << "AddColorButton";
    QTest::newRow("colour deleted") << "Button2";
  }

  void EveryEditLeavesTheStatusOfAFreshLoad() {
    QFETCH(QString, edit);
    QTemporaryDir folder;
    WindowHarness window;
    window.dialogs.answers = {true, true};
    window.Load(FixtureWith(folder, "carcols.dat",
                            {{"colour 94\r\n", "colour 94\r\n1,2,3\r\n4,5,6\r\n"},
                             {"admiral, 34,34, 35,35, 37,37, 39,39, 41,41, 43,43, 45,45, 47,47",
                              "admiral, 96,97" + QByteArray(", 0,1").repeated(7) + ", 1,2"}}));
    window.TypeVehicle("adm");
    window.ClickRow(8);
    window.TypePair("1", "2");
    window.TypeColor("7", "8", "9");
    window.Type("Edit6", "95");
    const QStringList before = {TableStatus(window).text(), TableStatus(window).toolTip()};
    window.Press(edit.toLatin1().constData());
    window.dialogs.files_to_save.push_back(folder.filePath("edited.dat"));
    window.Trigger("Save1");

    const QStringList after = {TableStatus(window).text(), TableStatus(window).toolTip()};
    QVERIFY(after != before);
    QCOMPARE(after, FreshStatus(folder.filePath("edited.dat")));
    QVERIFY(window.dialogs.errors.isEmpty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  // Keys pressed in one number field and released in the next after Tab
  // belong to the first: the field reached shows no report for its text.
  void AKeyReleasedAfterTabInTheNextFieldPreviewsNothing() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    window.Edit("Edit2")->setText("x");
    QLineEdit* first = window.Edit("Edit1");
    first->setFocus();
    QTest::keyPress(first, Qt::Key_1);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.Edit("Edit2"));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_1);
    QCOMPARE(window.dialogs.errors, QStringList());
  }

  // The save hands a long unedited run to the system in several writes,
  // the last one shorter than the others.
  void ASaveWritesALongRunByteForByte() {
    QTemporaryDir folder;
    QByteArray table = Bytes(Fixture("carcols.loaded.dat"));
    constexpr int kLongestWrite = 256 * 1024;
    for (int line = 0; table.size() < 2 * kLongestWrite + 1000; ++line) {
      table += "# a comment of the modder's, number " + QByteArray::number(line) + "\r\n";
    }
    QVERIFY(table.size() % kLongestWrite != 0);
    const QString loaded = folder.filePath("long.dat");
    QVERIFY(Write(loaded, table));

    WindowHarness window;
    window.Load(loaded);
    window.dialogs.files_to_save.push_back(folder.filePath("saved.dat"));
    window.Trigger("Save1");
    QVERIFY(window.dialogs.errors.isEmpty());
    QCOMPARE(Bytes(folder.filePath("saved.dat")), table);
  }

  // The game skips the comment and reads the other game's vehicles after
  // it: the table is still said to be another game's, first of all.
  void AnotherGamesTableWithACommentFirstIsSaidToBeOne() {
    QTemporaryDir folder;
    WindowHarness window;
    window.Load(FixtureWith(folder, "checks/another-game.dat",
                            {{"car\r\nzufika, 0,1, 2,3", "car\r\n# zufika, 0,1, 2,3"}}));
    QVERIFY2(TableStatus(window).text().startsWith("Похоже, это таблица другой игры."),
             qPrintable(TableStatus(window).text()));
    QVERIFY2(TableStatus(window).toolTip().startsWith("строка 1: похоже, это таблица другой игры"),
             qPrintable(TableStatus(window).toolTip()));
    QCOMPARE(TableStatus(window).toolTip().split('\n'), window.ListedFindings());
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowWiringTest)
#include "window_wiring_test.moc"
