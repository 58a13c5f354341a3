// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

namespace tintwright {

// Bytes in a buffer allocated without being filled first, unlike a
// std::string's: a file is read straight into it, so each of its pages is
// written once, by the read, where a sized string would be zero-filled before.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  // Room for `capacity` bytes, none of them in use yet.
  explicit ByteBuffer(std::size_t capacity) { Reserve(capacity); }

  static ByteBuffer Of(std::string_view text) {
    ByteBuffer buffer(text.size());
    buffer.Append(text);
    return buffer;
  }

  ByteBuffer(ByteBuffer&&) noexcept = default;
  ByteBuffer& operator=(ByteBuffer&&) noexcept = default;
  ByteBuffer(const ByteBuffer& other) : ByteBuffer(Of(other.view())) {}
  ByteBuffer& operator=(const ByteBuffer& other) {
    if (this != &other) *this = Of(other.view());
    return *this;
  }

  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  std::string_view view() const { return {bytes_.get(), size_}; }

  // The room after the bytes in use, for a read to fill before Grow.
  std::span<char> Room() { return {bytes_.get() + size_, capacity_ - size_}; }
  // Takes `count` more bytes of the room as in use.
  void Grow(std::size_t count) { size_ += std::min(count, capacity_ - size_); }

  // Makes room for `capacity` bytes in all, keeping those in use.
  void Reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ != 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }

  // Forgets the bytes in use from `size` on, keeping the room.
  void Truncate(std::size_t size) { size_ = std::min(size, size_); }

  void Append(std::string_view text) {
    Reserve(size_ + text.size());
    if (!text.empty()) std::memcpy(bytes_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace tintwright
