#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a virtual X server with a window manager (openbox), which
# frames its windows as a desktop does, and exits with the program's status.
# Usage: under_window_manager.sh PROGRAM [ARGUMENT...]
set -euo pipefail
"$(dirname "$0")/../../scripts/install-deps" openbox

xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" bash -c '
  for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  openbox --sm-disable &
  manager=$!
  # The manager announces itself on the root window once it manages the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  status=0
  QT_QPA_PLATFORM=xcb "$@" || status=$?
  kill "$manager"
  wait "$manager" || true
  exit "$status"
' under_window_manager "$@"
