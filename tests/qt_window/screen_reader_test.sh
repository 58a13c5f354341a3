#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real editor on a virtual X server with a session bus of its own
# and the accessibility bus on it, as a desktop with a screen reader has
# them, and runs screen_reader_test.py against it.
# Usage: screen_reader_test.sh EDITOR TABLE
set -euo pipefail
here=$(dirname "$(realpath "$0")")

xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" \
  dbus-run-session -- bash -c '
  editor=$1 table=$2 here=$3
  # The accessibility bus starts when first asked for; Qt asks only once,
  # as it starts, and must find it. Qt then talks on it even though no
  # desktop setting turned accessibility on.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # Through a work folder of its own: the open dialog may change the
  # working folder.
  cd "$(mktemp -d)"
  "$editor" &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  /usr/bin/python3 "$here/screen_reader_test.py" "$table"
' screen-reader "$(realpath "$1")" "$(realpath "$2")" "$here"
