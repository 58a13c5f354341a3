#include "document/fields.h"

#include <algorithm>

#include "document/editor_error.h"

namespace tintwright {
namespace {

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string TrimField(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return std::string(text);
}

int CountChar(const std::string& text, char c) {
  return static_cast<int>(std::count(text.begin(), text.end(), c));
}

std::string GetField(const std::string& text, int k) {
  if (k >= CountChar(text, ',')) return " ";
  const long long wanted = static_cast<long long>(k) + 1;
  if (wanted >= 0) {
    std::string_view rest = text;
    for (long long field = 0; !rest.empty(); ++field) {
      const auto comma = rest.find(',');
      if (field == wanted) return TrimField(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  throw ListIndexOutOfBounds(wanted);
}

}  // namespace tintwright
