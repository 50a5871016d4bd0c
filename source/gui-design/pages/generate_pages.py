#!/usr/bin/env python3
"""Turns the page table (GUI_PageTable.csv) into the constant table of the page
factory, the stand-in presenter classes for classes not built yet, and a placeholder
QML page for every path that has no QML file of its own.

  generate_pages.py --list CSV QML_DIR        prints the placeholder paths, one a line
  generate_pages.py [--require-built] CSV BUILT TEMPLATE QML_DIR OUT_DIR [CALLBACKS]

With --require-built a class without a built presenter or a path without a QML file
fails the run instead of getting a stand-in.
"""
import csv
import os
import re
import sys

ARGUMENT = re.compile(r"^(level|settings|flag|value)=(-?\d+|true|false)$")
CLASS = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
PATH = re.compile(r"^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*\.qml$")


def fail(message):
    sys.stderr.write("generate_pages.py: " + message + "\n")
    sys.exit(1)


def read_table(path):
    rows = []
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            page = int(row["page"])
            source, cls, args = row["path"], row["class"], row["arguments"].split()
            if not 0 <= page <= 552:
                fail("page %d out of range" % page)
            if source and not PATH.match(source):
                fail("page %d: bad path %r" % (page, source))
            if cls and not CLASS.match(cls):
                fail("page %d: bad class %r" % (page, cls))
            if cls and not source:
                fail("page %d: a presenter without a path" % page)
            for a in args:
                if not ARGUMENT.match(a):
                    fail("page %d: bad argument %r" % (page, a))
            rows.append((page, source, cls, args))
    pages = [r[0] for r in rows]
    if pages != sorted(set(pages)):
        fail("pages must be unique and ascending")
    if not rows or rows[0][1]:
        fail("the first page must have an empty path (the fallback)")
    return rows


def read_built(path):
    built = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                cls, header = line.split()
                built[cls] = header
    return built


CALLBACK_TYPES = {"int": "int", "bool": "bool"}


def read_callbacks(path):
    """class -> [(operation, [types])] from the stand-ins' callback list."""
    callbacks = {}
    if not path:
        return callbacks
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if len(words) < 2 or not CLASS.match(words[0]) or not CLASS.match(words[1]):
                fail("bad callback line %r" % line)
            for t in words[2:]:
                if t not in CALLBACK_TYPES:
                    fail("callback %s::%s: bad argument type %r" % (words[0], words[1], t))
            callbacks.setdefault(words[0], []).append((words[1], words[2:]))
    return callbacks


def callback_members(cls, operations):
    lines = []
    for operation, types in operations:
        params = ", ".join("%s a%d" % (CALLBACK_TYPES[t], i) for i, t in enumerate(types))
        values = ", ".join("static_cast<int>(a%d)" % i for i in range(len(types)))
        lines.append('  void %s(%s) { recordCallback("%s::%s", {%s}); }' % (operation, params, cls, operation, values))
    return lines


def placeholders(rows, qml_dir):
    paths = sorted({r[1] for r in rows if r[1]})
    return [p for p in paths if not os.path.exists(os.path.join(qml_dir, p))]


def cpp_argument(a):
    kind, value = a.split("=")
    if kind == "level":
        return "static_cast<unsigned char>(%s)" % value
    if kind == "settings":
        return "static_cast<SettingsType_E>(%s)" % value
    return value


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def require_built(rows, built, qml_dir):
    missing = []
    for page, path, cls, _ in rows:
        if cls and cls not in built:
            missing.append("page %d: presenter %s is not built" % (page, cls))
        if path and not os.path.exists(os.path.join(qml_dir, path)):
            missing.append("page %d: no QML file %s" % (page, path))
    if missing:
        fail("stand-ins left:\n  " + "\n  ".join(missing))


def main(argv):
    strict = "--require-built" in argv
    argv = [a for a in argv if a != "--require-built"]
    if len(argv) == 4 and argv[1] == "--list":
        for p in placeholders(read_table(argv[2]), argv[3]):
            print(p)
        return
    if len(argv) not in (6, 7):
        fail("usage: see the file's head")
    csv_path, built_path, template_path, qml_dir, out_dir = argv[1:6]
    rows = read_table(csv_path)
    built = read_built(built_path)
    if strict:
        require_built(rows, built, qml_dir)
    callbacks = read_callbacks(argv[6] if len(argv) == 7 else None)
    classes = sorted({r[2] for r in rows if r[2]})
    stubs = [c for c in classes if c not in built]

    header = ["#pragma once", "// Generated from GUI_PageTable.csv: the presenter classes not built yet.", "",
              '#include "common/GUI_StubPresenter.h"', "", "namespace HMI {", ""]
    for c in stubs:
        header += ["class %s : public SCR_StubPresenter_C {" % c, "  Q_OBJECT", "", " public:",
                   "  template <typename... Args>",
                   "  explicit %s(int page, Args... args) : SCR_StubPresenter_C(page, {static_cast<int>(args)...}) {}" % c]
        header += callback_members(c, callbacks.get(c, []))
        header += ["};", ""]
    header += ["}  // namespace HMI", ""]
    write_if_changed(os.path.join(out_dir, "GUI_StubPresenters.h"), "\n".join(header))

    source = ["// Generated from GUI_PageTable.csv: the page table of the page factory.", "",
              '#include "common/GUI_PageTable.h"', '#include "GUI_StubPresenters.h"',
              '#include "screens/settingscreens/snapshot/SCR_SettingsType.h"']
    source += ['#include "%s"' % h for h in sorted(set(built[c] for c in classes if c in built))]
    source += ["", "namespace HMI {", "", "namespace {", ""]
    for page, _, cls, args in rows:
        if cls:
            call = ", ".join(["page"] + [cpp_argument(a) for a in args])
            source.append("SCR_BasePresenter_C* Create%d(int page) { return new %s(%s); }" % (page, cls, call))
    source += ["", "constexpr GUI_PageEntry_ST kTable[] = {"]
    for page, path, cls, _ in rows:
        source.append('    {%d, "%s", %s},' % (page, path, "Create%d" % page if cls else "nullptr"))
    source += ["};", "", "}  // namespace", "",
               "std::span<const GUI_PageEntry_ST> GUI_PageTable() { return kTable; }", "",
               "}  // namespace HMI", ""]
    write_if_changed(os.path.join(out_dir, "GUI_PageTableData.cpp"), "\n".join(source))

    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    for p in placeholders(rows, qml_dir):
        write_if_changed(os.path.join(out_dir, "qml", p), template.replace("@PATH@", p))


if __name__ == "__main__":
    main(sys.argv)
