#!/usr/bin/env python3
"""Translation work on the Qt Linguist sources of the interface and the business layer.

  tsfill.py export LANG [--all] > todo.jsonl     texts still to translate, one per line, each
                                                 source text once with the contexts it is used in
  tsfill.py validate LANG done.jsonl...          checks such lines against the sources, writes nothing
  tsfill.py apply LANG done.jsonl...             fills the sources with {"id", "t"} lines
  tsfill.py reuse LANG > reused.jsonl            the translations a text already has in another
                                                 context, as lines for apply (review them first)
  tsfill.py check [LANG...]                      unfinished, obsolete, placeholders, printout widths,
                                                 rows English lacks or has, texts left in English,
                                                 texts keyed by context off the glossary's word

The files are edited in place in the layout lupdate writes, so a later lupdate run changes only
what it must. A translation whose placeholders or markup differ from its source is refused.
"""
import hashlib
import html
import json
import re
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GUI_DIR = ROOT / "source/gui-design/translations"
BUSINESS_DIR = ROOT / "source/lib-business/translations"
LANGUAGES = "en de fr es it ru pl cs hu nl zh ja ko pt tr".split()

# Printed on the strip printer: the narrow printer's line is 24 columns wide.
PRINTOUT_CONTEXT = re.compile(r"^PUB_Printer")
PRINTOUT_WIDTH = 24

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
# The texts a language writes as English does (names, codes, units, words spelt the same):
# text, languages ("*" for all) and why, a tab between each.
SAME_AS_ENGLISH = GUI_DIR / "glossary/same_as_english.tsv"
# The balance's terms (term, meaning, and for a text whose sense goes by where it stands, the
# contexts it has that sense in) and each language's word for them.
TERMS = GUI_DIR / "glossary/terms.tsv"
GLOSSARY = GUI_DIR / "glossary/belsora_{}.tsv"
# A term keyed by context: the English text, then its sense in brackets ("OK (key)").
KEYED_TERM = re.compile(r"^(.+) \(([^()]+)\)$")
MARKUP = re.compile(r"<[^<>]*>")

MESSAGE = re.compile(r"( *)<message( numerus=\"yes\")?>\n(.*?)\n\1</message>", re.S)
CONTEXT = re.compile(r"<context>\n\s*<name>(.*?)</name>\n(.*?)</context>", re.S)
TRANSLATION = re.compile(r"( *)<translation(?: type=\"(\w+)\")?>(.*?)</translation>", re.S)


def files(lang):
    return [p for p in (GUI_DIR / f"belsora_{lang}.ts", BUSINESS_DIR / f"belsora_{lang}.ts") if p.exists()]


def unescape(text):
    return html.unescape(text)


def escape(text):
    # lupdate's own escaping
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("\"", "&quot;").replace("'", "&apos;"))


def field(block, name):
    found = re.search(rf"<{name}>(.*?)</{name}>", block, re.S)
    return unescape(found.group(1)) if found else None


def key(source, comment, numerus):
    raw = f"{source}\0{comment or ''}\0{'n' if numerus else ''}".encode()
    return hashlib.sha1(raw).hexdigest()[:10]


def columns(text):
    return sum(2 if unicodedata.east_asian_width(ch) in "WF" else 1 for ch in text)


def messages(path):
    """Yields (context, message match, parsed fields) in file order."""
    text = path.read_text(encoding="utf-8")
    for ctx in CONTEXT.finditer(text):
        name = unescape(ctx.group(1))
        for msg in MESSAGE.finditer(ctx.group(2)):
            body = msg.group(3)
            tr = TRANSLATION.search(body)
            forms = re.findall(r"<numerusform>(.*?)</numerusform>", tr.group(3), re.S) if msg.group(2) else None
            yield name, {
                "source": field(body, "source"),
                "comment": field(body, "comment"),
                "numerus": bool(msg.group(2)),
                "state": tr.group(2) or "",
                "text": None if forms is not None else unescape(tr.group(3)),
                "forms": [unescape(f) for f in forms] if forms is not None else None,
            }


def problems(context, source, translation):
    """What makes a translation unusable for its source text."""
    found = []
    texts = translation if isinstance(translation, list) else [translation]
    want = sorted(PLACEHOLDER.findall(source))
    for text in texts:
        if not text.strip() and source.strip():
            found.append("empty")
            continue
        got = sorted(PLACEHOLDER.findall(text))
        # Every form keeps %n too: in Russian the "one" form also stands for 21 and 31.
        if got != want:
            found.append(f"placeholders {want} became {got}")
        if sorted(MARKUP.findall(source)) != sorted(MARKUP.findall(text)):
            found.append("markup differs")
        if source.count("\n") != text.count("\n"):
            found.append("line breaks differ")
        if PRINTOUT_CONTEXT.match(context):
            limit = max(PRINTOUT_WIDTH, columns(source))
            if columns(text) > limit:
                found.append(f"{columns(text)} columns, the printout allows {limit}")
    return found


def export(lang, everything):
    entries = {}
    for path in files(lang):
        for context, m in messages(path):
            if m["state"] in ("obsolete", "vanished"):
                continue
            if not everything and m["state"] != "unfinished":
                continue
            k = key(m["source"], m["comment"], m["numerus"])
            e = entries.setdefault(k, {"id": k, "src": m["source"], "ctx": []})
            if m["comment"]:
                e["note"] = m["comment"]
            if m["numerus"]:
                e["forms"] = len(m["forms"])
            short = context.removeprefix("HMI::")
            if short not in e["ctx"]:
                e["ctx"].append(short)
            if PRINTOUT_CONTEXT.match(context):
                e["max_columns"] = max(PRINTOUT_WIDTH, columns(m["source"]))
            if everything and m["state"] != "unfinished":
                e["now"] = m["forms"] if m["numerus"] else m["text"]
    for e in entries.values():
        e["ctx"] = e["ctx"][:3]
        print(json.dumps(e, ensure_ascii=False))


def read_done(done_files):
    done = {}
    unreadable = 0
    for f in done_files:
        for n, line in enumerate(Path(f).read_text(encoding="utf-8").splitlines(), 1):
            if line.strip():
                try:
                    item = json.loads(line)
                    done[item["id"]] = item["t"]
                except (ValueError, KeyError, TypeError) as error:
                    print(f"{f}:{n}: unreadable line ({error})", file=sys.stderr)
                    unreadable += 1
    return done, unreadable


def validate(lang, done_files):
    done, bad = read_done(done_files)
    seen = set()
    for path in files(lang):
        for context, m in messages(path):
            k = key(m["source"], m["comment"], m["numerus"])
            if k not in done:
                continue
            seen.add(k)
            t = done[k]
            want = len(m["forms"]) if m["numerus"] else None
            if (want is not None and not (isinstance(t, list) and len(t) == want)) or (want is None and not isinstance(t, str)):
                found = [f"needs {want} plural forms" if want else "needs one text"]
            else:
                found = problems(context, m["source"], t)
            if found:
                bad += 1
                print(f"{k}: {context}: {m['source']!r} -> {t!r}: {'; '.join(found)}")
    for k in sorted(set(done) - seen):
        bad += 1
        print(f"{k}: no such text")
    todo = {key(m["source"], m["comment"], m["numerus"]) for p in files(lang) for _, m in messages(p)
            if m["state"] == "unfinished"}
    print(f"{lang}: {len(done)} translations read, {bad} problems, {len(todo - set(done))} texts still to translate")
    return bad == 0


def apply(lang, done_files, force):
    done, refused = read_done(done_files)
    filled = 0
    for path in files(lang):
        text = path.read_text(encoding="utf-8")
        out = []
        last = 0
        for ctx in CONTEXT.finditer(text):
            name = unescape(ctx.group(1))
            base = ctx.start(2)
            for msg in MESSAGE.finditer(ctx.group(2)):
                body = msg.group(3)
                tr = TRANSLATION.search(body)
                source, comment, numerus = field(body, "source"), field(body, "comment"), bool(msg.group(2))
                k = key(source, comment, numerus)
                state = tr.group(2) or ""
                if k not in done or state in ("obsolete", "vanished") or (state != "unfinished" and not force):
                    continue
                t = done[k]
                nforms = len(re.findall(r"<numerusform>", tr.group(3))) if numerus else 0
                if numerus and not (isinstance(t, list) and len(t) == nforms):
                    print(f"{path.name}: {source!r}: needs {nforms} plural forms", file=sys.stderr)
                    refused += 1
                    continue
                if not numerus and not isinstance(t, str):
                    print(f"{path.name}: {source!r}: needs one text", file=sys.stderr)
                    refused += 1
                    continue
                bad = problems(name, source, t)
                if bad:
                    print(f"{path.name}: {name}: {source!r} -> {t!r}: {'; '.join(bad)}", file=sys.stderr)
                    refused += 1
                    continue
                indent = tr.group(1)
                if numerus:
                    inner = "".join(f"\n{indent}    <numerusform>{escape(x)}</numerusform>" for x in t) + f"\n{indent}"
                else:
                    inner = escape(t)
                start = base + msg.start(3) + tr.start()
                end = base + msg.start(3) + tr.end()
                out.append(text[last:start])
                out.append(f"{indent}<translation>{inner}</translation>")
                last = end
                filled += 1
        out.append(text[last:])
        path.write_text("".join(out), encoding="utf-8")
    print(f"{lang}: {filled} messages filled, {refused} refused")
    return refused == 0


def read_same_as_english(path=SAME_AS_ENGLISH):
    """(language, text) pairs a language writes as English does; "*" stands for every one."""
    same = set()
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 3 or not all(c.strip() for c in cells):
            raise SystemExit(f"{path}:{n}: not text, languages and why")
        text = cells[0].replace("\\n", "\n")
        for lang in cells[1].split():
            if lang != "*" and lang not in LANGUAGES:
                raise SystemExit(f"{path}:{n}: no language {lang}")
            same.add((lang, text))
    return same


def read_keyed_terms(path=TERMS):
    """English text -> {context: term} of the texts whose sense goes by their context."""
    keyed = {}
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines()[1:], 2):
        cells = line.split("\t")
        if len(cells) < 3 or not cells[2].strip():
            continue
        found = KEYED_TERM.match(cells[0])
        if not found:
            raise SystemExit(f"{path}:{n}: a term with contexts is its text, then its sense in brackets")
        senses = keyed.setdefault(found.group(1), {})
        for context in cells[2].split():
            if context in senses:
                raise SystemExit(f"{path}:{n}: {context} is already the context of {senses[context]!r}")
            senses[context] = cells[0]
    return keyed


def glossary_words(lang):
    """term -> the language's word for it."""
    path = Path(str(GLOSSARY).format(lang))
    if not path.exists():
        return {}
    return {cells[0]: cells[1] for cells in (line.split("\t") for line in path.read_text(encoding="utf-8").splitlines()[1:])
            if len(cells) >= 2}


def off_glossary(lang, rows, keyed, words):
    """The rows of a text keyed by context that are not the glossary's word for their sense, or
    stand in a context no sense of the text names: (row, what is wrong)."""
    found = []
    for row, texts in rows.items():
        _, context, source, _, numerus = row
        if numerus or source not in keyed:
            continue
        term = keyed[source].get(context)
        if term is None:
            found.append((row, f"no sense of the text names this context (terms.tsv: {', '.join(sorted(set(keyed[source].values())))})"))
        elif lang != "en" and term not in words:
            found.append((row, f"the glossary of {lang} has no word for {term!r}"))
        elif lang != "en" and texts[0] != words[term]:
            found.append((row, f"{texts[0]!r}, where the glossary's word for {term!r} is {words[term]!r}"))
    if lang == "en":
        named = {(context, source) for source, senses in keyed.items() for context in senses}
        present = {(row[1], row[2]) for row in rows}
        found += [((None, context, source, "", False), "a context terms.tsv names holds no such text")
                  for context, source in sorted(named - present)]
    return found


def has_words(text):
    """Whether a text holds letters of its own, outside its markup and placeholders."""
    bare = PLACEHOLDER.sub("", MARKUP.sub("", text))
    return any(ch.isalpha() for ch in bare)


def rows_of(lang):
    """The live rows of a language, by catalogue: (catalogue, context, source, comment, numerus) -> texts."""
    rows = {}
    for path in files(lang):
        for context, m in messages(path):
            if m["state"] not in ("obsolete", "vanished"):
                rows[(path.parent.parent.name, context, m["source"], m["comment"] or "", m["numerus"])] = (
                    m["forms"] if m["numerus"] else [m["text"]])
    return rows


def left_in_english(lang, english, same, keyed=None):
    """The rows whose translation is the English one, though the language has its own words for it;
    a text keyed by context is the glossary's to judge."""
    found = []
    for row, texts in rows_of(lang).items():
        if keyed and not row[4] and row[1] in keyed.get(row[2], {}):
            continue
        for text, theirs in zip(texts, english.get(row, [])):
            if text == theirs and has_words(text) and (lang, text) not in same and ("*", text) not in same:
                found.append((row, text))
                break
    return found


def check(langs):
    ok = True
    english = rows_of("en")
    same = read_same_as_english()
    keyed = read_keyed_terms()
    for lang in langs:
        unfinished = obsolete = bad = 0
        for path in files(lang):
            for context, m in messages(path):
                if m["state"] in ("obsolete", "vanished"):
                    obsolete += 1
                elif m["state"] == "unfinished":
                    unfinished += 1
                else:
                    found = problems(context, m["source"], m["forms"] if m["numerus"] else m["text"])
                    if found:
                        bad += 1
                        print(f"{path.relative_to(ROOT)}: {context}: {m['source']!r}: {'; '.join(found)}")
        rows = rows_of(lang)
        # A row English has and the language lacks shows in English there.
        differ = sorted(set(english) ^ set(rows), key=str)
        for catalogue, context, source, _, _ in differ:
            where = "only English" if (catalogue, context, source) in {r[:3] for r in english} else "not in English"
            print(f"{lang}: {catalogue}: {context}: {source!r}: a row {where} has")
        english_left = [] if lang == "en" else left_in_english(lang, english, same, keyed)
        for (catalogue, context, source, _, _), text in english_left:
            print(f"{lang}: {catalogue}: {context}: {source!r}: left in English ({text!r})")
        off = off_glossary(lang, rows, keyed, glossary_words(lang))
        for (catalogue, context, source, _, _), what in off:
            print(f"{lang}: {catalogue or 'terms.tsv'}: {context}: {source!r}: {what}")
        print(f"{lang}: {unfinished} unfinished, {obsolete} obsolete, {bad} with problems, "
              f"{len(differ)} rows unlike English's, {len(english_left)} left in English, "
              f"{len(off)} off the glossary")
        ok = ok and unfinished == obsolete == bad == len(differ) == len(english_left) == len(off) == 0
    return ok


def reuse(lang):
    known, wanted = {}, set()
    for path in files(lang):
        for _, m in messages(path):
            k = key(m["source"], m["comment"], m["numerus"])
            if m["state"] == "unfinished":
                wanted.add(k)
            elif m["state"] == "":
                known.setdefault(k, m["forms"] if m["numerus"] else m["text"])
    for k in sorted(wanted & set(known)):
        print(json.dumps({"id": k, "t": known[k]}, ensure_ascii=False))


def main(argv):
    if len(argv) >= 2 and argv[0] == "export" and argv[1] in LANGUAGES:
        export(argv[1], "--all" in argv[2:])
        return 0
    if len(argv) >= 3 and argv[0] == "apply" and argv[1] in LANGUAGES:
        rest = [a for a in argv[2:] if a != "--force"]
        return 0 if apply(argv[1], rest, "--force" in argv[2:]) else 1
    if len(argv) == 2 and argv[0] == "reuse" and argv[1] in LANGUAGES:
        reuse(argv[1])
        return 0
    if len(argv) >= 3 and argv[0] == "validate" and argv[1] in LANGUAGES:
        return 0 if validate(argv[1], argv[2:]) else 1
    if argv and argv[0] == "check":
        langs = argv[1:] or LANGUAGES
        if any(lang not in LANGUAGES for lang in langs):
            print(f"languages: {' '.join(LANGUAGES)}", file=sys.stderr)
            return 2
        return 0 if check(langs) else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
