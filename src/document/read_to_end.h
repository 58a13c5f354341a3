#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace tintwright {

// The bytes from the file's position to its end. `expected_size`, when the
// caller knows it, is read with one call into a buffer of that size; what
// follows (a file that grew, or a size not known) is read in chunks. A read
// error stops it early; the caller tells that from std::ferror.
std::string ReadToEnd(std::FILE* file, std::size_t expected_size = 0);

}  // namespace tintwright
