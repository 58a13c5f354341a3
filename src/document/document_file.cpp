#include "document/document_file.h"

#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include "document/blank_runs.h"
#include "document/editor_error.h"
#include "document/palette.h"
#include "document/read_to_end.h"

namespace tintwright {
namespace {

std::string ReadWholeFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) throw CannotOpenFile(path);
  std::string bytes;
  try {
    bytes = ReadToEnd(file.get());
  } catch (const std::bad_alloc&) {
    throw TextExceedsCapacity();
  } catch (const std::length_error&) {
    throw TextExceedsCapacity();
  }
  // A folder opens but cannot be read.
  if (std::ferror(file.get())) throw CannotOpenFile(path);
  return bytes;
}

}  // namespace

void LoadDocument(EditorState& state, const std::string& path) {
  state.document = LineDocument::FromFileBytes(ReadWholeFile(path));
  CollapseDoubleBlanks(state.document);
  RebuildPalette(state);
  state.document.PutLine(0, HeaderLine);
}

void SaveDocument(const LineDocument& document, const std::string& path, const FileCalls& calls) {
  ReplaceFileContents(path, document.Text(), calls);
}

}  // namespace tintwright
