// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/bytes/dropped_blanks.h"

#include <cstring>

#include "document/bytes/byte_scan.h"

namespace tintwright {
namespace {

// A record is, per run in order, the distance in the halved text from where
// its blanks go back to where the next run's go (or to the end) and their
// count, then the total count; each a number of seven bits a byte, the high
// bit set on every byte but a number's last. A number's last byte is thus
// found from either side, and the record is read from its end, which widens
// the text from its end, moving each byte once.

void AppendNumber(std::size_t number, std::string& record) {
  for (; number >= 0x80; number >>= 7) record += static_cast<char>((number & 0x7F) | 0x80);
  record += static_cast<char>(number);
}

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

std::size_t RecordDroppedBlanks(std::string_view bytes, std::string& record) {
  std::size_t total = 0;
  std::size_t at = 0;
  std::size_t place = 0;  // in the halved text, of the run before
  std::size_t count = 0;  // of the run before, none before the first
  for (;;) {
    // A pair found after a non-blank starts a run, halved from its start.
    const std::size_t run = at + FindDoubleBlank(bytes.substr(at));
    if (run == bytes.size()) break;
    at = run + 2;
    while (at < bytes.size() && bytes[at] == ' ') ++at;
    if (count != 0) {
      AppendNumber(run - total - place, record);
      AppendNumber(count, record);
    }
    place = run - total;
    count = (at - run) / 2;
    total += count;
  }
  if (count == 0) return 0;
  AppendNumber(bytes.size() - total - place, record);
  AppendNumber(count, record);
  AppendNumber(total, record);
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
