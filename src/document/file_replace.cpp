// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/file_replace.h"

#include "document/editor_error.h"
#include "document/in_place_rewrite.h"
#include "document/random_tag.h"
#include "document/save_file_handles.h"

namespace tintwright {
namespace fs = std::filesystem;
namespace {

// The system's own limit on links followed in one path: a chain this long
// loops, and replacing its first link would turn the chain into a file.
constexpr int kMostLinkHops = 40;

// Follows links, so the save replaces the file a link points to, not the
// link, even when that file does not exist yet.
fs::path ResolvedTarget(const fs::path& path) {
  fs::path target = path;
  std::error_code error;
  for (int hops = 0; fs::is_symlink(target, error); ++hops) {
    const fs::path link = fs::read_symlink(target, error);
    if (error) throw CannotCreateFile(path, FailureReason(error));
    if (hops == kMostLinkHops) {
      throw CannotCreateFile(
          path, FailureReason(std::make_error_code(std::errc::too_many_symbolic_link_levels)));
    }
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target;
}

// Refuses a file that refuses writes: a rename would replace it all the same.
void RefuseUnwritable(const fs::path& path, const fs::path& target, const FileCalls& calls) {
  std::error_code error;
  std::FILE* file = calls.open(target, "r+b", error);
  if (file == nullptr) throw CannotCreateFile(path, FailureReason(error));
  calls.close(file);
}

// The file name is cut short so a long one still leaves room for the suffix.
fs::path SiblingName(const fs::path& target) {
  static constexpr std::size_t kLongestKeptName = 100;
  const fs::path::string_type name = target.filename().native().substr(0, kLongestKeptName);
  fs::path sibling = target.parent_path() / ".";
  sibling += name;
  return sibling += ".saving-" + RandomTag();
}

// Whether a failed create was the folder refusing new files. A call that
// reports no reason at all is taken as one too; every other reason (a full
// disk, a name too long, a missing folder) would only fail again in place.
bool RefusedForPermission(const std::error_code& reason) {
  return !reason || reason == std::errc::permission_denied ||
         reason == std::errc::operation_not_permitted;
}

// A new file next to the target, or nullptr when the folder takes none; then
// `refusal` says why.
std::FILE* CreateSibling(const fs::path& target, const FileCalls& calls, fs::path& created,
                         std::error_code& refusal) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    created = SiblingName(target);
    // "x": fail rather than reuse a name that already exists.
    if (std::FILE* file = calls.open(created, "wbx", refusal)) return file;
    std::error_code ignored;
    if (!fs::exists(created, ignored)) return nullptr;
  }
  return nullptr;
}

}  // namespace

void ReplaceFileContents(const fs::path& path, const ByteSource& source, const FileCalls& calls) {
  const fs::path target = ResolvedTarget(path);
  std::error_code error;
  const auto existing = fs::status(target, error);
  if (fs::exists(existing)) RefuseUnwritable(path, target, calls);

  fs::path sibling_path;
  std::error_code refusal;
  std::FILE* sibling = CreateSibling(target, calls, sibling_path, refusal);
  if (sibling == nullptr) {
    // Only a file that is there can be rewritten in place.
    if (!RefusedForPermission(refusal) || !fs::exists(existing)) {
      throw CannotCreateFile(path, FailureReason(refusal));
    }
    RewriteInPlace(path, target, source, calls);
    return;
  }

  // The source hands over large pieces (the document gathers its short runs
  // itself), so each goes to the system as it is: a stream buffer would only
  // copy every byte once more.
  CreatedFile file(sibling, sibling_path, calls);
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  if (!WriteFlushed(file.get(), source, calls) || !calls.sync(file.get()) || !file.Close()) {
    throw StreamWriteError();
  }
  calls.rename(file.path(), target, error);
  if (error) throw CannotCreateFile(path, FailureReason(error));
  file.Keep();
  calls.sync_folder(target.parent_path());
}

}  // namespace tintwright
