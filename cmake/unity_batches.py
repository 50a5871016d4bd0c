#!/usr/bin/env python3
"""Groups each target's sources into unity batches whose files can share one translation unit.

Two files of one batch must not declare the same name at file level: names in anonymous
namespaces, static functions and constants clash once the files are one unit. The files are
clang-formatted, so what a file declares at namespace level starts in the first column; every
such name counts, whatever namespace it is in (a clash across namespaces is only a batch
lost). A file that defines a macro changes the files after it: it ends its batch; one that
opens a namespace by a using directive shares a batch only with files that open the same; one
that names Qt's keyword macros in its own code (`slots`) starts a batch. `kSrc`, the
log's name of a file that nearly every file defines, is renamed per file by the batch itself.

Input (argv[1]): lines "<target>\t<source>" in the target's order. Output (argv[2]): lines
"<target>\t<batch>\t<source>\t<own kSrc: 0 or 1>", batches numbered per target; a source in
no batch stays a compile of its own. argv[3]: the most sources a batch holds.
"""
import os
import re
import sys

GTEST_MACROS = re.compile(r"(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|TYPED_TEST_SUITE|INSTANTIATE_TEST_SUITE_P|"
                          r"INSTANTIATE_TYPED_TEST_SUITE_P|REGISTER_TYPED_TEST_SUITE_P|GTEST_\w+)\(")
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "static_assert", "decltype", "alignas",
            "noexcept", "defined", "main_", "catch"}
TYPE_DECL = re.compile(r"(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+"
                       r"(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?([A-Za-z_]\w*)")
ALIAS = re.compile(r"(?:template\s*<.*>\s*)?using\s+([A-Za-z_]\w*)\s*=")
TYPEDEF = re.compile(r"typedef\b.*?([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*;")
# Qt's keyword macros: a file that names one of them in its own code must come before any
# file that brings in Qt's headers.
QT_KEYWORDS = re.compile(r"\b(slots|signals|foreach|forever)\b(?!\s*:)")
ENUMERATOR = re.compile(r"(?:^|[{,])\s*([A-Za-z_]\w*)\s*(?==|,|}|$)")
DECLARATOR = re.compile(r"([A-Za-z_][\w:]*|operator\s*[^\s(]+)\s*(\(|=|\[|\{|;)")


def declared_names(text, header=False):
    """The names a file declares at namespace level, the names it brings in by using
    declarations (each with what it names), the namespaces it opens by using directives, whether
    it defines a macro, and whether it defines its own kSrc."""
    names = set()
    used = {}
    directives = set()
    macro = False
    own_ksrc = False
    qt_words = False
    lines = text.split("\n")
    for i, line in enumerate(lines):
        if not qt_words and QT_KEYWORDS.search(line.split("//")[0]):
            qt_words = True
        if not line or line[0] in " \t}/*)]\"'#,.:;&|+-<>?=!{" and not line.startswith("#define "):
            continue
        if line.startswith("#define "):
            name = re.match(r"#define\s+(\w+)", line)
            if name:
                names.add("#" + name.group(1))
            macro = True
            continue
        if header and (line.startswith("extern ") or re.search(r"\)\s*(const)?\s*(noexcept)?\s*;\s*$", line)):
            # A header's declarations stand beside their definitions.
            continue
        if line.startswith("using namespace"):
            directives.add(line.strip())
            continue
        if line.startswith(("namespace", "extern \"C\"", "public:", "private:",
                            "protected:", "default:", "case ", "else", "do ")):
            continue
        if line.startswith("template <>"):
            # An explicit specialisation: the same one twice clashes.
            following = lines[i + 1].strip() if i + 1 < len(lines) else ""
            names.add("template<>" + line[len("template <>"):].strip() + following)
            continue
        if GTEST_MACROS.match(line):
            continue
        if re.match(r"[A-Z][A-Z0-9_]*\(", line):
            # Another macro's expansion: the same invocation twice clashes.
            names.add(line.strip())
            continue
        if re.match(r"template\s*<", line) and line.rstrip().endswith(">"):
            continue
        if re.match(r"enum\s+(?!class\b|struct\b)", line):
            # An unscoped enumeration's enumerators are names of the namespace around it.
            body = line[line.find("{") + 1:] if "{" in line else ""
            j = i + 1
            while "}" not in body and j < len(lines) and j < i + 200:
                body += "," + lines[j].split("//")[0]
                j += 1
            for enumerator in ENUMERATOR.findall(body.split("}")[0]):
                names.add(enumerator)
        m = TYPE_DECL.match(line)
        if m:
            # A declaration only may stand twice.
            if not (line.rstrip().endswith(";") and "{" not in line):
                names.add(m.group(1))
            continue
        m = ALIAS.match(line)
        if m:
            names.add(m.group(1))
            continue
        if line.startswith("typedef"):
            m = TYPEDEF.match(line)
            if m:
                names.add(m.group(1))
            continue
        m = re.match(r"using\s+([\w:]+::(\w+))\s*;", line)
        if m:
            used[m.group(2)] = m.group(1)
            continue
        # A function or a variable: the first declarator left of its parameters or its
        # initialiser; a qualified one (a member's definition) clashes with nothing.
        m = DECLARATOR.search(line)
        if not m:
            continue
        name = m.group(1)
        if name.startswith("operator"):
            names.add(line.strip())
            continue
        if "::" in name or name in KEYWORDS:
            continue
        if name == "kSrc":
            own_ksrc = True
            continue
        names.add(name)
    return names, used, frozenset(directives), macro, own_ksrc, qt_words


HEADERS = {}


def header_names(path, seen):
    """The names of the file's own headers (included by a path relative to it), by header."""
    found = {}
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return found
    for include in re.findall(r'^#include "([^"]+\.h)"', text, re.M):
        header = os.path.normpath(os.path.join(os.path.dirname(path), include))
        if header in seen or not os.path.exists(header):
            continue
        seen.add(header)
        if header not in HEADERS:
            with open(header, encoding="utf-8", errors="replace") as f:
                HEADERS[header] = declared_names(f.read(), header=True)[0]
        for name in HEADERS[header]:
            found.setdefault(name, header)
        for name, origin in header_names(header, seen).items():
            found.setdefault(name, origin)
    return found


def main():
    source_list, out_path, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
    order = []
    by_target = {}
    with open(source_list, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            target, path = line.split("\t")
            if target not in by_target:
                by_target[target] = []
                order.append(target)
            by_target[target].append(path)
    out = []
    for target in order:
        batches = []
        files = []
        for path in by_target[target]:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    own, *rest = declared_names(f.read())
            except OSError:
                continue
            # Each name with where it is declared: the same header in two files is one.
            names = header_names(path, set())
            names.update({name: path for name in own})
            files.append((path, names, *rest))
        for path, names, used, directives, macro, own_ksrc, qt_words in files:
            home = None
            for batch in ([] if qt_words else batches):
                # A using directive reaches the files after it: only files that open the
                # same namespaces share a batch. A name a using declaration brings in
                # clashes with the same name declared or brought in from elsewhere.
                if (batch["closed"] or len(batch["files"]) >= size or batch["directives"] != directives
                        or any(n in batch["names"] and batch["names"][n] != o for n, o in names.items())
                        or batch["names"].keys() & used.keys()
                        or any(n in batch["used"] and batch["used"][n] != q for n, q in used.items())
                        or names.keys() & batch["used"].keys()):
                    continue
                home = batch
                break
            if home is None:
                home = {"names": {}, "used": {}, "directives": directives, "files": [], "closed": False}
                batches.append(home)
            home["names"].update(names)
            home["used"].update(used)
            home["files"].append((path, own_ksrc))
            # A macro reaches every file after it: nothing joins after it.
            home["closed"] = home["closed"] or macro
        number = 0
        for batch in batches:
            if len(batch["files"]) < 2:
                continue
            for path, own_ksrc in batch["files"]:
                out.append(f"{target}\t{number}\t{path}\t{1 if own_ksrc else 0}\n")
            number += 1
    with open(out_path, "w", encoding="utf-8") as f:
        f.writelines(out)


if __name__ == "__main__":
    main()
