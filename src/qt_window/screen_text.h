// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace tintwright {

// The document and every message about it are Windows-1251 bytes; the
// screen is Unicode. These are the only crossings between the two.
QString ToScreen(std::string_view document_bytes);
std::string FromScreen(const QString& text);

// A path as the core takes it, and back, by the toolkit's own conversion
// (wide on Windows): the file system's encoding, never the document's.
std::filesystem::path FilePath(const QString& path);
QString PathOnScreen(const std::filesystem::path& path);

// The error report's text for a failure: the message, the paths in it shown
// as the file system names them, and the period the report adds.
QString ErrorReportOf(const std::exception& failure);

}  // namespace tintwright
