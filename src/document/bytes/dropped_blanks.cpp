// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/bytes/dropped_blanks.h"

#include <cstring>

namespace tintwright {
namespace {

// A record is, per run in order, the distance in the halved text from where
// its blanks go back to where the next run's go (or to the end) and their
// count, then the total count; each a number of seven bits a byte, the high
// bit set on every byte but a number's last. A number's last byte is thus
// found from either side, and the record is read from its end, which widens
// the text from its end, moving each byte once.

// Numbers are gathered here and appended to the record a few runs at a
// time, since a record is made for every line a pass halves.
class Numbers {
 public:
  explicit Numbers(std::string& record) : record_(record) {}
  ~Numbers() { Flush(); }
  Numbers(const Numbers&) = delete;
  Numbers& operator=(const Numbers&) = delete;

  void Add(std::size_t number) {
    if (size_ > sizeof bytes_ - kMostBytes) Flush();
    for (; number >= 0x80; number >>= 7)
      bytes_[size_++] = static_cast<char>((number & 0x7F) | 0x80);
    bytes_[size_++] = static_cast<char>(number);
  }

 private:
  static constexpr std::size_t kMostBytes = (sizeof(std::size_t) * 8 + 6) / 7;
  void Flush() {
    record_.append(bytes_, size_);
    size_ = 0;
  }

  std::string& record_;
  char bytes_[64];
  std::size_t size_ = 0;
};

// The number that ends just before `end`, which moves to its first byte.
std::size_t TakeLastNumber(std::string_view record, std::size_t& end) {
  std::size_t begin = end - 1;
  while (begin > 0 && (static_cast<unsigned char>(record[begin - 1]) & 0x80) != 0) --begin;
  std::size_t number = 0;
  for (std::size_t at = end; at-- > begin;) {
    number = number << 7 | (static_cast<unsigned char>(record[at]) & 0x7F);
  }
  end = begin;
  return number;
}

}  // namespace

// A byte at a time: a line is short, and most of a halved line's blanks
// are in runs, so a scan for the next pair would stop at nearly every blank.
std::size_t RecordDroppedBlanks(std::string_view bytes, std::string& record) {
  Numbers numbers(record);
  std::size_t total = 0;
  std::size_t place = 0;  // in the halved text, of the run before
  std::size_t count = 0;  // of the run before, none before the first
  for (std::size_t at = 0; at < bytes.size();) {
    if (bytes[at] != ' ') {
      ++at;
      continue;
    }
    const std::size_t run = at;
    while (++at < bytes.size() && bytes[at] == ' ') {
    }
    if (at - run < 2) continue;
    if (count != 0) {
      numbers.Add(run - total - place);
      numbers.Add(count);
    }
    place = run - total;
    count = (at - run) / 2;
    total += count;
  }
  if (count == 0) return 0;
  numbers.Add(bytes.size() - total - place);
  numbers.Add(count);
  numbers.Add(total);
  return total;
}

std::size_t DroppedBlankCount(std::string_view record) {
  std::size_t end = record.size();
  return record.empty() ? 0 : TakeLastNumber(record, end);
}

void RestoreDroppedBlanks(std::span<char> bytes, std::size_t halved, std::string_view record) {
  std::size_t end = record.size();
  if (end == 0) return;
  TakeLastNumber(record, end);  // the total, which sized `bytes`
  std::size_t from = halved;
  std::size_t to = bytes.size();
  while (end > 0) {
    const std::size_t count = TakeLastNumber(record, end);
    const std::size_t tail = TakeLastNumber(record, end);
    from -= tail;
    to -= tail;
    std::memmove(bytes.data() + to, bytes.data() + from, tail);
    to -= count;
    std::memset(bytes.data() + to, ' ', count);
  }
}

}  // namespace tintwright
