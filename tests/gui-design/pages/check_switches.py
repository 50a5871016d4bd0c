#!/usr/bin/env python3
"""Turns off the content switch of every page of the page table that shows one, as the
page's own set-up shows it, then opens a page of tabs after it (totaling's result
overview on a series of three samples) and fails unless that page's tabs take presses,
and unless the switched page, shown again, has its title bar as it left it. A page whose
QML carries no content switch is not run. SWITCHES lists the pages whose switch a person
can press: one of them that did not switch fails, and so does a page that switched and is
not listed, and a listed page whose QML draws no content switch.

  check_switches.py VIEWER PAGE_TABLE QML_DIR FOLDER --switches SWITCHES [--jobs N] [SEEDS...]

The seeds files are the gallery's (page, then viewer options, a tab between each; a file
listed earlier wins). The picture of the page after each switch goes to FOLDER.
"""
import concurrent.futures
import csv
import os
import re
import sys
import tempfile

from fork_server import ForkServer
from tab_lists import entries

# The page opened after each switch, totaling's result overview, whose Summary and IDs
# tabs a left-over inactive title bar greys, and the series it shows.
NEXT_PAGE = ["--switch-then", "102"]
SERIES = ["--series", "19", "3"]
# The viewer's options that answer the screens with a business layer of their own: a
# page set up by one keeps it (one run has one), and shows its switch, if any, on it.
OWN_BUSINESS = {"--adjustment", "--contact", "--differential", "--identifications", "--maintenance", "--publish",
                "--series", "--test-result", "--test-weights"}
# The viewer's exit codes (tools/page-viewer/SwitchThen.h).
PASSED, FAULT, NO_SWITCH = 0, 1, 3
TIMEOUT_S = 240


def switch_files(qml_dir):
    """The QML files that draw a content switch, and those built on them."""
    sources = {}
    for folder, _, names in os.walk(qml_dir):
        for name in names:
            if name.endswith(".qml"):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    sources[os.path.relpath(path, qml_dir)] = f.read()
    found = {p for p, text in sources.items() if "contentTitleOnOffSwitch" in text}
    while True:
        types = {os.path.splitext(os.path.basename(p))[0] for p in found}
        pattern = re.compile(r"^\s*(%s)\s*\{" % "|".join(sorted(types)), re.MULTILINE)
        more = {p for p, text in sources.items() if p not in found and pattern.search(text)}
        if not more:
            return found
        found |= more


def read_seeds(files):
    seeds = {}
    for path in files:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                cells = line.split("\t")
                seeds.setdefault(cells[0], cells[1:])
    return seeds


def run(server, folder, page, seed):
    png = os.path.join(folder, "after-page-%s.png" % page)
    with tempfile.TemporaryDirectory(prefix="switch-%s-" % page) as scratch:
        root = os.path.join(scratch, "root")
        os.mkdir(root)
        errors = os.path.join(scratch, "errors.txt")
        series = [] if OWN_BUSINESS.intersection(seed) else SERIES
        code = server.run([page, png] + seed + series + NEXT_PAGE, root, os.devnull, errors, TIMEOUT_S)
        if code is None:
            return page, None, "no answer in %d s" % TIMEOUT_S
        try:
            with open(errors, encoding="utf-8", errors="replace") as f:
                stderr = f.read()
        except FileNotFoundError:
            stderr = "the run did not start: the viewer's fork server ended"
    said = [l for l in stderr.splitlines() if l.startswith("belsora-page-viewer: page %s:" % page)]
    text = said[-1].split(": ", 2)[-1] if said else stderr.strip()[-600:]
    return page, code, text


def read_switches(path):
    """page -> what its switch turns on and off."""
    switches = {}
    for number, cells in entries(path):
        if len(cells) != 2 or not cells[0].isdigit():
            raise SystemExit("%s:%d: not a page and what its switch turns" % (path, number))
        switches[cells[0]] = cells[1]
    return switches


def main(viewer, table, qml_dir, folder, *rest):
    rest = list(rest)
    jobs = 8
    switches_file = None
    while rest[:1] in (["--jobs"], ["--switches"]):
        if rest[0] == "--jobs":
            jobs = int(rest[1])
        else:
            switches_file = rest[1]
        rest = rest[2:]
    if switches_file is None:
        sys.exit(__doc__)
    switches = read_switches(switches_file)
    seeds = read_seeds(rest)
    files = switch_files(qml_dir)
    with open(table, encoding="utf-8") as f:
        rows = [row for row in csv.DictReader(f) if row["class"]]
    pages = [row["page"] for row in rows if row["path"] in files]
    faults = [] if switches else ["the list of switches names no page"]
    paths = {row["page"]: row["path"] for row in rows}
    for page in sorted(set(switches) - set(pages), key=int):
        faults.append("page %s is listed with a switch (%s), but %s" % (
            page, switches[page], "its QML (%s) draws no content switch" % paths[page] if page in paths
            else "the page table has no such page with a presenter"))
    os.makedirs(folder, exist_ok=True)
    server = ForkServer(viewer)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = sorted(pool.map(lambda p: run(server, folder, p, seeds.get(p, [])), pages), key=lambda r: int(r[0]))
    ended = server.close()
    if ended != 0:
        faults.append("the fork server ended with %d" % ended)
    for page, code, text in results:
        listed = switches.get(page)
        if code == PASSED and listed is None:
            faults.append("page %s switched, but the list of switches does not name it: %s" % (page, text))
        elif code == PASSED:
            print("page %s: %s" % (page, text))
        elif code == NO_SWITCH and listed is None:
            print("page %s: not switched: %s" % (page, text))
        elif code == NO_SWITCH:
            faults.append("page %s: its switch of %s was not switched: %s" % (page, listed, text))
        else:
            faults.append("page %s: %s" % (page, text))
    for fault in faults:
        print("FAILED: %s" % fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
