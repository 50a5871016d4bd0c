#!/usr/bin/env python3
"""Writes the golden fixtures of the message catalogue test from the catalogue document.

    make_fixture.py DOCUMENT.md [DOCUMENT.md ...] [--check]
    make_fixture.py --documents-from FOLDER [--check]

Every cases_*.py module beside this script gives its cases from the document's tables;
each module's cases go to the JSON file it names, in this folder. With --check nothing
is written: the files on disk are compared with what the document gives, and any
difference fails. Run it again after a change of the document or of a case module; the
fixtures are kept in the tests.

--documents-from takes the .md files of a folder that hold catalogue operation tables
(by default the folder named by BELSORA_CATALOGUE_DOCUMENTS). The document is not part
of the repository: without it the script says so and ends with 77, which the test of
the fixtures takes as skipped.
"""
import argparse
import importlib
import json
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from catalogue_document import Document  # noqa: E402


# Objects whose members stand one on a line, so that a changed value is one changed line.
EXPANDED = ("expect", "properties", "state")


def compact(value):
    return json.dumps(value, ensure_ascii=False, sort_keys=True)


def expanded(value, indent):
    lines = []
    for key in sorted(value):
        inner = value[key]
        text = expanded(inner, indent + 1) if key in EXPANDED and isinstance(inner, dict) else compact(inner)
        lines.append(" " * (indent + 1) + compact(key) + ": " + text)
    return "{\n" + ",\n".join(lines) + "\n" + " " * indent + "}"


def render(cases):
    return "[\n" + ",\n".join(" " + expanded(case, 1) for case in cases) + "\n]\n"


# The exit code of a run without the document: skipped.
SKIPPED = 77


def documents_in(folder):
    """The .md files of the folder that hold a catalogue operation table."""
    header = "| " + " | ".join(Document.OPERATION_HEADER) + " |"
    found = []
    for path in sorted(pathlib.Path(folder).glob("*.md")):
        if header in path.read_text(encoding="utf-8"):
            found.append(str(path))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("documents", nargs="*")
    parser.add_argument("--documents-from", default=os.environ.get("BELSORA_CATALOGUE_DOCUMENTS", ""))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    documents = args.documents
    if not documents:
        folder = args.documents_from
        if not folder or not pathlib.Path(folder).is_dir():
            print("the catalogue document is not here: set BELSORA_CATALOGUE_DOCUMENTS to the folder that holds it "
                  "to compare the fixtures with its tables")
            return SKIPPED
        documents = documents_in(folder)
        if not documents:
            print(f"no catalogue operation table in the .md files of {folder}")
            return SKIPPED
    document = Document(documents)
    failed = False
    for path in sorted(HERE.glob("cases_*.py")):
        module = importlib.import_module(path.stem)
        target = HERE / module.FIXTURE
        text = render(module.cases(document))
        if args.check:
            if not target.exists() or target.read_text(encoding="utf-8") != text:
                print(f"{target.name} differs from what the document gives")
                failed = True
        else:
            target.write_text(text, encoding="utf-8")
            print(f"{target.name}: {len(json.loads(text))} cases")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
