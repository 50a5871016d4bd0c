"""The cases of the scheduler's group list, the test-due and test-due-soon messages,
the levelling left incomplete and the balance out of level, with the texts the document
gives them.

The scheduler list of a case is built by adding its "scheduler" entries in order, as the
notification list adds them: due items go in front of the header 60, reminders after it."""
from cases_tests_and_reminders import NO_TESTS, bar, date_text, time_text
from message_model import Message, case

FIXTURE = "scheduler_and_levelling.json"

PARAGRAPH = "<br></br><br></br>"
LINE = "<br></br>"
TESTS_TAB = 2
NO_PAGE = 1

TESTS = {
    31: ("Sensitivity test", 29),
    32: ("Repeatability test", 30),
    33: ("Eccentricity test", 31),
    63: ("Sensitivity test", 29),
    64: ("Repeatability test", 30),
    65: ("Eccentricity test", 31),
}

CANNOT_START_ONGOING = "The test cannot be started. Complete, pause or quit the ongoing process before proceeding."


def scheduler_list(added):
    """The list after adding the entries in order to [60]."""
    items = [60]
    for entry in added:
        if entry < 30 or entry in items:
            continue
        if entry < 60:
            items.insert(0, entry)
        else:
            items.insert(items.index(60) + 1, entry)
    return items


def group_list_cases(doc):
    row = doc.operations["showSchedulerGroupList"]
    warning, information = doc.image("message_warning_header"), doc.image("message_information_header")
    entries = {
        31: (warning, "Test due - Sensitivity", "due"),
        32: (warning, "Test due - Repeatability", "due"),
        33: (warning, "Test due - Eccentricity", "due"),
        34: (warning, "Balance calibration due", "block"),
        35: (warning, "Balance calibration due", "block"),
        36: (warning, "Balance calibration due", "block"),
        37: (warning, "Balance calibration due", "expired"),
        38: (warning, "Balance calibration due", "expired"),
        39: (warning, "Balance calibration due", "expired"),
        40: (warning, "Adjustment due - Internal", None),
        63: (information, "Test due soon - Sensitivity", None),
        64: (information, "Test due soon - Repeatability", None),
        65: (information, "Test due soon - Eccentricity", None),
    }
    found = []
    for added in ([30], [], [63, 31, 34], [38, 40], [65, 64], [45, 32], [36, 33, 37, 65]):
        keys, images, labels, flags = [], [], [], set()
        for entry in scheduler_list(added):
            if entry in (30, 60):
                continue
            # A type without a row has no key either: the rows and keys stay aligned.
            if entry in entries:
                keys.append(entry)
                image, label, flag = entries[entry]
                images.append(image)
                labels.append(label)
                flags.add(flag)
        icon = 4 if "block" in flags else (2 if flags & {"due", "expired"} else 3)
        page = TESTS_TAB if "due" in flags else NO_PAGE
        message = Message(doc, row, icon=icon, title="Notifications", column1=[""], column2=[""],
                          bar=bar("NoAction", "NoneIconCenter", "GreenConfirm"),
                          answer=[1, False, 3, page, 0, False, 55, 0, 42], show_format=2,
                          extra=[("bar", "MessageScheduleIconList", images),
                                 ("bar", "MessageScheduleLabelList", labels),
                                 ("bar", "MessageScheduleKeyIdlList", keys)])
        found.append(case(row.name, [], message, doubles={"scheduler": added}))
    return found


def busy_doubles(state, process, application, rights, modified):
    doubles = {"state": state}
    if process is not None:
        doubles["process"] = process
    if application is not None:
        doubles["application"] = application
    if rights is not None:
        doubles["rights"] = rights
    if modified:
        doubles["modified"] = True
    return doubles


def reminder_cases(doc):
    row = doc.operations["showSchedulerReminderMessageScreen"]
    due = (2026, 3, 4, 9, 5, 0)
    due_text = date_text(*due[:3]) + " - " + time_text(due[3], due[4])
    unsaved = "There are unsaved data. The test cannot be started. Please save the changes before proceeding."
    found = []
    runs = [
        # (icon, from, state, process, application, rights, modified)
        (63, 0, 2, None, None, None, False),
        (64, 1, 2, None, None, None, False),
        (65, 2, 3, None, None, None, False),
        (63, 3, 7, None, None, None, False),
        (70, 0, 2, None, None, None, False),  # any other icon: the sensitivity test
        (63, 0, 2, None, None, NO_TESTS, False),
        (64, 3, 6, None, None, None, False),  # a state other than 2, 3 and 7
        (64, 3, 2, 9, None, None, False),  # another process ongoing
        (64, 3, 2, None, None, None, True),  # unsaved settings
        (64, 3, 2, 14, 30, None, False),  # this test ongoing
        (64, 3, 2, 14, 30, None, True),
        (64, 3, 2, 14, 30, NO_TESTS, False),
    ]
    for icon, from_, state, process, application, rights, modified in runs:
        name, test_application = TESTS.get(icon, TESTS[63])
        allowed = rights is None or rights["tests"]
        text = f"The {name} is due soon." + LINE + due_text + PARAGRAPH
        ongoing = process is not None
        if application == test_application and ongoing:
            text += unsaved + PARAGRAPH if modified else "The test is already ongoing."
        else:
            text += "You will be reminded every 12 hours." + PARAGRAPH
            if modified:
                text += unsaved + PARAGRAPH
            elif ongoing:
                text += CANNOT_START_ONGOING
        if from_ == 0:
            top = "Cancel" if allowed else "NoAction"
        else:
            top = {1: "Back", 2: "BackToGroupList"}.get(from_, "Close")
        startable = not ongoing and not modified and state in (2, 3, 7)
        doubles = busy_doubles(state, process, application, rights, modified)
        doubles["due"] = {"clock": list(due), "hours": 12}
        message = Message(doc, row, icon=3, title="Test due soon", text=text, column1=[""], column2=[""],
                          bar=bar(top, "NoneIconCenter", "Start" if allowed else "GreenConfirm"),
                          bottom_state=3 if allowed and not startable else 0,
                          answer=[1, False, 3, 1, 0, False, test_application, 0, 211])
        found.append(case(row.name, [icon, from_], message, doubles=doubles))
    # The scheduler cannot tell the due time: the line is left out, the hours are 0.
    message = Message(doc, row, icon=3, title="Test due soon",
                      text="The Sensitivity test is due soon." + PARAGRAPH + "You will be reminded every 0 hours."
                      + PARAGRAPH, column1=[""], column2=[""], bar=bar("Cancel", "NoneIconCenter", "Start"),
                      answer=[1, False, 3, 1, 0, False, 29, 0, 211])
    found.append(case(row.name, [63, 0], message, doubles={"state": 2}))
    return found


def due_cases(doc):
    row = doc.operations["showSchedulerDueMessageScreen"]
    save = "The test cannot be started. Please save your changes before proceeding."
    blocks = "As long as the test is not executed you will not be able to work with any weighing application."
    found = []
    runs = [
        # (icon, from, state, process, application, rights, modified)
        (31, 4, 2, None, None, None, False),
        (32, 0, 3, None, None, None, False),
        (33, 1, 7, None, None, None, False),
        (31, 2, 2, None, None, None, False),
        (31, 3, 2, None, None, None, False),
        (31, 4, 2, None, None, NO_TESTS, False),
        (31, 0, 7, None, None, NO_TESTS, False),
        (32, 3, 6, None, None, None, False),  # with the right, not startable: disabled
        (32, 3, 6, None, None, NO_TESTS, False),
        (32, 3, 8, None, None, NO_TESTS, False),
        (32, 3, 5, None, None, NO_TESTS, False),
        (32, 3, 2, 9, None, None, False),  # another process ongoing
        (32, 3, 2, 9, None, NO_TESTS, False),
        (32, 3, 7, 9, None, NO_TESTS, False),  # busy and logged out: disabled even without the right
        (32, 3, 2, None, None, None, True),  # unsaved settings
        (32, 3, 2, 14, 30, None, False),  # this test ongoing
        (32, 3, 2, 14, 30, None, True),
    ]
    for icon, from_, state, process, application, rights, modified in runs:
        name, test_application = TESTS[icon]
        allowed = rights is None or rights["tests"]
        ongoing = process is not None
        busy = ongoing or modified
        text = f"The {name} is due." + PARAGRAPH
        if application == test_application and ongoing:
            text += save if modified else "The test has already started."
        else:
            text += blocks + PARAGRAPH
            if modified:
                text += save
            elif ongoing:
                text += CANNOT_START_ONGOING
        if from_ in (0, 4):
            top = "Cancel" if allowed else "NoAction"
        else:
            top = {1: "Back", 2: "BackToGroupList"}.get(from_, "Close")
        if not busy and state in (2, 3, 7):
            disabled, page = False, NO_PAGE if state == 7 or allowed else TESTS_TAB
        elif (busy and state == 7) or allowed:
            disabled, page = True, NO_PAGE
        else:
            disabled, page = False, NO_PAGE if state in (6, 7, 8) else TESTS_TAB
        cancel_page = TESTS_TAB if from_ == 4 else NO_PAGE
        message = Message(doc, row, icon=2, title="Test due", text=text, column1=[""], column2=[""],
                          bar=bar(top, "NoneIconCenter", "Start" if allowed else "GreenConfirm"),
                          bottom_state=3 if disabled else 0,
                          answer=[cancel_page, False, 3, page, 0, False, test_application, 0, 190])
        found.append(case(row.name, [icon, from_], message,
                          doubles=busy_doubles(state, process, application, rights, modified)))
    # Icons of no routine test show nothing.
    for icon in (63, 34, 0):
        found.append(case(row.name, [icon, 4], None))
    return found


def levelling_cases(doc):
    found = []
    row = doc.operations["showLevelingIncompleteMessageScreen"]
    text = ("Some leveling steps have not been perfomed completely." + PARAGRAPH
            + "Please level the balance as indicated and/or proceed with the finishing instructions.")
    message = Message(doc, row, icon=2, title="Leveling process incomplete", text=text, column1=[""], column2=[""],
                      bar=bar("NoAction", "NoneIconCenter", "Confirm"),
                      answer=[1, False, 1, 1, 0, False, 55, 0, 26])
    found.append(case(row.name, [], message))

    row = doc.operations["showBalanceOutLevelNotificationMessageScreen"]
    base = ("The balance is out of level." + PARAGRAPH + "Please level the balance before proceeding with work."
            + PARAGRAPH)
    no_weighing = "As long as the balance is out of level you will not be able to collect and use any weight value for work."
    for from_, second_byte in ((0, 0), (4, 0), (1, 0), (3, 0), (2, 0), (0, 1)):
        top = {0: "Cancel", 4: "Cancel", 1: "Back"}.get(from_, "Close")
        message = Message(doc, row, icon=4, title="Balance out of level",
                          text=base + (no_weighing if second_byte == 0 else ""),
                          bar=bar(top, "NoneIconCenter", "OutLevel"),
                          answer=[1, False, 3, 1, 0, False, 55, 0, 37])
        found.append(case(row.name, [from_], message, doubles={"items": {"60123": [[0, [1, second_byte]]]}}))
    # The level record unreadable: nothing.
    found.append(case(row.name, [0], None, doubles={"refused": [60123]}))
    # Under the software-changed notice: nothing, and that notice stays.
    under = case(row.name, [0], None, doubles={"topSerial": 217})
    under["expect"]["level"] = 0
    under["expect"]["answer"] = [0, False, 0, 0, 0, False, 0, 0, 217]
    found.append(under)
    return found


def cases(doc):
    return group_list_cases(doc) + reminder_cases(doc) + due_cases(doc) + levelling_cases(doc)
