#!/usr/bin/env python3
"""Runs the page viewer's key sweep over the whole page table and checks what each key
of an action bar or title bar did: the sweep fails on a key that was dropped unless the
list of keys without a meaning names it, on a page that shows another page's title bar,
and on a run that gave no answer. The dropped keys the list names are printed, to be read.
A key counts handled when it shows a page or a message, writes the store, asks the
business layer, or changes the value VALUES names for it; a key that only repaints is
dropped.

  check_sweep.py VIEWER FOLDER WITHOUT_MEANING [--jobs N] [--values VALUES]
                 [--back-keys BACK_KEYS] [--as USER --crawl PAGES] [SEEDS...]

WITHOUT_MEANING has one line a key: the page (or * for every page), the key (the number
it sends, "selected tab" for a tap on the tab already selected, or the name the sweep
gives it) and why its page's Part gives it no meaning, a tab between each.
USER and PAGES sweep as a user (a line of the viewer's options, logged in) the pages it
reaches from the start pages, the keys and rows in their content too.
BACK_KEYS names the page that a back or cancel key opens, as its page's flow gives it:
the page, the key (named as above), the page it opens and the flow, a tab between each.
Such a key that opens another page, or none, fails, and so does an entry that no key of
its page matches or whose page the sweep did not reach.
"""
import csv
import os
import re
import subprocess
import sys
import time

from tab_lists import entries

OPENED = re.compile(r"^page (\d+)")


def read_without_meaning(path):
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            page, key, why = line.split("\t", 2)
            keys[(page, key)] = why
    return keys


def read_back_keys(path):
    """(page, key) -> (the page it opens, the flow)."""
    keys = {}
    for number, cells in entries(path):
        if len(cells) != 4 or not cells[2].isdigit():
            raise SystemExit("%s:%d: not page, key, the page it opens and the flow" % (path, number))
        keys[(cells[0], cells[1])] = (cells[2], cells[3])
    return keys


def back_key_faults(rows, back_keys, every_page=True):
    """Each back or cancel key of the list that opened another page than its flow's, or
    none, and each entry of the list that no key matched. A sweep over what a user reaches
    (not every_page) answers only for the keys it pressed: the rest of the list is another
    user's way."""
    faults, matched = [], set()
    for row in rows:
        if row["key"] == "title":
            continue
        for name in key_names(row):
            entry = back_keys.get((row["page"], name))
            if entry is None:
                continue
            matched.add((row["page"], name))
            opened = OPENED.match(row["evidence"])
            if opened is None or opened.group(1) != entry[0]:
                faults.append("page %s key %s %s opened %s; its flow opens page %s (%s)" % (
                    row["page"], row["key"], row["name"], opened.group(0) if opened else "no page (%s: %s)" % (
                        row["outcome"], row["evidence"] or "nothing"), entry[0], entry[1]))
            break
    if not every_page:
        return faults
    reached = {row["page"] for row in rows if row["key"] == "title" and not row["evidence"]}
    for page, key in sorted(set(back_keys) - matched):
        if page not in reached:
            faults.append("page %s, whose key %s the back keys' list names, was not reached by the sweep" % (page, key))
        else:
            faults.append("page %s has no key %s any more, which the back keys' list names" % (page, key))
    return faults


def key_names(row):
    """The names a line of the list may give this key by."""
    names = [row["name"]]
    if row["name"].endswith("(selected)"):
        names.append("selected tab")
    for sent in filter(None, row["sent"].split(",")):
        names.append(sent)
    return names


def main(viewer, folder, without_meaning, *rest):
    rest = list(rest)
    jobs = "12"
    values = []
    back_keys_file = None
    user = []
    while rest[:1] in (["--jobs"], ["--values"], ["--back-keys"], ["--as"], ["--crawl"]):
        if rest[0] == "--jobs":
            jobs = rest[1]
        elif rest[0] in ("--as", "--crawl"):
            user += [rest[0], rest[1]]
        elif rest[0] == "--back-keys":
            back_keys_file = rest[1]
        else:
            values += ["--values", rest[1]]
        rest = rest[2:]
    back_keys = read_back_keys(back_keys_file)
    command = [viewer, "--sweep", folder, "--jobs", jobs] + values
    if user:
        command += user + ["--rows"]
    for f in rest:
        command += ["--seeds", f]
    started = time.monotonic()
    done = subprocess.run(command, stderr=subprocess.PIPE, text=True)
    print(done.stderr[-2000:], file=sys.stderr)
    print("the sweep took %d s" % (time.monotonic() - started))
    listing = os.path.join(folder, "sweep.tsv")
    if not os.path.exists(listing):
        print("the sweep wrote no list (exit %d)" % done.returncode)
        return 1
    known = read_without_meaning(without_meaning)
    used = set()
    faults, meaningless = [], []
    with open(listing, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    keys = 0
    for row in rows:
        where = "page %s (%s)" % (row["page"], row["presenter"] or "no presenter")
        if row["key"] == "title":
            if row["outcome"] != "own":
                faults.append("%s shows %s" % (where, row["outcome"]))
            if row["evidence"]:
                faults.append("%s not swept: %s" % (where, row["evidence"]))
            continue
        keys += 1
        key = "%s key %s %s" % (where, row["key"], row["name"])
        if row["outcome"] == "handled":
            continue
        if row["outcome"] != "dropped":
            faults.append("%s: %s" % (key, row["outcome"]))
            continue
        why = None
        for name in key_names(row):
            for page in (row["page"], "*"):
                if (page, name) in known:
                    why = known[(page, name)]
                    used.add((page, name))
                    break
            if why:
                break
        ended = (" (%s)" % row["ended"]) if row["ended"] else ""
        sent = (" sends %s" % row["sent"]) if row["sent"] else ""
        if why is None:
            faults.append("%s%s dropped%s" % (key, sent, ended))
        else:
            meaningless.append("%s%s: %s" % (key, sent, why))
    faults += back_key_faults(rows, back_keys, every_page=not user)
    print("%d pages, %d keys" % (sum(1 for r in rows if r["key"] == "title"), keys))
    if meaningless:
        print("dropped keys to which their pages' Parts give no meaning:\n  " + "\n  ".join(meaningless))
    swept = {r["page"] for r in rows}
    stale = sorted(k for k in set(known) - used if k[0] in swept or k[0] == "*")
    if stale:
        print("listed without a meaning but not dropped now:\n  " +
              "\n  ".join("%s %s" % k for k in stale))
    if faults:
        print("faults:\n  " + "\n  ".join(faults))
        return 1
    print("key sweep: %s" % listing)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
