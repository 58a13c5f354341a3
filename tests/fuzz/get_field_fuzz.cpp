// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A field of any line for any k, against a reading of the field rules that
// splits the line afresh: every field up to the last comma, then the rest
// only when it is not empty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/editor_error.h"
#include "document/fields.h"
#include "fuzz_input.h"

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (const char c : line) {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) fields.push_back(field);
  return fields;
}

std::string Trimmed(std::string text) {
  const auto kept = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  while (!text.empty() && !kept(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && !kept(text[first])) ++first;
  return text.substr(first);
}

// The field, or nullopt for the index the error names.
std::optional<std::string> Expected(const std::string& line, int k, long long& missing) {
  long long commas = 0;
  for (const char c : line) commas += c == ',';
  if (k >= commas) return " ";
  const auto fields = Fields(line);
  const long long wanted = static_cast<long long>(k) + 1;
  if (wanted >= 0 && wanted < static_cast<long long>(fields.size())) return Trimmed(fields[wanted]);
  missing = wanted;
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tintwright;
  FuzzInput input(data, size);
  const int k = input.Index(0, 8);
  const std::string line = input.Rest();
  long long missing = 0;
  const auto expected = Expected(line, k, missing);
  try {
    const std::string field = LineFields(line).Field(k);
    FuzzCheck(expected.has_value() && field == *expected, "field differs from the rules");
  } catch (const EditorError& error) {
    FuzzCheck(!expected.has_value(), "a field that exists was reported missing");
    FuzzCheck(error.Message() == "List index out of bounds (" + std::to_string(missing) + ")",
              "missing field reported with the wrong index");
  }
  return 0;
}
