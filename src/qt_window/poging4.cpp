// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/poging4.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QWindow>

#include "build_info.h"
#include "document/document_file.h"
#include "document/integer_text.h"
#include "document/table_reading.h"
#include "editing/combinations.h"
#include "editing/open_document.h"
#include "editing/palette_colors.h"
#include "editing/recolor.h"
#include "qt_window/accessibility.h"
#include "qt_window/font_scale.h"
#include "qt_window/pair_cell.h"
#include "qt_window/screen_text.h"
#include "qt_window/table_windows.h"
#include "qt_window/typed_text.h"
#include "ui_poging4.h"
#include "window_rules/about_text.h"
#include "window_rules/changes_word.h"
#include "window_rules/finding_rows.h"
#include "window_rules/ignored_rows.h"
#include "window_rules/palette_actions.h"
#include "window_rules/previews.h"
#include "window_rules/row_click.h"
#include "window_rules/table_status.h"
#include "window_rules/tutorials.h"
#include "window_rules/vehicle_search.h"

namespace tintwright {
namespace {

bool IsTypedCharacter(const QKeyEvent& key) {
  if (key.text().size() != 1) return false;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QChar typed = key.text().front();
  return typed.isPrint();
}

// A colour is shown only once its number was picked and read.
class SwatchesAndEdits : public RowClickView {
 public:
  SwatchesAndEdits(Ui::TForm1& ui, const EditorState& state) : ui_(ui), state_(state) {}
  void ShowFirstColor(Color color) override {
    ui_.Panel1->SetColor(color, IntegerText(state_.PickedFirst));
  }
  void ShowSecondColor(Color color) override {
    ui_.Panel2->SetColor(color, IntegerText(state_.PickedSecond));
  }
  void ShowPickedNumbers(const std::string& first, const std::string& second) override {
    ui_.Edit1->setText(ToScreen(first));
    ui_.Edit2->setText(ToScreen(second));
  }

 private:
  Ui::TForm1& ui_;
  const EditorState& state_;
};

}  // namespace

TForm1::TForm1(WindowDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      table_status_(new QLabel(this)),
      changes_status_(new QLabel(this)),
      file_status_(new QLabel(this)),
      dialogs_(dialogs) {
  ui_->setupUi(this);
  setAcceptDrops(true);
  SetUpStatusBar();
  SetUpVehicleBox();
  ConnectMenus();
  ConnectEditingControls();
  SetUpCommandMenus();
  SetUpTableWindows();
  SetUpContextMenus();
  FitFontsToTheLayout(*this);
  ApplyAccessibleNames(*this);
  FormCreate();
}

// The word on the table stays until a load or an edit changes it: a
// temporary message would give way to the status tip of every menu item the
// pointer or the keys pass over.
void TForm1::SetUpStatusBar() {
  table_status_->setObjectName("TableStatus1");
  statusBar()->addPermanentWidget(table_status_, 1);
  file_status_->setObjectName("FileStatus1");
  statusBar()->addPermanentWidget(file_status_);
  changes_status_->setObjectName("ChangesStatus1");
  statusBar()->addPermanentWidget(changes_status_);
}

// The box lists the vehicles and shows its prompt until one is chosen; its
// own completer gives way to the search as the user types.
void TForm1::SetUpVehicleBox() {
  QComboBox& vehicles = *ui_->ComboBox1;
  vehicles.setCompleter(nullptr);
  for (const std::string_view name : VehicleTable) {
    vehicles.addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }
  vehicles.setCurrentIndex(-1);
  vehicles.setEditText(vehicles.placeholderText());
  // Keys reach the box, which hands them to its edit directly, or the edit
  // itself; the search watches both.
  vehicles.installEventFilter(this);
  vehicles.lineEdit()->installEventFilter(this);
  connect(&vehicles, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && !setting_vehicle_) ComboBox1Click();
  });
}

void TForm1::ConnectMenus() {
  connect(ui_->Load1, &QAction::triggered, this, &TForm1::Load1Click);
  connect(ui_->Save1, &QAction::triggered, this, &TForm1::Save1Click);
  connect(ui_->Exit1, &QAction::triggered, this, &QWidget::close);
  connect(ui_->Addcolorcombination1, &QAction::triggered, this, &TForm1::Addcolorcombination1Click);
  connect(ui_->Addnewpurecolor1, &QAction::triggered, this, &TForm1::Addnewpurecolor1Click);
  connect(ui_->About1, &QAction::triggered, this, &TForm1::About1Click);
}

// The pair list, the four buttons, and the colour number edits, whose key
// releases eventFilter turns into previews.
void TForm1::ConnectEditingControls() {
  connect(ui_->ListView1, &CombinationList::MouseClicked, this, &TForm1::ListView1Click);
  connect(ui_->AddButton, &QPushButton::clicked, this, &TForm1::AddButtonClick);
  connect(ui_->DeleteButton, &QPushButton::clicked, this, &TForm1::DeleteButtonClick);
  connect(ui_->AddColorButton, &QPushButton::clicked, this, &TForm1::AddColorButtonClick);
  connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  for (QLineEdit* edit : {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5}) {
    edit->installEventFilter(this);
  }
  // The field of the colour to delete previews nothing, but takes the undo
  // keys, the menu key and drops as the others do.
  ui_->Edit6->installEventFilter(this);
}

void TForm1::SetUpTableWindows() {
  table_windows_ =
      std::make_unique<TableWindows>(*this, *ui_, *table_status_, state_, table_check_);
  connect(table_windows_.get(), &TableWindows::ColorNumberChosen, this,
          [this](QLineEdit* field, int number) { PutColorNumber(*field, number); });
  connect(table_windows_.get(), &TableWindows::VehicleChosen, this, &TForm1::ChooseVehicle);
  connect(table_windows_.get(), &TableWindows::RecolorAsked, this, &TForm1::RecolorColor);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() { start_dir_ = QDir::currentPath(); }

// The form's place and size include its frame, which is known only once the
// window is on the screen.
void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (outer_geometry_set_ || windowHandle() == nullptr) return;
  outer_geometry_set_ = true;
  const QMargins frame = windowHandle()->frameMargins();
  resize(628 - frame.left() - frame.right(), 464 - frame.top() - frame.bottom());
  move(265, 141);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (HistoryKeyInField(watched, event) || ContextMenuKey(watched, event) ||
      DroppedOnField(watched, event)) {
    return true;
  }
  if (NewColorPickerEvent(watched, event)) return true;
  if (event->type() == QEvent::KeyPress &&
      (watched == ui_->ComboBox1 || watched == ui_->ComboBox1->lineEdit())) {
    return ComboBox1KeyPress(static_cast<QKeyEvent&>(*event));
  }
  const bool new_color_edit =
      watched == ui_->Edit3 || watched == ui_->Edit4 || watched == ui_->Edit5;
  if (watched != ui_->Edit1 && watched != ui_->Edit2 && !new_color_edit) {
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusOut) typed_keys_.Forget();
  if (event->type() == QEvent::KeyPress) {
    typed_keys_.Pressed(static_cast<QKeyEvent&>(*event).key());
  }
  if (event->type() == QEvent::KeyRelease &&
      typed_keys_.Released(static_cast<QKeyEvent&>(*event).key())) {
    if (watched == ui_->Edit1) Edit1KeyUp();
    if (watched == ui_->Edit2) Edit2KeyUp();
    if (new_color_edit) Edit3KeyUp();
  }
  return QMainWindow::eventFilter(watched, event);
}

// Every change to the document passes here, so the history sees each
// command whole, a failed one included with what it changed before failing.
void TForm1::RunCommand(const std::function<void()>& command) {
  history_.BeginCommand();
  std::optional<QString> failed;
  try {
    command();
  } catch (const std::exception& failure) {
    failed = ErrorReportOf(failure);
  }
  history_.EndCommand();
  changes_status_->setText(QString::fromStdString(ChangesWord(history_.Modified())));
  ShowHistoryItems();
  if (failed) dialogs_.ShowErrorReport(*failed);
}

int TForm1::ChosenVehicle() const { return ui_->ComboBox1->currentIndex(); }

// Rebuilt on every listing, even of rows equal to the last ones: the same
// pair can be read on one vehicle's line and ignored on another's.
void TForm1::ShowRows() {
  CombinationList& list = *ui_->ListView1;
  list.clearContents();
  list.setRowCount(static_cast<int>(state_.Rows.size()));
  const std::vector<RowReading> readings = ReadingOfRows(
      state_.Rows.size(), table_check_.VehicleAt(state_.document, state_.VehicleLine));
  for (int row = 0; row < list.rowCount(); ++row) {
    const CombinationRow& pair = state_.Rows[static_cast<std::size_t>(row)];
    const RowReading& reading = readings[static_cast<std::size_t>(row)];
    const auto cell = [&](const std::string& text) {
      return new PairCell(text, state_.Palette, reading.ignored, reading.hint);
    };
    QTableWidgetItem* first = cell(pair.first);
    QTableWidgetItem* second = pair.second ? cell(*pair.second) : nullptr;
    for (QTableWidgetItem* item : {first, second}) {
      if (item == nullptr || !reading.ignored) continue;
      item->setForeground(list.palette().brush(QPalette::Disabled, QPalette::Text));
      item->setToolTip(QString::fromStdString(reading.hint));
    }
    list.setItem(row, 0, first);
    if (second != nullptr) list.setItem(row, 1, second);
  }
}

void TForm1::TableChanged(std::optional<int> edited_line) {
  RecheckTable(edited_line);
  ShowCheckedTable(edited_line);
}

// A pair edit rewrites the chosen vehicle's line in place, a recolour the
// line of its colour; a load or a colour add or delete may have changed any
// line.
void TForm1::RecheckTable(std::optional<int> edited_line) {
  if (edited_line) {
    table_check_.LineChanged(state_, *edited_line);
  } else {
    table_check_.Reload(state_);
  }
}

// The findings are gathered once for the status and both windows.
void TForm1::ShowCheckedTable(std::optional<int> edited_line) {
  const bool palette_line = edited_line && *edited_line >= PaletteFirstLine &&
                            *edited_line < PaletteFirstLine + state_.PaletteCount;
  const auto recolored =
      palette_line ? std::optional<int>(*edited_line - PaletteFirstLine) : std::nullopt;
  const std::vector<Finding> findings = table_check_.Findings();
  table_windows_->Refresh(findings, !edited_line, recolored);
  FollowPalette(recolored);
  ShowTableStatus(findings);
}

// Until a file is loaded or edited there is no table to speak of.
void TForm1::ShowTableStatus(const std::vector<Finding>& findings) {
  // An undo can take the text back to the start-up text, whose bar was empty.
  if (state_.document == LineDocument::FromText(PlaceholderText())) {
    table_status_->clear();
    table_status_->setToolTip({});
    return;
  }
  QStringList details;
  for (const Finding& finding : findings) details << ToScreen(RussianFindingLine(finding));
  table_status_->setText(
      QString::fromStdString(StatusSummary(findings.size(), table_check_.ForOtherGame())));
  table_status_->setToolTip(details.join('\n'));
}

void TForm1::Load1Click() {
  LoadTable([this] { return dialogs_.ChooseFileToOpen(); });
}

// A load that stops in the palette has replaced the text all the same: the
// table is no longer the last file's, so no save goes there unasked.
void TForm1::LoadTable(const std::function<std::optional<QString>()>& choose) {
  const std::size_t loads = history_.TextsLoaded();
  std::optional<QString> loaded;
  RunCommand([&] {
    const auto path = choose();
    if (!path) return;
    OpenDocument(state_, FilePath(*path), ChosenVehicle());
    ui_->Label1->clear();
    loaded = path;
  });
  if (history_.TextsLoaded() != loads) ShowLastFile(loaded);
  TableChanged();
}

void TForm1::Save1Click() {
  RunCommand([this] {
    if (const auto path = dialogs_.ChooseFileToSave()) SaveTo(*path);
  });
}

// A save that went through is the history's saved point and the last file.
void TForm1::SaveTo(const QString& path) {
  SaveDocument(state_.document, FilePath(path));
  history_.MarkSaved();
  ShowLastFile(path);
}

void TForm1::OpenTutorial(std::string_view page) {
  const QString folder = PathOnScreen(TutorialFolder(
      FilePath(start_dir_),
      InstalledDataFolder(FilePath(QCoreApplication::applicationDirPath()), DataFolderFromPrograms),
      page));
  const QString path = folder + "/tutorials/" +
                       QString::fromLatin1(page.data(), static_cast<qsizetype>(page.size()));
#ifdef Q_OS_WIN
  const std::string address =
      WindowsTutorialAddress(QDir::toNativeSeparators(folder).toStdString(), page);
  const QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
#else
  const QUrl url = QUrl::fromLocalFile(path);
#endif
  RunCommand([&] {
    if (!dialogs_.OpenPage(url)) throw HelpPageNotOpened(FilePath(path).make_preferred());
  });
}

void TForm1::Addcolorcombination1Click() { OpenTutorial(CombinationsTutorial); }

void TForm1::Addnewpurecolor1Click() { OpenTutorial(ColorsTutorial); }

void TForm1::About1Click() {
  RunCommand([this] { dialogs_.InfoMessage(std::string(AboutText)); });
}

void TForm1::ComboBox1Click() {
  RunCommand([this] { ListCombinations(state_, ChosenVehicle()); });
  ShowRows();
}

// The box's own search as the user types; see FindTypedVehicle. Backspace
// leaves no vehicle chosen and lists nothing. True when the key was taken
// here and the box must not type it too.
bool TForm1::ComboBox1KeyPress(const QKeyEvent& key) {
  QComboBox& box = *ui_->ComboBox1;
  QLineEdit& edit = *box.lineEdit();
  if (key.key() == Qt::Key_Backspace) {
    const QString text = edit.text();
    const int cursor = edit.cursorPosition();
    const int selection_start = edit.selectionStart();
    const int selection_length = edit.selectedText().size();
    // Index -1 lists nothing; it also clears the edit, which gets its text back.
    box.setCurrentIndex(-1);
    edit.setText(text);
    if (selection_start >= 0) {
      edit.setSelection(selection_start, selection_length);
    } else {
      edit.setCursorPosition(cursor);
    }
    return false;
  }
  if (!IsTypedCharacter(key)) return false;

  const std::optional<std::size_t> selection_start =
      edit.hasSelectedText() ? std::optional<std::size_t>(edit.selectionStart()) : std::nullopt;
  const auto found =
      FindTypedVehicle(edit.text().toStdU16String(), selection_start, key.text().front().unicode());
  if (!found) return false;

  const bool changed = found->item != box.currentIndex();
  setting_vehicle_ = true;
  box.setCurrentIndex(found->item);
  const QString shown = QString::fromStdU16String(found->text);
  edit.setText(shown);
  const auto rest_start = static_cast<int>(found->selection_start);
  edit.setSelection(rest_start, static_cast<int>(shown.size()) - rest_start);
  setting_vehicle_ = false;
  if (changed) ComboBox1Click();
  return true;
}

void TForm1::ListView1Click() {
  const CombinationList& list = *ui_->ListView1;
  const bool any_selected = list.selectionModel()->hasSelection();
  const QModelIndex focused = list.currentIndex();
  SwatchesAndEdits view(*ui_, state_);
  RunCommand([&] {
    ClickCombinationRow(state_, any_selected,
                        focused.isValid() ? std::optional<int>(focused.row()) : std::nullopt, view);
  });
}

void TForm1::PreviewPaletteSwatch(const QLineEdit& number, ColorSwatch& swatch) {
  RunCommand([&] {
    const std::string typed = FromScreen(number.text());
    if (const auto color = PreviewPaletteColor(state_, typed)) {
      swatch.SetColor(*color, IntegerText(typed));
    }
  });
}

void TForm1::Edit1KeyUp() { PreviewPaletteSwatch(*ui_->Edit1, *ui_->Panel1); }

void TForm1::Edit2KeyUp() { PreviewPaletteSwatch(*ui_->Edit2, *ui_->Panel2); }

void TForm1::Edit3KeyUp() {
  RunCommand([this] {
    const auto color =
        PreviewNewColor(FromScreen(ui_->Edit3->text()), FromScreen(ui_->Edit4->text()),
                        FromScreen(ui_->Edit5->text()));
    if (color) ui_->Panel3->SetColor(*color);
  });
}

void TForm1::AddButtonClick() {
  RunCommand([this] {
    AddTypedCombination(state_, dialogs_, ChosenVehicle(), FromScreen(ui_->Edit1->text()),
                        FromScreen(ui_->Edit2->text()));
  });
  TableChanged(state_.VehicleLine);
  ShowRows();
}

void TForm1::DeleteButtonClick() {
  RunCommand([this] { DeletePickedCombination(state_, dialogs_, ChosenVehicle()); });
  TableChanged(state_.VehicleLine);
  ShowRows();
}

void TForm1::AddColorButtonClick() {
  RunCommand([this] {
    AddTypedColor(state_, dialogs_, FromScreen(ui_->Edit3->text()), FromScreen(ui_->Edit4->text()),
                  FromScreen(ui_->Edit5->text()));
  });
  TableChanged();
}

void TForm1::Button2Click() {
  RunCommand([this] { DeleteTypedColor(state_, dialogs_, FromScreen(ui_->Edit6->text())); });
  TableChanged();
}

// The dialog starts on the colour as the editor reads it; OK rewrites the
// line, Cancel changes nothing.
void TForm1::RecolorColor(int number) {
  RunCommand([&] {
    if (!RecolorActionOf(state_, number).enabled) return;
    const auto chosen = dialogs_.ChooseColor(state_.Palette[static_cast<std::size_t>(number)]);
    if (chosen) RecolorPaletteColor(state_, number, *chosen);
  });
  TableChanged(PaletteFirstLine + number);
}

// A recolour, or its undo or redo, rewrote the line of one colour in place;
// a swatch that shows that colour by its number shows it anew. (A colour
// added or deleted moves the numbers, and the swatches keep what they show
// until a number is picked again.)
void TForm1::FollowPalette(std::optional<int> recolored) {
  ui_->ListView1->viewport()->update();
  if (!recolored || static_cast<std::size_t>(*recolored) >= state_.Palette.size()) return;
  const int number = *recolored;
  for (ColorSwatch* swatch : {ui_->Panel1, ui_->Panel2}) {
    if (swatch->ShownNumber() == number) {
      swatch->SetColor(state_.Palette[static_cast<std::size_t>(number)], number);
    }
  }
}

// Typing replaces the field's text and previews on the key's release.
void TForm1::PutColorNumber(QLineEdit& field, int number) {
  TypeOver(field, QString::number(number));
  if (&field == ui_->Edit1) Edit1KeyUp();
  if (&field == ui_->Edit2) Edit2KeyUp();
}

// The box's own signal would list only a vehicle other than the one
// chosen; the vehicle is listed here instead, whichever it is.
void TForm1::ChooseVehicle(int vehicle) {
  setting_vehicle_ = true;
  ui_->ComboBox1->setCurrentIndex(vehicle);
  setting_vehicle_ = false;
  ComboBox1Click();
}

}  // namespace tintwright
