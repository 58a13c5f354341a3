// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carcols_sample.h"

#include <cstdint>

#include "document/table_reading.h"

namespace tintwright::bench {
namespace {

// A fixed sequence, so every run measures the same file.
class Numbers {
 public:
  // Gives 0 to `limit` - 1; `limit` must be above 0. The product wraps modulo 2^64, which unsigned
  // arithmetic defines. The shift keeps the top 31 bits, as the low bits of such a sequence repeat
  // after short periods.
  int Below(int limit) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(limit));
  }

 private:
  std::uint64_t state_ = 20261215;
};

std::string Header() {
  std::string text;
  for (int i = 0; i < 29; ++i)
    text += "# colour table  for the  vehicles, line " + std::to_string(i) + "\r\n";
  text += "#\r\ncol\r\n";
  for (int n = 0; n < 95; ++n) {
    text += std::to_string(n * 2) + "," + std::to_string(255 - n) + "," + std::to_string(n) +
            "\t\t# " + std::to_string(n) + " colour\r\n";
  }
  return text + "end\r\n\r\n# vehicles\r\n#\r\ncar\r\n";
}

// Colour numbers stay below 95: no line names a user-added colour.
std::string VehicleLine(std::string_view name, Numbers& numbers, std::size_t pairs) {
  std::string line(name);
  // Drawn once per line, so about one line in five has three blanks before every pair and the
  // others have one.
  const bool blank_runs = numbers.Below(5) == 0;
  for (std::size_t p = 0; p < pairs; ++p) {
    line += blank_runs ? ",   " : ", ";
    line += std::to_string(numbers.Below(95)) + "," + std::to_string(numbers.Below(95));
  }
  return line;
}

const char* Break(Numbers& numbers) {
  // One draw decides: 1 in 20 gives LF, 1 in 20 gives CR, the other 18 give CR LF.
  const int pick = numbers.Below(20);
  return pick == 0 ? "\n" : pick == 1 ? "\r" : "\r\n";
}

}  // namespace

std::string CarcolsSample(std::size_t size) {
  Numbers numbers;
  std::string text = Header();
  // The size is tested only between whole blocks, so the text can run over by up to one block of
  // vehicles, and a size below the header's gives no vehicles.
  while (text.size() < size) {
    for (const std::string_view name : VehicleTable) {
      text += VehicleLine(name, numbers, 1 + numbers.Below(8));
      text += Break(numbers);
    }
  }
  return text + "end\r\n";
}

std::string CarcolsWithLongLine(std::size_t line_size) {
  Numbers numbers;
  std::string text = Header();
  std::string long_line(VehicleTable[0]);
  // Pairs are added whole, so the line ends at most 6 bytes over `line_size`: the longest
  // addition, such as ", 94,94", has 7.
  while (long_line.size() < line_size) {
    long_line += ", " + std::to_string(numbers.Below(95)) + "," + std::to_string(numbers.Below(95));
  }
  text += long_line + "\r\n";
  // Starts at 1 because vehicle 0 already has the long line.
  for (std::size_t v = 1; v < VehicleTable.size(); ++v) {
    text += VehicleLine(VehicleTable[v], numbers, 3) + "\r\n";
  }
  return text + "end\r\n";
}

}  // namespace tintwright::bench
