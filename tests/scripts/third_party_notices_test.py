#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices generator of the Windows zip on a small made-up Qt source:
which pieces a build owes a notice, and that it refuses a compiled
third-party file nobody attributed.
Usage: third_party_notices_test.py PATH_TO_scripts/third-party-notices"""

import importlib.machinery
import importlib.util
import json
import os
import sys
import tempfile
import unittest

# No compiled copy of the script beside it in the source tree.
sys.dont_write_bytecode = True
loader = importlib.machinery.SourceFileLoader("notices", sys.argv.pop(1))
module_spec = importlib.util.spec_from_loader("notices", loader)
notices = importlib.util.module_from_spec(module_spec)
loader.exec_module(notices)

FILES = {
    "src/3rdparty/alpha/qt_attribution.json": json.dumps(
        {"Id": "alpha", "Name": "Alpha", "License": "MIT License", "LicenseId": "MIT",
         "LicenseFile": "LICENSE", "Copyright": "Copyright 2020 The Alpha Authors"}),
    "src/3rdparty/alpha/LICENSE": "Alpha licence text",
    "src/3rdparty/alpha/a.c": "int a;\n",
    # A piece made of headers only, and a sub-folder of it under another licence.
    "src/3rdparty/beta/qt_attribution.json": json.dumps([
        {"Id": "beta", "Name": "Beta", "License": "Public Domain", "Copyright": "Nobody"},
        {"Id": "beta-z", "Name": "Beta Z", "Path": "z", "License": "Zlib", "LicenseFile": "Z",
         "Copyright": "Copyright 2021 Z"}]),
    "src/3rdparty/beta/beta.h": '#include "z/z.h"\n',
    "src/3rdparty/beta/z/z.h": "",
    "src/3rdparty/beta/Z": "Z licence text",
    "src/3rdparty/gamma/g.c": "",
    # Qt's own file with attributed data in one of its headers.
    "src/corelib/qt_attribution.json": json.dumps([
        {"Id": "table", "Name": "Table", "Files": "table_p.h", "License": "Unicode",
         "LicenseFile": "TABLE_LICENSE", "Copyright": "Copyright 1991 Table"},
        {"Id": "unused", "Name": "Unused", "Files": "unused.cpp", "License": "X",
         "LicenseFile": "TABLE_LICENSE", "Copyright": ""}]),
    "src/corelib/TABLE_LICENSE": "Table licence text",
    "src/corelib/table_p.h": "",
    "src/corelib/unused.cpp": "",
    "src/corelib/x.cpp": '#include "table_p.h"\n#include "../3rdparty/beta/beta.h"\n',
    "src/corelib/y.cpp": "  #  include <beta/beta.h>\n",
    "src/corelib/plain.cpp": "#include <windows.h>\n",
    # A header named through its Qt module, as the build's include folders have it.
    "src/testlib/3rdparty/qt_attribution.json": json.dumps(
        {"Id": "cycle", "Name": "Cycle", "Files": "cycle_p.h", "License": "MIT",
         "LicenseFile": "CYCLE_LICENSE", "Copyright": "Copyright 2003 Cycle"}),
    "src/testlib/3rdparty/CYCLE_LICENSE": "Cycle licence text",
    "src/testlib/3rdparty/cycle_p.h": "",
    "src/testlib/qtestcase.cpp": "#include <QtTest/private/cycle_p.h>\n",
}


class QtPieces(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = self.temp.name
        for path, text in FILES.items():
            os.makedirs(os.path.join(self.root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(self.root, path), "w") as f:
                f.write(text)
        self.tree = set(FILES)

    def tearDown(self):
        self.temp.cleanup()

    def pieces(self, compiled):
        used = notices.used_files(compiled, self.root, self.tree)
        return sorted(p["Id"] for p in notices.qt_pieces(self.root, used))

    def test_pieces_owed_by_compiled_and_included_files(self):
        cases = [
            (["src/3rdparty/alpha/a.c"], ["alpha"]),
            # Included beside the includer, then through the header's own include.
            (["src/corelib/x.cpp"], ["beta", "beta-z", "table"]),
            # Included through an include path.
            (["src/corelib/y.cpp"], ["beta", "beta-z"]),
            (["src/corelib/plain.cpp"], []),
            (["src/testlib/qtestcase.cpp"], ["cycle"]),
        ]
        for compiled, expected in cases:
            with self.subTest(compiled=compiled):
                self.assertEqual(self.pieces(compiled), expected)

    def test_compiled_third_party_file_without_notice_fails(self):
        with self.assertRaisesRegex(notices.NoticeError, "src/3rdparty/gamma/g.c"):
            self.pieces(["src/3rdparty/alpha/a.c", "src/3rdparty/gamma/g.c"])

    def test_section_holds_copyright_and_licence_text(self):
        used = notices.used_files(["src/corelib/x.cpp", "src/3rdparty/alpha/a.c"], self.root, self.tree)
        kept = os.path.join(self.root, "kept")
        os.makedirs(kept)
        with open(os.path.join(kept, "qt6-base-version"), "w") as f:
            f.write("6.4.2+dfsg-10\n")
        text = "\n".join(notices.qt_section(self.root, kept, notices.qt_pieces(self.root, used)))
        for expected in ["Qt 6.4.2 (Debian source package qt6-base 6.4.2+dfsg-10)",
                         "Copyright 2020 The Alpha Authors", "Alpha licence text",
                         "Copyright 2021 Z", "Z licence text", "Table licence text", "Nobody"]:
            self.assertIn(expected, text)
        self.assertNotIn("Unused", text)

    def test_missing_licence_file_fails(self):
        os.remove(os.path.join(self.root, "src/3rdparty/alpha/LICENSE"))
        used = notices.used_files(["src/3rdparty/alpha/a.c"], self.root, self.tree)
        [alpha] = notices.qt_pieces(self.root, used)
        with self.assertRaisesRegex(notices.NoticeError, "src/3rdparty/alpha/LICENSE"):
            notices.licence_files(alpha, self.root)


class FreeTypeCredit(unittest.TestCase):
    def test_year_is_the_latest_of_the_copyright(self):
        licence = ('"""\nPortions of this software are copyright © <year> The FreeType\n'
                   'Project (www.freetype.org).  All rights reserved.\n"""')
        self.assertEqual(
            notices.freetype_credit(licence, "Copyright (c) 1996-2022 Just\nCopyright (c) 2007 D"),
            "Portions of this software are copyright © 2022 The FreeType Project "
            "(www.freetype.org). All rights reserved.")

    def test_licence_without_the_sentence_fails(self):
        with self.assertRaises(notices.NoticeError):
            notices.freetype_credit("Some other licence", "Copyright 2022")


# Qt's Russian translation as Debian installs it, which the Windows build carries.
RUSSIAN = "/usr/share/qt6/translations/qtbase_ru.qm"


class Translations(unittest.TestCase):
    def test_section_names_the_package_its_source_and_licence(self):
        text = "\n".join(notices.translation_section([RUSSIAN]))
        for expected in ["qtbase_ru.qm", "Debian package qt6-translations-l10n",
                         "source\npackage qt6-translations ", "GPL-3 with Qt-1.0 exception"]:
            self.assertIn(expected, text)

    def test_file_of_no_package_fails(self):
        with tempfile.NamedTemporaryFile(suffix=".qm") as stray:
            with self.assertRaisesRegex(notices.NoticeError, "no Debian package holds"):
                notices.translation_section([stray.name])


if __name__ == "__main__":
    unittest.main()
