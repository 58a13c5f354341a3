#include "document/disk_sync.h"

// The system calls the core needs beyond the standard library.
#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tintwright {

bool SyncToDisk(std::FILE* file) {
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

void SyncFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
  (void)folder;  // NTFS makes the rename durable itself.
#else
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
#endif
}

}  // namespace tintwright
