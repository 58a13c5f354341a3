// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "document/editor_error.h"

namespace tintwright {

// Runs an operation and gives the EditorError it threw, if any.
template <typename Operation>
std::optional<EditorError> ThrownError(Operation&& operation) {
  try {
    operation();
  } catch (const EditorError& error) {
    return error;
  }
  return std::nullopt;
}

// The whole message of the EditorError an operation threw, or the empty text
// when it finished.
template <typename Operation>
std::string ErrorMessage(Operation&& operation) {
  const auto error = ThrownError(operation);
  return error ? error->Message() : "";
}

}  // namespace tintwright
