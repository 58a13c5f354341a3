// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tintwright {

// Gives the controls of `window` their names for screen readers from
// AccessibleNames. The toolkit describes a control by its tooltip and gives
// the usual controls their roles; the swatches (pictures of one colour,
// described with the colour they show) and the status texts (named with what
// they say) get interfaces of their own, which read the widget whenever asked,
// so they follow every change.
void ApplyAccessibleNames(QWidget& window);

}  // namespace tintwright
