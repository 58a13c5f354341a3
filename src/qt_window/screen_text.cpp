// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/screen_text.h"

#include <QFileInfo>

#include "document/editor_error.h"
#include "document/windows1251.h"
#include "window_rules/message_texts.h"

namespace tintwright {

QString ToScreen(std::string_view document_bytes) {
  const std::string utf8 = Utf8FromWindows1251(document_bytes);
  // The length is passed along, so a zero byte inside the text does not end it early.
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromScreen(const QString& text) { return Windows1251FromUtf8(text.toStdString()); }

std::filesystem::path FilePath(const QString& path) { return QFileInfo(path).filesystemFilePath(); }

QString PathOnScreen(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

QString ErrorReportOf(const std::exception& failure) {
  const auto* editor_error = dynamic_cast<const EditorError*>(&failure);
  // Kept as bytes in both cases, because the report's ending is worked out from them below.
  const std::string message = editor_error ? editor_error->Message() : failure.what();
  QString report;
  if (editor_error) {
    for (const EditorError::Part& piece : editor_error->Parts()) {
      // A path keeps letters here that Windows-1251 cannot spell.
      report += piece.is_path ? PathOnScreen(piece.path) : ToScreen(piece.text);
    }
  } else {
    report = ToScreen(message);
  }
  // Only what ErrorReportText adds is taken, cut off by the byte length of the message, so its
  // result must begin with the message unchanged. For a message of 10 bytes, the text from byte 10
  // on is appended.
  return report + ToScreen(ErrorReportText(message).substr(message.size()));
}

}  // namespace tintwright
