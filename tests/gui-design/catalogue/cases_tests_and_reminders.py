"""The cases of the test-weight and routine-test messages, the login, blocking and
access-right messages, the adjustment messages, the due and failed adjustments and
tests, the balance-blocked messages, the test-weight and weighing-profile notes and the
calibration, test-weight and service reminders, with the texts the document gives them.

Names and texts that come from settings and users (test weights, weight sets, profiles,
certificates, the blocking user) are escaped before the messages embed them."""
import calendar
import datetime
import re

from catalogue_document import concatenation, quoted
from cases_errors_and_measurements import UTILITY_NAMES
from message_model import Message, case, plain

FIXTURE = "tests_and_reminders.json"

PARAGRAPH = "<br></br><br></br>"
LINE = "<br></br>"
LIST_PAGE = 361

# The user without each right in turn, and the one with none.
ALL_RIGHTS = {"adjustments": True, "tests": True, "quality": True}
NO_ADJUSTMENTS = {**ALL_RIGHTS, "adjustments": False}
NO_TESTS = {**ALL_RIGHTS, "tests": False}
NO_QUALITY = {**ALL_RIGHTS, "quality": False}


# --- the program's own formats and records ------------------------------------------------


def date_text(year, month, day):
    """A date as the fixtures' setting formats it (year-month-day)."""
    return f"{year}-{month:02d}-{day:02d}"


def time_text(hour, minute):
    return f"{hour:02d}:{minute:02d}"


def clock_text(year, month, day, hour, minute, second):
    return date_text(year, month, day) + " - " + f"{hour:02d}:{minute:02d}:{second:02d}"


def next_day(year, month, day):
    following = datetime.date(year, month, day) + datetime.timedelta(days=1)
    assert day <= calendar.monthrange(year, month)[1]
    return following.year, following.month, following.day


def date_bytes(year, month, day):
    return [day, month, year & 0xFF, year >> 8]


def clock_bytes(year, month, day, hour, minute, second, hundredths=0):
    return date_bytes(year, month, day) + [hour, minute, second, hundredths]


# The block record (user data 50224): the user's name from byte 8, the clock from 98.
def block_record(user, clock):
    patches = [[98, clock_bytes(*clock)]]
    if user:
        patches.insert(0, [8, user])
    return {"50224": patches}


# A weighing profile's record (60032): name at 28, certificate at 125, next date at 258.
def profile_record(name, certificate, date):
    return [[28, name], [125, certificate], [258, date_bytes(*date)]]


PROFILES = {
    "60032": {
        "0": profile_record("Profile A", "CERT-0001", (2025, 3, 31)),
        "1": profile_record("<b>P</b>", "<i>C&1</i>", (2025, 12, 31)),
        "2": profile_record("Profile C", "", (2026, 1, 5)),
    }
}


# A test weight's record: name at 4, weight set at 182, next calibration date at 316.
def test_weight(name, weight_set, date):
    return [[4, name], [182, weight_set], [316, date_bytes(*date)]]


def bar(top, bar_type, bottom, centres=()):
    return {"top": top, "bar": bar_type, "centres": list(centres), "bottom": bottom}


def loose(cell):
    """A cell written as "a" + "b" + ... whose texts may hold unescaped quotation
    marks: the texts joined."""
    body = cell.strip()
    assert body.startswith('"') and body.endswith('"'), cell
    return "".join(body[1:-1].split('" + "'))


def unescape(text):
    return text.replace('\\"', '"')


def names(doc, lookup):
    for table in doc.tables:
        if table.header == ["Value", "Name"] and f"`{lookup}`" in table.before:
            found = {}
            for value, name in table.rows:
                texts = quoted(name)
                found["other" if value.startswith("any other") else int(value)] = texts[0] if texts else ""
            return found
    raise ValueError(lookup)


def test_name(doc, application):
    table = names(doc, "getTestAndAdjustmentName")
    return table.get(application, table["other"])


def record_of(row, **fields):
    """The answer record a row gives, its words that stand for a value ("page",
    "`application`") filled in from fields."""
    cell = row.cell("Answer")
    words = re.match(r"record ([^.;]*?)(?: with |[.;])", cell).group(1).split(",")
    values = []
    for word in (word.strip().strip("`") for word in words):
        if word in fields:
            values.append(fields[word])
        elif word in ("true", "false"):
            values.append(word == "true")
        else:
            values.append(int(word))
    assert len(values) == 9, (row.name, words)
    return values


# --- test weights and routine tests -------------------------------------------------------------


def test_weight_cases(doc):
    found = []
    for operation in ("showTotalWeightTooLargeMessageScreen", "showNoEnoughTestWeightMessageScreen",
                      "showSelectinTestWeightNotPossibleMessageScreen", "showNoEnoughTestWeightForClassMessageScreen"):
        row = doc.operations[operation]
        found.append(case(operation, [], Message(doc, row, text=loose(row.cell("Content")))))

    row = doc.operations["showNoSuitableTestWeightMessageScreen"]
    head = doc.sentence(r'Content: "([^"]+)" \+ "<br></br>", then').group(1)
    test_line = doc.sentence(r'`forTest` true: \+ "([^"]+)" \+ "<br></br><br></br>", bottom text empty').group(1)
    adjustment = doc.sentence(
        r'`forTest` false: \+ "([^"]+)" \+ "<br></br><br></br>"; the bottom text is "([^"]+)" \+ low \+ "(.)" \+ high '
        r'\+ "<br></br>" \+ "([^"]+)"'
    )
    hint = doc.sentence(r'append to the content "(Go to .*? test configuration\.)" \(`forTest` true\) or "(Go to .*? '
                        r'adjustment configuration\.)" \(`forTest` false\)')
    image = quoted(row.cell("Action bar"))[0]
    thirty = "1234567890 g 234567890 mg 345678"[:30]
    runs = [
        # (forTest, rights, range scripted (bytes), low and high shown)
        (True, None, None, None),
        (True, NO_QUALITY, None, None),
        # No application: both limits stay zero.
        (False, None, None, ("", "")),
        (False, NO_QUALITY, [list(b"10 g\0junk"), list(b"200 g")], ("10 g", "200 g")),
        # Thirty characters without a terminator are taken whole.
        (False, None, [list(thirty.encode()), [0xB5] + list(b"g")], (thirty, "\u00b5g")),
    ]
    for for_test, rights, script, shown in runs:
        quality = rights is None or rights["quality"]
        text = head + LINE + (test_line if for_test else adjustment.group(1)) + PARAGRAPH
        bottom = ""
        if not for_test:
            bottom = adjustment.group(2) + shown[0] + adjustment.group(3) + shown[1] + LINE + adjustment.group(4)
        if quality:
            text += hint.group(1) if for_test else hint.group(2)
        centre = ("Weights", image) if quality else (None, "")
        doubles = {}
        if rights:
            doubles["rights"] = rights
        if script:
            doubles["range"] = script
        message = Message(doc, row, text=text, bottom=bottom, bar=bar("NoAction", "OneIconCenter", "Confirm", [centre]),
                          centre_state=0 if quality else 3)
        # The page shown (none in the test) becomes the rollback page of the shortcut.
        found.append(case(row.name, [for_test], message, doubles=doubles, state={"rollbackPage": 0}))

    row = doc.operations["showWrongTestWeightMessageScreen"]
    pieces = quoted(row.cell("Content"))
    for nominal, name, application in (("200 g", "W-1", 30), ("<b>1 kg</b>", "A & B", 40)):
        text = pieces[0] + pieces[1] + pieces[2] + pieces[3] + plain(nominal) + pieces[4] + pieces[5] + pieces[6] + \
            plain(name) + pieces[7]
        found.append(case(row.name, [nominal, name, application],
                          Message(doc, row, text=text, answer=record_of(row, application=application))))

    row = doc.operations["showTestWeightExistingNameMessageScreen"]
    sentence, single, combined, bottom = quoted(row.cell("Content"))
    for name, is_single in (("W-1", True), ("<b>C</b>", False)):
        text = sentence.replace("%1", single if is_single else combined)
        found.append(case(row.name, [name, is_single], Message(doc, row, text=text, bottom=bottom)))

    row = doc.operations["showTestOngoingMessageScreen"]
    table = doc.table(["`process`", "Title", "Content"])
    texts = {int(process): (quoted(title)[0], loose(content)) for process, title, content in table.rows}
    for process in sorted(texts) + [0, 3, 8, 18]:
        title, text = texts.get(process, ("", ""))
        found.append(case(row.name, [process], Message(doc, row, title=title, text=text)))

    row = doc.operations["setStabilityTimeoutNotificationMessageScreen"]
    actions = doc.sentence(r'names the action by `event`: 3 "([^"]+)", 8 "([^"]+)", 14 "([^"]+)", 16, 17, 22 and 25 '
                           r'"([^"]+)", any other value the empty string')
    by_event = {3: actions.group(1), 8: actions.group(2), 14: actions.group(3)}
    by_event.update({event: actions.group(4) for event in (16, 17, 22, 25)})
    sentence = quoted(row.cell("Content"))[0]
    retrying = re.search(r"`retry` true: record ([^;]*);", row.cell("Answer")).group(1)
    for event, application, retry in [(event, 55, False) for event in sorted(by_event) + [0, 15, 99]] + \
            [(14, 30, True), (14, 40, True), (14, 29, False)]:
        text = sentence.replace("%1", by_event.get(event, "")) + LINE
        record = [1, False, 3, 1, 0, False, application, 0, 35]
        if retry:
            record = [int(word) if word.strip() not in ("false", "`application`") else
                      (False if word.strip() == "false" else application) for word in retrying.split(",")]
        found.append(case(row.name, [event, application, retry], Message(doc, row, text=text, answer=record)))

    for operation in ("showConfirmCancelTestMessageScreen", "showConfirmCancelTestNoResultMessageScreen"):
        row = doc.operations[operation]
        texts = quoted(row.cell("Content"))
        bottom = texts[1] if len(texts) > 1 else ""
        found.append(case(operation, [], Message(doc, row, text=texts[0], bottom=bottom,
                                                 red=(False, False, "bottom red" in row.cell("Content")))))
    return found


# --- login, blocking and access rights ----------------------------------------------------------


def login_cases(doc):
    found = []
    row = doc.operations["showUsernamePasswordCheckFailScreen"]
    found.append(case(row.name, [], Message(doc, row, text=concatenation(row.cell("Content")))))
    for operation in ("showBlockBalanceWarningScreen", "showBalanceIsBlockedWarningScreen",
                      "showUnblockBalanceWarningScreen"):
        row = doc.operations[operation]
        found.append(case(operation, [], Message(doc, row, text=loose(row.cell("Content")))))

    row = doc.operations["showResetPasswordWarningScreen"]
    no_user, no_password, no_right, paragraph, authorized = quoted(row.cell("Content"))
    for no_such_user, has_no_password in ((True, True), (True, False), (False, True), (False, False)):
        text = no_user if no_such_user else (no_password if has_no_password else no_right + paragraph + authorized)
        found.append(case(row.name, [no_such_user, has_no_password], Message(doc, row, text=text)))

    log_in = doc.sentence(r'1\. "([^"]+)" followed by "<br></br><br></br>"').group(1)
    user_with = doc.sentence(r'2\. "([^"]+)", then a blank and a double quotation mark').group(1)
    right = doc.sentence(r'3\. The translation of "([^"]+)" \(the name of the access right\)').group(1)
    for operation in ("showEnterServiceModeFailedByNoAccessRightMessageScreen",
                      "showPiveConnectionFailByNoAccessRightMessageScreen"):
        row = doc.operations[operation]
        closing = quoted(row.cell("Content"))[0]
        text = log_in + PARAGRAPH + user_with + ' "' + right + '" ' + closing
        # The middle level's layout goes back to its first one too.
        message = Message(doc, row, text=text, extra=[("after", "MessageShowFormatType", 0, 1)])
        found.append(case(operation, [], message))

    row = doc.operations["showConfirmDisconnectPiveMessageScreen"]
    found.append(case(row.name, [], Message(doc, row, text=quoted(row.cell("Content"))[0], red=(False, False, True))))
    return found


# --- adjustments --------------------------------------------------------------------------------


def adjustment_cases(doc):
    found = []
    row = doc.operations["showAdjustmentCanceledMessageScreen"]
    text = quoted(row.cell("Content"))[0]
    # The title as the caller gives it, drawn as plain text.
    for title in ("Internal adjustment", "", "<b>T</b>"):
        found.append(case(row.name, [title], Message(doc, row, title=title, text=text)))

    row = doc.operations["showConfirmCancelAdjustmentMessageScreen"]
    text = quoted(row.cell("Content"))[0]
    for triggered in (True, False):
        bottom = "TriggerConfirmCancel" if triggered else "ConfirmCancelTest"
        message = Message(doc, row, text=text, red=(False, False, True), bar=bar("Cancel", "NoneIconCenter", bottom))
        found.append(case(row.name, [triggered], message))
    for operation in ("showConfirmCancelTriggerAdjustmentMessageScreen", "showExternalAdjustmentConfirmCancelAdjustment"):
        row = doc.operations[operation]
        found.append(case(operation, [], Message(doc, row, text=quoted(row.cell("Content"))[0], red=(False, False, True))))

    row = doc.operations["showExternalAdjustmentWrongTestWeightDetectedNotification"]
    first, nominal_label, line, name_label = quoted(row.cell("Content"))
    for nominal, name in (("200 g", "W-1"), ("<i>5 g</i>", "<b>W</b>")):
        bottom = nominal_label + plain(nominal) + line + name_label + plain(name)
        found.append(case(row.name, [nominal, name], Message(doc, row, text=first, bottom=bottom)))

    row = doc.operations["showAutomaticInternalCalIsProcessing"]
    found.append(case(row.name, [], Message(doc, row, text=quoted(row.cell("Content"))[0])))
    return found


# --- due and failed adjustments -----------------------------------------------------------------


def top_with_group_list(from_):
    return {0: "Cancel", 4: "Cancel", 1: "Back", 2: "BackToGroupList"}.get(from_, "Close")


# The internal adjustment settings (61116) with start times 1 to 3 from byte 194, five
# bytes each: on flag, hour, minute, second, hundredths.
def start_times(*times):
    patches = []
    for index, (hour, minute, second) in enumerate(times):
        patches.append([194 + 5 * index, [1, hour, minute, second, 0]])
    return {"61116": patches}


def adjustment_due_cases(doc):
    found = []
    row = doc.operations["showAdjustmentDueNoticeMessageScreen"]
    due, paragraph, condition_label, line, _, cannot = quoted(row.cell("Content"))
    conditions = {
        2: doc.sentence(r'- 2: tr\("([^"]+)"\);').group(1),
        1: doc.sentence(r'- 1: tr\("([^"]+)"\);').group(1),
    }
    starts = doc.sentence(r'tr\("(Start time 1:)"\), tr\("(Start time 2:)"\) or tr\("(Start time 3:)"\)').groups()
    answer_of = lambda state: [1, False, 3, 1 if state in (6, 7, 8) else LIST_PAGE, 0, False, 41, 0, 58]
    runs = [
        # (from, trigger type, trigger time, start times, state, process, rights, condition)
        (3, 2, None, None, 2, None, None, conditions[2]),
        (0, 1, None, None, 2, None, None, conditions[1]),
        (4, 1, None, None, 2, None, None, conditions[1]),
        (1, 1, None, None, 2, None, None, conditions[1]),
        (2, 1, None, None, 2, None, None, conditions[1]),
        (9, 1, None, None, 2, None, None, conditions[1]),
        # The shown texts decide, seconds not shown; the last equal start time counts.
        (3, 4, (8, 30, 15), ((8, 30, 0), (12, 0, 0), (8, 30, 45)), 2, None, None, starts[2] + " " + time_text(8, 30)),
        (3, 4, (12, 0, 0), ((8, 30, 0), (12, 0, 0), (8, 30, 45)), 2, None, None, starts[1] + " " + time_text(12, 0)),
        (3, 4, (8, 30, 0), ((8, 30, 0), (12, 0, 0), (9, 0, 0)), 2, None, None, starts[0] + " " + time_text(8, 30)),
        (3, 4, (9, 15, 0), ((8, 30, 0), (12, 0, 0), (8, 30, 45)), 2, None, None, ""),
        # With the right, an ongoing process or a state other than 2, 3 and 7 disables
        # Start; without it GreenConfirm stays enabled.
        (3, 2, None, None, 2, 13, None, conditions[2]),
        (3, 2, None, None, 2, 13, NO_ADJUSTMENTS, conditions[2]),
        (3, 2, None, None, 5, None, NO_ADJUSTMENTS, conditions[2]),
        (3, 2, None, None, 3, None, None, conditions[2]),
        (3, 2, None, None, 5, None, None, conditions[2]),
        (3, 2, None, None, 6, None, None, conditions[2]),
        (3, 2, None, None, 7, None, None, conditions[2]),
        (3, 2, None, None, 8, None, None, conditions[2]),
    ]
    for from_, trigger, time, starts_at, state, process, rights, condition in runs:
        allowed = rights is None or rights["adjustments"]
        doubles = {"state": state, "trigger": {"type": trigger, "time": list(time or (0, 0, 0)) + [0]}}
        if starts_at:
            doubles["items"] = start_times(*starts_at)
        if process is not None:
            doubles["process"] = process
        if rights:
            doubles["rights"] = rights
        text = due + paragraph + condition_label + line + condition
        if allowed and process is not None:
            text += paragraph + cannot
        disabled = allowed and (process is not None or state not in (2, 3, 7))
        message = Message(doc, row, text=text, column1=[""], column2=[""], answer=answer_of(state),
                          bar=bar(top_with_group_list(from_), "NoneIconCenter", "Start" if allowed else "GreenConfirm"),
                          bottom_state=3 if disabled else 0)
        found.append(case(row.name, [from_], message, doubles=doubles))
    # Trigger types other than 1, 2 and 4 show nothing.
    for trigger in (0, 3, 5, 8):
        found.append(case(row.name, [3], None, doubles={"trigger": {"type": trigger, "time": [0, 0, 0, 0]}}))

    row = doc.operations["showTimeSynchronizationFail_DueNoticeMessageScreen"]
    text = concatenation(row.cell("Content"))
    for from_ in (1, 3):
        message = Message(doc, row, text=text, column1=[""], column2=[""],
                          bar=bar("Back" if from_ == 1 else "Close", "NoneIconCenter", "GreenConfirm"),
                          answer=[1, False, 3, LIST_PAGE if from_ == 1 else 1, 0, False, 55, 0, 57])
        found.append(case(row.name, [from_], message))
    return found


def adjustment_failure_cases(doc):
    found = []
    found_prefix = doc.sentence(r"its third byte \('As found' test failed\) set gives \"([^\"]+)\" \+ "
                                r"\"<br></br><br></br>\"; else its fourth byte \('As left' test failed\) set gives "
                                r"\"([^\"]+)\" \+ \"<br></br><br></br>\"; else the prefix is \"<br></br>\"")
    adjusting = doc.sentence(r'ongoing type 1 or 2 \(an adjustment\): text = "([^"]+)" \+ "<br></br>" \+ prefix \+ '
                             r'"([^"]+)";')
    other = doc.sentence(r'any other type: text = "([^"]+)" \+ "<br></br>" \+ prefix \+ "([^"]+)";')
    idle = doc.sentence(r'text = "([^"]+)" \+ "<br></br>" \+ prefix \+ line, where line is empty in states 6 and 7 '
                        r'and otherwise "((?:[^"\\]|\\.)+)"')
    external = doc.sentence(r'ongoing: text = "([^"]+)" \+ "<br></br><br></br>" \+ \("([^"]+)" for ongoing type 1 or '
                            r'2, else "([^"]+)"\)')
    invalid = unescape(idle.group(2))

    def failure(operation, internal, page, state, process, rights, retry):
        row = doc.operations[operation]
        allowed = rights is None or rights["adjustments"]
        ongoing = process is not None
        if internal:
            flags = retry or []
            prefix = LINE
            if len(flags) > 2 and flags[2]:
                prefix = found_prefix.group(1) + PARAGRAPH
            elif len(flags) > 3 and flags[3]:
                prefix = found_prefix.group(2) + PARAGRAPH
            if ongoing and process in (1, 2):
                text = adjusting.group(1) + LINE + prefix + adjusting.group(2)
            elif ongoing:
                text = other.group(1) + LINE + prefix + other.group(2)
            else:
                text = idle.group(1) + LINE + prefix + ("" if state in (6, 7) else invalid)
            enabled = (not allowed) if ongoing else state in (2, 6, 7)
        else:
            if ongoing:
                text = external.group(1) + PARAGRAPH + (external.group(2) if process in (1, 2) else external.group(3))
            else:
                text = external.group(1) + PARAGRAPH + ("" if state in (6, 7) else invalid)
            enabled = not ongoing and state in (2, 6, 7)
        application = 41 if internal else 40
        serial = 56 if internal else 55
        record = [0, False, 0, 0, 0, False, application, 0, serial] if allowed else \
            [0, False, 3, 1, 0, False, application, 0, serial]
        doubles = {"state": state}
        if ongoing:
            doubles["process"] = process
        if rights:
            doubles["rights"] = rights
        if retry:
            doubles["retry"] = retry
        message = Message(doc, row, text=text, column1=[""], column2=[""], answer=record,
                          bar=bar("Back" if page == LIST_PAGE else "Close", "NoneIconCenter",
                                  "Retry" if allowed else "GreenConfirm"),
                          bottom_state=0 if enabled else 3)
        return case(operation, [page], message, doubles=doubles)

    runs = [
        # (page, state, process, rights, retry flags)
        (1, 2, None, None, None),
        (LIST_PAGE, 2, None, None, None),
        (1, 2, None, None, [0, 0, 1, 0]),
        (1, 2, None, None, [0, 0, 0, 1]),
        (1, 2, None, None, [0, 0, 1, 1]),
        (1, 6, None, None, None),
        (1, 7, None, None, None),
        (1, 3, None, None, None),
        (1, 5, None, None, None),
        (1, 8, None, None, None),
        (1, 2, None, NO_ADJUSTMENTS, None),
        (1, 8, None, NO_ADJUSTMENTS, None),
        (1, 2, 1, None, None),
        (1, 2, 2, NO_ADJUSTMENTS, [0, 0, 0, 1]),
        (1, 2, 13, None, None),
        (1, 2, 13, NO_ADJUSTMENTS, None),
    ]
    for page, state, process, rights, retry in runs:
        found.append(failure("showInternalAdjustmentFailMessageScreen", True, page, state, process, rights, retry))
        # The external adjustment reads no retry record.
        found.append(failure("showExternalAdjustmentFailMessageScreen", False, page, state, process, rights, retry))
    return found


# --- failed routine tests -----------------------------------------------------------------------


def application_of_process(process):
    return {1: 40, 2: 41, 13: 29, 14: 30, 15: 31}.get(process, 55)


def test_failure_cases(doc):
    found = []
    off = doc.operations["showTestFailiurHandlingOffMessageScreen"]
    failed = quoted(off.cell("Content"))[0]
    started = doc.sentence(r'equals `application`: "([^"]+)";').group(1)
    cannot = doc.sentence(r'ongoing, any other process: "([^"]+)";').group(1)
    invalid = unescape(doc.sentence(r'not ongoing, any other state: "((?:[^"\\]|\\.)+)"\.').group(1))

    def handling_off(application, page, state, process, rights):
        allowed = rights is None or rights["tests"]
        has_failed = failed.replace("%1", test_name(doc, application))
        if process is not None:
            closing = started if application_of_process(process) == application else cannot
            retry, enabled = allowed, False
        elif state == 6:
            closing, retry, enabled = "", False, True
        elif state == 7:
            closing, retry, enabled = "", allowed, True
        else:
            closing, retry, enabled = invalid, allowed, state == 2
        record = [0, False, 0, 0, 0, False, application, 0, 19] if retry else [0, False, 3, 1, 0, False, application, 0, 19]
        doubles = {"state": state}
        if process is not None:
            doubles["process"] = process
        if rights:
            doubles["rights"] = rights
        message = Message(doc, off, text=has_failed + PARAGRAPH + closing, column1=[""], column2=[""], answer=record,
                          bar=bar("Back" if page == LIST_PAGE else "Close", "NoneIconCenter",
                                  "Retry" if retry else "GreenConfirm"),
                          bottom_state=0 if enabled else 3)
        return message, doubles

    runs = [
        # (application, page, state, process, rights)
        (29, 1, 2, None, None),
        (30, LIST_PAGE, 2, None, None),
        (31, 1, 2, None, NO_TESTS),
        (29, 1, 2, 13, None),
        (29, 1, 2, 14, None),
        (30, 1, 2, 1, NO_TESTS),
        (29, 1, 6, None, None),
        (29, 1, 6, None, NO_TESTS),
        (29, 1, 7, None, None),
        (29, 1, 7, None, NO_TESTS),
        (29, 1, 3, None, None),
        (29, 1, 5, None, NO_TESTS),
        (40, 1, 2, 1, None),
    ]
    for application, page, state, process, rights in runs:
        message, doubles = handling_off(application, page, state, process, rights)
        found.append(case(off.name, [application, page], message, doubles=doubles))

    on = doc.operations["showTestFailiurHandlingOnMessageScreen"]
    last = doc.operations["showTestFailiurHandlingOnMessageScreen#same, retries 0"]
    retries_title = on.title
    all_fail = quoted(on.cell("Content"))
    when_all = all_fail[2] + "\n\n" + all_fail[3]
    blocking = quoted(last.cell("Content"))
    block_image = re.search(r'the image "(\w+)"', on.cell("Action bar")).group(1)

    def handling_on(application, retries, rights):
        has_failed = failed.replace("%1", test_name(doc, application))
        if retries > 0:
            allowed = rights is None or rights["tests"]
            record = [0, False, 0, 0, 0, False, application, 0, 18] if allowed else \
                [0, False, 3, 1, 0, False, application, 0, 18]
            return Message(doc, on, title=retries_title.replace("%1", str(retries)),
                           text=has_failed + PARAGRAPH + when_all, column1=[""], column2=[""], answer=record,
                           bar=bar("NoAction", "OneIconCenter", "Retry" if allowed else "GreenConfirm",
                                   [("Block", block_image)]))
        return Message(doc, on, title=last.title, text=has_failed + "".join(blocking[1:]), column1=[""], column2=[""],
                       answer=[0, False, 3, 219, 0, False, application, 0, 18],
                       bar=bar("NoAction", "NoneIconCenter", "Confirm"))

    for application, retries, rights in ((29, 2, None), (30, 1, NO_TESTS), (31, 255, None), (29, 0, None),
                                         (30, 0, NO_TESTS)):
        doubles = {"rights": rights} if rights else {}
        found.append(case(on.name, [application, retries], handling_on(application, retries, rights), doubles=doubles))

    # The entry: kind 0 the handling on, 1 off, any other kind nothing.
    entry = "showTestFailMessageScreen"
    for application, kind, retries, page in ((29, 0, 2, 1), (30, 0, 0, LIST_PAGE), (31, 1, 3, LIST_PAGE),
                                             (29, 1, 0, 1), (29, 2, 3, 1), (29, -1, 3, 1)):
        if kind == 0:
            message = handling_on(application, retries, None)
            inner = f"SCR_MessagePresenter_C::showTestFailiurHandlingOnMessageScreen {application} {retries}"
        elif kind == 1:
            message, _ = handling_off(application, page, 2, None, None)
            inner = f"SCR_MessagePresenter_C::showTestFailiurHandlingOffMessageScreen {application} {page}"
        else:
            message, inner = None, None
        found.append(case(entry, [application, kind, retries, page], message, doubles={"state": 2},
                          calls=[inner] if inner else []))
    return found


# --- the balance blocked ------------------------------------------------------------------------


def unblock_sentence(doc):
    return unescape(doc.sentence(r'Unblock sentence: "((?:[^"\\]|\\.)+)" \(one source text\)').group(1))


def blocked_cases(doc):
    found = []
    unblock = unblock_sentence(doc)
    row = doc.operations["showBalanceBlockedManually"]
    manually, paragraph, user_line, line, date_line, _ = quoted(row.cell("Content"))
    long_name = "N" * 89
    for user, clock in (("<b>Ann</b>", (2025, 7, 4, 9, 5, 30)), ("", (0, 0, 0, 0, 0, 0)), (long_name, (2024, 2, 29, 23, 59, 59))):
        text = manually + paragraph + user_line.replace("%1", plain(user)) + line + \
            date_line.replace("%1", clock_text(*clock)) + paragraph + unblock
        message = Message(doc, row, text=text, column1=[""], column2=[""],
                          bar=bar("Back", "OneIconCenter", "GreenConfirm", [("Service", "information_support_action_center_1")]))
        found.append(case(row.name, [], message, doubles={"items": block_record(user, clock)}))

    row = doc.operations["showTestBlockedMessageScreen"]
    titles = quoted(row.cell("Title"))
    pieces = quoted(row.cell("Content"))
    for application, clock, close in ((29, (2025, 1, 2, 3, 4, 5), True), (41, (2024, 12, 31, 23, 0, 0), False),
                                      (40, (2025, 6, 1, 12, 30, 0), True), (31, (2025, 6, 1, 12, 30, 0), False)):
        title = titles[1] if application == 41 else titles[0]
        text = pieces[0].replace("%1", test_name(doc, application)) + pieces[1] + pieces[2] + pieces[3] + \
            pieces[4].replace("%1", clock_text(*clock)) + pieces[5] + unblock
        message = Message(doc, row, title=title, text=text, column1=[""], column2=[""],
                          bar=bar("Close" if close else "Back", "OneIconCenter", "GreenConfirm",
                                  [("Service", "information_support_action_center_1")]))
        found.append(case(row.name, [application, *clock, 0, close], message))

    row = doc.operations["setBalanceBlockedNotificationMessageScreen"]
    failed_times, line, no_retries, _ = quoted(row.cell("Content"))
    own = doc.sentence(r'29 gives "([^"]+)", 30 "([^"]+)", 31 "([^"]+)", every other application an empty name')
    retry_image = quoted(row.cell("Action bar"))[0]
    for application, count in ((29, 3), (30, 1), (31, 255), (41, 2)):
        name = {29: own.group(1), 30: own.group(2), 31: own.group(3)}.get(application, "")
        text = failed_times.replace("%1", name).replace("%2", str(count)) + line + no_retries + line + unblock
        message = Message(doc, row, text=text, column1=[""], column2=[""],
                          answer=[1, False, 3, 57, 0, False, application, 0, 36],
                          bar=bar("NoAction", "OneIconCenter", "Confirm", [("Retry", retry_image)]))
        found.append(case(row.name, [application, count], message))
    return found


# --- expired test weights, test-weight and weighing-profile notes ---------------------------------


def expiry_cases(doc):
    found = []
    block = doc.operations["showTestWeightExpBlockMessageScreen"]
    pieces = quoted(block.cell("Content"))
    external = doc.operations["showExternalTestWeightExpiredMessageScreen"]
    external_pieces = quoted(external.cell("Content"))
    test = doc.operations["showTestWeightExpiredMessageScreen"]
    test_first, test_canceled = quoted(test.cell("Content"))
    # The last days of months, of a leap February and of a year: the next day shows.
    dates = ((2024, 1, 31), (2023, 12, 31), (2024, 2, 28), (2023, 2, 28), (2025, 6, 14))
    # Every row of these notes has the bar without centre buttons.
    confirm = bar("NoAction", "NoneIconCenter", "Confirm")
    for date in dates:
        shown = date_text(*next_day(*date))
        name = "<i>W</i>" if date[2] == 31 else "W-1"
        head = lambda first: first + PARAGRAPH + pieces[2] + " " + plain(name) + LINE + pieces[5] + " " + shown + \
            PARAGRAPH
        text = head(pieces[0]) + "".join(pieces[8:])
        found.append(case(block.name, [name, *date], Message(doc, block, text=text, column1=[""], column2=[""], bar=confirm)))
        for will_fail in (True, False):
            closing = external_pieces[10] if will_fail else external_pieces[11]
            text = head(external_pieces[0]) + external_pieces[8] + external_pieces[9] + closing
            found.append(case(external.name, [name, *date, will_fail],
                              Message(doc, external, text=text, column1=[""], column2=[""], bar=confirm)))
            closing = external_pieces[10] if will_fail else test_canceled
            text = head(test_first) + external_pieces[8] + external_pieces[9] + closing
            application = 30 if will_fail else 29
            found.append(case(test.name, [application, name, *date, will_fail],
                              Message(doc, test, text=text, column1=[""], column2=[""], bar=confirm,
                                      answer=[1, False, 3, 1, 3, False, application, 0, 5])))
    return found


def note_cases(doc):
    found = []
    weights = [{"name": "W-1", "nominal": "200 g"}, {"name": "<b>W2</b>", "nominal": "1 & 2 kg"}]
    row = doc.operations["showTestWeightInUseMessageScreen"]
    top = quoted(row.cell("Content"))[0]
    confirm = bar("NoAction", "NoneIconCenter", "Confirm")
    for listed in (weights, []):
        message = Message(doc, row, text=top, bar=confirm, column1=[plain(w["name"]) for w in listed],
                          column2=[plain(w["nominal"]) for w in listed])
        found.append(case(row.name, [listed], message))

    row = doc.operations["showDeleteTestWeightConfirmMessageScreen"]
    top = quoted(row.cell("Content"))[0]
    pages = [int(page) for page in re.findall(r"page (\d+) when the flag is true, else (\d+)", row.cell("Answer"))[0]]
    for flag in (True, False):
        message = Message(doc, row, text=top, red=(False, True, False), bar=bar("Cancel", "NoneIconCenter", "RedConfirm"),
                          column1=[plain(w["name"]) for w in weights], column2=[plain(w["nominal"]) for w in weights],
                          answer=[1, False, 3, pages[0] if flag else pages[1], 0, True, 0, 0, 20])
        found.append(case(row.name, [weights, flag], message))

    row = doc.operations["showTestWeightNominalInUseMessageScreen"]
    top, bottom = quoted(row.cell("Content"))
    pages = [int(page) for page in re.findall(r"page (\d+) when the flag is true, else (\d+)", row.cell("Answer"))[0]]
    combined = {"Set B": "300 g", "<b>Set A</b>": "1 kg", "Set C": "<5 g>"}
    for flag in (True, False):
        keys = sorted(combined)
        message = Message(doc, row, text=top, bottom=bottom, bar=bar("Cancel", "NoneIconCenter", "Confirm"),
                          column1=[plain(key) for key in keys], column2=[plain(combined[key]) for key in keys],
                          answer=[1, False, 3, pages[0] if flag else pages[1], 0, True, 55, 0, 22])
        found.append(case(row.name, [combined, flag], message))

    row = doc.operations["showTestWeightClassInUseMessageScreen"]
    top, minimum = quoted(row.cell("Content"))
    classes = {"W-2": ["F1", "E2"], "<i>W-1</i>": ["M1", "F2 & better"]}
    column1, column2 = [], []
    for key in sorted(classes):
        column1 += [plain(key), minimum, ""]
        column2 += [plain(classes[key][0]), plain(classes[key][1]), ""]
    found.append(case(row.name, [classes], Message(doc, row, text=top, bar=confirm, column1=column1, column2=column2)))
    found.append(case(row.name, [{}], Message(doc, row, text=top, bar=confirm)))

    row = doc.operations["showWeighingProfileInUseMessageScreen"]
    used_by, bottom = quoted(row.cell("Content"))
    for profile, mask in (("<b>P</b>", 1 << 0 | 1 << 3 | 1 << 55 | 1 << 63), ("Profile 2", 1 << 9), ("P", 0)):
        bits = [bit for bit in range(55) if mask >> bit & 1]
        message = Message(doc, row, text='"' + plain(profile) + '" ' + used_by, bottom=bottom, bar=confirm,
                          column1=['"' + plain(UTILITY_NAMES[bit]) + '"' for bit in bits], column2=[""] * len(bits))
        found.append(case(row.name, [profile, f"0x{mask:x}"], message))
    return found


# --- calibration, test-weight and service reminders ---------------------------------------------


def profile_format(doc):
    return int(doc.sentence(r"values into column 2; the top text is empty; show format (\d+)").group(1))


def profile_rows(doc, profile):
    labels = re.findall(r'"([^"]+)" / its', doc.sentence(r"gives three rows: [^\n]*").group(0))
    entries = PROFILES["60032"]
    record = {offset: value for offset, value in entries.get(str(profile), [])}
    name, certificate = record.get(28, ""), record.get(125, "")
    date = record.get(258, [0, 0, 0, 0])
    return labels, [plain(name), plain(certificate), date_text(date[2] | date[3] << 8, date[1], date[0])]


def reminder_cases(doc):
    found = []
    support = ("Service", "information_support_action_center_1")
    reminder = doc.operations["showCalibrationReminderMessageScreen"]
    soon, paragraph, when_done = quoted(reminder.cell("Content"))
    expired_row = doc.operations["showCalibrationExpiredMessageScreen"]
    expired, _, _, _, complete = quoted(expired_row.cell("Content"))

    def calibration(row, profile, top, quality, disabled, bottom, serial):
        labels, values = profile_rows(doc, profile)
        key = "Profile" if quality else "GreenConfirm"
        return Message(doc, row, column1=labels, column2=values, bottom=bottom, show_format=profile_format(doc),
                       bar=bar(top, "OneIconCenter", key, [support]), bottom_state=3 if quality and disabled else 0,
                       answer=[1, False, 3, 319 if quality else 1, 0, False, 55, 0, serial])

    def tab(profile):
        return 21 + profile if profile <= 2 else 22

    # (profile, fromList, state, process, modified, rights, availability flags, refused)
    runs = [
        (0, False, 2, None, False, None, None, False),
        (1, True, 3, None, False, None, None, False),
        (2, False, 7, None, False, None, None, False),
        (0, False, 2, None, True, None, None, False),
        (0, False, 2, 13, False, None, None, False),
        (0, False, 5, None, False, None, None, False),
        (0, False, 5, 13, True, NO_QUALITY, None, False),
        # The profile's availability flag takes the right away; another profile's does not.
        (0, False, 2, None, False, None, [0, 1], False),
        (0, False, 2, None, False, None, [1, 0, 0, 1], False),
        (1, True, 2, None, False, None, [1, 0, 0, 1], False),
        (1, True, 2, None, False, None, [1, 0, 0, 1], True),
        # No such profile: empty rows, the tab stays.
        (5, False, 2, None, False, None, None, False),
    ]
    for profile, from_list, state, process, modified, rights, flags, refused in runs:
        quality = (rights is None or rights["quality"]) and not (
            flags and not refused and len(flags) > 2 * profile + 1 and flags[2 * profile + 1])
        busy = process is not None or modified
        doubles = {"state": state, "arrays": PROFILES}
        if process is not None:
            doubles["process"] = process
        if modified:
            doubles["modified"] = True
        if rights:
            doubles["rights"] = rights
        if flags:
            doubles["items"] = {"40063": [[0, flags]]}
        if refused:
            doubles["refused"] = [40063]
        bottom = soon + (paragraph + when_done if quality else "")
        message = calibration(reminder, profile, "Back" if from_list else "Close", quality,
                              busy or state not in (2, 3, 7), bottom, 31)
        found.append(case(reminder.name, [profile, from_list], message, doubles=doubles,
                          state={"profileIndex": tab(profile)}))

    # (profile, from, state, process, modified, rights, flags)
    runs = [
        (0, 0, 2, None, False, None, None),
        (0, 0, 2, None, False, NO_QUALITY, None),
        (1, 4, 2, None, False, None, None),
        (1, 1, 2, None, False, None, None),
        (2, 2, 2, None, False, None, None),
        (2, 3, 2, None, False, None, None),
        (0, 7, 2, None, False, None, None),
        # Unsaved settings do not count here; an ongoing process does.
        (0, 3, 2, None, True, None, None),
        (0, 3, 2, 13, False, None, None),
        (0, 3, 2, 13, False, NO_QUALITY, None),
        (0, 3, 8, None, False, None, None),
        (0, 0, 2, None, False, None, [0, 1]),
    ]
    for profile, from_, state, process, modified, rights, flags in runs:
        quality = (rights is None or rights["quality"]) and not (flags and flags[2 * profile + 1])
        doubles = {"state": state, "arrays": PROFILES}
        if process is not None:
            doubles["process"] = process
        if modified:
            doubles["modified"] = True
        if rights:
            doubles["rights"] = rights
        if flags:
            doubles["items"] = {"40063": [[0, flags]]}
        bottom = expired + (paragraph + when_done if quality else "") + (paragraph + complete if process else "")
        if from_ in (0, 4):
            top = "Cancel" if quality else "NoAction"
        else:
            top = top_with_group_list(from_)
        message = calibration(expired_row, profile, top, quality, process is not None or state not in (2, 3, 7),
                              bottom, 32)
        found.append(case(expired_row.name, [profile, from_], message, doubles=doubles,
                          state={"profileIndex": tab(profile)}))

    unblock = unescape(doc.sentence(r'"(User with access right \\"Quality management\\" can log in and unblock the '
                                    r'balance\. All other user cannot access the balance\.)"').group(1))
    row = doc.operations["showCalibrationDueWillBlockMessageScreen"]
    pieces = quoted(row.cell("Content"))
    for profile in (0, 1):
        labels, values = profile_rows(doc, profile)
        found.append(case(row.name, [profile],
                          Message(doc, row, column1=labels, column2=values, bottom="".join(pieces[:4]) + unblock,
                                  show_format=profile_format(doc),
                                  bar=bar("NoAction", "OneIconCenter", "Confirm", [support])),
                          doubles={"arrays": PROFILES}))

    row = doc.operations["showCalibrationDueBlockedMessageScreen"]
    pieces = quoted(row.cell("Content"))
    for profile, from_, clock in ((0, 3, (2025, 8, 9, 10, 11, 12)), (1, 2, (2024, 2, 29, 0, 0, 1)),
                                  (2, 0, (2025, 1, 1, 0, 0, 0)), (0, 1, (0, 0, 0, 0, 0, 0))):
        labels, values = profile_rows(doc, profile)
        bottom = pieces[0] + pieces[1] + pieces[2] + pieces[3] + date_text(*clock[:3]) + pieces[4] + unblock
        top = "Close" if from_ == 3 else ("BackToGroupList" if from_ == 2 else "Back")
        found.append(case(row.name, [profile, from_],
                          Message(doc, row, column1=labels, column2=values, bottom=bottom,
                                  show_format=profile_format(doc), bar=bar(top, "NoneIconCenter", "Service")),
                          doubles={"arrays": PROFILES, "items": block_record("Ann", clock)}))

    row = doc.operations["showTestWeightReminderMessageScreen"]
    name_label, set_label, none, date_label, calibrate, paragraph, when_weight = quoted(row.cell("Content"))
    weights = {
        "0": test_weight("<b>W1</b>", "SET-7", (2025, 4, 30)),
        "3": test_weight("W4", "", (2026, 1, 1)),
        "9": test_weight("W10", "<i>S&9</i>", (2025, 12, 31)),
    }
    # (weight, fromList, state, process, modified, rights)
    runs = [
        (0, False, 2, None, False, None),
        (3, True, 3, None, False, None),
        (9, False, 7, None, False, NO_QUALITY),
        (0, False, 2, None, True, NO_QUALITY),
        (0, False, 2, None, True, None),
        (0, False, 2, 13, False, None),
        (0, False, 5, None, False, None),
        # A weight that cannot be read: empty rows.
        (5, False, 2, None, False, None),
    ]
    for weight, from_list, state, process, modified, rights in runs:
        quality = rights is None or rights["quality"]
        record = {offset: value for offset, value in weights.get(str(weight), [])}
        date = record.get(316, [0, 0, 0, 0])
        values = [plain(record.get(4, "")), plain(record.get(182, "")) or none,
                  date_text(date[2] | date[3] << 8, date[1], date[0])]
        disabled = process is not None or modified or state not in (2, 3, 7)
        doubles = {"state": state, "testWeights": weights}
        if process is not None:
            doubles["process"] = process
        if modified:
            doubles["modified"] = True
        if rights:
            doubles["rights"] = rights
        message = Message(doc, row, column1=[name_label, set_label, date_label], column2=values,
                          bottom=calibrate + (paragraph + when_weight if quality else ""),
                          bar=bar("Back" if from_list else "Close", "OneIconCenter",
                                  "Weight" if quality else "GreenConfirm", [support]),
                          bottom_state=3 if disabled else 0,
                          answer=[1, False, 3, 338 if quality else 1, 0, False, 55, 0, 27])
        found.append(case(row.name, [weight, from_list], message, doubles=doubles, state={"testWeightIndex": weight}))

    row = doc.operations["showNextServiceDueMessageScreen"]
    top, line, bottom = quoted(row.cell("Content"))
    interval = doc.operations["showServiceIntervalReachedMessageScreen"]
    interval_top, hours_line = quoted(interval.cell("Content"))[:2]
    for from_list, hours, next_date in ((False, 1234, (2025, 6, 30)), (True, 0, (2026, 1, 1))):
        service = {"service": {"hours": hours, "next": list(next_date)}}
        top_key = "Back" if from_list else "Close"
        found.append(case(row.name, [from_list],
                          Message(doc, row, text=top, column1=[line.replace("%1", date_text(*next_date))],
                                  bottom=bottom, bar=bar(top_key, "NoneIconCenter", "Service")),
                          doubles=service))
        found.append(case(interval.name, [from_list],
                          Message(doc, interval, text=interval_top, column1=[hours_line.replace("%1", str(hours))],
                                  bottom=bottom, bar=bar(top_key, "NoneIconCenter", "Service"),
                                  answer=record_of(interval)),
                          doubles=service))
    return found


def cases(doc):
    return (
        test_weight_cases(doc)
        + login_cases(doc)
        + adjustment_cases(doc)
        + adjustment_due_cases(doc)
        + adjustment_failure_cases(doc)
        + test_failure_cases(doc)
        + blocked_cases(doc)
        + expiry_cases(doc)
        + note_cases(doc)
        + reminder_cases(doc)
    )
