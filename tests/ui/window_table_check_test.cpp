// The status bar's word on how the game reads the loaded table, and the
// pairs the game ignores greyed in the list.
#include <QStatusBar>
#include <QTest>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {

// Qt Test runs each private slot as a test of its own, and each one builds a fresh WindowHarness,
// so no table or chosen vehicle carries over from one test to the next.
class WindowTableCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void SaysNothingBeforeATableIsLoaded() {
    WindowHarness window;
    QCOMPARE(window.form->statusBar()->currentMessage(), QString());
  }

  void ACleanTableReadsTheSameInTheGame() {
    WindowHarness window;
    window.Load(Fixture("carcols.dat"));
    QCOMPARE(window.form->statusBar()->currentMessage(),
             QString("Игра читает таблицу так же, как редактор."));
    // With nothing to list, the tooltip is empty; the summary alone tells the user that the check
    // was made.
    QCOMPARE(window.form->statusBar()->toolTip(), QString());
  }

  void FindingsAreCountedAndListedAndIgnoredPairsGreyed() {
    WindowHarness window;
    window.Load(Fixture("checks/ignored-pairs.dat"));
    QVERIFY(window.form->statusBar()->currentMessage().contains("Расхождений: 2"));
    const QStringList details = window.form->statusBar()->toolTip().split('\n');
    // The tooltip has one line per finding, so its line count must match the 2 in the message. A
    // failed QCOMPARE leaves the function, which keeps details[0] below within range.
    QCOMPARE(details.size(), 2);
    QVERIFY2(details[0].startsWith("строка 41: the game reads 8 of the 10 pairs"),
             qPrintable(details[0]));

    window.TypeVehicle("adm");
    QCOMPARE(window.List()->rowCount(), 10);
    // The grey is taken from the list's own palette, so the test holds under whatever colours the
    // style uses.
    const QColor greyed = window.List()->palette().color(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 2; ++column) {
        const QTableWidgetItem* item = window.List()->item(row, column);
        // The game reads 8 of the 10 pairs, so rows 0 to 7 are plain and rows 8 and 9 are grey.
        // Comparing two conditions checks both directions, and both columns are checked because
        // each cell has its own item.
        QCOMPARE(item->foreground().color() == greyed, row >= 8);
        QCOMPARE(item->toolTip().isEmpty(), row < 8);
      }
    }
  }

  void ATableOfAnotherGameIsSaidToBeOne() {
    WindowHarness window;
    window.Load(Fixture("checks/another-game.dat"));
    const QString message = window.form->statusBar()->currentMessage();
    QVERIFY2(message.startsWith("Похоже, это таблица другой игры. Расхождений: "),
             qPrintable(message));
    QVERIFY(window.form->statusBar()->toolTip().startsWith(
        "строка 1: the table appears to be for another game"));
  }

  // Both lines list the pair 1,2, but the game reads no vehicle from the
  // commented-out one: the same rows are greyed there and not before.
  void IgnoredRowsFollowTheChosenLineNotTheRows() {
    // Both vehicles show a single row, so the row count cannot tell them apart; the marks have to
    // be worked out again when another vehicle is chosen.
    WindowHarness window;
    window.Load(Fixture("checks/commented-admiral.dat"));
    window.TypeVehicle("amb");
    QCOMPARE(window.List()->rowCount(), 1);
    QCOMPARE(window.List()->item(0, 0)->toolTip(), QString());

    window.TypeVehicle("adm");
    QCOMPARE(window.List()->rowCount(), 1);
    QCOMPARE(window.List()->item(0, 0)->text(), QString("1"));
    QCOMPARE(window.List()->item(0, 1)->toolTip(),
             QString("Игра не читает эту комбинацию: в этой строке она не находит машины."));
  }

  void EveryEditUpdatesTheWord() {
    WindowHarness window;
    window.dialogs.answers = {true};
    window.Load(Fixture("checks/ignored-pairs.dat"));
    window.TypeVehicle("amb");
    window.TypePair("1", "-1");  // passes the editor, names no colour of the game
    window.Press("AddButton");
    // The same fixture gives 2 findings when loaded, as the test above shows; the pair with colour
    // -1 adds the third, without the table being saved or loaded again.
    QVERIFY(window.form->statusBar()->currentMessage().contains("Расхождений: 3"));
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowTableCheckTest)
#include "window_table_check_test.moc"
