#!/usr/bin/env python3
"""Runs the page viewer's gallery over the whole page table and checks its pictures:
every page with a path is drawn to a non-empty PNG, no page is a stand-in any more, and
no page's picture is the placeholder page.

  check_gallery.py VIEWER PAGE_TABLE FOLDER [--notes NOTES] [SEEDS...]

The seeds files set pages up (records, a series, a weight) as the viewer's options do;
the notes file's note of a page stands beside its picture.
The pages are drawn in English, the texts a user of a new balance reads, unless
BELSORA_VIEWER_LANGUAGE names another language.
"""
import csv
import html
import os
import subprocess
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def main(viewer, table, folder, *seeds):
    notes = None
    if seeds[:1] == ("--notes",):
        notes, seeds = seeds[1], seeds[2:]
    with open(table, newline="", encoding="utf-8") as f:
        expected = {int(r["page"]): r["path"] for r in csv.DictReader(f) if r["path"]}
    command = [viewer, "--gallery", folder, "--jobs", "4"]
    for f in seeds:
        command += ["--seeds", f]
    if notes:
        command += ["--notes", notes]
    env = dict(os.environ)
    env.setdefault("BELSORA_VIEWER_LANGUAGE", "0")
    done = subprocess.run(command, stderr=subprocess.PIPE, text=True, env=env)
    print(done.stderr[-4000:], file=sys.stderr)
    listing = os.path.join(folder, "pages.tsv")
    if not os.path.exists(listing):
        print("the gallery wrote no page list (exit %d)" % done.returncode)
        return 1
    with open(listing, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    faults, stand_ins = [], []
    seen = {int(r["page"]): r["path"] for r in rows}
    if seen != expected:
        faults.append("the gallery's pages are not the table's: missing %s, extra %s"
                      % (sorted(set(expected) - set(seen)), sorted(set(seen) - set(expected))))
    for r in rows:
        page = "page %s (%s, %s)" % (r["page"], r["path"], r["presenter"] or "no presenter")
        if r["failure"]:
            faults.append("%s not drawn: %s" % (page, r["failure"]))
            continue
        png = os.path.join(folder, r["picture"])
        with open(png, "rb") as f:
            head = f.read(len(PNG_SIGNATURE))
        if head != PNG_SIGNATURE or os.path.getsize(png) <= len(PNG_SIGNATURE):
            faults.append("%s: %s is not a PNG with content" % (page, r["picture"]))
        if r["stand-in"]:
            stand_ins.append("%s: %s" % (page, r["stand-in"]))
        if r["placeholder"] == "1":
            faults.append("%s is built but its picture is the placeholder page" % page)
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        index = f.read()
    for r in rows:
        if r["picture"] and 'src="%s"' % r["picture"] not in index:
            faults.append("the index has no picture of page %s" % r["page"])
        # The set-up a page was drawn in is named beside its picture.
        named = html.escape(r["seed"], quote=False).replace('"', "&quot;")
        if r["seed"] and "set up with <code>%s</code>" % named not in index:
            faults.append("the index does not name the set-up of page %s" % r["page"])
    if notes:
        with open(notes, encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    page, note = line.rstrip("\n").split("\t", 1)
                    # The index escapes double quotes, as in the set-ups above.
                    named = html.escape(note, quote=False).replace('"', "&quot;")
                    if "<b>note</b>: %s" % named not in index:
                        faults.append("the index does not note page %s" % page)
    if stand_ins:
        faults.append("still stand-ins:\n    " + "\n    ".join(stand_ins))
    if faults:
        print("faults:\n  " + "\n  ".join(faults))
        return 1
    print("gallery: %s" % os.path.join(folder, "index.html"))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
