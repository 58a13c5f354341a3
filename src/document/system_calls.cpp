#include "document/system_calls.h"

#include <cerrno>

// The system calls the core needs beyond the standard library.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <string>
#include <string_view>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tintwright {

#ifdef _WIN32
namespace {

// The reasons Windows gives for a file that another program has open
// without sharing it, or whose replace it blocks.
bool InUse(unsigned long reason) {
  return reason == ERROR_SHARING_VIOLATION || reason == ERROR_LOCK_VIOLATION ||
         reason == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

std::FILE* CreateNew(const std::filesystem::path& path) {
  const int descriptor =
      _wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (descriptor < 0) return nullptr;
  std::FILE* file = _fdopen(descriptor, "wb");
  if (file == nullptr) _close(descriptor);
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

}  // namespace

std::FILE* OpenSystemFile(const std::filesystem::path& path, const char* mode) {
  const std::string_view narrow = mode;
  std::FILE* file = nullptr;
  if (narrow.ends_with('x')) {
    file = CreateNew(path);
  } else {
    file = _wfopen(path.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
  }
  if (file == nullptr && InUse(_doserrno)) errno = EBUSY;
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

bool HeldByAnotherProgram(int reason) { return reason == EBUSY; }

bool SyncToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

// NTFS makes the rename durable itself.
void SyncFolder(const std::filesystem::path&) {}

#else

std::FILE* OpenSystemFile(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

void MoveOver(const std::filesystem::path& from, const std::filesystem::path& to,
              std::error_code& error) {
  const auto existing = std::filesystem::status(to, error);
  if (std::filesystem::is_regular_file(existing)) {
    std::filesystem::permissions(from, existing.permissions(), error);
  }
  std::filesystem::rename(from, to, error);
}

// ETXTBSY: a program that is running.
bool HeldByAnotherProgram(int reason) { return reason == EBUSY || reason == ETXTBSY; }

bool SyncToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

#endif

}  // namespace tintwright
