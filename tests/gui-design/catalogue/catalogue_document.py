"""Reads the message catalogue document: its operation tables (one row per catalogue
operation: level, icon, title, content, action bar, serial, answer record), the
enumerations the rows name and the other tables the case modules need.

Only the document's own words are read here; what a row leaves to the program (our
wording of a sentence, the order of the steps) is the case modules' business.
"""
import re

QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def quoted(cell):
    """The quoted texts of a cell, in order; \\n stands for a newline, \\" for a quote."""
    return [text.replace("\\n", "\n").replace('\\"', '"') for text in QUOTED.findall(cell)]


def concatenation(cell):
    """A cell written as "a" + "b" + ...: the texts joined."""
    return "".join(quoted(cell))


class Table:
    def __init__(self, header, rows, before):
        self.header = header
        self.rows = rows
        # The paragraph just above the table, which names what it lists.
        self.before = before

    def column(self, name):
        return self.header.index(name)


class OperationRow:
    """One catalogue operation as its table row gives it."""

    def __init__(self, document, cells, previous):
        self.document = document
        self.cells = dict(zip(document.OPERATION_HEADER, cells))
        self.previous = previous
        match = re.match(r"`(\w+)\(([^)]*)\)`", self.cells["Operation"])
        if match:
            self.name = match.group(1)
            self.parameters = match.group(2)
        elif previous is not None:
            # A variant of the operation above ("same, retries 0"), named after it.
            self.name = previous.name.split("#")[0] + "#" + self.cells["Operation"]
            self.parameters = previous.parameters
        else:
            raise ValueError("no operation in " + self.cells["Operation"])

    def cell(self, name):
        return self.cells[name]

    @property
    def level(self):
        word = self.cell("Level").split()[0]
        return self.document.levels[word]

    @property
    def icon(self):
        other = self.referred(self.cell("Icon"))
        if other is not None:
            return other.icon
        return int(re.match(r"\d+", self.cell("Icon")).group(0))

    @property
    def title(self):
        texts = quoted(self.cell("Title"))
        return texts[0] if texts and self.cell("Title").startswith('"') else None

    @property
    def serial(self):
        return int(re.match(r"\d+", self.cell("Serial")).group(0))

    @property
    def show_format(self):
        for name in ("Content", "Action bar"):
            match = re.search(r"format (\d+)", self.cell(name))
            if match:
                return int(match.group(1))
        for name in ("Content", "Action bar"):
            other = self.referred(self.cell(name))
            if other is not None:
                return other.show_format
        return 0

    def referred(self, cell):
        """The row a cell refers to with "as above" or "as the ... message", or None."""
        if re.match(r"as above\b", cell):
            return self.previous
        match = re.match(r"as the ([\w -]+?) (?:message|row)\b", cell)
        if match:
            return self.document.row_described(match.group(1), self)
        return None

    def answer(self):
        """The nine words of the answer record."""
        cell = self.cell("Answer")
        match = re.match(r"record as above with serial (\d+)", cell)
        if match:
            return self.previous.answer()[:8] + [int(match.group(1))]
        other = self.referred(cell)
        if other is not None:
            return other.answer()
        match = re.match(r"record ([^.]*)\.", cell)
        words = [word.strip() for word in match.group(1).split(",")]
        if len(words) != 9:
            raise ValueError(f"{self.name}: the record has {len(words)} words")
        return [word == "true" if word in ("true", "false") else int(word) for word in words]

    def bar(self):
        """The action bar: top (a name, or None when the row computes it), bar type,
        centre buttons [(key name, image)], bottom type name."""
        cell = self.cell("Action bar")
        other = self.referred(cell)
        if other is not None:
            return other.bar()
        top = re.match(r"top (\w+)", cell)
        top_name = top.group(1) if top and top.group(1) in self.document.top_types else None
        bar_name = None
        for name in self.document.bar_types:
            if re.search(r"(?:^|; )" + name + r"\b", cell):
                bar_name = name
        centres = re.findall(r'centre(?: button)? `QML_MessageKey_E_(\w+)` with image "(\w+)"', cell)
        bottom = re.search(r"bottom (\w+)", cell).group(1)
        return {"top": top_name, "bar": bar_name, "centres": centres, "bottom": bottom}


class Document:
    OPERATION_HEADER = ["Operation", "Level", "Icon", "Title", "Content", "Action bar", "Serial", "Answer"]

    def __init__(self, paths):
        self.lines = []
        for path in paths:
            with open(path, encoding="utf-8") as file:
                self.lines.extend(file.read().splitlines())
        self.text = "\n".join(self.lines)
        self.tables = list(self._tables())
        self.operations = {}
        for table in self.tables:
            if table.header != self.OPERATION_HEADER:
                continue
            previous = None
            siblings = []
            for cells in table.rows:
                row = OperationRow(self, cells, previous)
                if row.name in self.operations:
                    # A second row of an overloaded operation: named after its first parameter.
                    first = row.parameters.split(",")[0].split()
                    row.name += "#" + (first[-1] if first else "")
                row.siblings = siblings
                siblings.append(row)
                self.operations[row.name] = row
                previous = row
        self._enumerations()

    def _tables(self):
        index = 0
        while index < len(self.lines):
            line = self.lines[index]
            if line.startswith("|") and index + 1 < len(self.lines) and self.lines[index + 1].startswith("|---"):
                before = ""
                back = index - 1
                while back >= 0 and not self.lines[back].strip():
                    back -= 1
                if back >= 0:
                    before = self.lines[back]
                header = self._cells(line)
                rows = []
                index += 2
                while index < len(self.lines) and self.lines[index].startswith("|"):
                    rows.append(self._cells(self.lines[index]))
                    index += 1
                yield Table(header, rows, before)
            else:
                index += 1

    @staticmethod
    def _cells(line):
        return [cell.strip() for cell in line.strip().strip("|").split("|")]

    def table(self, header, before=None):
        """The table with this header (and, when given, a paragraph above it that
        contains before)."""
        found = [t for t in self.tables if t.header == header and (before is None or before in t.before)]
        if len(found) != 1:
            raise ValueError(f"{len(found)} tables {header} {before or ''}")
        return found[0]

    def sentence(self, pattern):
        """The first match of pattern in the document's text."""
        match = re.search(pattern, self.text)
        if not match:
            raise ValueError("not in the document: " + pattern)
        return match

    def row_described(self, words, asking):
        """The operation row of the same table that a cell names by a description
        ("code detail", "information", "back-weighing")."""
        key = words.lower().replace("-", "").replace(" ", "")
        for row in asking.siblings:
            if row is asking:
                continue
            camel = [word.lower() for word in re.findall(r"[A-Z][a-z]+", row.name)]
            if key in "".join(camel) or any(len(word) >= 4 and key.startswith(word) for word in camel):
                return row
        raise ValueError(f"{asking.name}: no row for '{words}'")

    def _enumerations(self):
        levels = self.table(["value", "level", "`NotifyScreenData` property names", "QML item in the main window"])
        self.levels = {row[1]: int(row[0]) for row in levels.rows}
        self.level_prefix = {}
        for row in levels.rows:
            prefix = re.search(r"prefix `(\w+)`", row[2])
            self.level_prefix[int(row[0])] = prefix.group(1) if prefix else ""
        icons = self.table(["value", "icon", "title-bar image name"])
        self.title_icons = {int(row[0]): quoted(row[2]) for row in icons.rows}

        def listed(field):
            line = self.sentence(r"\| `" + field + r"` \|[^\n]*").group(0)
            return {name: int(value) for value, name in re.findall(r"(\d+) (\w+)", line.split("|")[3])}

        self.top_types = listed("topType")
        self.bar_types = listed("barType")
        bottoms = self.table(["`bottomType`", "value", "label", "style", "key sent (`QML_MessageKey_E`)"])
        self.bottom_types = {row[0].replace("QML_MsgActionBarBottom_", ""): int(row[1]) for row in bottoms.rows}
        keys = self.table(["key", "value", "action"])
        self.keys = {}
        for row in keys.rows:
            for name, value in zip(row[0].split(","), row[1].split(",")):
                self.keys[name.strip()] = int(value)
        self.title_types = {
            name: int(value)
            for value, name in re.findall(r"(\d) `MessageScreenTitleType_(\w+)`", self.sentence(r"Title bar colour[^\n]*").group(0))
        }
        self.image_prefix = self.sentence(r'returns "([^"]+)" followed by the name').group(1)
        # The level property names that depart from prefix + middle name.
        self.bottom_names = {}
        for table in self.tables:
            if table.header[:2] == ["middle-level property", "type"]:
                for row in table.rows:
                    own = re.search(r"bottom level: `(\w+)`", row[2])
                    if own:
                        self.bottom_names[row[0].strip("`")] = own.group(1)

    def image(self, name):
        return self.image_prefix + name if name else ""

    def property_name(self, level, middle):
        if level == 2 and middle in self.bottom_names:
            return self.bottom_names[middle]
        return self.level_prefix[level] + middle


def terms(expression):
    """The terms of an expression "a" + the x sentence + "b", outside quotes."""
    found, current, inside = [], "", False
    index = 0
    while index < len(expression):
        char = expression[index]
        if char == "\\" and inside:
            current += expression[index : index + 2]
            index += 2
            continue
        if char == '"':
            inside = not inside
        if not inside and expression.startswith(" + ", index):
            found.append(current.strip())
            current = ""
            index += 3
            continue
        current += char
        index += 1
    found.append(current.strip())
    return found


def evaluate(expression, names):
    """The text of an expression: quoted terms as written, other terms by names."""
    text = ""
    for term in terms(expression):
        term = term.rstrip(".,;")
        if term.startswith('"'):
            text += quoted(term)[0]
        elif term in names:
            text += names[term]
        else:
            raise ValueError(f"no text for '{term}' in {expression}")
    return text
