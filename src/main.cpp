#include <QApplication>

#include "ui/poging4.h"
#include "ui/system_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tintwright::SystemDialogs dialogs;
  tintwright::TForm1 form(dialogs);
  form.show();
  return QApplication::exec();
}
