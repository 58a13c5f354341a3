// Renders the editor as a user sees it after loading the sample table,
// choosing 'banshee' and clicking one of its pairs, into the PNG file named
// on the command line.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <iostream>

#include "scripted_dialogs.h"
#include "ui/poging4.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT.png\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  tintwright::ScriptedDialogs dialogs;
  dialogs.files_to_open.push_back(QString(TINTWRIGHT_FIXTURES "/carcols.dat"));
  tintwright::TForm1 form(dialogs);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;

  form.findChild<QAction*>("Load1")->trigger();
  auto* vehicles = form.findChild<QComboBox*>("ComboBox1");
  vehicles->setFocus();
  vehicles->lineEdit()->selectAll();
  QTest::keyClicks(vehicles, "ban");
  auto* list = form.findChild<QTableWidget*>("ListView1");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(2, 0)).center());

  if (!dialogs.errors.isEmpty() || !dialogs.unexpected.isEmpty()) {
    std::cerr << "the session did not run cleanly\n";
    return 1;
  }
  if (!form.grab().save(argv[1])) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
