// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <utility>

#include "qt_window/color_swatch.h"
#include "qt_window/poging4.h"
#include "scripted_dialogs.h"

namespace tintwright {

// A fresh window on scripted dialogs, shown and active, with its controls
// found by name the way a user finds them by sight.
class WindowHarness {
 public:
  WindowHarness() : form(std::make_unique<TForm1>(dialogs)) {
    form->show();
    QApplication::setActiveWindow(form.get());
    ready = QTest::qWaitForWindowActive(form.get());
  }

  // A question or file dialog the script did not answer fails the test that
  // brought it up, whatever else that test checks.
  ~WindowHarness() {
    if (!dialogs.unexpected.isEmpty() && QTest::currentTestFunction() != nullptr) {
      QTest::qFail(qPrintable("dialogs the test did not expect: " + dialogs.unexpected.join("; ")),
                   __FILE__, __LINE__);
    }
  }

  template <typename Widget = QWidget>
  Widget* Find(const char* name) const {
    return form->findChild<Widget*>(name);
  }

  QComboBox* Vehicles() const { return Find<QComboBox>("ComboBox1"); }
  QTableWidget* List() const { return Find<QTableWidget>("ListView1"); }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
  // The colour a swatch shows, read from its pixels: nothing while it shows
  // the button face it starts with.
  std::optional<Color> Swatch(const char* name) const {
    ColorSwatch& swatch = *Find<ColorSwatch>(name);
    const QColor shown = swatch.grab().toImage().pixelColor(swatch.rect().center());
    if (shown == swatch.palette().color(QPalette::Button)) return std::nullopt;
    return static_cast<Color>(shown.red()) | static_cast<Color>(shown.green()) << 8 |
           static_cast<Color>(shown.blue()) << 16;
  }

  void Trigger(const char* action) const { Find<QAction>(action)->trigger(); }
  void Press(const char* button) const { QTest::mouseClick(Find(button), Qt::LeftButton); }

  // Loads a file through the menu, the open dialog answering with it.
  void Load(const QString& path) {
    dialogs.files_to_open.push_back(path);
    Trigger("Load1");
  }

  // Types into the vehicle box as a user who first selects all of its text.
  // The keys go where the keyboard sends them: to the focused box.
  void TypeVehicle(const QString& keys) const {
    Vehicles()->setFocus();
    Vehicles()->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }

  // Replaces an edit's text key by key, so every key release is seen.
  void Type(const char* edit, const QString& keys) const {
    Edit(edit)->clear();
    QTest::keyClicks(Edit(edit), keys);
  }

  void TypePair(const QString& first, const QString& second) const {
    Type("Edit1", first);
    Type("Edit2", second);
  }

  void TypeColor(const QString& red, const QString& green, const QString& blue) const {
    Type("Edit3", red);
    Type("Edit4", green);
    Type("Edit5", blue);
  }

  void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers,
                      List()->visualRect(List()->model()->index(row, 0)).center());
  }

  // The rows as the list shows them, "first|second".
  QStringList Rows() const {
    QStringList rows;
    for (int row = 0; row < List()->rowCount(); ++row) {
      const QTableWidgetItem* second = List()->item(row, 1);
      rows << List()->item(row, 0)->text() + "|" + (second ? second->text() : "<none>");
    }
    return rows;
  }

  // The findings as their window lists them, each "строка N: " and its
  // words, as the status text's tooltip gives them.
  QStringList ListedFindings() const {
    QTest::keyClick(form.get(), Qt::Key_F8);
    const QAbstractItemModel& model = *Find<QTableView>("FindingsTable")->model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
      rows << "строка " + model.index(row, 0).data().toString() + ": " +
                  model.index(row, 1).data().toString();
    }
    return rows;
  }

  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> form;
  bool ready = false;
};

inline QString Fixture(const char* name) { return QString(TINTWRIGHT_FIXTURES "/") + name; }

// A copy of a fixture written to `folder`, with each text replaced by the
// one paired with it.
inline QString FixtureWith(const QTemporaryDir& folder, const char* fixture,
                           std::initializer_list<std::pair<QByteArray, QByteArray>> replaced) {
  QFile original(Fixture(fixture));
  if (!original.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = original.readAll();
  for (const auto& [from, to] : replaced) bytes.replace(from, to);
  const QString path = folder.filePath("carcols.dat");
  QFile copy(path);
  if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) return {};
  return path;
}

// The sample table with the admiral's line replaced, written to `folder`.
inline QString SampleWithAdmiral(const QTemporaryDir& folder, const QByteArray& admiral_line) {
  return FixtureWith(
      folder, "carcols.dat",
      {{"admiral, 34,34, 35,35, 37,37, 39,39, 41,41, 43,43, 45,45, 47,47", admiral_line}});
}

}  // namespace tintwright
