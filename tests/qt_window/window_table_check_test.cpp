// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar's word on how the game reads the loaded table, and the
// pairs the game ignores greyed in the list.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTest>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

const QLabel& TableStatus(const WindowHarness& window) {
  return *window.Find<QLabel>("TableStatus1");
}

// Counts the status tips sent anywhere in the program.
class StatusTips : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::StatusTip) ++seen;
    return false;
  }
  int seen = 0;
};

}  // namespace

class WindowTableCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void SaysNothingBeforeATableIsLoaded() {
    WindowHarness window;
    QCOMPARE(TableStatus(window).text(), QString());
    window.dialogs.files_to_open.push_back("");
    window.Trigger("Load1");
    QCOMPARE(TableStatus(window).text(), QString());
    QCOMPARE(TableStatus(window).toolTip(), QString());
  }

  void ACleanTableReadsTheSameInTheGame() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QCOMPARE(TableStatus(window).text(), QString("Игра читает таблицу так же, как редактор."));
    QCOMPARE(TableStatus(window).toolTip(), QString());
  }

  void FindingsAreCountedAndListedAndIgnoredPairsGreyed() {
    WindowHarness window;
    window.Load(Fixture("checks/ignored-pairs.dat"));
    QVERIFY(TableStatus(window).text().contains("Расхождений: 2"));
    const QStringList details = TableStatus(window).toolTip().split('\n');
    QCOMPARE(details.size(), 2);
    QVERIFY2(details[0].startsWith("строка 41: игра читает только 8 из 10 комбинаций"),
             qPrintable(details[0]));
    QCOMPARE(details, window.ListedFindings());

    window.TypeVehicle("adm");
    QCOMPARE(window.List()->rowCount(), 10);
    const QColor greyed = window.List()->palette().color(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 2; ++column) {
        const QTableWidgetItem* item = window.List()->item(row, column);
        QCOMPARE(item->foreground().color() == greyed, row >= 8);
        QCOMPARE(item->toolTip().isEmpty(), row < 8);
      }
    }
  }

  // One finding, in Russian, stands for all the lines of another game's
  // table, the later game's among them.
  void ATableOfAnotherGameIsSaidToBeOne() {
    for (const char* fixture : {"checks/another-game.dat", "checks/later-game.dat"}) {
      WindowHarness window;
      window.Load(Fixture(fixture));
      const QString message = TableStatus(window).text();
      QVERIFY2(message == "Похоже, это таблица другой игры. Расхождений: 1 (F8 — список).",
               qPrintable(message));
      const QString details = TableStatus(window).toolTip();
      QVERIFY2(details.startsWith("строка 1: похоже, это таблица другой игры") &&
                   details.endsWith("расхождения в строках таблицы здесь не показаны") &&
                   !details.contains('\n'),
               qPrintable(details));
      QCOMPARE(details.split('\n'), window.ListedFindings());
    }
  }

  // Both lines list the pair 1,2, but the game reads no vehicle from the
  // commented-out one: the same rows are greyed there and not before.
  void IgnoredRowsFollowTheChosenLineNotTheRows() {
    WindowHarness window;
    window.Load(Fixture("checks/commented-admiral.dat"));
    window.TypeVehicle("amb");
    QCOMPARE(window.List()->rowCount(), 1);
    QCOMPARE(window.List()->item(0, 0)->toolTip(), QString());

    window.TypeVehicle("adm");
    QCOMPARE(window.List()->rowCount(), 1);
    QCOMPARE(window.List()->item(0, 0)->text(), QString("1"));
    QCOMPARE(window.List()->item(0, 1)->toolTip(),
             QString("Игра не читает эту комбинацию, так как не находит в этой строке машины."));
  }

  void EveryEditUpdatesTheWord() {
    WindowHarness window;
    window.dialogs.answers = {true};
    window.Load(Fixture("checks/ignored-pairs.dat"));
    window.TypeVehicle("amb");
    window.TypePair("1", "-1");  // passes the editor, names no colour of the game
    window.Press("AddButton");
    QVERIFY(TableStatus(window).text().contains("Расхождений: 3"));
  }

  // Menu items and controls put their status tips in the status bar as the
  // pointer or the keys pass over them; the word on the table stays.
  void StatusTipsLeaveTheWord() {
    WindowHarness window;
    window.Load(Fixture("checks/ignored-pairs.dat"));
    const QString word = TableStatus(window).text();
    StatusTips tips;
    QApplication::instance()->installEventFilter(&tips);

    QMenu& file = *window.Find<QMenu>("File1");
    window.form->menuBar()->setActiveAction(file.menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(&file));
    for (int item = 0; item < 3; ++item) QTest::keyClick(&file, Qt::Key_Down);
    QTest::keyClick(&file, Qt::Key_Escape);
    QTest::keyClick(window.form->menuBar(), Qt::Key_Escape);
    QStatusTipEvent tip("Загрузить таблицу");
    QApplication::sendEvent(window.form.get(), &tip);

    QApplication::instance()->removeEventFilter(&tips);
    QVERIFY(tips.seen > 1);
    QCOMPARE(TableStatus(window).text(), word);
    QVERIFY(TableStatus(window).isVisible());
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowTableCheckTest)
#include "window_table_check_test.moc"
