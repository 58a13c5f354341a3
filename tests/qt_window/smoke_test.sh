#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real editor on a virtual X server, waits until its window is on
# the screen, and ends it. Fails if the window never shows or the editor
# exits on its own.
# Usage: smoke_test.sh [LAUNCHER...] EDITOR   (a launcher such as Wine)
set -euo pipefail

# -noreset: an X server resets itself when its last client leaves, and the
# editor's connection must not land in the reset that follows the probe below.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" bash -c '
  # The server may still be coming up when this starts.
  for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  "$@" &
  pid=$!
  for _ in $(seq 600); do
    if xwininfo -name "Tintwright by Quillon" 2>/dev/null | grep -q "Map State: IsViewable"; then
      kill "$pid"
      wait "$pid" || true
      exit 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the editor exited before its window showed"
      exit 1
    fi
    sleep 0.1
  done
  echo "no window titled \"Tintwright by Quillon\" appeared"
  kill "$pid"
  exit 1
' smoke "$@"
