#!/usr/bin/python3
"""The pressing checks' own verdicts, on what a stand-in viewer answers: the title bar's
check after a switch (check_switches.py) against its list of switches, and the key sweep's
back keys (check_sweep.py) against the pages the sweep reached. Each fault planted into
the answers fails its check with its own message."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SWITCHES_CHECK, SWEEP_CHECK = sys.argv.pop(1), sys.argv.pop(1)

# A switch run: says its page's line and ends with the code the answers give the page
# (0 switched, 3 no switch a person can press). A sweep run: writes the sweep's list. The
# fork server: starts each run asked for as a process of the stand-in, one at a time, and
# ends with the code the answers give it (a leak check of its own that failed).
VIEWER = r"""#!/usr/bin/python3
import json, os, subprocess, sys
if sys.argv[1] == "--fork-server":
    buffer = b""
    while True:
        chunk = os.read(0, 65536)
        if not chunk:
            sys.exit(json.load(open(os.environ["STAND_IN_ANSWERS"], encoding="utf-8")).get("server_exit", 0))
        buffer += chunk
        parts = buffer.split(b"\0")
        while len(parts) >= 2 and len(parts) >= int(parts[0]) + 2:
            count = int(parts[0])
            fields = [part.decode() for part in parts[1:count + 1]]
            parts = parts[count + 1:]
            with open(fields[1], "w") as out, open(fields[2], "w") as err:
                run = subprocess.Popen([sys.executable, sys.argv[0]] + fields[4:], stdout=out, stderr=err,
                                       env=dict(os.environ, BELSORA_ROOT=fields[3]))
                os.write(1, ("started %s %d\n" % (fields[0], run.pid)).encode())
                os.write(1, ("ended %s exit %d\n" % (fields[0], run.wait())).encode())
        buffer = b"\0".join(parts)
answers = json.load(open(os.environ["STAND_IN_ANSWERS"], encoding="utf-8"))
if sys.argv[1] == "--sweep":
    with open(os.path.join(sys.argv[2], "sweep.tsv"), "w", encoding="utf-8") as f:
        f.write(answers["sweep"])
    sys.exit(0)
code, text = answers["switches"][sys.argv[1]]
sys.stderr.write("belsora-page-viewer: page %s: %s\n" % (sys.argv[1], text))
sys.exit(code)
"""

SWITCHED = (0, "switched off with no tabs; page 102 after it with its tabs active")
NO_SWITCH = (3, "no content switch a person can press")
TABLE = ("page,path,class,arguments\n0,,,\n198,regularscreen/Simple.qml,SCR_HostPresenter_C,\n"
         "251,regularscreen/Simple.qml,SCR_BluetoothPresenter_C,\n309,keyboard/Alpha.qml,SCR_TagPresenter_C,\n"
         "172,settings/Top.qml,SCR_TopPresenter_C,\n")
QML = {
    "regularscreen/Simple.qml": "import QtQuick\nItem {\n    ContentTitle {\n    }\n}\n",
    "regularscreen/ContentTitle.qml":
        "import QtQuick\nItem {\n    signal switched(bool isOn)\n"
        "    onSwitched: isOn => RegularScreenData.contentTitleOnOffSwitch(isOn)\n}\n",
    "keyboard/Alpha.qml": "import QtQuick\nItem {\n    ContentTitle {\n    }\n}\n",
    "settings/Top.qml": "import QtQuick\nItem {\n}\n",
}
SWITCH_LIST = "# page, what\n198\tthe KVEL host command service\n309\tthe tag name\n"

SWEEP_HEAD = "page\tkey\tbar\tname\tsent\tended\toutcome\tevidence\tchanged\tpresenter\tseed\n"
BACK_KEYS = "# page, key, opens, flow\n194\t38\t193\tadd device: back to the devices found\n"


def sweep_page(page, failure="", back_opens="193"):
    """A page's lines of sweep.tsv: its title line and its back key, which opened a page."""
    lines = "%s\ttitle\t\t\t\t\town\t%s\t\tSCR_P_C\t\n" % (page, failure)
    if not failure:
        lines += "%s\t0\ttitleBar\ttopButton\t38\t\thandled\tpage %s shown\t\tSCR_P_C\t\n" % (page, back_opens)
    return lines


class Stand:
    def __init__(self, root):
        self.root = root

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def run(self, check, arguments, answers):
        viewer = self.write("viewer", VIEWER)
        os.chmod(viewer, 0o755)
        env = dict(os.environ, STAND_IN_ANSWERS=self.write("answers.json", json.dumps(answers)))
        done = subprocess.run([sys.executable, check, viewer] + arguments, capture_output=True, text=True, env=env)
        return done.returncode, done.stdout + done.stderr


def switches(answers, listed=SWITCH_LIST, server_exit=0):
    with tempfile.TemporaryDirectory() as root:
        stand = Stand(root)
        for name, text in QML.items():
            stand.write(os.path.join("qml", name), text)
        arguments = [stand.write("table.csv", TABLE), os.path.join(root, "qml"), os.path.join(root, "out"),
                     "--jobs", "2", "--switches", stand.write("switches.tsv", listed)]
        return stand.run(SWITCHES_CHECK, arguments, {"switches": answers, "server_exit": server_exit})


def sweep(listing, back_keys=BACK_KEYS):
    with tempfile.TemporaryDirectory() as root:
        stand = Stand(root)
        folder = os.path.join(root, "sweep")
        os.makedirs(folder)
        arguments = [folder, stand.write("without.tsv", "# page, key, why\n"),
                     "--back-keys", stand.write("back.tsv", back_keys)]
        return stand.run(SWEEP_CHECK, arguments, {"sweep": SWEEP_HEAD + listing})


class SwitchChecks(unittest.TestCase):
    def test_the_listed_pages_switching_and_no_other_passes(self):
        code, out = switches({"198": SWITCHED, "251": NO_SWITCH, "309": SWITCHED})
        self.assertEqual(code, 0, out)

    def test_each_fault_fails_with_its_message(self):
        cases = [
            ("a listed page whose switch a person cannot press",
             {"198": NO_SWITCH, "251": NO_SWITCH, "309": SWITCHED}, SWITCH_LIST,
             "page 198: its switch of the KVEL host command service was not switched: no content switch"),
            ("a page that switched but is not listed", {"198": SWITCHED, "251": SWITCHED, "309": SWITCHED},
             SWITCH_LIST, "page 251 switched, but the list of switches does not name it"),
            ("a listed page whose QML draws no switch", {"198": SWITCHED, "251": NO_SWITCH, "309": SWITCHED},
             SWITCH_LIST + "172\tthe balance\n", "page 172 is listed with a switch (the balance), but its QML"),
            ("an empty list", {"198": NO_SWITCH, "251": NO_SWITCH, "309": NO_SWITCH}, "# none\n",
             "the list of switches names no page"),
        ]
        for what, answers, listed, message in cases:
            with self.subTest(what):
                code, out = switches(answers, listed)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)


    def test_a_fork_server_that_ends_with_a_failure_fails(self):
        code, out = switches({"198": SWITCHED, "251": NO_SWITCH, "309": SWITCHED}, server_exit=1)
        self.assertEqual(code, 1, out)
        self.assertIn("the fork server ended with 1", out)


class SweepBackKeys(unittest.TestCase):
    def test_a_back_key_opening_its_flows_page_passes(self):
        code, out = sweep(sweep_page(193) + sweep_page(194))
        self.assertEqual(code, 0, out)

    def test_a_back_key_whose_page_the_sweep_did_not_reach_fails(self):
        cases = [
            ("the page left out of the sweep", sweep_page(193)),
            ("the page not shown", sweep_page(193) + sweep_page(194, failure="the viewer ended with 1")),
        ]
        for what, listing in cases:
            with self.subTest(what):
                code, out = sweep(listing)
                self.assertEqual(code, 1, out)
                self.assertIn("page 194, whose key 38 the back keys' list names, was not reached by the sweep", out)

    def test_a_back_key_opening_another_page_fails(self):
        code, out = sweep(sweep_page(193) + sweep_page(194, back_opens="179"))
        self.assertEqual(code, 1, out)
        self.assertIn("page 194 key 0 topButton opened page 179; its flow opens page 193", out)


if __name__ == "__main__":
    unittest.main()
