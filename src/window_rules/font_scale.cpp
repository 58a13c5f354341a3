// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/font_scale.h"

namespace tintwright {

double LayoutPointSize(double points, double logical_dpi) { return points * 96.0 / logical_dpi; }

}  // namespace tintwright
