// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace tintwright {

// The keys pressed in an edit and not yet released. A key's release belongs
// to the edit only when its press did: the Enter or Esc that closed the error
// report is released on the edit the report came from, and the Tab that left
// the control before is released on the edit it reached. Taking those for
// typing would preview again and bring the report straight back.
class TypedKeys {
 public:
  void Pressed(int key);
  // True when the edit received this key's press, which is then forgotten.
  bool Released(int key);
  // The edit lost the focus: the keys held now are released elsewhere.
  void Forget();

 private:
  std::vector<int> held_;
};

}  // namespace tintwright
