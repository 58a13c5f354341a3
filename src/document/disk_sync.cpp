#include "document/disk_sync.h"

// The one system call the core needs beyond the standard library.
#ifdef _WIN32
#include <io.h>
#else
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

}  // namespace tintwright
