#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices generator of the Windows zip on a small made-up link and Qt
build: what the link maps name, which files of Qt the linked objects were
made of, which notices those owe (and no others), and that it refuses a
linked file nobody attributed.
Usage: third_party_notices_test.py PATH_TO_scripts/third-party-notices"""

import importlib.machinery
import importlib.util
import json
import lzma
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

QT = "/made-up/qt"
BUILD = "/made-up/build"

# A link map as GNU ld writes it: the archive members it pulled in, each with
# what needed it (on the same line or the next), then every file it loaded.
MAP = f"""Archive member included to satisfy reference by file (symbol)

{QT}/lib/libQt6Core.a(x.cpp.obj)
                              CMakeFiles/Tintwright.dir/main.cpp.obj (qFoo)
{QT}/lib/libQt6BundledAlpha.a(a.c.obj)  {QT}/lib/libQt6Core.a(x.cpp.obj) (alpha)
{QT}/plugins/platforms/libqwindows.a(qwindows.cpp.obj)
                              CMakeFiles/Tintwright.dir/plugins.cpp.obj (qt_plugin)
/usr/lib/gcc/x86_64-w64-mingw32/12-posix/../../../../x86_64-w64-mingw32/lib/libmingw32.a(lib64_libmingw32_a-gccmain.o)
                              /usr/x86_64-w64-mingw32/lib/crt2.o (__main)
src/libtintwright_core.a(palette.cpp.obj)
                              CMakeFiles/Tintwright.dir/main.cpp.obj (Palette)

Memory Configuration

Name             Origin             Length             Attributes
*default*        0x0000000000000000 0xffffffffffffffff

Linker script and memory map

LOAD /usr/x86_64-w64-mingw32/lib/crt2.o
LOAD CMakeFiles/Tintwright.dir/main.cpp.obj
LOAD {QT}/lib/objects-Release/Gui_resources_1/.rcc/qrc_pictures.cpp.obj
LOAD {QT}/lib/libQt6Core.a
LOAD /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc.a
"""

# REUSE-IgnoreStart
SOURCE = {
    "src/3rdparty/alpha/qt_attribution.json": json.dumps(
        {"Id": "alpha", "Name": "Alpha", "License": "MIT License", "LicenseId": "MIT",
         "LicenseFile": "LICENSE", "Copyright": "Copyright 2020 The Alpha Authors"}),
    "src/3rdparty/alpha/LICENSE": "Alpha licence text",
    "src/3rdparty/alpha/a.c": '#include "alpha.h"\n',
    "src/3rdparty/alpha/alpha.h": "",
    # A piece made of headers only, and a sub-folder of it under another licence.
    "src/3rdparty/beta/qt_attribution.json": json.dumps([
        {"Id": "beta", "Name": "Beta", "License": "Public Domain", "Copyright": "Nobody"},
        {"Id": "beta-z", "Name": "Beta Z", "Path": "z", "License": "Zlib", "LicenseFile": "Z",
         "Copyright": "Copyright 2021 Z"}]),
    "src/3rdparty/beta/beta.h": "",
    "src/3rdparty/beta/z/z.h": "",
    "src/3rdparty/beta/Z": "Z licence text",
    # Compiled by the build but linked into no program.
    "src/3rdparty/unlinked/qt_attribution.json": json.dumps(
        {"Id": "unlinked", "Name": "Unlinked", "License": "MIT", "LicenseFile": "L",
         "Copyright": "Copyright Unlinked"}),
    "src/3rdparty/unlinked/L": "",
    "src/3rdparty/unlinked/u.c": "",
    "src/3rdparty/gamma/g.h": "",
    # Qt's own files with attributed data in one of their headers.
    "src/corelib/qt_attribution.json": json.dumps([
        {"Id": "table", "Name": "Table", "Files": "table_p.h", "License": "Unicode",
         "LicenseFile": "TABLE_LICENSE", "Copyright": "Copyright 1991 Table"}]),
    "src/corelib/TABLE_LICENSE": "Table licence text",
    "src/corelib/table_p.h": "",
    "src/corelib/x.cpp": "// Copyright (C) 2016 The Qt Company Ltd.\n"
                         "// SPDX-License-Identifier: LicenseRef-Qt-Commercial OR LGPL-3.0-only "
                         "OR GPL-2.0-only OR GPL-3.0-only\n",
    # One of Qt's own files under another licence than Qt's.
    "src/plugins/platforms/windows/qwindows.cpp":
        "// Copyright (C) 2019 The Qt Company Ltd.\n"
        "// SPDX-License-Identifier: LicenseRef-Qt-Commercial OR BSD-3-Clause\n",
    "src/gui/pictures/picture.png": "",
    "LICENSES/BSD-3-Clause.txt": "BSD licence text",
    # FreeType's licence, whose GPL part Qt's attribution states too narrowly.
    "src/3rdparty/freetype/qt_attribution.json": json.dumps(
        {"Id": "freetype", "Name": "Freetype 2", "Version": "2.12.1",
         "License": "Freetype Project License or GNU General Public License v2.0 only",
         "LicenseId": "FTL OR GPL-2.0", "LicenseFile": "LICENSE.txt",
         "Copyright": "Copyright (c) 1996-2022 Just van Rossum"}),
    "src/3rdparty/freetype/LICENSE.txt":
        "Portions of this software are copyright © <year> The FreeType\nProject "
        "(www.freetype.org).  All rights reserved.\n",
    "src/3rdparty/freetype/ft.c": "",
}
# REUSE-IgnoreEnd

# What the Qt build recorded: object, TAB, source; library, TAB, object; what
# the compiler read for each object; what generated files were made from.
OBJECTS = {
    "src/corelib/CMakeFiles/Core.dir/x.cpp.obj": "src/corelib/x.cpp",
    "src/3rdparty/alpha/CMakeFiles/BundledAlpha.dir/a.c.obj": "src/3rdparty/alpha/a.c",
    "src/3rdparty/unlinked/CMakeFiles/Unlinked.dir/u.c.obj": "src/3rdparty/unlinked/u.c",
    "src/plugins/platforms/windows/CMakeFiles/QWindowsIntegrationPlugin.dir/qwindows.cpp.obj":
        "src/plugins/platforms/windows/qwindows.cpp",
    "src/gui/CMakeFiles/Gui_resources_1.dir/.rcc/qrc_pictures.cpp.obj": "build/src/gui/.rcc/qrc_pictures.cpp",
    "src/3rdparty/freetype/CMakeFiles/BundledFreetype.dir/ft.c.obj": "src/3rdparty/freetype/ft.c",
}
ARCHIVES = {
    "libQt6Core.a": ["src/corelib/CMakeFiles/Core.dir/x.cpp.obj"],
    "libQt6BundledAlpha.a": ["src/3rdparty/alpha/CMakeFiles/BundledAlpha.dir/a.c.obj"],
    "libQt6Unlinked.a": ["src/3rdparty/unlinked/CMakeFiles/Unlinked.dir/u.c.obj"],
    "libqwindows.a":
        ["src/plugins/platforms/windows/CMakeFiles/QWindowsIntegrationPlugin.dir/qwindows.cpp.obj"],
}
DEPS = {
    "src/corelib/CMakeFiles/Core.dir/x.cpp.obj":
        ["src/corelib/x.cpp", "src/corelib/table_p.h", "src/3rdparty/beta/z/z.h", "build/src/corelib/config.h"],
    "src/3rdparty/alpha/CMakeFiles/BundledAlpha.dir/a.c.obj":
        ["src/3rdparty/alpha/a.c", "src/3rdparty/alpha/alpha.h"],
    "src/plugins/platforms/windows/CMakeFiles/QWindowsIntegrationPlugin.dir/qwindows.cpp.obj":
        ["src/plugins/platforms/windows/qwindows.cpp", "src/3rdparty/wintab/wintab.h",
         "src/3rdparty/wintab/wine-wintab.h"],
}
GENERATED = {"build/src/gui/.rcc/qrc_pictures.cpp": ["src/gui/pictures/picture.png"]}

WINE_HEADER = """/*
 * Copyright (C) 1991-1998 by LCS/Telegraphics
 * Copyright (C) 2002 Patrik Stridvall
 *
 * This library is free software; you can redistribute it and/or
 * modify it under the terms of the GNU Lesser General Public
 * License as published by the Free Software Foundation; either
 * version 2.1 of the License, or (at your option) any later version.
 */
"""


def write_files(root, files):
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(text)


def write_records(folder, objects=OBJECTS, archives=ARCHIVES, deps=DEPS, generated=GENERATED):
    os.makedirs(folder, exist_ok=True)
    tables = {"objects.txt": objects.items(),
              "archives.txt": [(a, o) for a, objs in archives.items() for o in objs],
              "generated.txt": [(g, o) for g, origins in generated.items() for o in origins]}
    for name, rows in tables.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write("".join(f"{a}\t{b}\n" for a, b in rows))
    with lzma.open(os.path.join(folder, "deps.txt.xz"), "wt") as f:
        for obj, files in deps.items():
            f.write(obj + ":\n" + "".join(f"\t{path}\n" for path in files))


class LinkMap(unittest.TestCase):
    def test_members_and_loaded_objects_are_linked_and_searched_archives_not(self):
        self.assertEqual(notices.linked_inputs(MAP), {
            (f"{QT}/lib/libQt6Core.a", "x.cpp.obj"),
            (f"{QT}/lib/libQt6BundledAlpha.a", "a.c.obj"),
            (f"{QT}/plugins/platforms/libqwindows.a", "qwindows.cpp.obj"),
            ("/usr/x86_64-w64-mingw32/lib/libmingw32.a", "lib64_libmingw32_a-gccmain.o"),
            ("src/libtintwright_core.a", "palette.cpp.obj"),
            ("/usr/x86_64-w64-mingw32/lib/crt2.o", None),
            ("CMakeFiles/Tintwright.dir/main.cpp.obj", None),
            (f"{QT}/lib/objects-Release/Gui_resources_1/.rcc/qrc_pictures.cpp.obj", None)})

    def test_a_map_naming_nothing_fails(self):
        with self.assertRaises(notices.NoticeError):
            notices.linked_inputs("Memory Configuration\n")

    def test_owner_of_each_linked_file(self):
        cases = [("CMakeFiles/Tintwright.dir/main.cpp.obj", "own"),
                 (f"{BUILD}/src/libtintwright_core.a", "own"),
                 (f"{QT}/lib/libQt6Core.a", "qt"),
                 ("/usr/x86_64-w64-mingw32/lib/crt2.o", "toolchain")]
        for path, expected in cases:
            with self.subTest(path=path):
                self.assertEqual(notices.owner(path, BUILD, QT), expected)
        with self.assertRaisesRegex(notices.NoticeError, "/home/someone/libextra.a"):
            notices.owner("/home/someone/libextra.a", BUILD, QT)
        # Without Qt (the checker's zip) a file in a Qt prefix has no owner.
        with self.assertRaises(notices.NoticeError):
            notices.owner(f"{QT}/lib/libQt6Core.a", BUILD, None)

    def test_qt_libraries_and_plugins_by_name(self):
        inputs = [i for i in notices.linked_inputs(MAP) if i[0].startswith(QT)]
        self.assertEqual(notices.qt_parts(inputs, QT), (["Core"], ["qwindows (platforms)"]))


class QtNotices(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.temp.name, "source")
        self.kept = os.path.join(self.temp.name, "kept")
        write_files(self.root, SOURCE)
        write_files(self.kept, {"qt6-base-version": "6.4.2+dfsg-10\n",
                                "wine/package.txt": "Package: libwine-dev\nVersion: 8.0~repack-4\n",
                                "wine/wine-wintab.h": WINE_HEADER, "wine/pktdef.h": WINE_HEADER})
        write_records(os.path.join(self.kept, "build"))
        self.inputs = [i for i in notices.linked_inputs(MAP) if i[0].startswith(QT)]

    def tearDown(self):
        self.temp.cleanup()

    def used(self, inputs=None):
        records = notices.QtRecords(os.path.join(self.kept, "build"))
        return notices.qt_used_files(self.inputs if inputs is None else inputs, records)

    def section(self, used=None):
        used = self.used() if used is None else used
        return "\n".join(notices.qt_section(self.root, self.kept, used, ["Core"], ["qwindows (platforms)"],
                                                ["Tintwright.exe"]))

    def test_used_files_follow_members_objects_and_generated_files(self):
        cases = [
            ([(f"{QT}/lib/libQt6Core.a", "x.cpp.obj")],
             {"src/corelib/x.cpp", "src/corelib/table_p.h", "src/3rdparty/beta/z/z.h",
              "build/src/corelib/config.h"}),
            # An object library's object, and the picture its resource holds.
            ([(f"{QT}/lib/objects-Release/Gui_resources_1/.rcc/qrc_pictures.cpp.obj", None)],
             {"build/src/gui/.rcc/qrc_pictures.cpp", "src/gui/pictures/picture.png"}),
        ]
        for inputs, expected in cases:
            with self.subTest(inputs=inputs):
                self.assertEqual(self.used(inputs), expected)

    def test_a_linked_qt_file_the_records_do_not_know_fails(self):
        for inputs in ([(f"{QT}/lib/libQt6Core.a", "y.cpp.obj")],
                       [(f"{QT}/lib/libQt6Other.a", "x.cpp.obj")],
                       [(f"{QT}/lib/objects-Release/Widgets_resources_1/.rcc/qrc_x.cpp.obj", None)]):
            with self.subTest(inputs=inputs):
                with self.assertRaisesRegex(notices.NoticeError, "records name no object"):
                    self.used(inputs)

    def test_pieces_owed_are_those_of_linked_files_only(self):
        pieces = notices.qt_pieces(self.root, self.used())
        # A piece's sub-folder under its own licence is owed with the piece.
        self.assertEqual(sorted(p["Id"] for p in pieces), ["alpha", "beta", "beta-z", "table"])

    def test_linked_third_party_file_without_notice_fails(self):
        used = self.used() | {"src/3rdparty/gamma/g.h"}
        with self.assertRaisesRegex(notices.NoticeError, "src/3rdparty/gamma/g.h"):
            notices.qt_pieces(self.root, used)

    def test_section_holds_what_is_linked_and_nothing_else(self):
        text = self.section()
        for expected in ["Qt 6.4.2 (Debian source package qt6-base 6.4.2+dfsg-10)",
                         "Qt's libraries Core and its plugins qwindows (platforms)\nare linked "
                         "into Tintwright.exe.",
                         "Copyright 2020 The Alpha Authors", "Alpha licence text",
                         "Copyright 2021 Z", "Z licence text", "Table licence text",
                         # Qt's own file under BSD, by its SPDX line, with its text.
                         "Qt's own files under BSD-3-Clause",
                         "In Qt's source: src/plugins/platforms/windows/qwindows.cpp",
                         "Copyright (C) 2019 The Qt Company Ltd.", "BSD licence text",
                         # The Wine header that stands in for Qt's tablet header.
                         "Wine's tablet interface headers", "wintab/{wine-wintab.h}",
                         "libwine-dev 8.0~repack-4", "LGPL-2.1-or-later",
                         "Copyright (C) 2002 Patrik Stridvall", "GNU LESSER GENERAL PUBLIC LICENSE"]:
            self.assertIn(expected, text, msg=expected)
        for unexpected in ["Unlinked", "Qt's own files under LGPL", "pktdef.h"]:
            self.assertNotIn(unexpected, text, msg=unexpected)

    def test_own_file_whose_licence_text_is_missing_fails(self):
        os.remove(os.path.join(self.root, "LICENSES/BSD-3-Clause.txt"))
        with self.assertRaisesRegex(notices.NoticeError, "BSD-3-Clause"):
            self.section()

    def test_wintab_files_beside_wines_and_the_wrapper_fail(self):
        with self.assertRaisesRegex(notices.NoticeError, "src/3rdparty/wintab/other.h"):
            self.section(self.used() | {"src/3rdparty/wintab/other.h"})

    def test_wine_header_that_no_longer_states_its_licence_fails(self):
        write_files(self.kept, {"wine/wine-wintab.h": "/* Copyright (C) 2002 Someone */\n"})
        with self.assertRaisesRegex(notices.NoticeError, "LGPL 2.1"):
            self.section()

    def test_freetype_licence_is_named_as_its_text_states(self):
        used = self.used() | {"src/3rdparty/freetype/ft.c"}
        text = self.section(used)
        self.assertIn("Licence: FreeType Project License or GNU General Public License v2.0 or later "
                      "(FTL OR GPL-2.0-or-later)", text)
        self.assertNotIn("v2.0 only", text)
        self.assertIn("Portions of this software are copyright © 2022 The FreeType Project", text)

    def test_freetype_attribution_worded_otherwise_fails(self):
        attribution = json.loads(SOURCE["src/3rdparty/freetype/qt_attribution.json"])
        attribution["LicenseId"] = "FTL OR GPL-3.0"
        write_files(self.root, {"src/3rdparty/freetype/qt_attribution.json": json.dumps(attribution)})
        with self.assertRaisesRegex(notices.NoticeError, "LicenseId"):
            notices.attributions(self.root)

    def test_missing_licence_file_fails(self):
        os.remove(os.path.join(self.root, "src/3rdparty/alpha/LICENSE"))
        [alpha] = [p for p in notices.qt_pieces(self.root, self.used()) if p["Id"] == "alpha"]
        with self.assertRaisesRegex(notices.NoticeError, "src/3rdparty/alpha/LICENSE"):
            notices.licence_files(alpha, self.root)


class Licences(unittest.TestCase):
    def test_licence_options_without_qts_commercial_one(self):
        cases = [("LicenseRef-Qt-Commercial OR LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only",
                  ["LGPL-3.0-only", "GPL-2.0-only", "GPL-3.0-only"]),
                 ("LicenseRef-Qt-Commercial OR BSD-3-Clause", ["BSD-3-Clause"]),
                 ("LicenseRef-Qt-Commercial OR GPL-3.0-only WITH Qt-GPL-exception-1.0",
                  ["GPL-3.0-only WITH Qt-GPL-exception-1.0"]),
                 ("AFL-2.1 OR GPL-2.0-or-later", ["AFL-2.1", "GPL-2.0-or-later"])]
        for expression, expected in cases:
            with self.subTest(expression=expression):
                self.assertEqual(notices.licence_options(expression), expected)

    def test_freetype_credit_year_is_the_latest_of_the_copyright(self):
        licence = ('"""\nPortions of this software are copyright © <year> The FreeType\n'
                   'Project (www.freetype.org).  All rights reserved.\n"""')
        self.assertEqual(
            notices.freetype_credit(licence, "Copyright (c) 1996-2022 Just\nCopyright (c) 2007 D"),
            "Portions of this software are copyright © 2022 The FreeType Project "
            "(www.freetype.org). All rights reserved.")

    def test_licence_without_the_credit_sentence_fails(self):
        with self.assertRaises(notices.NoticeError):
            notices.freetype_credit("Some other licence", "Copyright 2022")


class File(unittest.TestCase):
    def test_every_line_ends_in_cr_lf(self):
        with tempfile.TemporaryDirectory() as temp:
            output = os.path.join(temp, "notices.txt")
            notices.write_notices(["Notices", "", "Licence: MIT", "text\nover lines", ""], output)
            with open(output, "rb") as f:
                data = f.read()
        self.assertEqual(data, b"Notices\r\n\r\nLicence: MIT\r\ntext\r\nover lines\r\n")


if __name__ == "__main__":
    unittest.main()
