/*
 * Carries text between the document's code page and Qt's Unicode strings, with UTF-8 as the step
 * between. Paths take a separate route through QFile's name encoding. ErrorReportOf joins both: it
 * splits a message around its path and decodes each part by its own rule.
 */
#include "ui/screen_text.h"

#include <QFile>

#include "document/editor_error.h"
#include "document/windows1251.h"
#include "ui/presentation.h"

namespace tintwright {

QString ToScreen(std::string_view document_bytes) {
  const std::string utf8 = Utf8FromWindows1251(document_bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromScreen(const QString& text) { return Windows1251FromUtf8(text.toStdString()); }

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString ErrorReportOf(const std::exception& failure) {
  // Any other exception gives a null pointer here and is split with an empty path.
  const auto* editor_error = dynamic_cast<const EditorError*>(&failure);
  const ErrorReportParts parts =
      editor_error ? SplitErrorReport(editor_error->Message(), editor_error->Path())
                   : SplitErrorReport(failure.what(), {});
  return ToScreen(parts.text) + QFile::decodeName(QByteArray::fromStdString(parts.path)) +
         ToScreen(parts.ending);
}

}  // namespace tintwright
