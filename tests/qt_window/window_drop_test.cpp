// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table dragged from the file manager onto the window: one file is loaded
// as the open dialog's choice is; several, a folder or an address of
// another computer are refused and change nothing.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "qt_test_main.h"
#include "window_harness.h"

namespace tintwright {
namespace {

std::string Text(const WindowHarness& window) { return window.form->State().document.Text(); }

// The events the desktop sends as the files are dragged in and let go over
// a control, by default the pair list: the toolkit offers each to the
// control, then to each widget around it until one takes it. True when the
// drop was taken.
bool Drop(const WindowHarness& window, const QList<QUrl>& urls, QWidget* over = nullptr) {
  // File managers give the paths as text too.
  QMimeData data;
  data.setUrls(urls);
  QStringList paths;
  for (const QUrl& url : urls) paths << url.toString();
  data.setText(paths.join('\n'));
  QWidget& control = over != nullptr ? *over : *window.List()->viewport();
  const QPoint at(5, 5);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&control, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&control, &drop);
  return drop.isAccepted();
}

QString Instruction(const WindowHarness& window) { return window.Find<QLabel>("Label1")->text(); }

}  // namespace

class WindowDropTest : public QObject {
  Q_OBJECT

 private slots:
  // The same load as the open dialog's: the text, the header line, the
  // status, the new history and the instruction emptied.
  void OneFileIsLoadedAsIfOpened() {
    QTemporaryDir folder;
    const QString table = FixtureWith(folder, "carcols.dat", {});
    WindowHarness opened;
    opened.TypeVehicle("ban");
    opened.Load(table);
    WindowHarness dropped;
    dropped.TypeVehicle("ban");
    QVERIFY(Drop(dropped, {QUrl::fromLocalFile(table)}));
    QVERIFY(dropped.dialogs.errors.isEmpty());
    QCOMPARE(Text(dropped), Text(opened));
    QCOMPARE(Instruction(dropped), QString());
    QCOMPARE(dropped.Find<QLabel>("TableStatus1")->text(),
             opened.Find<QLabel>("TableStatus1")->text());
    QCOMPARE(dropped.Find<QLabel>("FileStatus1")->text(), QString("carcols.dat"));
    QVERIFY(!dropped.Find<QAction>("Undo1")->isEnabled());
    QCOMPARE(dropped.form->State().VehicleLine, opened.form->State().VehicleLine);
  }

  void WhatIsNotOneLocalFileIsRefused_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("message");
    QTest::newRow("two files") << QStringList({"carcols.dat", "second.dat"})
                               << "Открыть можно только один файл за раз.";
    QTest::newRow("a folder") << QStringList({"."}) << "Это папка, а не файл: ";
    QTest::newRow("an address of another computer")
        << QStringList({"https://example.org/carcols.dat"}) << "Это не файл на вашем компьютере.";
  }

  void WhatIsNotOneLocalFileIsRefused() {
    QFETCH(QStringList, dropped);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString table = FixtureWith(folder, "carcols.dat", {});
    QVERIFY(QFile::copy(table, folder.filePath("second.dat")));
    QList<QUrl> urls;
    for (const QString& item : dropped) {
      urls << (item.startsWith("https:") ? QUrl(item) : QUrl::fromLocalFile(folder.filePath(item)));
    }
    WindowHarness window;
    const std::string before = Text(window);
    const QString instruction = Instruction(window);
    QVERIFY(Drop(window, urls));
    QCOMPARE(window.dialogs.errors.size(), 1);
    QVERIFY2(window.dialogs.errors.front().startsWith(message),
             qPrintable(window.dialogs.errors.front()));
    QVERIFY(window.dialogs.errors.front().endsWith("Перетащите на окно один файл carcols.dat."));
    QCOMPARE(Text(window), before);
    QCOMPARE(Instruction(window), instruction);
    QCOMPARE(window.Find<QLabel>("FileStatus1")->text(), QString());
  }

  // A text field would type the file's path; the window loads it instead.
  void AFileDroppedOnATextFieldIsLoadedToo() {
    QTemporaryDir folder;
    const QString table = FixtureWith(folder, "carcols.dat", {});
    WindowHarness window;
    window.Type("Edit1", "5");
    QVERIFY(Drop(window, {QUrl::fromLocalFile(table)}, window.Edit("Edit1")));
    QCOMPARE(window.Edit("Edit1")->text(), QString("5"));
    QCOMPARE(window.Find<QLabel>("FileStatus1")->text(), QString("carcols.dat"));
  }

  // What names no file at all is not let in.
  void TextIsNotTakenForAFile() {
    WindowHarness window;
    QMimeData data;
    data.setText("carcols.dat");
    QDragEnterEvent enter(QPoint(300, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.form.get(), &enter);
    QVERIFY(!enter.isAccepted());
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowDropTest)
#include "window_drop_test.moc"
