#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The applier of Debian's patches to the Windows Qt, on a made-up source and
series: every patch of the series is applied or left out with its reason,
and anything else fails.
Usage: apply_qt_patches_test.py PATH_TO_scripts/apply-qt-patches"""

import importlib.machinery
import importlib.util
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
loader = importlib.machinery.SourceFileLoader("patches", sys.argv.pop(1))
module_spec = importlib.util.spec_from_loader("patches", loader)
patches = importlib.util.module_from_spec(module_spec)
loader.exec_module(patches)


def diff(path, old, new):
    return (f"--- a/{path}\n+++ b/{path}\n@@ -1 +1 @@\n-{old}\n+{new}\n")


SOURCE = {"src/a.cpp": "int a = 1;\n", "src/b.cpp": "int b = 1;\n"}
PATCHES = {
    "fix-a.diff": diff("src/a.cpp", "int a = 1;", "int a = 2;"),
    "fix-b.patch": diff("src/b.cpp", "int b = 1;", "int b = 2;"),
    # Made for a source this one is not.
    "other.patch": diff("src/a.cpp", "int a = 9;", "int a = 10;"),
    # Strip level 0, as a series line may say.
    "level0.patch": diff("src/b.cpp", "int b = 2;", "int b = 3;").replace("a/src", "src")
    .replace("b/src", "src"),
}


class ApplySeries(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.source = os.path.join(self.temp.name, "source")
        self.patches = os.path.join(self.temp.name, "patches")
        for folder, files in ((self.source, SOURCE), (self.patches, PATCHES)):
            for path, text in files.items():
                os.makedirs(os.path.join(folder, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(folder, path), "w") as f:
                    f.write(text)

    def tearDown(self):
        self.temp.cleanup()

    def run_series(self, series, left_out):
        with open(os.path.join(self.temp.name, "left-out"), "w") as f:
            f.write(left_out)
        with open(os.path.join(self.patches, "series"), "w") as f:
            f.write(series)
        record = os.path.join(self.temp.name, "record")
        patches.main(self.source, self.patches, os.path.join(self.temp.name, "left-out"), record)
        with open(record) as f:
            return [line for line in f.read().splitlines() if not line.startswith("#")]

    def source_text(self, path):
        with open(os.path.join(self.source, path)) as f:
            return f.read()

    def test_applied_and_left_out_patches_are_recorded_in_the_series_order(self):
        record = self.run_series("# fixes\nfix-a.diff\n\nother.patch\nfix-b.patch\nlevel0.patch -p0\n",
                                 "# why\nother.patch: made for another release\n")
        self.assertEqual(record, ["applied fix-a.diff", "left out other.patch: made for another release",
                                  "applied fix-b.patch", "applied level0.patch -p0"])
        self.assertEqual(self.source_text("src/a.cpp"), "int a = 2;\n")
        self.assertEqual(self.source_text("src/b.cpp"), "int b = 3;\n")

    def test_series_and_list_that_disagree_fail(self):
        cases = [
            # A patch of the series that is neither applied nor left out.
            ("fix-a.diff\nother.patch\n", "", "other.patch does not apply"),
            ("fix-a.diff\n", "fix-b.patch: stale\n", "does not hold: fix-b.patch"),
            ("other.patch\n", "other.patch:\n", "other.patch gives no reason"),
            ("other.patch\n", "other.patch: one\nother.patch: two\n", "listed twice"),
            ("missing.diff\n", "", "which .* does not hold"),
            ("fix-a.diff -R\n", "", "not a strip level"),
        ]
        for series, left_out, message in cases:
            with self.subTest(series=series, left_out=left_out):
                with self.assertRaisesRegex(patches.PatchError, message):
                    self.run_series(series, left_out)

    def test_a_patch_that_fails_leaves_no_rejects_and_no_half_change(self):
        with self.assertRaises(patches.PatchError):
            self.run_series("other.patch\n", "")
        self.assertEqual(sorted(os.listdir(os.path.join(self.source, "src"))), ["a.cpp", "b.cpp"])
        self.assertEqual(self.source_text("src/a.cpp"), SOURCE["src/a.cpp"])


if __name__ == "__main__":
    unittest.main()
