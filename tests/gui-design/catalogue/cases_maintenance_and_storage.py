"""The cases of the export, import, restore, backup and reset messages, the software
update messages, the publishing problem messages, the software, maintenance and
file-server messages and the user, connection and storage messages, with the texts the
document gives them.

User names and the texts callers pass (a count, what is published) are escaped before
the messages embed them; the production warning shows its caller's text as it comes."""
import pathlib
import re

from catalogue_document import concatenation, quoted
from message_model import Message, case, plain

FIXTURE = "maintenance_and_storage.json"

PARAGRAPH = "<br></br><br></br>"

# What the program words itself (the document leaves it to us); the C++ catalogue holds
# the same texts.
DOWNGRADE_CHOICES = ("You can keep the downgraded software, update the software to a different version or contact "
                     "your service representative.")
VERSION_REMINDER = "当前软件版本需要更新，请尽快将软件升级到可用的版本，或联系您的服务代表。"

# The program's version, the one the host commands report too.
BUILD_CONSTANTS = (pathlib.Path(__file__).resolve().parents[3] / "source" / "lib-business" / "src" / "balance" /
                   "usercommands" / "CHT_BuildConstants.h")


def application_version():
    return re.search(r'kCHT_ApplicationVersion = "([^"]+)"', BUILD_CONSTANTS.read_text(encoding="utf-8")).group(1)


# --- reading the rows -------------------------------------------------------------------------


def parts(cell):
    """The parts of a cell separated by "; " outside quotes."""
    found, current, inside, index = [], "", False, 0
    while index < len(cell):
        char = cell[index]
        if char == "\\" and inside:
            current += cell[index:index + 2]
            index += 2
            continue
        if char == '"':
            inside = not inside
        if not inside and cell.startswith("; ", index):
            found.append(current)
            current = ""
            index += 2
            continue
        current += char
        index += 1
    found.append(current)
    return found


def part(cell, head):
    """The part of a cell that begins with head, without it; None when there is none."""
    for piece in parts(cell):
        if piece.startswith(head):
            return piece[len(head):]
    return None


def top_text(row):
    """The text above the centre area: the first part of the content when it is quoted."""
    first = parts(row.cell("Content"))[0]
    if first.startswith("fixed "):
        first = first[len("fixed "):]
    return concatenation(first) if first.startswith('"') else ""


def bottom_text(row):
    found = part(row.cell("Content"), "bottom text ")
    return concatenation(found) if found else ""


def bottom_expression(row):
    """The bottom text of a row that names its pieces ("bottom text: the event line + ...")."""
    return part(row.cell("Content"), "bottom text: ")


def red(row):
    cell = row.cell("Content")
    return (False, "centre text red" in cell, "bottom red" in cell or "bottom text red" in cell)


def record(row, **at):
    """The nine words of a row's answer record; words that stand for a value are given by
    their place (at={"w3": page}); what a parenthesis adds is left out."""
    cell = row.cell("Answer")
    body = re.match(r"record:? (.*?)\.(?: |$)", cell).group(1)
    words = [re.sub(r"\s*\([^)]*\)", "", word).strip() for word in body.split(",")]
    assert len(words) == 9, (row.name, words)
    values = []
    for place, word in enumerate(words):
        key = f"w{place}"
        if key in at:
            values.append(at[key])
        elif word in ("true", "false"):
            values.append(word == "true")
        else:
            values.append(int(word))
    return values


def table(doc, first, before=None):
    for found in doc.tables:
        if found.header[0] == first and (before is None or before in found.before):
            rows = {}
            for cells in found.rows:
                key = "other" if cells[0].startswith("any other") else int(re.match(r"\d+", cells[0]).group(0))
                rows[key] = cells
            return found.header, rows
    raise ValueError(first)


def by(rows, key):
    return rows.get(key, rows.get("other"))


def bar(top, bar_type, bottom, centres=()):
    return {"top": top, "bar": bar_type, "centres": list(centres), "bottom": bottom}


def service_centre(doc):
    image = doc.sentence(r'The service centre button: .*? the image "(\w+)"').group(1)
    return [("Service", image)]


def state_in(doc):
    return int(doc.sentence(r"(\d) State_IN").group(1))


def plain_cases(doc, operations, arguments=()):
    """Rows whose texts stand in their cells: raised without (or with each of) arguments."""
    found = []
    for operation in operations:
        row = doc.operations[operation]
        message = Message(doc, row, text=top_text(row), bottom=bottom_text(row), red=red(row))
        for argument in arguments or [None]:
            found.append(case(operation, [] if argument is None else [argument], message))
    return found


# --- export, import, restore, backup and reset -------------------------------------------------


def maintenance_cases(doc):
    found = plain_cases(doc, [
        "showCancelExportMessageScreen", "showImportFileNotSuitedMessageScreen",
        "showRestoreFileNotSuitedMessageScreen", "showImportFileCannotReadMessageScreen",
        "showRestoreFileCannotReadMessageScreen", "showImportGenericProblemMessageScreen",
        "showRestoreGenericProblemMessageScreen", "showBackupNotEnoughFreeMemoryMessageScreen",
        "showNoUserManagementSelectedMessageScreen", "showUserManagementSelectedMessageScreen",
        "showConfirmResetBalanceMessageScreen", "showConfirmCancelSaveMessageScreen"])
    # The storage arguments change nothing, a storage past the file server included.
    found += plain_cases(doc, ["showBackupWriteProtectedMessageScreen", "showBackupGenericProblemMessegeScreen"],
                         arguments=[0, 1, 2])

    differences = doc.sentence(r'The difference text is "([^"]+)" for `difference` 1, "([^"]+)" for 2, "([^"]+)" for 3, '
                               r'empty otherwise')
    difference = {1: differences.group(1), 2: differences.group(2), 3: differences.group(3)}
    kinds = doc.sentence(r'The settings text is "([^"]+)" for `settings` 1, "([^"]+)" for 2, "([^"]+)" for 3, empty '
                         r'otherwise')
    setting = {1: kinds.group(1), 2: kinds.group(2), 3: kinds.group(3)}
    first, _, settings_line, _, question = quoted(doc.sentence(r'3\. The content is ("The import file .*)\n').group(1))
    row = doc.operations["showImportFilePartiallySuitedMessageScreen"]
    for diff in range(5):
        for kind in range(5):
            text = first.replace("%1", difference.get(diff, ""))
            # Only a serial-number difference with some settings adds the settings paragraph.
            if diff in (1, 3) and kind != 0:
                text += PARAGRAPH + settings_line.replace("%1", setting.get(kind, ""))
            text += PARAGRAPH + question
            found.append(case(row.name, [diff, kind], Message(doc, row, text=text)))

    restore = quoted(doc.sentence(r"Restore file partially suited \(`difference`\): .*? the content is (.*)\n").group(1))
    row = doc.operations["showRestoreFilePartiallySuitedMessageScreen"]
    for diff in range(5):
        text = restore[0].replace("%1", difference.get(diff, "")) + "".join(restore[1:])
        found.append(case(row.name, [diff], Message(doc, row, text=text)))

    _, jobs = table(doc, "`operation`", "Ethernet-specific problem")
    status = doc.sentence(r'The status text is "([^"]+)" for `status` 3, "([^"]+)" for `status` 4, empty otherwise')
    statuses = {3: status.group(1), 4: status.group(2)}
    problem, _, impossible, _, again = quoted(
        doc.sentence(r'The status text is .*? The content is (.*)\n').group(1))
    row = doc.operations["showEthernetSpecificProblemMessageScreen"]
    for operation in range(5):
        title, name, verb = (quoted(cell)[0] for cell in by(jobs, operation)[1:])
        for state in (0, 3, 4, 5):
            text = (problem.replace("%1", statuses.get(state, "")) + PARAGRAPH + impossible.replace("%1", name) +
                    PARAGRAPH + again.replace("%1", verb))
            found.append(case(row.name, [operation, state], Message(doc, row, title=title, text=text)))

    header, jobs = table(doc, "`operation`", "Export or save generic problem")
    assert header[1:] == ["Title", "Activity", "Operation name"], header
    occurred, _, impossible, _, again = quoted(
        doc.sentence(r'Export or save generic problem \(`operation`\):\n(?:.*\n)*?The content is (.*)\n').group(1))
    row = doc.operations["showExportSaveGenericProblemMessageScreen"]
    for operation in range(5):
        title, activity, name = (quoted(cell)[0] for cell in by(jobs, operation)[1:])
        text = occurred.replace("%1", activity) + PARAGRAPH + impossible.replace("%1", name) + PARAGRAPH + again
        for storage in (0, 1, 2):
            found.append(case(row.name, [operation, storage], Message(doc, row, title=title, text=text)))

    header, jobs = table(doc, "`operation`", "Not enough free memory")
    assert header[1:] == ["Title", "Middle piece", "Last piece", "Confirm page"], header
    memory = quoted(doc.sentence(r'Not enough free memory \(`operation`\):\n(?:.*\n)*?The content is (.*)\n').group(1))[0]
    row = doc.operations["showNotEnoughFreeMemoryMessageScreen"]
    for operation in range(5):
        cells = by(jobs, operation)
        title, middle, last = (quoted(cell)[0] for cell in cells[1:4])
        page = int(cells[4])
        # Its cancel page is stored, but the message has no cancel key.
        message = Message(doc, row, title=title, text=memory + PARAGRAPH + middle + PARAGRAPH + last,
                          answer=record(row, w3=page))
        found.append(case(row.name, [operation], message))
    return found


# --- software updates -----------------------------------------------------------------------------


def update_cases(doc):
    found = []
    row = doc.operations["showSoftwareUpdateInstallWarningMessageScreen"]
    for with_cancel in (True, False):
        # Without Cancel the cancel page 384 stays stored, unused.
        message = Message(doc, row, text=top_text(row), bottom=bottom_text(row),
                          top="Cancel" if with_cancel else "NoAction")
        found.append(case(row.name, [with_cancel], message))
    found += plain_cases(doc, ["showSoftwareUpdateFileNotSuitedMessageScreen",
                               "showSoftwareUpdateFileNotAllowedMessageScreen", "showSoftwareDowngradeWarning",
                               "showSoftwareUpdateNoStorageDeviceWaning", "showTipForProductModeSoftwareUpdating"])
    # The analysis that gave no result in time, a message of the program's own (the
    # document leaves that way out to us): like the not-suited one but saying the check
    # did not finish, and without a serial.
    row = doc.operations["showSoftwareUpdateFileNotSuitedMessageScreen"]
    found.append(case("showSoftwareUpdateCheckNotFinishedMessageScreen", [],
                      Message(doc, row, text=top_text(row),
                              bottom="The check of the software update file did not finish.<br></br><br></br>"
                                     "You can try to run a software update again.",
                              answer=row.answer()[:8] + [0])))
    centre = service_centre(doc)
    row = doc.operations["showSoftwAreUpdateMainSystemFail"]
    found.append(case(row.name, [], Message(doc, row, text=top_text(row), bottom=bottom_text(row),
                                            bar=bar("NoAction", "OneIconCenter", "Confirm", centre))))
    row = doc.operations["showSoftwareUpdateRestoreFail"]
    found.append(case(row.name, [], Message(doc, row, text=top_text(row), bottom=bottom_text(row),
                                            bar=bar("Cancel", "OneIconCenter", "GreenConfirm", centre))))

    for operation, sentence, bottom_key in (
            ("showSoftwareUpdateSubSystemFail", "The event line of the sub-system failure", "SwUpdateRestore"),
            ("showSoftwareUpdateSubSystemFailAgain", "The repeated-event line", "Service")):
        row = doc.operations[operation]
        line = doc.sentence(sentence + r': "([^"]+)" for `event` (\d+), (\d+) or (\d+), "([^"]+)" for any other value')
        events = {int(line.group(i)) for i in (2, 3, 4)}
        second = quoted(bottom_expression(row).split(" + ", 1)[1])
        centres = centre if bottom_key == "SwUpdateRestore" else []
        bar_type = "OneIconCenter" if centres else "NoneIconCenter"
        for event in sorted(events) + [0, 616, 619, 620, 999]:
            bottom = (line.group(1) if event in events else line.group(5)) + "".join(second)
            message = Message(doc, row, text=top_text(row), bottom=bottom,
                              bar=bar("NoAction", bar_type, bottom_key, centres))
            found.append(case(operation, [event], message))
    return found


# --- publishing problems ------------------------------------------------------------------------


def busy_layout(doc):
    return int(doc.sentence(r"`BottomLevelMessageShowFormatType` set to (\d+) "
                            r"\(`MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon`\)").group(1))


def retry_tip(row):
    return quoted(part(row.cell("Content"), "retry tip "))[0]


def publishing_cases(doc):
    found = []
    busy = busy_layout(doc)
    for operation in ("showPublishProblemExportSpecificNotEnoughFreeMemory",
                      "showPublishProblemPrintSpecificGenericProblem"):
        row = doc.operations[operation]
        message = Message(doc, row, text=top_text(row), show_format=busy,
                          extra=[("bar", "MessageRetryTextTip", retry_tip(row), 1)])
        found.append(case(operation, [], message))

    row = doc.operations["showPublishProblemTransferSpecificGenericProblem"]
    names = doc.sentence(r'Service name of the transfer problem, by `service`: 3 gives "([^"]+)", 4 gives "([^"]+)", '
                         r'any other value gives "([^"]+)"')
    pieces = quoted(parts(row.cell("Content"))[0])
    # The balance's pairs of service and channel, then services outside them.
    for service, channel in ((5, 3), (3, 4), (4, 6), (0, 2), (7, 5)):
        name = {3: names.group(1), 4: names.group(2)}.get(service, names.group(3))
        text = pieces[0] + pieces[1] + pieces[2].replace("%1", name) + pieces[3] + pieces[4]
        message = Message(doc, row, text=text, show_format=busy, answer=record(row, w7=channel),
                          extra=[("bar", "MessageRetryTextTip", retry_tip(row), 1)])
        found.append(case(row.name, [service, channel], message))

    row = doc.operations["showPublishProblemConfirmCancelPublishing"]
    question = quoted(row.cell("Content"))[0]
    for count, channel in (("3", 1), ("<b>7</b> & more", 2)):
        message = Message(doc, row, text=question.replace("%1", plain(count)), answer=record(row, w7=channel))
        found.append(case(row.name, [count, channel], message))
    return found


# --- software, maintenance and file-server messages -----------------------------------------------


def service_cases(doc):
    found = plain_cases(doc, [
        "showCancelBackupMessageScreen", "showTouchscreenUpdateWarningScreen", "showFileServerExportTestFailedScreen",
        "showFileServer_Verification_Problem_MessageScreen", "showFileServerNetworkInactive",
        "showSoftwAreUpdateDataMigrationFail"])
    inactive = state_in(doc)
    for operation in ("showCancelSaveProcessing", "showProductionSoftwareUpdateProcessing"):
        row = doc.operations[operation]
        title = quoted(row.cell("Title"))[0]
        found.append(case(operation, [], Message(doc, row, title=title, text=top_text(row), bottom_state=inactive)))

    row = doc.operations["showProductionSoftwareUpdateWaning"]
    found.append(case(row.name, [], Message(doc, row, title=quoted(row.cell("Title"))[0], text=top_text(row))))
    row = doc.operations["showProductionSoftwareUpdateWaning#text"]
    # Kind 1 returns to page 38; 2 stays, and so does any other kind.
    for text, kind in (("Update\nnow", 1), ("<b>x</b>", 2), ("", 0), ("t", 3)):
        page = 38 if kind == 1 else 1
        found.append(case(row.name, [text, kind], Message(doc, row, title=quoted(row.cell("Title"))[0], text=text,
                                                           answer=record(row, w3=page))))

    row = doc.operations["showPublishExportProblemWriteProtected"]
    lines = re.search(r'storage line for `storage` 0: "([^"]+)", 1: "([^"]+)", other: "([^"]+)"',
                      row.cell("Content"))
    head, _, _, closing = quoted(row.cell("Content").split("; storage line")[0])
    tip = quoted(re.search(r'retry tip to ("[^"]+")', row.cell("Answer")).group(1))[0]
    for storage in (0, 1, 2):
        line = lines.group(1 + min(storage, 2))
        for page in (374, 24):
            message = Message(doc, row, text=head + PARAGRAPH + line + PARAGRAPH + closing,
                              answer=record(row, w3=page), extra=[("bar", "MessageRetryTextTip", tip, 1)])
            found.append(case(row.name, [storage, page], message))

    row = doc.operations["showFileServerVerifyProblemMessageScreen"]
    _, kinds = table(doc, "`kind`", "`showFileServerVerifyProblemMessageScreen` by `kind`")
    for kind in range(7):
        cells = kinds[kind]
        content = cells[2]
        if content.startswith("as kind "):
            content = kinds[int(content.split()[-1])][2]
        message = Message(doc, row, title=quoted(cells[1])[0], text=quoted(content)[0], bottom=quoted(cells[3])[0],
                          answer=record(row, w0=int(cells[4]), w3=int(cells[5])))
        found.append(case(row.name, [kind], message))
    for kind in (7, -1):
        found.append(case(row.name, [kind], None))

    row = doc.operations["showConfirmCancelPublishMessageScreen"]
    question = quoted(row.cell("Content"))[0]
    for what in ("3 results", "<b>x</b> & <i>y</i>"):
        found.append(case(row.name, [what], Message(doc, row, text=question.replace("%1", plain(what)),
                                                    red=red(row))))

    row = doc.operations["showSoftwareChangedScreen"]
    unexpected, line, downgraded, _, paragraph = quoted(row.cell("Content"))[:5]
    assert (line, paragraph) == ("<br/>", "<br/><br/>"), (line, paragraph)
    text = unexpected + line + downgraded.replace("%1", application_version()) + paragraph + DOWNGRADE_CHOICES
    found.append(case(row.name, [], Message(doc, row, text=text, title_type="DarkBlue")))

    row = doc.operations["showSoftwareVersionWarningdScreen"]
    follows = re.search(r'followed by "([^"]+)"', row.cell("Content")).group(1)
    found.append(case(row.name, [], Message(doc, row, title=quoted(row.cell("Title"))[0],
                                            text=VERSION_REMINDER + follows, title_type="DarkBlue")))
    return found


# --- users, connections and storage ---------------------------------------------------------------


def user_cases(doc):
    found = []
    row = doc.operations["showConfirmDeleteUserScreen"]
    label = quoted(part(row.cell("Content"), "column 1 "))[0]
    for name in ("Anna", "<b>x</b>", "", 'A & "B"'):
        message = Message(doc, row, text=top_text(row), column1=[label], column2=[plain(name)], red=red(row))
        found.append(case(row.name, [name], message))

    row = doc.operations["showExistingNameMessageScreen"]
    user, group = quoted(parts(row.cell("Content"))[0])
    for name, is_user in (("Anna", True), ("Lab", False), ("<b>x</b>", True)):
        message = Message(doc, row, text=user if is_user else group, column1=['"' + plain(name) + '"'],
                          bottom=bottom_text(row))
        found.append(case(row.name, [name, is_user], message))

    for operation in ("showUserResetPasswordConfirmMessage", "showUserResetPasswordOffConfirmMessage"):
        row = doc.operations[operation]
        found.append(case(operation, [], Message(doc, row, text=top_text(row), column1=[""], column2=[""],
                                                 answer=record(row))))

    row = doc.operations["showUserPasswordChangedScreen"]
    changed, defined, text = quoted(row.cell("Title") + " " + row.cell("Content"))[:3]
    pages = re.search(r"(\d+) when `addingUser`, else (\d+)", row.cell("Answer"))
    words = re.sub(r"\d+ when `addingUser`, else \d+", "0", row.cell("Answer"))
    for adding, was_changed in ((True, False), (False, True), (True, True), (False, False)):
        page = int(pages.group(1) if adding else pages.group(2))
        answer = [int(w) if w not in ("true", "false") else w == "true"
                  for w in (x.strip() for x in re.match(r"record (.*?)\. ", words).group(1).split(","))]
        answer[3] = page
        message = Message(doc, row, title=changed if was_changed else defined, text=text, column1=[""],
                          column2=[""], answer=answer)
        found.append(case(row.name, [adding, was_changed], message))

    row = doc.operations["showBluetoothConnectionRequestScreen"]
    content = row.cell("Content")
    column1 = quoted(part(content, "column 1 "))
    column2 = quoted(part(content, "column 2 "))
    for type_ in range(6):
        message = Message(doc, row, column1=column1, column2=column2, bottom=bottom_text(row),
                          top="Close" if type_ == 3 else "Back")
        found.append(case(row.name, [type_], message))

    row = doc.operations["showNoStorageSeviceFoundMessageScreen"]
    usb = re.search(r'type 1 or 3: "([^"]+)"', row.cell("Content")).group(1)
    either = quoted(re.search(r'type 2: ("(?:[^"\\]|\\.)*")', row.cell("Content")).group(1))[0]
    for type_ in (1, 2, 3, 0, 4, -1):
        if type_ not in (1, 2, 3):
            found.append(case(row.name, [type_], None))
            continue
        # From the save-support-file page Confirm only closes.
        message = Message(doc, row, text=either if type_ == 2 else usb, answer=record(row, w3=0 if type_ == 3 else 362))
        found.append(case(row.name, [type_], message))

    row = doc.operations["showPublishExportFileServerProblemMessageScreen"]
    detected = re.search(r'type 1: "([^"]+)"', row.cell("Content")).group(1)
    credentials = re.search(r'type 2: "([^"]+)"', row.cell("Content")).group(1)
    for type_ in (1, 2, 0, 3):
        if type_ not in (1, 2):
            found.append(case(row.name, [type_], None))
            continue
        message = Message(doc, row, text=detected if type_ == 1 else credentials, bottom=bottom_text(row))
        found.append(case(row.name, [type_], message))

    row = doc.operations["showStorageOrFolderWriteProtectedMessageScreen"]
    kinds = doc.sentence(r'1\. By `kind`: 1 gives the title "([^"]+)", the operation name "([^"]+)" and the verb '
                         r'"([^"]+)"; any other value gives "([^"]+)", "([^"]+)" and "([^"]+)"\.')
    sentences = doc.sentence(r'2\. By `storage`: 0 gives the sentence ("(?:[^"\\]|\\.)*"), 1 gives '
                             r'("(?:[^"\\]|\\.)*"); any other value')
    protected, _, _, again = quoted(doc.sentence(r"3\. The text is (\"The storage device is possibly .*)\n").group(1))
    for kind in (1, 2, 0):
        title, name, verb = (kinds.group(i) for i in ((1, 2, 3) if kind == 1 else (4, 5, 6)))
        for storage in (0, 1, 2):
            for page in (374, 363):
                if storage == 2:
                    found.append(case(row.name, [kind, storage, page], None))
                    continue
                sentence = quoted(sentences.group(1 + storage))[0].replace("%1", name)
                text = protected + PARAGRAPH + sentence + PARAGRAPH + again.replace("%1", verb)
                message = Message(doc, row, title=title, text=text, answer=record(row, w3=page))
                found.append(case(row.name, [kind, storage, page], message))

    row = doc.operations["showPublishProblemExportSpecificGenericProblem"]
    places = doc.sentence(r'1\. By `storage`: 0 gives the place "([^"]+)", 1 gives "([^"]+)"; any other value')
    occurred, _, place_line, _, again = quoted(
        doc.sentence(r"2\. The text is (\"A problem occurred while exporting\.\".*)\n").group(1))
    tip = quoted(re.search(r'the retry tip ("[^"]+")', row.cell("Content")).group(1))[0]
    busy = int(re.search(r"format (\d+)", row.cell("Content")).group(1))
    for storage in (0, 1, 2):
        for channel in (2, 5):
            if storage == 2:
                found.append(case(row.name, [storage, channel], None))
                continue
            text = occurred + PARAGRAPH + place_line.replace("%1", places.group(1 + storage)) + PARAGRAPH + again
            usb = storage == 0
            # The file server has no retry tip and the plain layout.
            message = Message(doc, row, text=text, answer=record(row, w7=channel),
                              bar=bar("NoAction", "NoneIconCenter", "CancelProcess" if usb else "Confirm"),
                              show_format=busy if usb else 0,
                              extra=[("bar", "MessageRetryTextTip", tip, 1)] if usb else [])
            found.append(case(row.name, [storage, channel], message))
    return found


def cases(doc):
    return maintenance_cases(doc) + update_cases(doc) + publishing_cases(doc) + service_cases(doc) + user_cases(doc)
