// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// IntegerText on any text: it either gives a value whose decimal form reads
// back as the same value, or fails with the whole text quoted, NUL bytes and
// all; IsInteger agrees with it.
#include <cstdint>
#include <string>

#include "document/editor_error.h"
#include "document/integer_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tintwright;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t value = IntegerText(text);
    FuzzCheck(IsInteger(text), "IsInteger refuses a text IntegerText reads");
    FuzzCheck(IntegerText(std::to_string(value)) == value, "decimal form reads back differently");
  } catch (const EditorError& error) {
    FuzzCheck(!IsInteger(text), "IsInteger accepts a text IntegerText refuses");
    FuzzCheck(error.Message() == "'" + text + "' is not a valid integer value",
              "error text does not quote the whole text");
  }
  return 0;
}
