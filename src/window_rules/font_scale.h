// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintwright {

// The window's layout is in pixels of a screen of 96 dots per inch, its fonts
// in points: 8 points are 11 pixels there. Qt scales a window as a whole by
// the screen's density, so its widgets see 96 on any screen; where Qt leaves
// part of the density to the widgets (its scaling switched off, or a rounding
// of the scale that leaves a remainder), a font in points would grow or
// shrink against the fixed boxes. This is the point size that keeps a font of
// `points` as many pixels high at `logical_dpi` as at 96.
double LayoutPointSize(double points, double logical_dpi);

}  // namespace tintwright
