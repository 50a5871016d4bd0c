#!/usr/bin/env python3
"""Turns the list-item table (GUI_ListItemTable.txt) into the factory operations of the
regular presenter base, the functions of the list container and the cases of the Qt
Quick test, so that an operation, its container function and the row it fills cannot
drift apart.

  generate_listitems.py --components TABLE     prints the row components, one a line
  generate_listitems.py TABLE CONTAINER_TEMPLATE OUT_DIR CONTAINER

writes OUT_DIR/SCR_ListItemFactory.h (declarations, included inside the class),
OUT_DIR/SCR_ListItemFactory.cpp (their definitions), OUT_DIR/ListItemFactoryCases.inc
(the test's calls and expectations), OUT_DIR/ListItemRecordingContainer.h (a container
for presenter tests that records every call) and the container CONTAINER from its
template.
"""
import os
import re
import sys

# The row property each factory argument sets, by its role.
ROLES = {
    "index": "itemIndex",
    "state": "currentState", "itemState": "currentState",
    "label": "labelText", "leftLabel": "labelText", "labelText": "labelText", "sampleIndex": "labelText",
    "label1": "labelText1", "label2": "labelText2", "label3": "labelText3",
    "value": "valueText", "valueText": "valueText",
    "value1": "valueText1", "value2": "valueText2", "value3": "valueText3",
    "leftValue": "leftValueText", "rightValue": "rightValueText",
    "iconLeft": "leftIconSource", "leftIcon": "leftIconSource",
    "iconRight": "rightIconSource", "rightIcon": "rightIconSource", "imageRight": "rightIconSource",
    "iconRight1": "rightIconSource1", "iconRight2": "rightIconSource2",
    "iconControl": "rightControlIconSource",
    "iconSource": "iconSource",
    "mainline": "mainlineText", "labelValueMain": "mainlineText",
    "subline": "sublineText", "labelValueSub": "sublineText",
    "mainLine": "mainLineText", "subLine": "subLineText",
    "leftMain": "leftHeadlineText", "leftSub": "leftSublineText",
    "rightMain": "rightHeadlineText", "rightSub": "rightSublineText",
    "title": "titleText",
    "tag": "tagText",
    "isChecked": "isInitialSelected",
    "isSelected": "isSelect",
    "isOn": "isOnOff",
    "isCurrent": "isCurrentSample",
    "isRed": "valueTextColorIsRed", "valueTextColorIsRed": "valueTextColorIsRed",
    "iconText": "rightIconText",
    "controlState": "currentControlState",
    # Names that differ from their argument in every row.
    "iconLeft_on": "leftIconSource_on", "iconLeft_off": "leftIconSource_off",
    "wrapMode": "wrapModel",
    "background": "backgroundSourceSet",
    "select": "selectState",
    "isRealValue": "isRealValueText",
    "beepRespond": "beepIsRespond",
    "labelValueList": "labelValueTextList",
}

CPP_TYPES = {
    "int": ("int", "int"),
    "unsigned short": ("unsigned short", "int"),
    "bool": ("bool", "bool"),
    "double": ("double", "double"),
    "QString": ("const QString&", "string"),
    "QStringList": ("const QStringList&", "list"),
    "const char*": ("const char*", "name"),
    "QML_ControlState_E": ("QML_ControlState_E", "enum"),
    "QML_SelectAllState_E": ("QML_SelectAllState_E", "enum"),
}

ARG = re.compile(r"^(int|unsigned short|bool|double|QString|QStringList|const char\*|QML_ControlState_E|"
                 r"QML_SelectAllState_E) ([A-Za-z_][A-Za-z0-9_]*)$")
CALL = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\((.*)\)$")
CALL_ARG = re.compile(r"^(?:(icon|visual|text)\(([A-Za-z_][A-Za-z0-9_]*)\)|([A-Za-z_][A-Za-z0-9_]*))$")
REPORTS = {"-", "item", "radio", "checkbox", "icon", "selectall"}


def fail(message):
    sys.stderr.write("generate_listitems.py: " + message + "\n")
    sys.exit(1)


class Op:
    pass


def parse_args(text, where):
    args = []
    for piece in [p.strip() for p in text.split(",") if p.strip()]:
        m = ARG.match(piece)
        if not m:
            fail("%s: bad argument %r" % (where, piece))
        args.append((m.group(1), m.group(2)))
    return args


def parse_call(text, args, where):
    m = CALL.match(text)
    if not m:
        fail("%s: bad container call %r" % (where, text))
    names = {a[1]: a[0] for a in args}
    call = []
    for piece in [p.strip() for p in m.group(2).split(",") if p.strip()]:
        cm = CALL_ARG.match(piece)
        if not cm:
            fail("%s: bad call argument %r" % (where, piece))
        conversion, name = (cm.group(1), cm.group(2)) if cm.group(1) else (None, cm.group(3))
        if name not in names:
            fail("%s: %r is no argument" % (where, name))
        if (conversion is not None) != (names[name] == "const char*"):
            fail("%s: %r needs icon(), visual() or text() exactly when it is a name" % (where, name))
        call.append((conversion, name))
    if sorted(n for _, n in call) != sorted(names):
        fail("%s: the call must pass every argument once" % where)
    if len(call) > 10:
        fail("%s: more than ten values" % where)
    return m.group(1), call


def read_table(path):
    ops = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = [c.strip() for c in line.split("|")]
            where = "line %d" % number
            op = Op()
            op.kind = cells[0]
            if op.kind not in ("create", "update", "current"):
                fail("%s: unknown kind %r" % (where, op.kind))
            op.name = cells[1]
            op.args = parse_args(cells[2], where)
            op.function, op.call = parse_call(cells[3], op.args, where)
            if op.kind == "create":
                if len(cells) != 7:
                    fail("%s: a create row has seven columns" % where)
                op.folder, _, op.component = cells[4].partition("/")
                if op.folder not in ("listitems", "panelitems") or not op.component:
                    fail("%s: bad component %r" % (where, cells[4]))
                op.reports = [r for r in cells[5].split(",") if r]
                if not op.reports or any(r not in REPORTS for r in op.reports):
                    fail("%s: bad reports %r" % (where, cells[5]))
                op.reports = [r for r in op.reports if r != "-"]
                exceptions = {}
                for pair in cells[6].split():
                    arg, _, prop = pair.partition("=")
                    if arg not in {a[1] for a in op.args} or not prop:
                        fail("%s: bad exception %r" % (where, pair))
                    exceptions[arg] = prop
                op.properties = []
                for conversion, name in op.call:
                    prop = exceptions.get(name)
                    if prop is None:
                        if name == "selected":
                            prop = "isSelect" if "Radio" in op.component else "isInitialSelected"
                        else:
                            prop = ROLES.get(name, name)
                    op.properties.append(None if prop == "-" else prop)
            else:
                if len(cells) != (6 if op.kind == "update" else 7):
                    fail("%s: wrong number of columns" % where)
                op.rows = cells[4]
                if op.rows not in ("first", "each", "at", "template"):
                    fail("%s: bad rows %r" % (where, op.rows))
                op.assignments = []
                for pair in [p.strip() for p in cells[5].split(",") if p.strip()]:
                    prop, _, arg = pair.partition("=")
                    if arg not in {a[1] for a in op.args}:
                        fail("%s: bad assignment %r" % (where, pair))
                    op.assignments.append((prop, arg))
                if (op.rows == "template") != (not op.assignments):
                    fail("%s: template rows have no assignments, the others need them" % where)
                op.failText = cells[6] if op.kind == "current" else None
            ops.append(op)
    creates = [o for o in ops if o.kind == "create"]
    if len({o.function for o in creates}) != len(creates):
        fail("two create rows reach the same container function")
    return ops


def cpp_signature(op, with_container):
    params = ["QObject* container"] if with_container else []
    params += ["%s %s" % (CPP_TYPES[t][0], n) for t, n in op.args]
    return ", ".join(params)


def cpp_value(op, conversion, name):
    kind = CPP_TYPES[dict((n, t) for t, n in op.args)[name]][1]
    if conversion == "icon":
        return "IconUrl(%s)" % name
    if conversion == "visual":
        return "VisualUrl(%s)" % name
    if conversion == "text":
        return "ImageText(%s)" % name
    if kind == "enum" or kind == "int":
        return "QVariant(static_cast<int>(%s))" % name
    return "QVariant(%s)" % name


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def header(ops):
    lines = ["// Generated from GUI_ListItemTable.txt: the list-item factory, inside the class body of",
             "// SCR_RegularBasePresenter_C.", ""]
    for op in ops:
        with_container = op.kind != "current"
        lines.append("void %s(%s);" % (op.name, cpp_signature(op, with_container)))
    return "\n".join(lines) + "\n"


def source(ops):
    lines = ["// Generated from GUI_ListItemTable.txt: the list-item factory of SCR_RegularBasePresenter_C.", "",
             '#include "screens/regularscreen/SCR_RegularBasePresenter.h"', "",
             '#include "screens/regularscreen/SCR_ListItemCall.h"', "", "namespace HMI {", "",
             "using namespace ListItemCall;", ""]
    for op in ops:
        with_container = op.kind != "current"
        lines.append("void SCR_RegularBasePresenter_C::%s(%s) {" % (op.name, cpp_signature(op, with_container)))
        if with_container:
            lines.append("  if (container == nullptr) return;")
        else:
            lines.append('  QObject* container = currentTabContainer("%s");' % op.failText)
            lines.append("  if (container == nullptr) return;")
        values = ", ".join(cpp_value(op, c, n) for c, n in op.call)
        lines.append('  Invoke(container, "%s", {%s});' % (op.function, values))
        lines.append("}")
        lines.append("")
    lines += ["}  // namespace HMI", ""]
    return "\n".join(lines)


def js_assign(target, prop, value):
    return 'container.assign(%s, "%s", %s)' % (target, prop, value)


def container_functions(ops):
    lines = []
    for op in ops:
        params = ", ".join(n for _, n in op.call)
        if op.kind == "create":
            props = ", ".join('"%s": %s' % (p, n) for p, (_, n) in zip(op.properties, op.call) if p is not None)
            lines.append("    function %s(%s) {" % (op.function, params))
            lines.append('        return container.createRow("%s/%s", {%s})' % (op.folder, op.component, props))
            lines.append("    }")
        elif op.rows != "template":
            lines.append("    function %s(%s) {" % (op.function, params))
            if op.rows == "first":
                lines.append("        const row = container.firstRow(index)")
                lines.append("        if (row === null)")
                lines.append("            return")
                targets = ["row"]
            elif op.rows == "at":
                lines.append("        const row = container.rowAt(position)")
                lines.append("        if (row === null) {")
                lines.append('            console.log("%s: no row at position " + position)' % op.function)
                lines.append("            return")
                lines.append("        }")
                targets = ["row"]
            else:
                lines.append("        for (const row of container.rowsWith(index)) {")
                targets = ["row"]
            indent = "            " if op.rows == "each" else "        "
            for prop, arg in op.assignments:
                lines.append(indent + js_assign(targets[0], prop, arg))
            if op.rows == "each":
                lines.append("        }")
            lines.append("    }")
        else:
            continue
        lines.append("")
    return "\n".join(lines).rstrip() + "\n"


# Distinct test values per argument, so a swapped pair shows.
def test_values(op, number, empty_icons):
    values = {}
    bools = 0
    enums = 0
    for k, (t, n) in enumerate(op.args):
        kind = CPP_TYPES[t][1]
        if n == "index":
            values[n] = ("%d" % (500 + number), 500 + number)
        elif kind == "int":
            v = (900 if t == "unsigned short" else 40) + k
            values[n] = ("%d" % v, v)
        elif kind == "bool":
            v = bools % 2 == 0
            bools += 1
            values[n] = ("true" if v else "false", v)
        elif kind == "enum":
            v = 2 if enums == 0 else 1
            enums += 1
            values[n] = ("static_cast<HMI::GUI_QMLDefinitions_C::%s>(%d)" % (t, v), v)
        elif kind == "string":
            s = "%s-%d" % (n, number)
            values[n] = ('QStringLiteral("%s")' % s, s)
        elif kind == "list":
            s = ["%s-%d-a" % (n, number), "%s-%d-b" % (n, number)]
            values[n] = ('QStringList{QStringLiteral("%s"), QStringLiteral("%s")}' % tuple(s), s)
        elif kind == "name":
            s = "" if empty_icons else n
            values[n] = ('"%s"' % s, s)
        else:
            fail("no test value for %s" % t)
    return values


def qvariant_literal(value):
    if isinstance(value, bool):
        return "QVariant(%s)" % ("true" if value else "false")
    if isinstance(value, int):
        return "QVariant(%d)" % value
    if isinstance(value, list):
        return "QVariant(QStringList{%s})" % ", ".join('QStringLiteral("%s")' % v for v in value)
    return 'QVariant(QStringLiteral("%s"))' % value


def cases(ops):
    creates = [o for o in ops if o.kind == "create"]
    lines = ["// Generated from GUI_ListItemTable.txt: one case per create operation of the factory.", "",
             "// Calls the operation named op with the case's values; false for an unknown name.",
             "inline bool CallListItemFactory(HMI::SCR_RegularBasePresenter_C& presenter, const QString& op,",
             "                                QObject* container, bool emptyNames) {"]
    for number, op in enumerate(creates):
        lines.append('  if (op == QLatin1String("%s")) {' % op.name)
        for empty in (False, True):
            values = test_values(op, number, empty)
            call = ", ".join(["container"] + [values[n][0] for _, n in op.args])
            names = [n for t, n in op.args if CPP_TYPES[t][1] == "name"]
            if empty and not names:
                continue
            if names:
                lines.append("    if (%semptyNames) {" % ("" if empty else "!"))
                lines.append("      presenter.%s(%s);" % (op.name, call))
                lines.append("      return true;")
                lines.append("    }")
            else:
                lines.append("    presenter.%s(%s);" % (op.name, call))
                lines.append("    return true;")
        lines.append("  }")
    lines += ["  return false;", "}", "",
              "// Each case: the operation, the row component, the row properties the call sets",
              "// (with names and with empty names) and the events the row reports. One small",
              "// function per case: as one function the cases took a compiler minutes."]
    for number, op in enumerate(creates):
        maps = []
        for empty in (False, True):
            values = test_values(op, number, empty)
            entries = []
            for prop, (conversion, name) in zip(op.properties, op.call):
                if prop is None:
                    continue
                value = values[name][1]
                if conversion == "icon" and value:
                    value = "qrc:///icons/" + value
                elif conversion == "visual" and value:
                    value = "qrc:///visuals/" + value
                entries.append('{QStringLiteral("%s"), %s}' % (prop, qvariant_literal(value)))
            maps.append("QVariantMap{%s}" % ", ".join(entries))
        reports = ", ".join('QStringLiteral("%s")' % r for r in op.reports)
        lines.append("inline QVariant ListItemFactoryCase%d() {" % number)
        lines.append('  return QVariantMap{{QStringLiteral("op"), QStringLiteral("%s")},' % op.name)
        lines.append('                           {QStringLiteral("component"), QStringLiteral("%s")},' % op.component)
        lines.append('                           {QStringLiteral("folder"), QStringLiteral("%s")},' % op.folder)
        lines.append('                           {QStringLiteral("index"), %d},' % (500 + number))
        lines.append('                           {QStringLiteral("hasNames"), %s},'
                     % ("true" if any(CPP_TYPES[t][1] == "name" for t, _ in op.args) else "false"))
        lines.append('                           {QStringLiteral("properties"), %s},' % maps[0])
        lines.append('                           {QStringLiteral("emptyNameProperties"), %s},' % maps[1])
        lines.append('                           {QStringLiteral("reports"), QStringList{%s}}};' % reports)
        lines.append("}")
    lines += ["", "inline QVariantList ListItemFactoryCases() {", "  return QVariantList{"]
    lines += ["      ListItemFactoryCase%d()," % number for number in range(len(creates))]
    lines += ["  };", "}", ""]
    return "\n".join(lines)


def recording_container(ops):
    lines = ["// Generated from GUI_ListItemTable.txt: a list container for presenter tests. Every",
             "// container function the factory reaches is an invokable of the same name and arity",
             "// that records its call; the scroll bar keeps the position and size it is given.",
             "#pragma once", "", "#include <QObject>", "#include <QString>", "#include <QStringList>",
             "#include <QVariant>", "#include <QVariantList>", "#include <utility>", "", "namespace GuiTest {", "",
             "class RecordingContainer : public QObject {", "  Q_OBJECT", "", " public:",
             "  struct Call {", "    QString function;", "    QVariantList arguments;", "  };", "",
             "  QList<Call> calls;", "  double position{0.0};", "  double size{0.0};", "",
             "  Q_INVOKABLE void setScrollbarItemPosition(const QVariant& value) {",
             '    record("setScrollbarItemPosition", {value});', "    position = value.toDouble();", "  }",
             "  Q_INVOKABLE QVariant getScrollbarItemPosition() const { return position; }",
             "  Q_INVOKABLE void setScrollbarItemSize(const QVariant& value) {",
             '    record("setScrollbarItemSize", {value});', "    size = value.toDouble();", "  }",
             "  Q_INVOKABLE QVariant getScrollbarItemSize() const { return size; }", ""]
    seen = set()
    for op in ops:
        names = [n for _, n in op.call]
        key = op.function
        if key in seen or key in ("setScrollbarItemPosition", "setScrollbarItemSize"):
            continue
        seen.add(key)
        params = ", ".join("const QVariant& %s" % n for n in names)
        values = ", ".join(names)
        lines.append("  Q_INVOKABLE void %s(%s) { record(\"%s\", {%s}); }" % (op.function, params, op.function,
                                                                          values))
    lines += ["", " private:", "  void record(const char* function, QVariantList arguments) {",
              "    calls.append({QString::fromLatin1(function), std::move(arguments)});", "  }", "};", "",
              "}  // namespace GuiTest", ""]
    return "\n".join(lines)


def components(ops):
    return sorted({"%s/%s" % (o.folder, o.component) for o in ops if o.kind == "create"})


def main(argv):
    if len(argv) == 3 and argv[1] == "--components":
        for c in components(read_table(argv[2])):
            print(c)
        return
    if len(argv) != 5:
        fail("usage: see the file's head")
    table, template_path, out_dir, container = argv[1:]
    ops = read_table(table)
    write_if_changed(os.path.join(out_dir, "SCR_ListItemFactory.h"), header(ops))
    write_if_changed(os.path.join(out_dir, "SCR_ListItemFactory.cpp"), source(ops))
    write_if_changed(os.path.join(out_dir, "ListItemFactoryCases.inc"), cases(ops))
    write_if_changed(os.path.join(out_dir, "ListItemRecordingContainer.h"), recording_container(ops))
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    marker = "    // @FUNCTIONS@\n"
    if marker not in template:
        fail("the container template has no functions marker")
    write_if_changed(container, template.replace(marker, container_functions(ops)))


if __name__ == "__main__":
    main(sys.argv)
