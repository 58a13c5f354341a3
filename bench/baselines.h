#pragma once

#include <string>
#include <string_view>

namespace tintwright::bench {

// What a load cannot do without: read the file once and turn every break
// into CR LF, into one buffer.
std::string ReadWithCrLfBreaks(const std::string& path);

// What a save cannot do without: one write of a ready buffer to a new file,
// then fsync.
void WriteAndSync(const std::string& path, std::string_view bytes);

}  // namespace tintwright::bench
