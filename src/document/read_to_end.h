#pragma once

#include <cstdio>
#include <string>

namespace tintwright {

// The bytes from the file's position to its end. A read error stops it
// early; the caller tells that from std::ferror.
std::string ReadToEnd(std::FILE* file);

}  // namespace tintwright
