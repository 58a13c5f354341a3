#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of scripts/package-tests on made-up packages: each must pass a
# sound one and count a fault in a broken one (a lintian that fails, a broken
# copyright file, a zip without a notice). The shell runs without pipefail,
# as the checks must not depend on it.
# Usage: package_checks_test.sh PATH_TO_scripts/package-checks PATH_TO_packaging/copyright
set -eu
checks=$(realpath "$1")
project_copyright=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=scripts/package-checks
source "$checks"

wrong=0
# Runs one check with $failures reset; its faults must contain the expected
# words, or there must be none when none are expected.
expect() { # words expected in the faults ("" for none), check command...
  local words=$1 output
  shift
  failures=0
  output=$("$@" 2>&1) || true
  failures=$(grep -c '^FAILED: ' <<<"$output" || true)
  if [ -z "$words" ] && [ "$failures" -ne 0 ]; then
    echo "WRONG: $* found faults in a sound package:"
    echo "$output"
    wrong=$((wrong + 1))
  elif [ -n "$words" ] && ! grep -q "^FAILED: .*$words" <<<"$output"; then
    echo "WRONG: $* missed the fault \"$words\":"
    echo "$output"
    wrong=$((wrong + 1))
  fi
}

# ---- lintian, by stand-ins on PATH -----------------------------------------
mkdir -p "$work/bin"
stand_in_lintian() { # exit status, output line
  printf '#!/bin/sh\necho "%s"\nexit %s\n' "$2" "$1" >"$work/bin/lintian"
  chmod +x "$work/bin/lintian"
}
lintian_case() { # exit status, output line, expected words
  stand_in_lintian "$1" "$2"
  PATH="$work/bin:$PATH" expect "$3" check_lintian "$work/some.deb" "$work/lintian.log"
}
lintian_case 0 "I: tintwright: package-contains-documentation-outside-usr-share-doc" ""
lintian_case 2 "E: tintwright: some-error" "lintian exited with 2"
lintian_case 0 "I: tintwright: hardening-no-bindnow [usr/bin/Tintwright]" "hardening"
lintian_case 0 "P: tintwright: copyright-refers-to-symlink-license" "copyright file"

# ---- the copyright file ----------------------------------------------------
mkdir -p "$work/tree/usr/share/metainfo" "$work/tree/usr/bin"
# REUSE-IgnoreStart
printf '<!--\nSPDX-License-Identifier: CC0-1.0\n-->\n' >"$work/tree/usr/share/metainfo/x.metainfo.xml"
printf 'SPDX-License-Identifier: GPL-3.0-or-later\n' >"$work/tree/usr/bin/tool"
# REUSE-IgnoreEnd
copyright_case() { # expected words, sed script that breaks the project's copyright file
  sed "$2" "$project_copyright" >"$work/copyright"
  expect "$1" check_copyright "$work/copyright" "$work/tree"
}
copyright_case "" ""
copyright_case "not in the machine-readable format" "1s/1.0/0.9/"
# The file cut off at the CC0 licence's own paragraph: its text is nowhere.
copyright_case "names CC0-1.0 but gives no paragraph" '/^License: CC0-1.0$/{x;s/^/x/;/^xx$/{x;Q};x}'
# The metainfo's Files paragraph left out: its CC0 is given to no file.
copyright_case "under CC0-1.0, which .* gives to no file" '/^Files: packaging\/metainfo/,/^$/d'

# ---- the Windows zip -------------------------------------------------------
crlf() { sed 's/$/\r/'; }
make_zip() { # folder
  mkdir -p "$1/tutorials"
  for file in Tintwright.exe tintwright-check.exe tutorials/comctrl.html tutorials/colctrl.html; do
    echo "$file" >"$1/$file"
  done
  crlf </usr/share/common-licenses/GPL-3 >"$1/COPYING.txt"
  crlf </usr/share/common-licenses/LGPL-3 >"$1/COPYING.LESSER.txt"
  echo "README" | crlf >"$1/README.txt"
  echo "SOURCE" | crlf >"$1/SOURCE.txt"
  crlf >"$1/THIRD-PARTY-NOTICES.txt" <<'EOF'
Third-party notices

  Tintwright.exe: Qt and the compiler's runtime (Debian's gcc-mingw-w64-x86-64-posix)
  tintwright-check.exe: the compiler's runtime (Debian's gcc-mingw-w64-x86-64-posix)

Qt's libraries Core, EntryPoint, Gui, Widgets and its plugins qwindows (platforms)
Licence: FreeType Project License or GNU General Public License v2.0 or later (FTL OR GPL-2.0-or-later)
Portions of this software are copyright © 2022 The FreeType Project (www.freetype.org).
Qt's own files under BSD-3-Clause
In Qt's source: src/entrypoint/qtentrypoint_win.cpp
Wine's tablet interface headers
GCC RUNTIME LIBRARY EXCEPTION
winpthreads
mingw-w64
EOF
}
zip_case() { # expected words, command that breaks the zip in folder $zip
  zip="$work/zip-$RANDOM"
  make_zip "$zip"
  eval "$2"
  expect "$1" check_zip "$zip"
}
zip_case "" ""
zip_case "the zip has no THIRD-PARTY-NOTICES.txt" 'rm "$zip/THIRD-PARTY-NOTICES.txt"'
zip_case "lacks \"Wine's tablet interface headers\"" 'sed -i "/^Wine/d" "$zip/THIRD-PARTY-NOTICES.txt"'
zip_case "lacks \"GCC RUNTIME LIBRARY EXCEPTION\"" 'sed -i "/^GCC/d" "$zip/THIRD-PARTY-NOTICES.txt"'
zip_case "v2.0 only" 'sed -i "s/v2.0 or later/v2.0 only/" "$zip/THIRD-PARTY-NOTICES.txt"'
zip_case "THIRD-PARTY-NOTICES.txt has lines that end in a bare LF" \
  'sed -i "s/\r$//" "$zip/THIRD-PARTY-NOTICES.txt"'
zip_case "the zip has no COPYING.LESSER.txt" 'rm "$zip/COPYING.LESSER.txt"'
zip_case "COPYING.txt is not the GPL 3" 'crlf </usr/share/common-licenses/GPL-2 >"$zip/COPYING.txt"'
# The checker's zip alone links no Qt and owes it nothing.
zip_case "" 'rm "$zip/Tintwright.exe" "$zip/COPYING.LESSER.txt"; sed -i "/Qt\|FreeType\|Wine/d" "$zip/THIRD-PARTY-NOTICES.txt"'

if [ "$wrong" -ne 0 ]; then
  echo "$wrong package checks judged wrongly"
  exit 1
fi
echo "every package check passes the sound packages and fails the broken ones"
