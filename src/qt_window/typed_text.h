// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>

namespace tintwright {

// Puts `text` over the field's whole text as typing would: the field's own
// undo takes it back.
inline void TypeOver(QLineEdit& field, const QString& text) {
  field.selectAll();
  field.insert(text);
}

}  // namespace tintwright
