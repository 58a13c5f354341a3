// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window driven from the keyboard alone: closing the error report, and
// moving through the controls with Tab.
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "open_message_box.h"
#include "qt_test_main.h"
#include "qt_window/system_dialogs.h"
#include "window_harness.h"

namespace tintwright {
namespace {

// The control the keyboard is at; the vehicle box's own edit stands for it.
QString FocusedControl() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return "<none>";
  if (qobject_cast<QComboBox*>(focused->parentWidget())) focused = focused->parentWidget();
  return focused->objectName();
}

// The sample table loaded, 'banshee' chosen and its second pair clicked.
void ListBansheesPairs(WindowHarness& window) {
  window.Load(Fixture("carcols.dat"));
  window.TypeVehicle("ban");
  window.ClickRow(1);
}

}  // namespace

class WindowKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void ClosingTheErrorReportByKeyDoesNotBringItBack_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("key");
    for (const char* edit : {"Edit1", "Edit2"}) {
      QTest::addRow("%s, Enter", edit) << QString(edit) << int(Qt::Key_Return);
      QTest::addRow("%s, Esc", edit) << QString(edit) << int(Qt::Key_Escape);
    }
  }

  // The key that closes the report is pressed on the report and released on
  // whatever has the focus once it is gone: the edit the report came from.
  void ClosingTheErrorReportByKeyDoesNotBringItBack() {
    QFETCH(QString, edit);
    QFETCH(int, key);
    WindowHarness window;
    SystemDialogs real_dialogs;
    window.dialogs.real_error_reports = &real_dialogs;
    window.Load(Fixture("carcols.dat"));
    QWidget* released_on = nullptr;
    int reports_closed = 0;
    QTimer answering;
    connect(&answering, &QTimer::timeout, [&] {
      QMessageBox* report = OpenMessageBox();
      if (report == nullptr) return;
      // A trapped user would be asked for ever; the third report ends it.
      if (++reports_closed == 3) return report->done(0);
      QTest::keyPress(report, static_cast<Qt::Key>(key));
      QTimer::singleShot(0, &answering, [&] {
        // The desktop gives the window the keyboard back, as it was.
        QApplication::setActiveWindow(window.form.get());
        released_on = QApplication::focusWidget();
        QTest::keyRelease(released_on, static_cast<Qt::Key>(key));
      });
    });
    answering.start(10);

    QLineEdit* typed_in = window.Edit(edit.toLatin1().constData());
    typed_in->setFocus();
    QTest::keyClick(typed_in, 'x');
    QTRY_VERIFY(released_on != nullptr);
    QCOMPARE(released_on, typed_in);
    QCOMPARE(window.dialogs.errors, QStringList({"'x' is not a valid integer value."}));
    QCOMPARE(reports_closed, 1);
  }

  void TabVisitsEveryControlInOrder_data() {
    QTest::addColumn<bool>("rows_listed");
    QTest::addColumn<bool>("backwards");
    for (const bool rows_listed : {false, true}) {
      for (const bool backwards : {false, true}) {
        QTest::addRow("%s, %s", rows_listed ? "pairs listed" : "empty list",
                      backwards ? "Shift+Tab" : "Tab")
            << rows_listed << backwards;
      }
    }
  }

  // The list takes one stop like any control, whatever it holds: Tab never
  // walks its cells, so the keyboard alone gets out of it.
  void TabVisitsEveryControlInOrder() {
    QFETCH(bool, rows_listed);
    QFETCH(bool, backwards);
    WindowHarness window;
    QVERIFY(window.ready);
    if (rows_listed) ListBansheesPairs(window);
    QStringList order = {"ListView1", "Edit1",   "Edit2",          "DeleteButton",
                         "AddButton", "Edit6",   "Edit3",          "Edit4",
                         "Edit5",     "Button2", "AddColorButton", "ComboBox1"};
    if (backwards) {
      std::reverse(order.begin(), order.end() - 1);
    }
    window.Vehicles()->setFocus();
    QStringList visited;
    for (qsizetype step = 0; step < order.size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      visited << FocusedControl();
    }
    QCOMPARE(visited, order);
  }

  // Inside the list the arrow keys move from pair to pair, without picking
  // one; Ctrl+Tab no longer walks the cells either.
  void KeysInsideTheListMoveBetweenRows() {
    WindowHarness window;
    ListBansheesPairs(window);
    QTableWidget& list = *window.List();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentIndex(), list.model()->index(2, 0));
    QTest::keyClick(&list, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(list.currentIndex(), list.model()->index(2, 0));
    QCOMPARE(FocusedControl(), QString("ListView1"));
    QCOMPARE(window.Edit("Edit1")->text(), QString("13"));
  }

  // The selection looks the same with and without the focus, so the list's
  // frame takes the selection colour while the keyboard is in it.
  void TheListShowsWhenItHasTheFocus() {
    WindowHarness window;
    ListBansheesPairs(window);
    QTableWidget& list = *window.List();
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    const auto left_edge = [&] { return list.grab().toImage().pixelColor(0, list.height() / 2); };
    window.Vehicles()->setFocus();
    QVERIFY(left_edge() != highlight);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(), QString("ListView1"));
    QCOMPARE(left_edge(), highlight);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(left_edge() != highlight);
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowKeyboardTest)
#include "window_keyboard_test.moc"
