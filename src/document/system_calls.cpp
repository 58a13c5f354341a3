// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/system_calls.h"

#include <cerrno>
#include <string_view>

// The system calls the core needs beyond the standard library.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <memory>

#include "document/windows1251.h"
#else
#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <unistd.h>
#endif

namespace tintwright {
namespace {

// Messages are English, and their text is in the document's single-byte code
// page: the system is asked for its English words, which the user's language
// could put in another script.
std::string SystemText(const std::error_code& error);

// ETXTBSY: a program that is running.
bool HeldByAnotherProgram(const std::error_code& error) {
  return error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy;
}

}  // namespace

std::string FailureReason(const std::error_code& error) {
  if (!error) return {};
  if (HeldByAnotherProgram(error)) return "another program is using it";
  std::string text = SystemText(error);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  // The message goes on after it, or the report closes it with its own.
  if (text.ends_with('.')) text.pop_back();
  return text;
}

#ifdef _WIN32
namespace {

// The reasons Windows gives for a file that another program has open
// without sharing it, or whose replace it blocks.
bool InUse(unsigned long reason) {
  return reason == ERROR_SHARING_VIOLATION || reason == ERROR_LOCK_VIOLATION ||
         reason == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// Why the C runtime's last call failed: the system's own code when the
// system refused, which says more than the errno the runtime maps it to.
std::error_code RuntimeError() {
  const unsigned long reason = _doserrno;
  if (InUse(reason)) return std::make_error_code(std::errc::device_or_resource_busy);
  if (reason != 0) return {static_cast<int>(reason), std::system_category()};
  return {errno, std::generic_category()};
}

std::FILE* CreateNew(const std::filesystem::path& path, std::error_code& error) {
  const int descriptor =
      _wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (descriptor < 0) {
    error = RuntimeError();
    return nullptr;
  }
  std::FILE* file = _fdopen(descriptor, "wb");
  if (file == nullptr) {
    error = RuntimeError();
    _close(descriptor);
  }
  return file;
}

// Replaces `to` with `from`, whose name is unique, so the backup name made
// from it is too. The backup is asked for because without one Wine's replace
// leaves a stray temporary file in the folder when the target is held.
bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::path backup = from;
  backup += ".replaced";
  if (ReplaceFileW(to.c_str(), from.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS,
                   nullptr, nullptr)) {
    DeleteFileW(backup.c_str());
    return true;
  }
  const unsigned long reason = GetLastError();
  // The old file went to the backup and the new one did not take its place.
  if (reason == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
    MoveFileExW(backup.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  SetLastError(reason);
  return false;
}

// In English where the system has it, else in the user's language, which
// then has to fit the code page.
std::string SystemText(const std::error_code& error) {
  if (error.category() != std::system_category()) return error.message();
  constexpr DWORD kFlags =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  wchar_t* text = nullptr;
  DWORD length = 0;
  for (const DWORD language : {DWORD{MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)}, DWORD{0}}) {
    length = FormatMessageW(kFlags, nullptr, static_cast<DWORD>(error.value()), language,
                            reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length != 0) break;
  }
  if (length == 0) return error.message();
  const std::unique_ptr<wchar_t, HLOCAL (*)(HLOCAL)> owned(text, &LocalFree);
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), size, nullptr,
                      nullptr);
  return Windows1251FromUtf8(utf8);
}

}  // namespace

std::FILE* OpenSystemFile(const std::filesystem::path& path, const char* mode,
                          std::error_code& error) {
  error.clear();
  // The runtime leaves a stale code behind when it fails without the system.
  _doserrno = 0;
  const std::string_view narrow = mode;
  if (narrow.ends_with('x')) return CreateNew(path, error);
  std::FILE* file = _wfopen(path.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
  if (file == nullptr) error = RuntimeError();
  return file;
}

void MoveOver(const std::filesystem::path& from, const std::filesystem::path& to,
              std::error_code& error) {
  error.clear();
  std::error_code missing;
  const bool moved = std::filesystem::exists(to, missing)
                         ? Replace(from, to)
                         : MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
  if (moved) return;
  const unsigned long reason = GetLastError();
  error = InUse(reason) ? std::make_error_code(std::errc::device_or_resource_busy)
                        : std::error_code(static_cast<int>(reason), std::system_category());
}

bool SyncToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

// NTFS makes the rename durable itself.
void SyncFolder(const std::filesystem::path&) {}

#else

namespace {

std::string SystemText(const std::error_code& error) {
  static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (english == locale_t{}) return error.message();
  return strerror_l(error.value(), english);
}

}  // namespace

std::FILE* OpenSystemFile(const std::filesystem::path& path, const char* mode,
                          std::error_code& error) {
  error.clear();
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) error.assign(errno, std::generic_category());
  return file;
}

void MoveOver(const std::filesystem::path& from, const std::filesystem::path& to,
              std::error_code& error) {
  const auto existing = std::filesystem::status(to, error);
  if (std::filesystem::is_regular_file(existing)) {
    std::filesystem::permissions(from, existing.permissions(), error);
  }
  std::filesystem::rename(from, to, error);
}

bool SyncToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

#endif

}  // namespace tintwright
