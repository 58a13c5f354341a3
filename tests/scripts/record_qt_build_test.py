#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The recorder of what each object of the Windows Qt was made from, on a
made-up Ninja build: Ninja's answers are stood in for, the build's rules
file is written out, and the records must name each object's source, each
library's objects, every file read but the system's, and what generated
files were made from.
Usage: record_qt_build_test.py PATH_TO_scripts/record-qt-build"""

import importlib.machinery
import importlib.util
import json
import lzma
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
loader = importlib.machinery.SourceFileLoader("record", sys.argv.pop(1))
module_spec = importlib.util.spec_from_loader("record", loader)
record = importlib.util.module_from_spec(module_spec)
loader.exec_module(record)

CORE = "src/corelib/CMakeFiles/Core.dir"
GUI = "src/gui/CMakeFiles/Gui_resources_1.dir"

BUILD_NINJA = f"""build {CORE}/x.cpp.obj: CXX_COMPILER__Core_Release /S/src/corelib/x.cpp
build lib/libQt6Core.a: CXX_STATIC_LIBRARY_LINKER__Core_Release {CORE}/x.cpp.obj {CORE}/y.cpp.obj || cmake_order
build plugins/platforms/libqwindows.a: CXX_STATIC_LIBRARY_LINKER__QWindows_Release src/w.cpp.obj
build bin/tool.exe: CXX_EXECUTABLE_LINKER__tool_Release src/tool.cpp.obj
"""


def answers(source, build):
    """What ninja -t TOOL prints for this build."""
    return {
        "compdb": json.dumps([
            {"directory": build, "file": f"{source}/src/corelib/x.cpp", "output": f"{CORE}/x.cpp.obj"},
            {"directory": build, "file": "src/corelib/y.cpp", "output": f"{CORE}/y.cpp.obj"},
            {"directory": build, "file": f"{build}/src/gui/.rcc/qrc_p.cpp",
             "output": f"{GUI}/.rcc/qrc_p.cpp.obj"},
            # Rules that make no object.
            {"directory": build, "file": "x", "output": "lib/libQt6Core.a"},
            {"directory": build, "file": "y"}]),
        "deps": f"""{CORE}/x.cpp.obj: #deps 3, deps mtime 1 (VALID)
    {source}/src/corelib/x.cpp
    /usr/share/mingw-w64/include/windows.h
    include/QtCore/qglobal.h

{GUI}/.rcc/qrc_p.cpp.obj: #deps 1, deps mtime 1 (VALID)
    {build}/src/gui/.rcc/qrc_p.cpp

""",
        "targets": "src/gui/.rcc/qrc_p.cpp: CUSTOM_COMMAND\nsrc/gui/.rcc/p.qrc: CUSTOM_COMMAND\n"
                   "include/QtCore/qglobal.h: phony\nlib/libQt6Core.a: CXX_STATIC_LIBRARY_LINKER\n",
        "query": {
            "src/gui/.rcc/qrc_p.cpp": f"""src/gui/.rcc/qrc_p.cpp:
  input: CUSTOM_COMMAND
    src/gui/.rcc/p.qrc
    | {source}/src/3rdparty/icc/sRGB.icc
    | /usr/lib/qt6/libexec/rcc
    || cmake_order
  outputs:
    {GUI}/.rcc/qrc_p.cpp.obj
""",
            "src/gui/.rcc/p.qrc": f"""src/gui/.rcc/p.qrc:
  input: CUSTOM_COMMAND
    {source}/src/gui/p.qrc.in
  outputs:
    src/gui/.rcc/qrc_p.cpp
"""},
    }


class Records(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.source = os.path.join(self.temp.name, "qtbase")
        self.build = os.path.join(self.temp.name, "build")
        self.out = os.path.join(self.temp.name, "records")
        os.makedirs(self.source)
        os.makedirs(self.build)
        with open(os.path.join(self.build, "build.ninja"), "w") as f:
            f.write(BUILD_NINJA.replace("/S/", self.source + "/"))
        said = answers(self.source, self.build)
        self.queried = []

        def ninja(build, tool, *targets):
            self.assertEqual(build, self.build)
            if tool == "query":
                self.queried += targets
                return "".join(said["query"][t] for t in targets)
            return said[tool]
        record.ninja = ninja
        record.main(self.build, self.source, self.out)

    def tearDown(self):
        self.temp.cleanup()

    def lines(self, name):
        with open(os.path.join(self.out, name)) as f:
            return f.read().splitlines()

    def test_each_object_with_the_file_compiled_into_it(self):
        self.assertEqual(self.lines("objects.txt"), [
            f"{CORE}/x.cpp.obj\tsrc/corelib/x.cpp",
            f"{CORE}/y.cpp.obj\tbuild/src/corelib/y.cpp",
            f"{GUI}/.rcc/qrc_p.cpp.obj\tbuild/src/gui/.rcc/qrc_p.cpp"])

    def test_each_library_with_its_objects_and_no_other_rule(self):
        self.assertEqual(self.lines("archives.txt"), [
            f"libQt6Core.a\t{CORE}/x.cpp.obj", f"libQt6Core.a\t{CORE}/y.cpp.obj",
            "libqwindows.a\tsrc/w.cpp.obj"])

    def test_files_read_without_the_systems(self):
        with lzma.open(os.path.join(self.out, "deps.txt.xz"), "rt") as f:
            self.assertEqual(f.read().splitlines(), [
                f"{CORE}/x.cpp.obj:", "\tsrc/corelib/x.cpp", "\tbuild/include/QtCore/qglobal.h",
                f"{GUI}/.rcc/qrc_p.cpp.obj:", "\tbuild/src/gui/.rcc/qrc_p.cpp"])

    def test_generated_files_with_what_they_were_made_from_in_turn(self):
        # Implicit inputs count, order-only ones and the system's tools not;
        # a file no rule makes (a forwarding header) is not asked about.
        self.assertEqual(self.lines("generated.txt"), [
            "build/src/gui/.rcc/p.qrc\tsrc/gui/p.qrc.in",
            "build/src/gui/.rcc/qrc_p.cpp\tbuild/src/gui/.rcc/p.qrc",
            "build/src/gui/.rcc/qrc_p.cpp\tsrc/3rdparty/icc/sRGB.icc"])
        self.assertEqual(sorted(self.queried), ["src/gui/.rcc/p.qrc", "src/gui/.rcc/qrc_p.cpp"])


if __name__ == "__main__":
    unittest.main()
