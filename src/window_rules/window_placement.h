// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintwright {

// A window's outer rectangle, frame included, in screen pixels.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// Where a window that belongs to the main one opens: wholly on the screen
// (`screen`, its area free of panels), beside `main` where there is room for
// it at least at `least`, shrunk to that room down to `least` but no more:
// to its right, else its left, else below, else above, so it covers none of
// the main window's controls. Where no side has room, the window covers the
// main one as little as it can: it goes to the screen corner farthest from
// it, at the size it wants (or the screen's, if smaller).
ScreenRect PlaceBeside(ScreenRect screen, ScreenRect main, ScreenSize wanted, ScreenSize least);

}  // namespace tintwright
