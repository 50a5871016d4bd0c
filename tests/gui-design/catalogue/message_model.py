"""What raising one catalogue message writes, as the fixture expects it: the properties
of "NotifyScreenData" in the steps every message follows, the levels shown and hidden,
the answer record of the level and the business calls recorded on the way.

A case is a dict:
  operation  the presenter's member
  arguments  its arguments as JSON (numbers, texts, lists; records as objects; a
             64-bit mask as a hexadecimal text)
  doubles    what the access doubles answer: "mode" (operating mode), "errors"
             ({code: [source, event]}; codes not listed are unknown), "result"
             ({"samples", "completed", "sum"} of the running application),
             "state" (the balance state), "process" (a process is ongoing, of this
             kind; "ongoing" false: the kind is answered, the call says none runs),
             "application" (the current application of the app-switch model),
             "statistics" (the two 30-byte limit texts of the statistics acceptance
             range, as byte lists), "communication" (whether the device communication
             is active), "user" ({"name", "code"} of the user-management data
             object's password reset), "rights" ({"adjustments", "tests", "quality"} of a logged-in user;
             without, user management is off), "modified" (settings being edited are
             changed), "trigger" ({"type", "time": [h, m, s, hundredths]} of the due
             internal adjustment), "retry" (the adjustment retry record's flag bytes),
             "service" ({"hours", "next": [year, month, day]}), "range" (the two
             30-byte limit texts of the adjustment test weight, as byte lists),
             "items" ({id: [[offset, text or bytes], ...]}: user data items, the rest
             zero), "arrays" ({id: {index: [[offset, value], ...]}}), "testWeights"
             ({index: [[offset, value], ...]}: the test weights' records), "refused"
             (items whose reads fail). Dates and times are formatted year-month-day
             and 24 hours with colons.
  expect     shown (level signals: "+2" shown, "-0" hidden), calls, level, answer,
             state (the presenter's kept values), properties ({name: value}); a name
             lookup expects "result" instead.
"""

# What the program words itself (the document leaves it to us); the C++ catalogue
# holds the same texts.
SUPPORT = "Please contact your service representative."
SUPPORT_PERSISTING = "If the error persists, please contact your service representative."


def plain(text):
    """Outside text as the presenter escapes it before it embeds it (QString::toHtmlEscaped)."""
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


class Message:
    """One message as a row and its arguments make it."""

    def __init__(self, document, row, **values):
        self.document = document
        self.row = row
        self.level = values.pop("level", row.level)
        self.icon = values.pop("icon", row.icon)
        self.title = values.pop("title", row.title or "")
        self.text = values.pop("text", "")
        self.column1 = values.pop("column1", [])
        self.column2 = values.pop("column2", [])
        self.bottom = values.pop("bottom", "")
        self.red = values.pop("red", (False, False, False))
        self.title_type = values.pop("title_type", None)
        # A row whose keys its builder chooses gives them here: top, bar type, centre
        # buttons [(key name or None, image)] and bottom type name.
        bar = values.pop("bar", None) or row.bar()
        self.top = values.pop("top", bar["top"])
        self.bar = bar
        self.bottom_state = values.pop("bottom_state", 0)
        self.centre_state = values.pop("centre_state", 0)
        self.answer = values.pop("answer", None) or row.answer()
        self.show_format = values.pop("show_format", row.show_format)
        # (stage, middle name, value[, level]); stages "icon" (before the title icon),
        # "bar" (between the colours and the action bar), "after" (after the action
        # bar); the level, when given, is another than the message's.
        self.extra = values.pop("extra", [])
        self.hide_all_first = values.pop("hide_all_first", False)
        if values:
            raise ValueError("unknown values " + ", ".join(values))

    def properties(self):
        doc, level = self.document, self.level
        written = {}

        def put(middle, value, on=level):
            written[doc.property_name(on, middle)] = value

        if self.hide_all_first:
            # Our hideAll closes every level as hide closes the highest one.
            for every in (0, 1, 2):
                put("MessageScreenActionBarBottomType", doc.bottom_types["None"], every)
                put("MessageScreenTitleType", doc.title_types["DarkBlue"], every)
        for stage, middle, value, *on in self.extra:
            if stage == "icon":
                put(middle, value, *on)
        images = doc.title_icons.get(self.icon, [])
        put("MessageScreenTitleBarTopIcon", doc.image(images[0]) if images else "")
        put("MessageScreenTitleBarTopBottomIcon", doc.image(images[1]) if len(images) > 1 else "")
        put("MessageScreenContentTitleDisplayIcon", len(images) > 1)
        put("MessageContentTitleText", self.title)
        put("MessageTextTop", self.text)
        put("MessageTextCenterColum1", list(self.column1))
        put("MessageTextCenterColum2", list(self.column2))
        put("MessageTextBottom", self.bottom)
        put("MessageTopColorIsRed", self.red[0])
        put("MessageCenterColorIsRed", self.red[1])
        put("MessageBottomColorIsRed", self.red[2])
        if self.title_type is not None:
            put("MessageScreenTitleType", doc.title_types[self.title_type])
        for stage, middle, value, *on in self.extra:
            if stage == "bar":
                put(middle, value, *on)
        bar_type = doc.bar_types[self.bar["bar"]]
        put("MessageScreenActionBarTopType", doc.top_types[self.top])
        put("MessageScreenActionBarType", bar_type)
        put("MessageScreenActionBarBottomIconState", self.bottom_state)
        put("MessageScreenActionBarBottomType", doc.bottom_types[self.bar["bottom"]])
        centres = self.bar["centres"]
        if bar_type == doc.bar_types["OneIconCenter"]:
            put("MessageScreenActionBarOneCenterIconSource", doc.image(centres[0][1]))
            put("MessageScreenActionBarOneCenterIconState", self.centre_state)
            put("MsgScreenActionBarCenterFirstButtonEvent", doc.keys[centres[0][0]] if centres[0][0] else 0)
        elif bar_type == doc.bar_types["TwoIconCenter"]:
            put("MessageScreenActionBarTwoCenter21IconSource", doc.image(centres[0][1]))
            put("MessageScreenActionBarTwoCenter21IconState", 0)
            put("MessageScreenActionBarTwoCenter22IconSource", doc.image(centres[1][1]))
            put("MessageScreenActionBarTwoCenter22IconState", 0)
            put("MsgScreenActionBarCenterFirstButtonEvent", doc.keys[centres[0][0]])
            put("MsgScreenActionBarCenterSecondButtonEvent", doc.keys[centres[1][0]])
        for stage, middle, value, *on in self.extra:
            if stage == "after":
                put(middle, value, *on)
        put("MessageShowFormatType", self.show_format)
        return written

    def shown(self):
        return (["-0", "-1", "-2"] if self.hide_all_first else []) + [f"+{self.level}"]


def default_state():
    """The presenter's kept values after a case, as the test sets them before it; the
    profile tab, the test weight of the calibration-date page and the rollback page of
    the test-weight shortcut start as 22, -1 and -1."""
    return {
        "critical": False,
        "systemErrorVisible": False,
        "systemError": [0, 0, 0],
        "resetSamples": [],
        "profileIndex": 22,
        "testWeightIndex": -1,
        "rollbackPage": -1,
    }


def recorded(operation, arguments):
    """The call the presenter records when an operation raises its message: its name
    and the numbers among its arguments."""
    numbers = []
    for argument in arguments:
        if isinstance(argument, bool):
            numbers.append("1" if argument else "0")
        elif isinstance(argument, int):
            numbers.append(str(argument))
    # The second row of an overloaded operation records the operation's own name.
    return " ".join(["SCR_MessagePresenter_C::" + operation.split("#")[0]] + numbers)


def case(operation, arguments, message, doubles=None, calls=None, state=None, name=None):
    """A case that raises message (or, with message None, shows nothing); calls are what
    is recorded after the operation itself."""
    expect = {
        "shown": message.shown() if message else [],
        "calls": [recorded(operation, arguments)] + (calls or []),
        "level": message.level if message else None,
        "answer": message.answer if message else None,
        "state": {**default_state(), **(state or {})},
        "properties": message.properties() if message else {},
    }
    found = {"operation": operation, "arguments": arguments, "doubles": doubles or {}, "expect": expect}
    if name:
        found["name"] = name
    return found


def lookup(operation, argument, result):
    return {"operation": operation, "arguments": [argument], "doubles": {}, "expect": {"result": result}}
