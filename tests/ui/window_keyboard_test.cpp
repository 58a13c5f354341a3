// The window driven from the keyboard alone: closing the error report, and
// moving through the controls with Tab.
#include <QTest>
#include <QTimer>

#include "open_message_box.h"
#include "qt_test_main.h"
#include "ui/system_dialogs.h"
#include "window_harness.h"

namespace tintwright {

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
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowKeyboardTest)
#include "window_keyboard_test.moc"
