#pragma once

#include <QString>
#include <exception>
#include <string>
#include <string_view>

namespace tintwright {

// The document and every message about it are Windows-1251 bytes; the
// screen is Unicode. These are the only crossings between the two.
QString ToScreen(std::string_view document_bytes);
std::string FromScreen(const QString& text);

// A path as the core takes it, and back: the file system's own encoding,
// never the document's.
std::string PathBytes(const QString& path);

// The error report's text for a failure: the message, a path in it shown as
// the file system names it, and the period the report adds.
QString ErrorReportOf(const std::exception& failure);

}  // namespace tintwright
