#!/usr/bin/env python3
"""Every text the user interface's sources mark for translation has its row in every
translation file the program carries.

Extracts afresh with lupdate from every C++ and QML file found under the given folders
(not from the build's list, so a translating file missing from that list is caught too)
and compares the (context, source) rows with each .ts file's live rows.
"""
import argparse
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

EXTENSIONS = (".cpp", ".h", ".qml")


def rows(ts_path):
    """The (context, source) rows of a .ts file that lupdate has not retired."""
    found = set()
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            kind = message.find("translation").get("type")
            if kind in ("vanished", "obsolete"):
                continue
            found.add((name, message.findtext("source", default="")))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", action="append", required=True, help="a folder searched for sources")
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()

    files = sorted(
        str(path)
        for folder in args.sources
        for path in pathlib.Path(folder).rglob("*")
        if path.is_file() and path.suffix in EXTENSIONS
    )
    if not files:
        print("no sources under " + ", ".join(args.sources))
        return 1
    with tempfile.TemporaryDirectory() as work:
        listing = pathlib.Path(work, "sources.lst")
        listing.write_text("\n".join(files) + "\n", encoding="utf-8")
        fresh = pathlib.Path(work, "fresh.ts")
        # The folders are include paths too, so that tr() finds its class's namespace.
        includes = [flag for folder in args.sources for flag in ("-I", folder)]
        subprocess.run(
            [args.lupdate, "-silent", "-locations", "none", *includes, "@" + str(listing), "-ts", str(fresh)],
            check=True,
        )
        wanted = rows(fresh)
    if not wanted:
        print("lupdate found no texts")
        return 1

    failed = False
    for ts in args.ts:
        missing = sorted(wanted - rows(ts))
        for context, source in missing:
            print(f"{pathlib.Path(ts).name}: no row for {context}: {source!r}")
        failed = failed or bool(missing)
    if not failed:
        print(f"{len(wanted)} texts in each of {len(args.ts)} translation files")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
