// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tintwright {

// The letter a control's text marks for Alt with "&" ("&&" is a plain "&"),
// if any.
std::optional<char16_t> MarkedLetter(std::u16string_view text);

// A label's text that gives its control an Alt key of its own among the
// texts of a dialog's other controls: as it is when no other text marks its
// letter; otherwise marked at its first letter or digit that no other text
// marks; as it is when it has none. A translation may give two controls the
// same letter, and Alt then only cycles between them. Letters compare as
// `upper` gives them, the toolkit's own rule for Alt keys.
std::u16string WithOwnMnemonic(std::u16string_view label, std::span<const std::u16string> others,
                               char16_t (*upper)(char16_t));

}  // namespace tintwright
