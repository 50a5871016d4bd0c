#!/usr/bin/env python3
"""Turns off the content switch of every page of the page table that shows one, as the
page's own set-up shows it, then opens a page of tabs after it (totaling's result
overview on a series of three samples) and fails unless that page's tabs take presses,
and unless the switched page, shown again, has its title bar as it left it. A page whose
QML carries no content switch is not run; one whose switch a person cannot press as it
opens is listed, not failed.

  check_switches.py VIEWER PAGE_TABLE QML_DIR FOLDER [--jobs N] [SEEDS...]

The seeds files are the gallery's (page, then viewer options, a tab between each; a file
listed earlier wins). The picture of the page after each switch goes to FOLDER.
"""
import concurrent.futures
import csv
import os
import re
import subprocess
import sys
import tempfile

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


def run(viewer, folder, page, seed):
    png = os.path.join(folder, "after-page-%s.png" % page)
    with tempfile.TemporaryDirectory(prefix="switch-%s-" % page) as root:
        environment = dict(os.environ, BELSORA_ROOT=root)
        try:
            series = [] if OWN_BUSINESS.intersection(seed) else SERIES
            done = subprocess.run([viewer, page, png] + seed + series + NEXT_PAGE, env=environment,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                  timeout=TIMEOUT_S)
        except subprocess.TimeoutExpired:
            return page, None, "no answer in %d s" % TIMEOUT_S
    said = [l for l in done.stderr.splitlines() if l.startswith("belsora-page-viewer: page %s:" % page)]
    text = said[-1].split(": ", 2)[-1] if said else done.stderr.strip()[-600:]
    return page, done.returncode, text


def main(viewer, table, qml_dir, folder, *rest):
    rest = list(rest)
    jobs = 8
    if rest[:1] == ["--jobs"]:
        jobs = int(rest[1])
        rest = rest[2:]
    seeds = read_seeds(rest)
    files = switch_files(qml_dir)
    with open(table, encoding="utf-8") as f:
        pages = [row["page"] for row in csv.DictReader(f) if row["path"] in files and row["class"]]
    os.makedirs(folder, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = sorted(pool.map(lambda p: run(viewer, folder, p, seeds.get(p, [])), pages), key=lambda r: int(r[0]))
    failed = False
    for page, code, text in results:
        if code == PASSED:
            print("page %s: %s" % (page, text))
        elif code == NO_SWITCH:
            print("page %s: not switched: %s" % (page, text))
        else:
            failed = True
            print("page %s: FAILED: %s" % (page, text), file=sys.stderr)
    if not any(code == PASSED for _, code, _ in results):
        print("no page's switch was turned off", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
