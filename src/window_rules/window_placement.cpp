// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/window_placement.h"

#include <algorithm>

namespace tintwright {
namespace {

int Right(const ScreenRect& r) { return r.x + r.width; }
int Bottom(const ScreenRect& r) { return r.y + r.height; }

// `start` moved as little as needed for `length` to fit in [low, high).
int Within(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

enum class Side { kRight, kLeft, kBelow, kAbove };

// The window in `room`, the strip of screen on `side` of the main window,
// when it fits there at least at `least`: shrunk to the room, against the
// main window, and as near its top (or left) edge as the room allows.
bool FitIn(const ScreenRect& room, Side side, const ScreenRect& main, ScreenSize wanted,
           ScreenSize least, ScreenRect& placed) {
  if (room.width < least.width || room.height < least.height) return false;
  placed.width = std::min(wanted.width, room.width);
  placed.height = std::min(wanted.height, room.height);
  switch (side) {
    case Side::kRight:
    case Side::kLeft:
      placed.x = side == Side::kRight ? room.x : Right(room) - placed.width;
      placed.y = Within(main.y, placed.height, room.y, Bottom(room));
      break;
    case Side::kBelow:
    case Side::kAbove:
      placed.y = side == Side::kBelow ? room.y : Bottom(room) - placed.height;
      placed.x = Within(main.x, placed.width, room.x, Right(room));
      break;
  }
  return true;
}

}  // namespace

ScreenRect PlaceBeside(ScreenRect screen, ScreenRect main, ScreenSize wanted, ScreenSize least) {
  const int left = std::clamp(main.x, screen.x, Right(screen));
  const int right = std::clamp(Right(main), screen.x, Right(screen));
  const int top = std::clamp(main.y, screen.y, Bottom(screen));
  const int bottom = std::clamp(Bottom(main), screen.y, Bottom(screen));
  const struct {
    ScreenRect room;
    Side side;
  } sides[] = {
      {{right, screen.y, Right(screen) - right, screen.height}, Side::kRight},
      {{screen.x, screen.y, left - screen.x, screen.height}, Side::kLeft},
      {{screen.x, bottom, screen.width, Bottom(screen) - bottom}, Side::kBelow},
      {{screen.x, screen.y, screen.width, top - screen.y}, Side::kAbove},
  };
  ScreenRect placed;
  for (const auto& [room, side] : sides) {
    if (FitIn(room, side, main, wanted, least, placed)) return placed;
  }
  placed.width = std::min(wanted.width, screen.width);
  placed.height = std::min(wanted.height, screen.height);
  const bool main_left = (left + right) / 2 < screen.x + screen.width / 2;
  const bool main_high = (top + bottom) / 2 < screen.y + screen.height / 2;
  placed.x = main_left ? Right(screen) - placed.width : screen.x;
  placed.y = main_high ? Bottom(screen) - placed.height : screen.y;
  return placed;
}

}  // namespace tintwright
