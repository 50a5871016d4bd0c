#!/usr/bin/env python3
"""The page-table generator on a one-page table: with --require-built a presenter class
that is not built or a path without a QML file stops the build; without it both become
stand-ins."""
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = sys.argv.pop(1)
CLASS = "SCR_SamplePresenter_C"
PATH = "sample/SamplePage.qml"


def run(built, qml, strict):
    with tempfile.TemporaryDirectory() as root:
        table = os.path.join(root, "table.csv")
        with open(table, "w", encoding="utf-8") as f:
            f.write("page,path,class,arguments\n0,,,\n7,%s,%s,level=2\n" % (PATH, CLASS))
        built_list = os.path.join(root, "built.txt")
        with open(built_list, "w", encoding="utf-8") as f:
            f.write("# built\n" + ("%s sample/SCR_Sample.h\n" % CLASS if built else ""))
        template = os.path.join(root, "Placeholder.qml.in")
        with open(template, "w", encoding="utf-8") as f:
            f.write("// stands in for @PATH@\n")
        qml_dir = os.path.join(root, "qml")
        os.makedirs(os.path.join(qml_dir, "sample"))
        if qml:
            with open(os.path.join(qml_dir, PATH), "w", encoding="utf-8") as f:
                f.write("import QtQuick\nItem {}\n")
        out = os.path.join(root, "out")
        args = [sys.executable, GENERATOR] + (["--require-built"] if strict else [])
        done = subprocess.run(args + [table, built_list, template, qml_dir, out], capture_output=True, text=True)
        written = {}
        for folder, _, files in os.walk(out):
            for name in files:
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    written[os.path.relpath(os.path.join(folder, name), out)] = f.read()
        return done, written


class RequireBuilt(unittest.TestCase):
    def test_refuses_stand_ins(self):
        cases = [  # built, QML file there, what the message names
            (False, True, "page 7: presenter %s is not built" % CLASS),
            (True, False, "page 7: no QML file %s" % PATH),
        ]
        for built, qml, reason in cases:
            with self.subTest(built=built, qml=qml):
                done, written = run(built, qml, strict=True)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(reason, done.stderr)
                # Nothing half-written that a later build could pick up.
                self.assertEqual(written, {})

    def test_real_page_passes(self):
        done, written = run(built=True, qml=True, strict=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertNotIn("class %s" % CLASS, written["GUI_StubPresenters.h"])
        self.assertIn('#include "sample/SCR_Sample.h"', written["GUI_PageTableData.cpp"])
        self.assertIn("new %s(page, static_cast<unsigned char>(2))" % CLASS, written["GUI_PageTableData.cpp"])
        self.assertNotIn(os.path.join("qml", PATH), written)

    def test_without_switch_stand_ins_are_made(self):
        done, written = run(built=False, qml=False, strict=False)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("class %s : public SCR_StubPresenter_C" % CLASS, written["GUI_StubPresenters.h"])
        self.assertEqual(written[os.path.join("qml", PATH)], "// stands in for %s\n" % PATH)


if __name__ == "__main__":
    unittest.main()
