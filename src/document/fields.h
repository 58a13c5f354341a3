#pragma once

#include <string>
#include <string_view>

namespace tintwright {

// Removes every byte of code 32 or below (blanks, tabs, control characters)
// from both ends.
std::string TrimField(std::string_view text);

int CountChar(const std::string& text, char c);

// Field k + 1 of the text split at commas, trimmed of every byte <= 32 at
// both ends; so k = -1 is the first field. Only when k is below the number
// of commas is the field looked up at all; otherwise the result is " ".
// An empty last field does not count as a field ("a,b," has two), and a
// missing field throws ListIndexOutOfBounds(k + 1).
std::string GetField(const std::string& text, int k);

}  // namespace tintwright
