// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "checks/table_check.h"
#include "document/editor_state.h"
#include "editing/edit_history.h"
#include "qt_window/window_dialogs.h"
#include "window_rules/typed_keys.h"

namespace Ui {
class TForm1;
}

class QLabel;
class QLineEdit;
class QMenu;
class QShortcut;

namespace tintwright {

class ColorSwatch;
class TableWindows;

// The editor's one window. It holds the program's state and wires the
// controls and menu commands to the core: every handler reads its controls,
// runs the core through RunCommand and shows the result.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(WindowDialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  // For the tests, which compare what the handlers left in the state with
  // what the window shows: the picked pair and the chosen vehicle's line
  // have no control of their own, and a failed click can leave the picked
  // pair other than the numbers in the edits.
  const EditorState& State() const { return state_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A table dragged from the file manager (dropped_table.cpp).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The steps of the constructor, after the form is set up from poging4.ui.
  void SetUpStatusBar();
  void SetUpVehicleBox();
  void ConnectMenus();
  void ConnectEditingControls();

  void FormCreate();
  void Load1Click();
  // Loads the file `choose` names, as the open dialog's choice is loaded.
  void LoadTable(const std::function<std::optional<QString>()>& choose);
  // Files dragged over a text field pass on to the window; true when taken
  // here (dropped_table.cpp).
  bool DroppedOnField(QObject* watched, QEvent* event);
  void Save1Click();
  void SaveTo(const QString& path);
  void Addcolorcombination1Click();
  void Addnewpurecolor1Click();
  void About1Click();
  void ComboBox1Click();
  bool ComboBox1KeyPress(const QKeyEvent& key);
  void ListView1Click();
  void Edit1KeyUp();
  void Edit2KeyUp();
  void Edit3KeyUp();
  void PreviewPaletteSwatch(const QLineEdit& number, ColorSwatch& swatch);
  void AddButtonClick();
  void DeleteButtonClick();
  void AddColorButtonClick();
  void Button2Click();

  // The "Правка" and "Вид" menus, the save to the last file and the label
  // that names it (command_menus.cpp).
  void SetUpCommandMenus();
  void Undo1Click();
  void Redo1Click();
  void ShowReplayed(const std::function<Replayed()>& replay);
  void SaveAgain1Click();
  // The words and greying of the history's items, after every command.
  void ShowHistoryItems();
  void ShowLastFile(const std::optional<QString>& path);
  // An undo or redo key in a text field: the field's while it has typing
  // to take back, else left to the document's; true when taken here.
  bool HistoryKeyInField(QObject* watched, QEvent* event);

  // The context menus of the pair list, the swatches and the status text
  // (context_menus.cpp).
  void SetUpContextMenus();
  // The menu key or Shift+F10 on the pair list; true when taken here.
  bool ContextMenuKey(QObject* watched, QEvent* event);
  void ShowPairMenu(QPoint in_viewport, bool from_keys);
  // The items of a swatch's menu, `field` being the number field whose
  // colour it shows: the swatch's menu holds them (`on_swatch`), and the
  // field's menu below its own editing items.
  void AddSwatchItems(QMenu& menu, ColorSwatch& swatch, QLineEdit& field, bool on_swatch);
  void ShowSwatchMenu(ColorSwatch& swatch, QLineEdit& field, QPoint at);
  void ShowFieldMenu(ColorSwatch& swatch, QLineEdit& field, QPoint at, bool from_keys);
  void ShowStatusMenu(QPoint at);
  // Clicks a row of the pair list as the mouse does.
  void ClickRow(int row);

  // Runs one command; a failure ends it and is shown as the error report.
  void RunCommand(const std::function<void()>& command);
  void ShowRows();
  // After a load or an edit: the table check is told of the change, then
  // what it finds is shown. A pair edit or a recolour names the line it
  // rewrote, so only that line is read again.
  void TableChanged(std::optional<int> edited_line = std::nullopt);
  void RecheckTable(std::optional<int> edited_line);
  // The status text and its tooltip, the palette and findings windows, the
  // pair list's chips and the swatches.
  void ShowCheckedTable(std::optional<int> edited_line);
  void ShowTableStatus(const std::vector<Finding>& findings);
  void OpenTutorial(std::string_view page);
  int ChosenVehicle() const;

  // The palette and findings windows beside this one, and what their
  // choices do here.
  void SetUpTableWindows();
  // Puts a colour number into a number field as if typed there.
  void PutColorNumber(QLineEdit& field, int number);
  // Chooses a vehicle in the box and lists its pairs, as a choice by hand
  // does, for every choice from outside the box (a finding's line, a
  // colour's user in the palette), also of the vehicle already chosen.
  void ChooseVehicle(int vehicle);
  // Asks for a new colour for palette colour `number` and recolours it.
  void RecolorColor(int number);
  // The pair list's chips after the palette changed, and the swatches that
  // show the colour whose line was rewritten in place, if one was.
  void FollowPalette(std::optional<int> recolored);

  // The colour dialog for the new colour (new_color_picker.cpp), opened by
  // F2 in its red, green and blue fields and from Panel3's menu.
  bool NewColorPickerEvent(QObject* watched, QEvent* event);
  void AddPickColorItem(QMenu& menu);
  void PickNewColor();

  std::unique_ptr<Ui::TForm1> ui_;
  QLabel* table_status_;
  QLabel* changes_status_;
  QLabel* file_status_;
  std::optional<QString> last_file_;          // last loaded from or saved to
  std::optional<std::size_t> shown_history_;  // the revision the history items show
  // Ctrl+S while there is no last file: the save dialog, as "Сохранить".
  QShortcut* save_first_ = nullptr;
  WindowDialogs& dialogs_;
  EditorState state_;
  EditHistory history_{state_};
  QString start_dir_;
  TableCheck table_check_;
  // Gone before the state, the check and the controls it reads.
  std::unique_ptr<TableWindows> table_windows_;
  // Shared by the five colour edits: only the focused one receives keys.
  TypedKeys typed_keys_;
  // The window sets the box's vehicle itself and lists it after.
  bool setting_vehicle_ = false;
  bool outer_geometry_set_ = false;
};

}  // namespace tintwright
