// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "qt_window/color_swatch.h"
#include "qt_window/findings_window.h"
#include "qt_window/palette_window.h"
#include "window_rules/accessible_names.h"

namespace tintwright {
namespace {

QString NameOf(const QObject& control) {
  const auto name = AccessibleNameOf(control.objectName().toStdString());
  return name ? QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size())) : QString();
}

class SwatchInterface : public QAccessibleWidget {
 public:
  explicit SwatchInterface(ColorSwatch* swatch) : QAccessibleWidget(swatch, QAccessible::Graphic) {}

  QString text(QAccessible::Text kind) const override {
    const auto& swatch = static_cast<const ColorSwatch&>(*widget());
    if (kind == QAccessible::Name) return NameOf(swatch);
    if (kind == QAccessible::Description) {
      return swatch.toolTip() + ' ' +
             QString::fromStdString(ShownColorText(swatch.ShownColor(), swatch.ShownNumber()));
    }
    return QAccessibleWidget::text(kind);
  }
};

class StatusTextInterface : public QAccessibleWidget {
 public:
  explicit StatusTextInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    const auto& label = static_cast<const QLabel&>(*widget());
    return QString::fromStdString(
        StatusTextName(NameOf(label).toStdString(), label.text().toStdString()));
  }
};

// The palette and findings windows stand beside the main window: the
// toolkit would report them as bare parts of it. Named by their titles.
bool IsWindowBeside(const QString& class_name) {
  return class_name == QLatin1String(PaletteWindow::staticMetaObject.className()) ||
         class_name == QLatin1String(FindingsWindow::staticMetaObject.className());
}

// Asked for every object a reader meets, by each class name from its own up;
// nothing leaves the object to the toolkit.
QAccessibleInterface* OwnInterface(const QString& class_name, QObject* object) {
  if (IsWindowBeside(class_name)) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (class_name == QLatin1String(ColorSwatch::staticMetaObject.className())) {
    return new SwatchInterface(static_cast<ColorSwatch*>(object));
  }
  if (class_name == QLatin1String("QLabel") && !NameOf(*object).isEmpty()) {
    return new StatusTextInterface(static_cast<QLabel*>(object));
  }
  return nullptr;
}

}  // namespace

void ApplyAccessibleNames(QWidget& window) {
  // After the toolkit's own, which would answer first for a label.
  static bool factory_installed = false;
  if (!factory_installed) QAccessible::installFactory(OwnInterface);
  factory_installed = true;
  const auto find = [&](std::string_view name) {
    return window.findChild<QWidget*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  };
  for (const AccessibleName& entry : AccessibleNames) {
    QWidget* control = find(entry.control);
    if (control == nullptr) continue;
    if (qobject_cast<ColorSwatch*>(control) || qobject_cast<QLabel*>(control)) {
      // The toolkit keeps the first interface it made for a widget, and with
      // a reader listening it makes one for a label as its text is set: the
      // next one asked for is ours.
      QAccessible::deleteAccessibleInterface(
          QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
      continue;
    }
    control->setAccessibleName(NameOf(*control));
    // Not every interface falls back on the tooltip, the table's does not.
    control->setAccessibleDescription(control->toolTip());
  }
  for (const auto& [control, label] : ControlLabels) {
    if (auto* text = qobject_cast<QLabel*>(find(label))) text->setBuddy(find(control));
  }
}

}  // namespace tintwright
