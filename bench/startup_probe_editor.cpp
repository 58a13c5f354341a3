// The editor's start-up as main.cpp runs it, ending at its first paint.
#include <QApplication>

#include "first_paint.h"
#include "ui/poging4.h"
#include "ui/system_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tintwright::SystemDialogs dialogs;
  tintwright::TForm1 form(dialogs);
  const tintwright::FirstPaintExit exit_after_paint(form);
  form.show();
  return QApplication::exec();
}
