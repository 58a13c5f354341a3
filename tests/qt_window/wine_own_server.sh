#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine (the first argument) once the Wine server
# of earlier programs has ended. Wine's desktop belongs to the display the
# first program of a server had; the window tests before this one run with
# none, and a window could not be made on the virtual X server.
# Usage: wine_own_server.sh WINE PROGRAM [ARGUMENTS...]
set -euo pipefail
"$(dirname "$1")/wineserver" -w
exec "$@"
