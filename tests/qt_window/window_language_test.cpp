// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a Russian system, with the toolkit's translation loaded as the editor
// loads it: the toolkit's own texts are Russian, the prompts and messages
// keep their English texts, and the colour dialog's #rrggbb field is reached
// by Alt in every language the toolkit is translated into.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "open_message_box.h"
#include "qt_test_main.h"
#include "qt_window/color_dialog.h"
#include "qt_window/color_swatch.h"
#include "qt_window/file_dialogs.h"
#include "qt_window/system_dialogs.h"
#include "qt_window/toolkit_translation.h"
#include "window_harness.h"
#include "window_rules/mnemonics.h"

namespace tintwright {
namespace {

// Runs `act` on the window of type Shown that opens next, once it is active.
template <typename Shown>
void WhenOpen(std::function<void(Shown&)> act) {
  QTimer::singleShot(10, [act] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* shown = qobject_cast<Shown*>(window);
      if (shown == nullptr || !shown->isVisible()) continue;
      QApplication::setActiveWindow(shown);
      if (!QTest::qWaitForWindowActive(shown)) shown->close();
      return act(*shown);
    }
    WhenOpen(act);
  });
}

// The #rrggbb field: the one line edit a label of the dialog names.
QLabel* HexLabel(const QColorDialog& dialog) {
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (qobject_cast<QLineEdit*>(label->buddy()) != nullptr) return label;
  }
  return nullptr;
}

// Alt with the letter the label marks, as a user presses it. Pressed again,
// a letter another control shares would move on to that one.
bool AltReaches(QColorDialog& dialog, const QLabel& label) {
  const auto letter = MarkedLetter(label.text().toStdU16String());
  if (!letter) return false;
  for (int press = 0; press < 2; ++press) {
    QTest::keyClick(&dialog, Qt::Key(QChar(*letter).toUpper().unicode()), Qt::AltModifier);
    if (QApplication::focusWidget() != label.buddy()) return false;
  }
  return true;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY(LoadToolkitTranslation(*qApp));
  }

  void TheToolkitsOwnTextsAreRussian() {
    WindowHarness window;
    const std::unique_ptr<QMenu> menu(window.Edit("Edit3")->createStandardContextMenu());
    QVERIFY(menu->actions().front()->text().startsWith("&Отменить действие"));

    const auto dialog = MakeColorDialog(0);
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));

#ifndef Q_OS_WIN
    // Windows draws its file dialogs itself, in its own language.
    const auto open = MakeOpenDialog("Carcols.dat");
    QStringList texts;
    for (const QPushButton* button : open->findChildren<QPushButton*>()) texts << button->text();
    QVERIFY2(texts.contains("&Открыть"), qPrintable(texts.join(", ")));
#endif
  }

  void ThePromptsAndMessagesKeepTheirEnglishTexts_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("confirmation") << 0 << QStringList{"&Yes", "Cancel"};
    QTest::newRow("information") << 1 << QStringList{"OK"};
    QTest::newRow("error report") << 2 << QStringList{"OK"};
  }

  void ThePromptsAndMessagesKeepTheirEnglishTexts() {
    QFETCH(int, kind);
    QFETCH(QStringList, buttons);
    SystemDialogs dialogs;
    QStringList shown;
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
      shown = ButtonTexts(box);
      shown << box.text();
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    const QString text = "Are you sure you want to add this color to the colorlist?";
    if (kind == 0) QVERIFY(!dialogs.ConfirmPrompt(text.toStdString()));
    if (kind == 1) dialogs.InfoMessage(text.toStdString());
    if (kind == 2) dialogs.ShowErrorReport(text);
    QCOMPARE(shown, buttons + QStringList{text});
  }

  // A number field's menu from the keys: the toolkit's editing items, then
  // the swatch's, each with a letter of its own for the keys.
  void ANumberFieldsMenuMarksEachLetterOnce_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"Edit1", "Edit2", "Edit6"}) QTest::newRow(field) << field;
  }

  void ANumberFieldsMenuMarksEachLetterOnce() {
    QFETCH(QString, field);
    WindowHarness window;
    QLineEdit& edit = *window.Edit(qPrintable(field));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Menu);
    QMenu* menu = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu != nullptr;
    }));
    const auto closed = qScopeGuard([&] { menu->close(); });
    QVERIFY(menu->findChild<QAction*>("PaletteOnSwatch1") != nullptr);
    QStringList letters;
    for (const QAction* item : menu->actions()) {
      const auto letter = MarkedLetter(item->text().toStdU16String());
      if (!letter) continue;
      const QString upper = QChar(*letter).toUpper();
      QVERIFY2(!letters.contains(upper), qPrintable(item->text()));
      letters << upper;
    }
    QVERIFY(letters.size() > 1);
  }

  // The window's own texts and its error report are no toolkit texts.
  void TheWindowsTextsStay() {
    WindowHarness window;
    QCOMPARE(window.Find<QMenu>("File1")->title(), QString("Файл"));
    QCOMPARE(window.Find<QPushButton>("AddColorButton")->text(), QString("Добавить цвет"));
    QCOMPARE(window.Edit("Edit5")->toolTip(),
             QString("This is the blue value of the new color. Range: 0 to 255"));
    window.Type("Edit1", "1x");
    QCOMPARE(window.dialogs.errors, QStringList{"'1x' is not a valid integer value."});
  }

  // Every translation the toolkit has here.
  void TheHexFieldIsReachedByAltInEveryLanguage_data() {
    QTest::addColumn<QString>("translation");
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& file : translations.entryList({"qtbase_*.qm"})) {
      QTest::newRow(qPrintable(translations.filePath(file))) << translations.filePath(file);
    }
  }

  void TheHexFieldIsReachedByAltInEveryLanguage() {
    QFETCH(QString, translation);
    QTranslator language;
    QVERIFY(language.load(translation));
    // The English one holds nothing: the toolkit's texts are English.
    QVERIFY(QCoreApplication::installTranslator(&language) || language.isEmpty());
    // Taking the translation away while the dialog is there would translate
    // it back.
    const auto translated = qScopeGuard([&] { QCoreApplication::removeTranslator(&language); });
    const auto dialog = MakeColorDialog(0x00691E20);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const QLabel* label = HexLabel(*dialog);
    QVERIFY(label != nullptr);
    QVERIFY2(AltReaches(*dialog, *label), qPrintable(label->text()));
    QCOMPARE(static_cast<QLineEdit*>(label->buddy())->text(), QString("#201e69"));
  }

  // The real dialog, as the window's F2 opens it: the field is typed over.
  void TheColourDialogGivesTheColourTypedInItsHexField_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
  }

  void TheColourDialogGivesTheColourTypedInItsHexField() {
    QFETCH(bool, ok);
    SystemDialogs dialogs;
    bool reached = false;
    WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
      reached = AltReaches(dialog, *HexLabel(dialog));
      QTest::keyClicks(QApplication::focusWidget(), "#ff8000");
      QTest::keyClick(QApplication::focusWidget(), ok ? Qt::Key_Return : Qt::Key_Escape);
      if (dialog.isVisible()) dialog.reject();
    });
    const std::optional<Color> chosen = dialogs.ChooseColor(0x00691E20);
    QVERIFY(reached);
    QCOMPARE(chosen, ok ? std::optional<Color>(0x000080FF) : std::nullopt);
  }
};

}  // namespace tintwright

TINTWRIGHT_QT_TEST_MAIN(tintwright::WindowLanguageTest)
#include "window_language_test.moc"
