// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole sessions through the menus and buttons: loading, editing and saving
// a table, the file dialogs cancelled or failing, and the Help menu.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "file_reasons.h"
#include "qt_test_main.h"
#include "window_harness.h"
#include "window_rules/about_text.h"

namespace tintwright {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString Reason(const std::error_code& reason) { return QString::fromStdString(Because(reason)); }

// The address of a help page in the tutorials folder under `folder`. Windows
// gets the start folder as the system spells it, between "file:///" and the
// page, backslashes and all; elsewhere it is the page's file address.
QUrl TutorialAddress(const QString& folder, const QString& page) {
#ifdef Q_OS_WIN
  return QUrl("file:///" + QDir::toNativeSeparators(folder) + "\\tutorials\\" + page,
              QUrl::TolerantMode);
#else
  return QUrl::fromLocalFile(folder + "/tutorials/" + page);
#endif
}

}  // namespace

class WindowSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void AFullSessionSavesExactlyTheExpectedFile() {
    QTemporaryDir folder;
    WindowHarness window;
    window.dialogs.answers = {true, true, true, true, true};
    window.Load(Fixture("carcols.dat"));
    QCOMPARE(window.Find<QLabel>("Label1")->text(), QString());

    window.TypeVehicle("ban");
    window.TypePair("5", "7");
    window.Press("AddButton");
    window.TypeColor("10", "200", "35");
    window.Press("AddColorButton");
    window.TypePair("95", "0");
    window.Press("AddButton");
    window.TypeColor("1", "2", "3");
    window.Press("AddColorButton");
    window.Type("Edit6", "96");
    window.Press("Button2");
    window.ClickRow(0);
    window.Press("DeleteButton");
    window.dialogs.files_to_save.push_back(folder.filePath("saved.dat"));
    window.Trigger("Save1");

    QCOMPARE(Bytes(folder.filePath("saved.dat")), Bytes(Fixture("carcols.edited.dat")));
    QCOMPARE(window.dialogs.asked,
             QStringList({"Are you sure you want to add the combination 5,7 for the selected car?",
                          "Are you sure you want to add this color to the colorlist? Its number "
                          "will be 95",
                          "Are you sure you want to add the combination 95,0 for the selected car?",
                          "Are you sure you want to add this color to the colorlist? Its number "
                          "will be 96",
                          "Are you sure you want to delete this combination?"}));
    QCOMPARE(window.dialogs.told,
             QStringList({"Color 96 deleted from database.\rPlease keep in mind that all color "
                          "numbers behind this one go down 1 ID."}));
    QCOMPARE(window.Rows(),
             QStringList({"13|13", "14|14", "1|2", "2|1", "1|3", "3|1", "5|7", "95|0"}));
    QVERIFY(window.dialogs.errors.isEmpty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  void CancelledDialogsDoNothing() {
    WindowHarness window;
    const QString instruction = window.Find<QLabel>("Label1")->text();
    window.dialogs.files_to_open.push_back("");
    window.Trigger("Load1");
    window.dialogs.files_to_save.push_back("");
    window.Trigger("Save1");
    QCOMPARE(window.Find<QLabel>("Label1")->text(), instruction);
    QVERIFY(window.dialogs.errors.isEmpty());
    QVERIFY(window.dialogs.unexpected.isEmpty());
  }

  void SavingBeforeLoadingWritesThePlaceholder() {
    QTemporaryDir folder;
    WindowHarness window;
    window.dialogs.files_to_save.push_back(folder.filePath("carcols.dat"));
    window.Trigger("Save1");
    const QByteArray saved = Bytes(folder.filePath("carcols.dat"));
    QCOMPARE(saved.count("\r\n"), 7);
    QVERIFY(saved.startsWith("\xDD\xF2\xEE\xF2 \xF4\xE0\xE9\xEB"));  // "Этот файл" in Windows-1251
  }

  // The path is the file system's, not the document's: a folder named in
  // Cyrillic reads as such in the report.
  void AFileThatCannotBeReadOrWrittenIsReportedWithItsPath() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("Моды"));
    const QString missing = folder.filePath("Моды/Карколс.dat");
    const QString no_folder = folder.filePath("Моды/нет/carcols.dat");
    WindowHarness window;
    window.Load(missing);
    window.dialogs.files_to_save.push_back(no_folder);
    window.Trigger("Save1");
    QCOMPARE(window.dialogs.errors,
             QStringList({"Cannot open file " + missing + Reason(kNoSuchFile) + ".",
                          "Cannot create file " + no_folder + Reason(kNoSuchFolder) + "."}));
    QVERIFY(!window.Find<QLabel>("Label1")->text().isEmpty());
  }

  void HelpOpensTheTutorialsAndTheAboutMessage() {
    WindowHarness window;
    window.Trigger("Addcolorcombination1");
    window.Trigger("Addnewpurecolor1");
    window.Trigger("About1");
    QCOMPARE(window.dialogs.pages.size(), 2u);
    QCOMPARE(window.dialogs.pages[0], TutorialAddress(QDir::currentPath(), "comctrl.html"));
    QCOMPARE(window.dialogs.pages[1], TutorialAddress(QDir::currentPath(), "colctrl.html"));
    QCOMPARE(window.dialogs.told,
             QStringList({QString::fromLatin1(AboutText.data(), AboutText.size())}));
    QVERIFY(window.dialogs.errors.isEmpty());
  }

  // A bare desktop has no program for web pages; the user hears of it and
  // where the page is, so it can be opened by hand.
  void AHelpPageWithoutAProgramToShowItIsReported() {
    WindowHarness window;
    window.dialogs.pages_open = false;
    window.Trigger("Addcolorcombination1");
    window.Trigger("Addnewpurecolor1");
    const QString tutorials = QDir::toNativeSeparators(QDir::currentPath() + "/tutorials/");
    QCOMPARE(window.dialogs.errors,
             QStringList({"Cannot open the help page " + tutorials +
                              "comctrl.html: no program for web pages was found.",
                          "Cannot open the help page " + tutorials +
                              "colctrl.html: no program for web pages was found."}));
  }

  // The tutorials are found from the folder the editor started in, however
  // the current folder changes later.
  void TheStartFolderIsTakenOnce() {
    QTemporaryDir elsewhere;
    const QString start = QDir::currentPath();
    WindowHarness window;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    window.Trigger("Addcolorcombination1");
    QVERIFY(QDir::setCurrent(start));
    QCOMPARE(window.dialogs.pages.at(0), TutorialAddress(start, "comctrl.html"));
  }

  void ExitClosesTheWindowWithoutAQuestion() {
    WindowHarness window;
    window.dialogs.answers.clear();
    window.Type("Edit3", "1");
    window.Trigger("Exit1");
    QVERIFY(!window.form->isVisible());
    QVERIFY(window.dialogs.asked.isEmpty());
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowSessionTest)
#include "window_session_test.moc"
