#include "document/file_replace.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "document/disk_sync.h"
#include "document/editor_error.h"
#include "document/read_to_end.h"

namespace tintwright {
namespace fs = std::filesystem;
namespace {

// An open file that is closed when it goes out of scope, and removed too
// unless it was kept.
class WorkingFile {
 public:
  WorkingFile(std::FILE* file, fs::path path) : file_(file), path_(std::move(path)) {}
  WorkingFile(const WorkingFile&) = delete;
  WorkingFile& operator=(const WorkingFile&) = delete;
  ~WorkingFile() {
    if (file_ != nullptr) std::fclose(file_);
    if (!kept_) {
      std::error_code ignored;
      fs::remove(path_, ignored);
    }
  }

  std::FILE* get() const { return file_; }
  const fs::path& path() const { return path_; }
  void Keep() { kept_ = true; }

  // Closes the file; false when buffered bytes could not be written.
  bool Close() {
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
  }

 private:
  std::FILE* file_;
  fs::path path_;
  bool kept_ = false;
};

// Follows links, so the save replaces the file a link points to, not the
// link, even when that file does not exist yet.
fs::path ResolvedTarget(const std::string& path) {
  fs::path target = path;
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(target, error); ++hops) {
    const fs::path link = fs::read_symlink(target, error);
    if (error) break;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target;
}

bool IsWritable(const fs::path& target, const FileCalls& calls) {
  std::FILE* file = calls.open(target.string(), "r+b");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

fs::path SiblingName(const fs::path& target, unsigned long long tag) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string suffix;
  for (int i = 0; i < 12; ++i, tag >>= 4) suffix += kHex[tag & 0xF];
  return target.parent_path() / ("." + target.filename().string() + ".saving-" + suffix);
}

// A new file next to the target, or nullptr when the folder takes none.
std::FILE* CreateSibling(const fs::path& target, const FileCalls& calls, fs::path& created) {
  std::random_device seed;
  std::mt19937_64 tags(static_cast<unsigned long long>(seed()) << 32 | seed());
  for (int attempt = 0; attempt < 8; ++attempt) {
    created = SiblingName(target, tags());
    // "x": fail rather than reuse a name that already exists.
    if (std::FILE* file = calls.open(created.string(), "wbx")) return file;
    std::error_code error;
    if (!fs::exists(created, error)) return nullptr;
  }
  return nullptr;
}

// Writes all bytes and hands them to the system; syncing is the caller's.
bool WriteFlushed(std::FILE* file, std::string_view bytes, const FileCalls& calls) {
  return calls.write(bytes.data(), bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

// Writes over the file from its start and cuts it to the new length.
bool Overwrite(std::FILE* file, const fs::path& target, std::string_view bytes,
               const FileCalls& calls) {
  std::rewind(file);
  if (!WriteFlushed(file, bytes, calls)) return false;
  std::error_code error;
  fs::resize_file(target, bytes.size(), error);
  return !error && SyncToDisk(file);
}

// Without a new file there is no atomic replace; the old bytes are kept in
// memory instead and written back if the new ones do not all get in.
void RewriteInPlace(const std::string& path, const fs::path& target, std::string_view bytes,
                    const FileCalls& calls) {
  // "r+b" opens an existing, writable file without truncating it.
  std::FILE* opened = calls.open(target.string(), "r+b");
  if (opened == nullptr) throw CannotCreateFile(path);
  WorkingFile file(opened, target);
  file.Keep();
  const std::string old_bytes = ReadToEnd(file.get());
  if (std::ferror(file.get())) throw CannotCreateFile(path);
  if (!Overwrite(file.get(), target, bytes, calls)) {
    Overwrite(file.get(), target, old_bytes, calls);
    throw StreamWriteError();
  }
  if (!file.Close()) throw StreamWriteError();
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view bytes, const FileCalls& calls) {
  const fs::path target = ResolvedTarget(path);
  std::error_code error;
  const auto existing = fs::status(target, error);
  // A rename would replace a file that refuses writes; refuse the save instead.
  if (fs::exists(existing) && !IsWritable(target, calls)) throw CannotCreateFile(path);

  fs::path sibling_path;
  std::FILE* sibling = CreateSibling(target, calls, sibling_path);
  if (sibling == nullptr) {
    RewriteInPlace(path, target, bytes, calls);
    return;
  }

  WorkingFile file(sibling, sibling_path);
  if (!WriteFlushed(file.get(), bytes, calls) || !SyncToDisk(file.get()) || !file.Close()) {
    throw StreamWriteError();
  }
  if (fs::is_regular_file(existing)) {
    fs::permissions(file.path(), existing.permissions(), error);
  }
  fs::rename(file.path(), target, error);
  if (error) throw CannotCreateFile(path);
  file.Keep();
  SyncFolder(target.parent_path());
}

}  // namespace tintwright
