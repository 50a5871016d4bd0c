#!/usr/bin/env python3
"""Runs the page viewer's gallery over the whole page table, in English and in German at
once, and checks its pictures: every page with a path is drawn to a non-empty PNG, no page
is a stand-in any more, no page's picture is the placeholder page, and no page shows a text
drawn past its item or cut (the overflow list), a raw key or placeholder ("STR_", "%1",
"undefined", "NaN", "[object"), another page's title, a status line that does not read
the module the pages are drawn on (d = 0.01 g, Max 220 g), whatever item draws it, or a
text left in English: one the page asked the translator for that no catalogue holds (the
viewer's list of such texts), a drawn text that is an English source text the language
translates otherwise, or a date that writes an English month where the language has its
own. A page whose QML draws the work pages' status bar (--qml: the QML folder the table's
paths are in) must show that status line; a page drawn without a set-up must be listed as
needing none (--unseeded: page, then why, a tab between), and a page listed there must have
no set-up.

  check_gallery.py VIEWER PAGE_TABLE FOLDER [--notes NOTES] [--known-faults FILE]
                   [--own-texts DIR]... [--kept-english FILE] [--qml DIR] [--unseeded FILE]
                   [--fit-only] [SEEDS...]

The seeds files set pages up (records, a series, a weight) as the viewer's options do;
the notes file's note of a page stands beside its picture. The English gallery is drawn
into FOLDER, the German one into FOLDER/de; BELSORA_VIEWER_LANGUAGE names one language to
draw instead. The known-faults file lists faults the pictures show that their pages'
owners are mending (page, language, text, why); any other fault fails, and so does an
entry whose fault is gone. The kept-English file lists the texts the program shows in
English in every language (text, the pages or "*", why). The translation sources in the --own-texts folders hold the
program's own texts, among them those in which "undefined" is a word of the text, and
the catalogues the texts left in English are found with. With --fit-only only the pages not
drawn and the texts drawn past their item or cut count: the fitting of a language whose other
checks the translation sources cover.
"""
import csv
import glob
import html
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

from tab_lists import entries

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# The program's language values; the gallery draws English and German unless told one.
LANGUAGES = {0: "en", 1: "de", 2: "fr", 3: "es", 4: "it", 5: "ru", 8: "pl", 10: "cs", 11: "hu", 14: "nl",
             16: "zh", 17: "ja", 18: "ko", 19: "pt", 21: "tr"}
DRAWN = (0, 1)
# What the pages show of their title when they leave another page's there (the viewer's
# --another-pages-title).
ANOTHER_PAGES_TITLE = ("another page's tab", "another page's title")
# The module of the run command's factory balance, whose parameters the viewer loads.
STATUS_LINE = "d=0.01 g | Max 220 g"
# A status line, whatever its values: the readability, then the capacity.
STATUS_SHAPE = re.compile(r"^d\s*=.*\bMax\b")
# The work pages' status bar, which draws the status line unless its range texts are off.
STATUS_BAR = "WorkStatusInfoBar"
STATUS_BAR_OFF = "rangeTextsShown: false"
# A text of the viewer's items or a script value where a translated text should be.
RAW = [re.compile(p) for p in (r"STR_", r"%L?\d", r"\[object")]
# Words a text of the program's own may hold.
RAW_WORDS = [re.compile(p) for p in (r"\bundefined\b", r"\bNaN\b")]


def own_texts(folders):
    """The program's own texts that hold one of the RAW_WORDS."""
    texts = set()
    for folder in folders:
        for ts in glob.glob(os.path.join(folder, "*.ts")):
            for element in ElementTree.parse(ts).iter():
                if element.tag in ("source", "translation", "numerusform") and element.text:
                    text = " ".join(element.text.split())
                    if any(p.search(text) for p in RAW_WORDS):
                        texts.add(text)
    return texts


# The month abbreviations of a date the balance writes (date formats "D.MMM.YYYY" and
# "MMM D YYYY"), as they stand in English.
MONTHS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")
ENGLISH_DATE = re.compile(r"(?<![\w.])(?:\d{1,2}\.(%s)\.\d{4}|(%s) \d{1,2} \d{4})(?![\w.])"
                          % ("|".join(MONTHS), "|".join(MONTHS)))
# Qt's own contexts (the layout direction it asks for, its own messages), which the
# program's catalogues do not hold.
QT_CONTEXT = re.compile(r"^Q[A-Z]")


class Catalogue:
    """What the program's translation sources say of one language."""

    def __init__(self, folders, name):
        self.name = name
        self.contexts = set()
        self.sources = set()      # the English source texts
        self.translations = set()
        self.months = {}          # English month abbreviation -> the language's (the date picker's)
        for folder in folders:
            path = os.path.join(folder, "belsora_%s.ts" % name)
            if not os.path.exists(path):
                continue
            for context in ElementTree.parse(path).getroot().iter("context"):
                context_name = context.findtext("name", default="")
                self.contexts.add(context_name)
                for message in context.iter("message"):
                    source = message.findtext("source", default="")
                    translation = message.find("translation")
                    forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
                    texts = {" ".join(t.split()) for t in forms}
                    self.sources.add(" ".join(source.split()))
                    self.translations.update(texts)
                    if context_name == "SCR_DatePicker_C" and source in MONTHS:
                        self.months[source] = forms[0]

    def left_in_english(self, text):
        """A drawn text that is an English source text the language writes otherwise."""
        return text in self.sources and text not in self.translations

    def english_month(self, text):
        """The English month a date in the text writes where the language has its own."""
        for found in ENGLISH_DATE.finditer(text):
            month = found.group(1) or found.group(2)
            if self.months.get(month, month) != month:
                return month
        return None


def table_rows(path, columns, what):
    """The rows of a tab-separated list (blank and "#" lines aside), each of that many cells."""
    if not path:
        return
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != columns or not all(c.strip() for c in cells):
                raise SystemExit("%s:%d: not %s" % (path, number, what))
            yield cells


def drawn_texts(folder, rows):
    """(row, page, item, text) of every text the folder's pages drew."""
    for r in rows:
        if not r["texts"]:
            continue
        with open(os.path.join(folder, r["texts"]), encoding="utf-8") as f:
            for line in f:
                page, _, _, _, item, text = line.rstrip("\n").split("\t", 5)
                yield r, page, item, text


def read_kept(path):
    """(page or "*", text) of the texts the pages show in English in every language."""
    return {(page.strip(), text) for text, pages, _ in table_rows(path, 3, "text, pages and why")
            for page in pages.split(",")}


def untranslated_faults(folder, rows, catalogue, kept):
    """(page, text, what is wrong) of the texts the folder's pages left in English."""
    faults = []
    missed = os.path.join(folder, "untranslated.tsv")
    if os.path.exists(missed):
        with open(missed, encoding="utf-8") as f:
            for line in f:
                page, context, text = line.rstrip("\n").split("\t", 2)
                if {(page, text), ("*", text)} & kept or (QT_CONTEXT.match(context) and context not in catalogue.contexts):
                    continue
                faults.append((page, text, "no catalogue translates it in the context %s" % context))
    if catalogue.name == "en":
        return faults
    for _, page, item, text in drawn_texts(folder, rows):
        if {(page, text), ("*", text)} & kept:
            continue
        if catalogue.left_in_english(text):
            faults.append((page, text, "left in English (%s)" % item))
        month = catalogue.english_month(text)
        if month:
            faults.append((page, text, "a date with the English month \"%s\" (%s)" % (month, item)))
    return faults


def raw_in(text, own):
    if any(p.search(text) for p in RAW):
        return True
    return any(p.search(text) for p in RAW_WORDS) and not any(o in text for o in own)


def status_bar_pages(table_rows, qml):
    """The pages whose QML file draws the status bar, itself or through the components
    and loaded files it uses."""
    components = {}
    for folder, _, names in os.walk(qml):
        for name in names:
            if name.endswith(".qml"):
                components.setdefault(name[:-4], []).append(os.path.join(folder, name))
    used = re.compile(r"^\s*([A-Z]\w*)\s*\{", re.M)
    loaded = re.compile(r'source\s*:\s*"([^"]+)\.qml"')
    known = {}

    def draws(path, seen):
        if path in known:
            return known[path]
        if path in seen:
            return False
        with open(path, encoding="utf-8") as f:
            text = f.read()
        names = set(used.findall(text)) | {os.path.basename(n) for n in loaded.findall(text)}
        if STATUS_BAR in names and STATUS_BAR_OFF not in text:
            found = True
        else:
            found = any(draws(other, seen | {path}) for name in names - {STATUS_BAR}
                        for other in components.get(name, []) if other != path)
        known[path] = found
        return found

    pages = set()
    for page, path in table_rows.items():
        file = os.path.join(qml, path)
        if os.path.exists(file) and draws(file, frozenset()):
            pages.add(page)
    return pages


def read_unseeded(path):
    """page -> why it is drawn without a set-up."""
    unseeded = {}
    for number, cells in entries(path):
        if len(cells) != 2 or not cells[0].strip().isdigit() or not cells[1].strip():
            raise SystemExit("%s:%d: not page and why" % (path, number))
        unseeded[int(cells[0])] = cells[1]
    return unseeded


def seed_faults(rows, unseeded, unseeded_file):
    """A page drawn without a set-up that the list does not name, and a page it names that
    has one."""
    faults = []
    for r in rows:
        page = int(r["page"])
        if not r["seed"] and page not in unseeded:
            faults.append("page %s (%s) is drawn without a set-up: seed it, or name it in %s as one that "
                          "opens in the factory state" % (page, r["path"], unseeded_file or "the --unseeded list"))
        elif r["seed"] and page in unseeded:
            faults.append("page %s has a set-up but %s names it as needing none" % (page, unseeded_file))
    return faults


def read_known(path):
    """(page, language, text) -> why."""
    return {(page, language, text): why
            for page, language, text, why in table_rows(path, 4, "page, language, text and why")}


def fit_faults(folder):
    """(page, text, what is wrong) of the texts drawn past their item or cut."""
    faults = []
    overflow = os.path.join(folder, "overflow.tsv")
    if os.path.exists(overflow):
        with open(overflow, encoding="utf-8") as f:
            for line in f:
                page, kind, place, text = line.rstrip("\n").split("\t", 3)
                faults.append((page, text, "drawn %s its item (%s)" % (
                    "cut by" if kind == "cut" else "outside" if kind == "outside" else kind + " than", place)))
    return faults


def text_faults(folder, rows, own, status_pages=frozenset()):
    """(page, text, what is wrong) of every page drawn into the folder."""
    faults = fit_faults(folder)
    shown = set()
    for r, page, item, text in drawn_texts(folder, rows):
        # Another module's parameters give another status line.
        own_module = "--parameter-hex" not in r["seed"]
        if raw_in(text, own):
            faults.append((page, text, "a raw key or placeholder"))
        if text in ANOTHER_PAGES_TITLE:
            faults.append((page, text, "another page's title (%s)" % item))
        if STATUS_SHAPE.match(text):
            if text == STATUS_LINE or not own_module:
                shown.add(id(r))
            if text != STATUS_LINE and own_module:
                faults.append((page, text, "a status line that does not read \"%s\" (%s)" % (STATUS_LINE, item)))
    for r in rows:
        if r["texts"] and int(r["page"]) in status_pages and id(r) not in shown and "--parameter-hex" not in r["seed"]:
            faults.append((r["page"], "", "no status line \"%s\" on a page that draws the status bar" % STATUS_LINE))
    return faults


def check_folder(folder, expected, notes):
    """The gallery's own checks of one language's folder; its rows and faults."""
    listing = os.path.join(folder, "pages.tsv")
    if not os.path.exists(listing):
        return [], ["%s: the gallery wrote no page list" % folder]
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
    return rows, faults


def main(viewer, table, folder, *rest):
    rest = list(rest)
    notes, known_file, kept_file, own_folders, seeds, qml, unseeded_file = None, None, None, [], [], None, None
    fit_only = False
    while rest:
        option = rest.pop(0)
        if option == "--fit-only":
            fit_only = True
        elif option == "--notes":
            notes = rest.pop(0)
        elif option == "--qml":
            qml = rest.pop(0)
        elif option == "--unseeded":
            unseeded_file = rest.pop(0)
        elif option == "--known-faults":
            known_file = rest.pop(0)
        elif option == "--own-texts":
            own_folders.append(rest.pop(0))
        elif option == "--kept-english":
            kept_file = rest.pop(0)
        else:
            seeds.append(option)
    with open(table, newline="", encoding="utf-8") as f:
        expected = {int(r["page"]): r["path"] for r in csv.DictReader(f) if r["path"]}
    known = read_known(known_file)
    own = own_texts(own_folders)
    kept = read_kept(kept_file)
    status_pages = status_bar_pages(expected, qml) if qml else set()
    unseeded = read_unseeded(unseeded_file)
    chosen = os.environ.get("BELSORA_VIEWER_LANGUAGE")
    languages = [int(chosen)] if chosen else list(DRAWN)
    runs = []
    for language in languages:
        # The first language in the folder itself, each other in a folder of its own inside.
        place = folder if language == languages[0] else os.path.join(folder, LANGUAGES.get(language, str(language)))
        os.makedirs(place, exist_ok=True)
        overflow = os.path.join(place, "overflow.tsv")
        untranslated = os.path.join(place, "untranslated.tsv")
        for listing in (overflow, untranslated):
            if os.path.exists(listing):
                os.remove(listing)
        command = [viewer, "--gallery", place, "--jobs", "4"]
        for f in seeds:
            command += ["--seeds", f]
        if notes:
            command += ["--notes", notes]
        env = dict(os.environ, BELSORA_VIEWER_LANGUAGE=str(language), BELSORA_VIEWER_OVERFLOW=overflow,
                   BELSORA_VIEWER_UNTRANSLATED=untranslated)
        runs.append((language, place, subprocess.Popen(command, stderr=subprocess.PIPE, text=True, env=env)))
    faults, listed, seen_known = [], [], set()
    for language, place, run in runs:
        _, stderr = run.communicate()
        print(stderr[-4000:], file=sys.stderr)
        name = LANGUAGES.get(language, str(language))
        rows, folder_faults = check_folder(place, expected, notes)
        faults += ["%s: %s" % (name, f) for f in folder_faults]
        catalogue = Catalogue(own_folders, name)
        # The set-ups are the same in every language.
        if language == languages[0] and not fit_only:
            faults += seed_faults(rows, unseeded, unseeded_file)
        if fit_only:
            found = fit_faults(place)
        else:
            found = text_faults(place, rows, own, status_pages) + untranslated_faults(place, rows, catalogue, kept)
        # A text shown twice on a page is one fault.
        for page, text, what in dict.fromkeys(found):
            why = known.get((page, name, text))
            entry = "%s page %s: \"%s\": %s" % (name, page, text, what)
            if why is None:
                faults.append(entry)
            else:
                seen_known.add((page, name, text))
                listed.append("%s (%s)" % (entry, why))
    if listed:
        print("known faults, being mended:\n  " + "\n  ".join(listed))
    drawn = {LANGUAGES.get(language, str(language)) for language in languages}
    gone = sorted(k for k in set(known) - seen_known if k[1] in drawn)
    if gone:
        faults.append("listed as known faults but not shown any more (strike them from %s):\n    %s"
                      % (known_file, "\n    ".join("page %s %s \"%s\"" % k for k in gone)))
    if faults:
        print("faults:\n  " + "\n  ".join(faults))
        return 1
    print("gallery: %s" % os.path.join(folder, "index.html"))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
