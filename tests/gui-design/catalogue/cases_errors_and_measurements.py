"""The cases of the general, system and restart error messages, the levelling and
power-saving messages, the weighing-profile and measurement messages, the name tables
and the program's own save-failed message, with the texts the document gives them."""
import re

from catalogue_document import evaluate, quoted
from message_model import SUPPORT, SUPPORT_PERSISTING, Message, case, lookup, plain

FIXTURE = "errors_and_measurements.json"

PARAGRAPH = "<br></br><br></br>"

# The screen utility's application names the profile cases use (the program's own
# table, not the catalogue's).
UTILITY_NAMES = {0: "Weighing", 1: "Piece counting", 3: "Formulation", 9: "Differential weighing"}

# The source and event numbers the access double reports per error code; a code it
# does not list is unknown to the error handler.
ERROR_DETAILS = {4: [3, 41], 5: [3, 52], 6: [1, 63], 7: [2, 74], 9: [4, 95], 16: [1, 16], 17: [1, 17],
                 100: [5, 100], 101: [6, 2], 102: [7, 3], 103: [6, 4], 104: [8, 5], 105: [9, 6],
                 106: [10, 7], 201: [11, 8], 202: [12, 9], 203: [13, 10], 204: [14, 11], 250: [15, 12]}
UNKNOWN_CODE = 999


def codes(cell):
    return [int(code) for code in re.findall(r"\d+", cell)]


class ErrorTables:
    """The general and the code detail text tables, by code."""

    def __init__(self, doc):
        self.source_event = doc.sentence(r'the source and event line is "([^"]+)"').group(1)
        battery = doc.sentence(r"The battery block is (.*)\.\n").group(1)
        self.blocks = {"the battery block": evaluate(battery, {})}
        self.restart = evaluate(doc.sentence(r"The restart block \([^)]*\) is (.*?), appended").group(1), {})
        general = doc.table(["Code", "Title", "Error line", "Second block (general and restart error)"])
        detail = doc.table(["Code", "Title", "Error line", "Detail block"])
        self.general = self._rows(general, None)
        self.detail = self._rows(detail, self.general)

    def _rows(self, table, general):
        rows = {}
        for code_cell, title, line, block in table.rows:
            if general is not None and line.startswith("as in the general table"):
                line_of = lambda code, general=general: general[code]["line"]
            else:
                text = evaluate(line, {})
                line_of = lambda code, text=text: text
            entry = {"title": quoted(title)[0], "block": block}
            keys = ["other"] if code_cell.startswith("any other") else codes(code_cell)
            for code in keys:
                rows[code] = {**entry, "line": line_of(code)}
        return rows

    def row(self, table, code):
        return table.get(code, table["other"])

    def block(self, cell, source, event):
        line = self.source_event.replace("%1", str(source)).replace("%2", str(event))
        if cell.startswith("source and event line"):
            return line
        if cell == "empty":
            return ""
        if cell in self.blocks:
            return self.blocks[cell]
        return evaluate(re.sub(r"\s*\(.*\)$", "", cell), {})


def top_from(type_):
    return "Cancel" if type_ in (0, 4) else ("Back" if type_ == 1 else "Close")


def general_error_cases(doc, tables):
    found = []
    for operation in ("showGeneralErrorScreen", "showRestartErrorScreen"):
        row = doc.operations[operation]
        every = sorted(ERROR_DETAILS) + [UNKNOWN_CODE]
        if operation == "showRestartErrorScreen":
            every = [4, 6, 7, 101, UNKNOWN_CODE]
        runs = [(code, 4, True, 0) for code in every]
        # Critical only in operating mode 0; not critical, the top key follows the type.
        runs += [(7, 4, True, 1), (4, 1, True, 2), (105, 4, False, 0)]
        runs += [(9, type_, False, 0) for type_ in range(6)]
        for code, type_, critical, mode in runs:
            source, event = ERROR_DETAILS.get(code, [0, 1])
            entry = tables.row(tables.general, code)
            block = tables.block(entry["block"], source, event)
            if operation == "showRestartErrorScreen" and code == 7:
                block += tables.restart
            shown_critical = critical and mode == 0
            message = Message(
                doc,
                row,
                icon=4 if shown_critical else 2,
                top="NoAction" if shown_critical else top_from(type_),
                title=entry["title"],
                text=entry["line"] + PARAGRAPH + block + SUPPORT,
            )
            found.append(
                case(
                    operation,
                    [code, type_, critical],
                    message,
                    doubles={"mode": mode, "errors": {str(c): d for c, d in ERROR_DETAILS.items()}},
                    calls=[f"GetSpecifiedErrorSourceEvent {code}"],
                    state={"critical": shown_critical},
                )
            )
    return found


def detail_cases(doc, tables):
    found = []
    row = doc.operations["showSystemErrorCodeDetailScreen"]
    for code in sorted(ERROR_DETAILS) + [UNKNOWN_CODE]:
        entry = tables.row(tables.detail, code)
        text = entry["line"] + PARAGRAPH + tables.block(entry["block"], 0, 0) + SUPPORT_PERSISTING
        found.append(case(row.name, [code], Message(doc, row, title=entry["title"], text=text)))
    row = doc.operations["showSystemErrorCommonDetailScreen"]
    pieces = quoted(row.cell("Content"))
    for source, event in ((7, 9), (0, 0), (65535, 4000000000)):
        text = pieces[0] + pieces[1] + pieces[2].replace("%1", str(source)).replace("%2", str(event)) + pieces[3]
        found.append(case(row.name, [source, event], Message(doc, row, text=text + SUPPORT_PERSISTING)))
    return found


def system_error_cases(doc):
    row = doc.operations["showSystemErrorInterruptScreen"]
    content = row.cell("Content")
    bottom = evaluate(content.split("bottom text ", 1)[1].split(";")[0], {"the support sentence": SUPPORT_PERSISTING})
    rows = doc.sentence(
        r'label list `TopLevelMessageLabelTextList` holds the image paths of "(\w+)" and "(\w+)", the value list '
        r'`TopLevelMessageValueTextList` holds "([^"]+)" and "([^"]+)"'
    )
    labels = [doc.image(rows.group(1)), doc.image(rows.group(2))]
    values = [rows.group(3), rows.group(4)]
    found = []
    for source, event, code in ((7, 9, 250), (0, 0, 251), (0, 0, 4)):
        message = Message(
            doc,
            row,
            bottom=bottom,
            title_type="DarkBlue",
            hide_all_first=True,
            extra=[("icon", "MessageLabelTextList", labels), ("icon", "MessageValueTextList", values)],
        )
        found.append(
            case(row.name, [source, event, code], message, state={"systemErrorVisible": True, "systemError": [code, source, event]})
        )
    return found


def levelling_cases(doc):
    content = doc.sentence(r"The levelling content, shared by the three levelling messages: (.*)\.\n").group(1)
    text = evaluate(content, {"the persisting support sentence": SUPPORT_PERSISTING})
    found = []
    for operation in (
        "showLevelNotificationInfoMessageScreen",
        "showLevelNotificationWarningMessageScreen",
        "showLevelNotificationErrorMessageScreen",
    ):
        row = doc.operations[operation]
        for type_ in range(6):
            found.append(case(operation, [type_], Message(doc, row, top=top_from(type_), text=text)))
    return found


def power_saving_cases(doc, processes):
    found = []
    row = doc.operations["showPowerSavingModeForbideByUnsaveDataScreen"]
    text, rest = row.cell("Content").split("; bottom text ", 1)
    found.append(
        case(
            row.name,
            [],
            Message(doc, row, text=evaluate(text, {}), bottom=quoted(rest)[0], red=(False, False, "bottom red" in rest)),
        )
    )
    row = doc.operations["showPowerSavingModeForbideByOngoingProcessScreen"]
    pieces = quoted(row.cell("Content"))
    for process in list(range(18)):
        name = processes.get(process, processes["other"])
        message = Message(doc, row, text=pieces[0].replace("%1", name) + pieces[1] + pieces[2])
        found.append(case(row.name, [process], message))
    for operation in ("showCheckStartPowerSavingModeScreen", "showCheckStartPowerSavingModeFailedConfirmScreen"):
        row = doc.operations[operation]
        found.append(case(operation, [], Message(doc, row, text=quoted(row.cell("Content"))[0])))
    return found


def profile_cases(doc):
    row = doc.operations["showWeighingProfileNotAppliedMessageScreen"]
    used_by, bottom = quoted(row.cell("Content"))[:2]
    found = []
    # Bits above 54 stand for no activity; names from outside show literally.
    for profiles, mask in ((["A", "B"], 1 << 0 | 1 << 3), (["<b>A</b>"], 1 << 1 | 1 << 55 | 1 << 63), (["P & Q"], 0)):
        text = "".join('"' + plain(name) + '" ' for name in profiles) + used_by
        bits = [bit for bit in range(55) if mask >> bit & 1]
        column1 = ['"' + plain(UTILITY_NAMES[bit]) + '"' for bit in bits]
        message = Message(doc, row, text=text, column1=column1, column2=[""] * len(bits), bottom=bottom)
        found.append(case(row.name, [profiles, f"0x{mask:x}"], message))
    return found


def sample_reset_cases(doc):
    row = doc.operations["showDifferentialWeighingResetConfirm"]
    pieces = quoted(row.cell("Content"))
    text = pieces[0] + pieces[1] + pieces[2]
    found = []
    lists = [
        [
            {"number": 7, "id": "S-7", "values": "Tare, Initial, Final 1/2"},
            {"number": 2, "id": "<i>two</i>", "values": "Initial"},
            {"number": 5, "id": "", "values": "Tare & Initial"},
        ],
        # Equal numbers keep their order.
        [{"number": 5, "id": "first", "values": "a"}, {"number": 5, "id": "second", "values": "b"}],
        [],
    ]
    for samples in lists:
        ordered = sorted(samples, key=lambda sample: sample["number"])
        message = Message(
            doc,
            row,
            text=text,
            column1=[str(sample["number"]) for sample in ordered],
            column2=[plain(sample["id"]) for sample in ordered],
            red=(False, "centre text red" in row.cell("Content"), False),
            extra=[("after", "MessageTextCenterColum3", [plain(sample["values"]) for sample in ordered])],
        )
        found.append(
            case(row.name, [samples], message, state={"resetSamples": [sample["number"] for sample in ordered]})
        )
    return found


def series_stop_cases(doc):
    words = doc.sentence(r'a blank and "(\w+)" when the number is below 2, else "(\w+)"; column 2 gets one entry: "([^"]+)"')
    singular, plural, sigma = words.groups()
    formulation = doc.operations["showFormulationSeriesStopWarning"]
    icon_image = quoted(formulation.cell("Content"))[0]
    found = []
    for operation, application in (("showFormulationSeriesStopWarning", 3), ("showTotalingSeriesStopWarning", 19)):
        row = doc.operations[operation]
        bottom = quoted(row.cell("Content").split("bottom text ", 1)[1])[0]
        for samples, total in ((1, "12.345 g"), (0, "0.000 g"), (2, "<5 g> & more")):
            # One sample reads "sample", any other count "samples" (0 included).
            words = singular if samples == 1 else plural
            message = Message(
                doc,
                row,
                column1=[f"{samples} {words}"],
                column2=[sigma + plain(total)],
                bottom=bottom,
                extra=[("after", "MessageColumn1IconSource", doc.image(icon_image))],
            )
            found.append(
                case(
                    operation,
                    [],
                    message,
                    doubles={"result": {"samples": samples, "completed": 0, "sum": total}},
                    calls=[f"GetApplicationResult {application}"],
                )
            )
    row = doc.operations["showDifferentialWeighingStopMeasurementWarning"]
    samples_text, completed_text, image = quoted(row.cell("Content"))[:3]
    bottom = quoted(row.cell("Content").split("bottom text ", 1)[1])[0]
    for samples, completed in ((0, 0), (1, 0), (2, 1), (12, 12)):
        message = Message(
            doc,
            row,
            column1=[samples_text.replace("%n", str(samples))],
            column2=[completed_text.replace("%1", str(completed)).replace("%2", str(samples))],
            bottom=bottom,
            extra=[("after", "MessageColumn1IconSource", doc.image(image))],
        )
        found.append(
            case(
                row.name,
                [],
                message,
                doubles={"result": {"samples": samples, "completed": completed, "sum": ""}},
                calls=["GetApplicationResult 9"],
            )
        )
    return found


def delete_value_cases(doc):
    labels = doc.sentence(r'first "([^"]+)" with the tare value; then "([^"]+)" with the initial value')
    tare_label, initial_label = labels.groups()
    final_match = doc.sentence(r'the final label is "([^"]+)" with %1 = `finalIndex` when `finalIndex` is not 0, else "([^"]+)"')
    indexed, plain_final = final_match.groups()
    gone = "---"
    found = []
    runs = [
        # with the tare row: (tare, initial, final)
        (True, "1.0 g", "5.0 g", gone),
        (True, "1.0 g", gone, gone),
        (True, "1.0 g", "5.0 g", "4.0 g"),
        (True, gone, gone, "4.0 g"),
        (False, "", gone, gone),
        (False, "", "5.0 g", gone),
        (False, "", "5.0 g", "<4 g>"),
    ]
    for operation in ("showBackWeighingDeleteLastValueWarning", "showDifferentialWeighingDeleteLastValueWarning"):
        row = doc.operations[operation]
        text = quoted(doc.operations["showBackWeighingDeleteLastValueWarning"].cell("Content"))[0]
        indexes = [None] if operation.startswith("showBack") else [2, 0]
        for final_index in indexes:
            final_label = indexed.replace("%1", str(final_index)) if final_index else plain_final
            for with_tare, tare, initial, final in runs if final_index != 0 else runs[:2]:
                initial_measured, final_measured = initial != gone, final != gone
                if with_tare:
                    tare_red = not initial_measured and not final_measured
                    initial_red = initial_measured and not final_measured
                    red = [tare_red, initial_red, not tare_red and not initial_red]
                    column1, column2 = [tare_label], [plain(tare)]
                else:
                    red = [initial_measured and not final_measured, final_measured]
                    column1, column2 = [], []
                column1 += [initial_label, final_label]
                column2 += [plain(initial), plain(final)]
                message = Message(
                    doc, row, text=text, column1=column1, column2=column2, extra=[("bar", "MessageTextCenterLineColorIsRed", red)]
                )
                arguments = [with_tare, tare, initial, final] + ([final_index] if final_index is not None else [])
                found.append(case(operation, arguments, message))
    return found


def completed_cases(doc):
    row = doc.operations["showDifferentialWeighingBackWeighingsCompletedScreen"]
    text, bottom = quoted(row.cell("Content"))[:2]
    found = []
    for index in (0, 1, 2, 3, 255):
        if 1 <= index <= 2:
            message = Message(
                doc,
                row,
                title=row.title.replace("%1", str(index)),
                text=text.replace("%1", str(index)),
                bottom=bottom.replace("%1", str(index + 1)),
            )
        else:
            message = None
        found.append(case(row.name, [index], message))
    return found


def levelling_exit_cases(doc):
    row = doc.operations["showLevelingIncompleteAndExitMessageScreen"]
    text = evaluate(row.cell("Content").split(";")[0], {})
    return [case(row.name, [], Message(doc, row, text=text, column1=[""], column2=[""]))]


class OwnRow:
    """A row of the program's own, not in the document."""

    def __init__(self, level, icon, title, bar, answer):
        self.level, self.icon, self.title, self._bar, self._answer = level, icon, title, bar, answer
        self.show_format = 0

    def bar(self):
        return self._bar

    def answer(self):
        return self._answer


def own_cases(doc):
    # The settings the business layer refused to save: Confirm closes it.
    row = OwnRow(
        2,
        2,
        "Saving failed",
        {"top": "NoAction", "bar": "NoneIconCenter", "centres": [], "bottom": "Confirm"},
        [1, False, 3, 1, 0, False, 55, 0, 189],
    )
    # Saved settings still being applied when the busy page's bound ends it.
    applying = OwnRow(
        2,
        3,
        "Settings saved",
        {"top": "NoAction", "bar": "NoneIconCenter", "centres": [], "bottom": "Confirm"},
        [1, False, 3, 1, 0, False, 55, 0, 0],
    )
    # Ethernet settings the network refused; with True the previous ones are back.
    refused = OwnRow(
        2,
        2,
        "Settings not applied",
        {"top": "NoAction", "bar": "NoneIconCenter", "centres": [], "bottom": "Confirm"},
        [1, False, 3, 1, 0, False, 55, 0, 0],
    )
    not_accepted = "The network did not accept the Ethernet settings."
    return [
        case("showSettingsNotSavedMessageScreen", [], Message(doc, row, text="The settings could not be saved.")),
        case(
            "showSettingsStillApplyingMessageScreen",
            [],
            Message(doc, applying, text="The settings are saved and are still being applied."),
        ),
        case(
            "showNetworkSettingsNotAppliedMessageScreen",
            [True],
            Message(doc, refused, text=not_accepted + "<br></br><br></br>The previous settings are kept."),
        ),
        case("showNetworkSettingsNotAppliedMessageScreen", [False], Message(doc, refused, text=not_accepted)),
    ]


def name_tables(doc):
    tables = {}
    for table in doc.tables:
        if table.header != ["Value", "Name"]:
            continue
        lookup_name = re.search(r"`(get\w+)`", table.before).group(1)
        names = {}
        for value, name in table.rows:
            texts = quoted(name)
            key = "other" if value.startswith("any other") else int(value)
            names[key] = texts[0] if texts else ""
        tables[lookup_name] = names
    return tables


def name_cases(tables):
    found = []
    probes = {
        "getTestAndAdjustmentName": [0, 40, 53],
        "getApplicationName": [2, 53, 55],
        "getOnGoingProcessName": [0, 3, 8, 17, 1000],
    }
    for operation, names in sorted(tables.items()):
        for value in sorted(key for key in names if key != "other") + probes[operation]:
            found.append(lookup(operation, value, names.get(value, names["other"])))
    return found


def cases(doc):
    tables = ErrorTables(doc)
    names = name_tables(doc)
    return (
        general_error_cases(doc, tables)
        + detail_cases(doc, tables)
        + system_error_cases(doc)
        + levelling_cases(doc)
        + power_saving_cases(doc, names["getOnGoingProcessName"])
        + profile_cases(doc)
        + sample_reset_cases(doc)
        + series_stop_cases(doc)
        + delete_value_cases(doc)
        + completed_cases(doc)
        + levelling_exit_cases(doc)
        + own_cases(doc)
        + name_cases(names)
    )
