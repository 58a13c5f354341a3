#pragma once

#include <string>

#include "document/editor_error.h"

namespace tintwright {

// Runs an operation and gives the whole message of the EditorError it threw, or
// the empty text when it finished.
template <typename Operation>
std::string ErrorMessage(Operation&& operation) {
  try {
    operation();
  } catch (const EditorError& error) {
    return error.Message();
  }
  return "";
}

}  // namespace tintwright
