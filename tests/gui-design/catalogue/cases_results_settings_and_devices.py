"""The cases of the password, user name and time synchronisation messages, the result,
series and identification messages, the levelling adjustment messages, the weighing
application messages, the connection, access and editing messages, the discard and
settings-change messages, the device, interface and service messages, the value, zero
and tare range messages and the device and password-reset messages, with the texts the
document gives them.

Texts from outside (a sample identification, device and interface names, users of an
interface, a port, the caller's range text, the limits of the acceptance range and the
user name and code of the password-reset request) are escaped before the messages embed
them."""
import re

from catalogue_document import quoted, terms
from message_model import Message, case, plain

FIXTURE = "results_settings_and_devices.json"

PARAGRAPH = "<br></br><br></br>"
LINE = "<br></br>"
ELLIPSIS = "\u2026"

# The screen utility's device type names (the program's own table, not the catalogue's).
DEVICE_NAMES = {1: "Printer", 2: "USB storage", 3: "Barcode reader", 4: "Second display", 5: "Footswitch"}


# --- reading the rows -------------------------------------------------------------------------


def loose(expression):
    """The texts of an expression "a" + "b" + ...; a text may hold plain double quotes,
    and a backslash before a double quote stands for the quote."""
    start, end = expression.index('"'), expression.rindex('"')
    return [text.replace('\\"', '"') for text in expression[start + 1:end].split('" + "')]


def split(cell):
    """The content expression of a Content cell and its further parts by their first words."""
    return re.split(r'; (?=bottom text|bottom red|column 1|show format|one row|the label list)', cell)


def top_text(row):
    first = split(row.cell("Content"))[0]
    return "".join(loose(first)) if first.startswith('"') else ""


def bottom_text(row):
    for part in split(row.cell("Content"))[1:]:
        if part.startswith("bottom text "):
            return "".join(loose(part))
    return ""


def red(row):
    return (False, False, "bottom red" in row.cell("Content"))


def record(row, phrases=None):
    """The nine words of a row's answer record; a phrase that stands for a word (it may
    hold commas) is given with its value in phrases."""
    body = re.match(r"record (.*?)\. ", row.cell("Answer")).group(1)
    values = {}
    for index, (phrase, value) in enumerate((phrases or {}).items()):
        assert phrase in body, (row.name, phrase)
        body = body.replace(phrase, f"@{index}")
        values[f"@{index}"] = value
    # A record may set its first word off with a semicolon.
    body = body.replace(";", ",")
    words = [re.sub(r"\s*\([^)]*\)", "", word).strip() for word in body.split(",")]
    assert len(words) == 9, (row.name, words)
    found = []
    for word in words:
        if word in values:
            found.append(values[word])
        elif word in ("true", "false"):
            found.append(word == "true")
        else:
            found.append(int(word))
    return found


def bar(top, bar_type, bottom, centres=()):
    return {"top": top, "bar": bar_type, "centres": list(centres), "bottom": bottom}


def table(doc, header):
    """The rows of the table with this header, by the number their first cell starts with
    ("other" for "any other ...")."""
    found = doc.table(header)
    rows = {}
    for cells in found.rows:
        if cells[0].startswith("any other"):
            rows["other"] = cells
            continue
        for number in re.findall(r"\d+", cells[0].split("`")[0] if "`" not in cells[0] else cells[0]):
            rows[int(number)] = cells
    return rows


def plain_cases(doc, operations, arguments=([],)):
    """Rows whose texts stand in their cells: raised with each list of arguments."""
    found = []
    for operation in operations:
        row = doc.operations[operation]
        message = Message(doc, row, text=top_text(row), bottom=bottom_text(row), red=red(row))
        for argument in arguments:
            found.append(case(operation, list(argument), message))
    return found


# --- passwords, user names and time synchronisation --------------------------------------------


def password_cases(doc):
    found = plain_cases(doc, ["showWrongUserPasswordScreen", "showTimeSynchronizationMessageScreen"])
    row = doc.operations["showUserPasswordsMismatchScreen"]
    phrase = re.search(r"\d+ when `adding` is true, else \d+", row.cell("Answer")).group(0)
    pages = [int(page) for page in re.findall(r"\d+", phrase)]
    for adding in (True, False):
        message = Message(doc, row, text=top_text(row), answer=record(row, {phrase: pages[0 if adding else 1]}))
        found.append(case(row.name, [adding], message))
    # The name is not shown, whatever it holds.
    found += plain_cases(doc, ["showUserNotAllowedNameMessageScreen"], arguments=[["Service"], ["<b>x</b>"], [""]])
    return found


# --- results, series and identifications --------------------------------------------------------


def out_of_range_texts(doc):
    rows = doc.table(["Current application", "`isZero` false", "`isZero` true"]).rows
    results = [int(number) for number in re.findall(r"(\d+) [a-z]", rows[0][0])]
    return results, {True: (quoted(rows[0][1])[0], quoted(rows[0][2])[0]),
                     False: (quoted(rows[1][1])[0], quoted(rows[1][2])[0])}


def result_cases(doc):
    found = plain_cases(doc, ["showDeleteResultItemButtonWarning", "showWeighingWithIDstopButtonWarning"])
    row = doc.operations["showIDoverviewResetbuttonConfirm"]
    # The counter text joins its sentences with one line break fewer than a paragraph.
    found.append(case(row.name, [], Message(doc, row, text="".join(loose(row.cell("Content"))))))

    row = doc.operations["showWeighingWithIDOutOfRangeConfirm"]
    results, texts = out_of_range_texts(doc)
    label = doc.sentence(r'3\. The bottom text is "([^"]+)" \+ " " \+ the lower limit').group(1)
    limit = 30
    ranges = [
        ("1.000 g", "2.500 g"),
        # The limits are the application's display texts; a unit may be a custom unit's name.
        ("<u>", "a & b"),
        # A buffer filled without a zero byte is taken whole, as Latin-1.
        ("x" * limit, "\u00b5" * limit),
    ]
    for application in [0, 1, 4, 7, 9, 11, 19, 26, 3, 55]:
        for zero in (False, True):
            text = texts[application in results][1 if zero else 0]
            for low, high in ranges[:1] if application not in (0, 7) else ranges:
                statistics = [list(low.encode("latin-1")), list(high.encode("latin-1"))]
                message = Message(doc, row, text=text, bottom=label + " " + plain(low) + ELLIPSIS + plain(high))
                found.append(case(row.name, [zero], message,
                                  doubles={"application": application, "statistics": statistics}))
    # No application running: both buffers stay empty.
    found.append(case(row.name, [False], Message(doc, row, text=texts[False][0], bottom=label + " " + ELLIPSIS)))

    row = doc.operations["showWeighingStoragelimitreachedWarning"]
    content = row.cell("Content")
    top = re.match(r'"([^"]+)" when `results` is true, else "([^"]+)"', content)
    bottom = re.search(r'bottom text "([^"]+)" when `results` is true, else "([^"]+)"', content)
    for results_full in (True, False):
        group = 1 if results_full else 2
        found.append(case(row.name, [results_full],
                          Message(doc, row, text=top.group(group), bottom=bottom.group(group))))

    row = doc.operations["showIDvalueAlreadyExistWarningScreen"]
    pieces = [quoted(term)[0] for term in terms(row.cell("Content"))]
    for value in ("S-17", "<i>x</i>", "", '"%1" & more'):
        text = pieces[0] + pieces[1].replace("%1", plain(value)) + pieces[2] + pieces[3]
        found.append(case(row.name, [value], Message(doc, row, text=text)))
    return found


# --- the level centre adjustment ----------------------------------------------------------------


def levelling_cases(doc, process_names):
    found = []
    row = doc.operations["showLevelingAdjustmentCannotStartWarning"]
    pieces = [quoted(term)[0] for term in terms(row.cell("Content"))]
    # The kind of the process counts whether or not the call says one is running.
    for process, ongoing in ((2, True), (12, True), (0, False), (10, False), (99, True)):
        name = process_names.get(process, process_names["other"])
        text = pieces[0].replace("%1", name) + pieces[1] + pieces[2]
        doubles = {"process": process} if ongoing else {}
        if not ongoing and process:
            doubles = {"process": process, "ongoing": False}
        found.append(case(row.name, [], Message(doc, row, text=text), doubles=doubles))

    row = doc.operations["showLevelingAdjustmentProliminaryInformation"]
    phrase = re.search(r"\d+ when `backToMaintenance` is true else \d+", row.cell("Answer")).group(0)
    pages = [int(page) for page in re.findall(r"\d+", phrase)]
    for back in (True, False):
        message = Message(doc, row, text="".join(loose(row.cell("Content"))),
                          answer=record(row, {phrase: pages[0 if back else 1]}))
        found.append(case(row.name, [back], message))

    row = doc.operations["showLevelingAdjustmentConfirmCancelAdjustment"]
    base = "".join(loose(row.cell("Content").split(" + the position note")[0]))
    notes = table(doc, ["`positionId`", "Appended"])
    for position in (0, 1, 2, 3, 4, 5, 6, -1):
        cells = notes.get(position, notes["other"])
        note = "".join(loose(cells[1])) if cells[1].startswith('"') else ""
        found.append(case(row.name, [position], Message(doc, row, text=base + note)))
    return found


def process_names(doc):
    """The ongoing-process names of the name table, by kind ("other" for the rest)."""
    for found in doc.tables:
        if found.header == ["Value", "Name"] and "`getOnGoingProcessName`" in found.before:
            return {"other" if value.startswith("any other") else int(value): quoted(name)[0]
                    for value, name in found.rows}
    raise ValueError("getOnGoingProcessName")


# --- weighing applications ----------------------------------------------------------------------


def application_cases(doc):
    found = plain_cases(doc, [
        "showConfirmCancelDensityMessageScreen", "showConfirmCancelFillUpMessageScreen",
        "showConfirmCancelDynamicMessageScreen", "showApprovedBalanceWeighUnderZeroScreen",
        "showBackWeighingStopMeasurementWarning", "showBackWeighingCompleteMeasurementWarning",
        "showDifferentialWeighingSpillFailedScreen", "showAutomaticZeroActiveMessageScreen",
        "showSpillCorrectionActiveMessageScreen", "showDeactiveMeasurementSeriesWarning",
        "showDeactiveIntervalPublishWarning"])

    row = doc.operations["showCancelDynamicMessageScreen_By_Overload_Underload"]
    words = quoted(row.cell("Title"))
    for event, application in ((655, 4), (656, 4), (655, 55), (654, 4), (657, 4), (0, 4)):
        if event not in (655, 656):
            found.append(case(row.name, [event, application], None))
            continue
        title = words[0] + words[1] + (words[2] if event == 655 else words[5])
        message = Message(doc, row, title=title, bottom=bottom_text(row),
                          answer=record(row, {"`application`": application}))
        found.append(case(row.name, [event, application], message))

    for operation, calls in (("showDifferentialWeighingSamplesCompletedScreen", True),
                             ("showDifferentialWeighingCompleteMeasurementWarning", True)):
        row = doc.operations[operation]
        first, line, counts = loose(split(row.cell("Content"))[0])
        assert line == LINE, line
        # Samples and completed samples; without a differential weighing both are 0.
        for counts_given in ((5, 3), (4, 4), (2, 3), None):
            if counts_given is None:
                shown = counts.replace("%1", "0").replace("%2", "0")
                found.append(case(operation, [], Message(doc, row, text=first + line + shown,
                                                         bottom=bottom_text(row))))
                continue
            samples, completed = counts_given
            if "not completed" in counts:
                shown = counts.replace("%1", str(samples - completed)).replace("%2", str(samples))
            else:
                shown = counts.replace("%1", str(completed)).replace("%2", str(samples))
            found.append(case(operation, [], Message(doc, row, text=first + line + shown, bottom=bottom_text(row)),
                              doubles={"result": {"samples": samples, "completed": completed, "sum": ""}},
                              calls=["GetApplicationResult 9"]))

    row = doc.operations["showDifferentialWeighingSampleCompletedScreen"]
    content = row.cell("Content")
    calculated = quoted(content.split(" with both")[0])[0]
    hint = quoted(re.search(r"only when `count` is 2 or less: (.*)$", content).group(1))[0]
    image = re.search(r'image "(\w+)"', row.cell("Action bar")).group(1)
    for count, sample in ((1, 4), (2, 9), (3, 9), (0, 0), (65535, 7)):
        text = calculated.replace("%1", str(count))
        if count <= 2:
            message = Message(doc, row, text=text, bottom=hint,
                              bar=bar("NoAction", "OneIconCenter", "Confirm", [("AddBackweighings", image)]))
        else:
            message = Message(doc, row, text=text, bar=bar("NoAction", "NoneIconCenter", "Confirm"))
        found.append(case(row.name, [count, sample], message))
    return found


# --- connections, access and editing ------------------------------------------------------------


def connection_cases(doc):
    found = plain_cases(doc, ["showBluetoothConnectionFailedScreen"], arguments=[[0], [1], [7]])
    found += plain_cases(doc, ["showSluvorTestMessageScreen", "showUserResetPasswordMismatchConfirmPassword",
                               "showConfirmDiscardIDPromptMessageScreen", "showConfirmDiscardToHomeMessageScreen",
                               "showAssignedGroupModificationInfo"])
    found += plain_cases(doc, ["showEulaReminderMessageScreen"], arguments=[[False], [True]])
    for operation in ("showPiveConnectionFailByOngoingWorkMessageScreen",
                      "showEnterServiceModeFailedByOngoingWorkMessageScreen"):
        row = doc.operations[operation]
        # The middle level's layout is set as well as the bottom level's.
        message = Message(doc, row, text=top_text(row), extra=[("after", "MessageShowFormatType", 0, 1)])
        found.append(case(operation, [], message))
    return found


# --- discard and settings changes ---------------------------------------------------------------


def settings_cases(doc):
    found = []
    row = doc.operations["showConfirmDiscardMessageScreen"]
    for page, push in ((1, False), (1, True), (24, True), (172, False)):
        message = Message(doc, row, text=top_text(row), bottom=bottom_text(row), red=red(row),
                          answer=record(row, {"`page`": page, "`push`": push}))
        found.append(case(row.name, [page, push], message))
    row = doc.operations["showNotImplementedFeatureMessageScreen"]
    # No answer button but the top Back key; the bottom type is written all the same.
    bottom = re.search(r"; bottom (\w+)$", row.cell("Action bar")).group(1)
    found.append(case(row.name, [], Message(doc, row, text=top_text(row), bar=bar("Back", "NoAction", bottom))))
    found += plain_cases(doc, [
        "showUserManagementInactiveSettingMessageScreen",
        "showCommunicationBlockedSettingMessageScreen", "showUserManagementActiveSettingMessageScreen"])
    for operation in ("showFailureHandlingMgmtOffMessageScreen", "showCalibrationExpiredNotAvailiableScreen"):
        row = doc.operations[operation]
        message = Message(doc, row, text=top_text(row), bottom=bottom_text(row), title_type="BrightBlue")
        found.append(case(operation, [], message))
    return found


# --- devices, interfaces and services -----------------------------------------------------------


def device_cases(doc):
    found = plain_cases(doc, ["showPossibleDeviceDamageMessageScreen", "showPrintoutFailedMessageScreen"])

    row = doc.operations["showDeleteDeviceMessageScreen"]
    steps = doc.sentence(r"`showDeleteDeviceMessageScreen\(device, inUse\)`:\n\n((?:\d\..*\n)+)").group(1)
    question = re.search(r'Content = "([^"]+)"', steps).group(1)
    in_use = re.search(r'append "<br></br><br></br>" \+ "([^"]+)" \+ "<br></br><br></br>" with %1 = the use word, '
                       r'then "(.+?)" with %1 = the function word', steps)
    words = {int(device): (use, function) for device, use, function in
             re.findall(r'[Dd]evice (\d) \([^)]*\): use "([^"]+)", function "([^"]+)"', steps)}
    pages = {int(device): int(page) for device, page in re.findall(r"(\d) → (\d+)", steps)}
    for device in (1, 2, 3, 4, 5, 0, 7):
        name = DEVICE_NAMES.get(device, "")
        if device != 2:
            name = name.lower()
        for used in (False, True):
            text = question.replace("%1", name)
            if used:
                use, function = words.get(device, ("", ""))
                text += PARAGRAPH + in_use.group(1).replace("%1", use) + PARAGRAPH + \
                    in_use.group(2).replace("%1", function)
            message = Message(doc, row, text=text, answer=record(row, {"the device page": pages.get(device, 0)}))
            found.append(case(row.name, [device, used], message))

    row = doc.operations["showInterfaceInUseMessageScreen"]
    sentence = quoted(split(row.cell("Content"))[0])[-1]
    phrase = re.search(r'(\d+) when `interfaceName` is exactly "Ethernet" \(case-sensitive\), else (\d+);',
                       row.cell("Answer"))
    for interface, users in (("Ethernet", ["Printer 1", "QZ-KVEL service"]), ("ethernet", ["Printer 1"]),
                             ("Bluetooth", []), ("<b>Eth</b>", ["<i>Scanner</i>", "A & B"])):
        page = int(phrase.group(1)) if interface == "Ethernet" else int(phrase.group(2))
        message = Message(doc, row, text=plain(interface) + " " + sentence, column1=[plain(u) for u in users],
                          bottom=bottom_text(row), answer=record(row, {phrase.group(0)[:-1]: page}))
        found.append(case(row.name, [interface, users], message))

    row = doc.operations["showServiceInUseMessageScreen"]
    services = table(doc, ["`service`", "Name (translated)", "`confirmPage`", "First sentence", "Second sentence"])
    for service in (0, 1, 2, 3, 4, -1):
        cells = services.get(service, services["other"])
        page = int(cells[2])
        text = ""
        if service in (0, 1, 2, 3):
            first, second = cells[3], cells[4]
            if first.startswith("as service"):
                first = services[int(first.split()[-1])][3]
                second = services[int(second.split()[-1])][4]
            text = loose(first)[0].replace("%1", quoted(cells[1])[0]) + PARAGRAPH + loose(second)[0]
        message = Message(doc, row, text=text, answer=record(row, {"the service page": page}))
        found.append(case(row.name, [service], message))

    row = doc.operations["showPortInUseMessageScreen"]
    expression = row.cell("Content")
    asking = loose(expression.split(" with %1")[0])[0]
    rest = "".join(loose(expression.split("`port`", 1)[1]))
    for port in ("8001", "<80>", ""):
        found.append(case(row.name, [port], Message(doc, row, text=asking.replace("%1", plain(port)) + rest)))

    interfaces = table(doc, ["`interfaceCode`", "device operation (serial 74)", "service operation (serial 75)"])
    steps = doc.sentence(r"`showRS232DeviceInterfaceInUseMessageScreen\(kind, existing, interfaceCode\)` and "
                         r"`showRS232ServiceInterfaceInUseMessageScreen[^\n]*\n(?:.*\n)*?5\. Content[^\n]*").group(0)
    kinds = re.search(r'1 gives "(\w+)" and "(\w+)", any other value gives "(\w+)" and "(\w+)"', steps)
    configured = re.search(r'First sentence: "([^"]+)"', steps).group(1)
    device_sentence, service_sentence = re.search(r'Second sentence: "([^"]+)" \(device operation\) or "([^"]+)" '
                                                  r'\(service operation\)', steps).groups()
    for operation, column, sentence in (("showRS232DeviceInterfaceInUseMessageScreen", 1, device_sentence),
                                        ("showRS232ServiceInterfaceInUseMessageScreen", 2, service_sentence)):
        row = doc.operations[operation]
        for kind, existing, code in ((1, "Printer", 1), (2, "QZ-KVEL service", 2), (1, "Reader", 3),
                                     (0, "<b>%2</b>", 0), (3, "", 1)):
            holder, action = kinds.group(1, 2) if kind == 1 else kinds.group(3, 4)
            interface = quoted(interfaces.get(code, interfaces["other"])[column])[0]
            # One pass: a placeholder inside an inserted value stays as it is.
            text = (configured.replace("%1", plain(existing), 1).replace("%2", interface, 1) if "%2" not in existing
                    else configured.replace("%2", interface, 1).replace("%1", plain(existing), 1))
            text += PARAGRAPH + sentence.replace("%1", interface).replace("%2", holder).replace("%3", action)
            found.append(case(operation, [kind, existing, code], Message(doc, row, text=text)))

    row = doc.operations["showUSBServiceInterfaceInUseMessageScreen"]
    expression = row.cell("Content")
    configured = loose(expression.split(" with %1")[0])[0]
    rest = "".join(loose(expression.split("`existing`", 1)[1]))
    for existing in ("File server", "<i>x</i>"):
        found.append(case(row.name, [existing],
                          Message(doc, row, text=configured.replace("%1", plain(existing)) + rest)))
    # A device holding the interface: the program's own second sentence, in the RS232 texts' words.
    device_rest = rest.replace("existing service", "existing device").replace("deactivate it", "delete it")
    found.append(case(row.name, ["Printer", True],
                      Message(doc, row, text=configured.replace("%1", "Printer") + device_rest)))
    return found


# --- values, zero and tare ranges ---------------------------------------------------------------


def range_cases(doc):
    found = []
    row = doc.operations["showValueOutOfRangeMessageScreen"]
    start = "".join(quoted(term)[0] for term in terms(row.cell("Content"))[:4])
    for given in ("0.1 ... 10 g", "", "<b>1</b> & 2"):
        found.append(case(row.name, [given], Message(doc, row, text=start + plain(given))))

    sentences = doc.table(["Operation and arguments", "Limit sentence", "Refusal sentence", "Advice"]).rows
    titles = quoted(doc.operations["showWeightOutOfZeroTareMessageScreen"].cell("Title"))
    for cells in sentences:
        call = re.match(r"`(\w+)\(([^)]*)\)`", cells[0])
        operation = call.group(1)
        arguments = [flag.strip() == "true" for flag in call.group(2).split(",")]
        row = doc.operations[operation]
        text = PARAGRAPH.join(quoted(cell)[0] for cell in cells[1:])
        title = row.title if operation == "showWeightOutOfInitZeroMessageScreen" else titles[0 if arguments[0] else 1]
        found.append(case(operation, arguments, Message(doc, row, title=title, text=text)))
    return found


# --- devices and the password-reset request -----------------------------------------------------


def request_cases(doc):
    found = []
    type_label = "Type"
    steps = doc.sentence(r"Confirm page of `showAlreadyDeviceMessageScreen` by `interfaceType`: 2 gives page (\d+) "
                         r"\([^)]*\), 3 gives page (\d+) \([^)]*\), every other value page (\d+)")
    pages = {2: int(steps.group(1)), 3: int(steps.group(2))}
    row = doc.operations["showAlreadyDeviceMessageScreen"]
    assert quoted(row.cell("Content"))[0] == type_label
    bottom = "".join(loose(row.cell("Content").split("bottom text ", 1)[1].split("; show format")[0]))
    for interface, device in ((2, 1), (3, 3), (1, 2), (0, 5), (4, 7)):
        message = Message(doc, row, bottom=bottom, column1=[type_label], column2=[DEVICE_NAMES.get(device, "")],
                          answer=record(row, {"page": pages.get(interface, int(steps.group(3)))}))
        found.append(case(row.name, [interface, device], message, doubles={"communication": True}))
    # Without the communication neither device-exists message is shown.
    found.append(case(row.name, [2, 1], None, doubles={"communication": False}))

    row = doc.operations["showPlugAlreadyDeviceMessageScreen"]
    pieces = loose(row.cell("Content").split("bottom text ", 1)[1].split(" with %1")[0])
    for device in (1, 4, 7):
        name = DEVICE_NAMES.get(device, "")
        message = Message(doc, row, bottom=pieces[0] + pieces[1] + pieces[2].replace("%1", name),
                          column1=[type_label], column2=[name])
        found.append(case(row.name, [device], message, doubles={"communication": True}))
    found.append(case(row.name, [1], None, doubles={"communication": False}))

    row = doc.operations["showDeviceNotRecognizedMessageScreen"]
    column = quoted(row.cell("Content").split("one row ", 1)[1].split(";")[0])
    message = Message(doc, row, bottom=bottom_text(row), column1=column[:1], column2=column[1:])
    found.append(case(row.name, [], message))

    row = doc.operations["showResetPasswordServiceCodeMessageScreen"]
    content = row.cell("Content")
    bottom = "".join(loose(content.split("bottom text ", 1)[1].split("; the label list")[0]))
    labels = quoted(re.search(r'the label list ("[^"]+", "[^"]+")', content).group(1))
    for user, code, page in (("Anna", "4F7A-19C2", 220), ("<b>x</b>", "", 220), ("", "", 1)):
        message = Message(doc, row, bottom=bottom, title_type="BrightBlue", answer=record(row, {"page": page}),
                          extra=[("bar", "MessageLabelTextList", labels),
                                 ("bar", "MessageValueTextList", [plain(user), plain(code)])])
        found.append(case(row.name, [page], message, doubles={"user": {"name": user, "code": code}}))
    return found


def cases(doc):
    return (password_cases(doc) + result_cases(doc) + levelling_cases(doc, process_names(doc)) +
            application_cases(doc) + connection_cases(doc) + settings_cases(doc) + device_cases(doc) +
            range_cases(doc) + request_cases(doc))
