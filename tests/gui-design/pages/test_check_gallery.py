#!/usr/bin/python3
"""The gallery's own checks, on a gallery of two pages that a stand-in viewer draws: a work
page that draws the status bar and a settings page. Drawn as they should be the gallery
passes; each fault planted into what the viewer wrote fails it with its own message."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1)

STATUS = "d=0.01 g | Max 220 g"
TABLE = "page,path,class,arguments\n0,,,\n24,work/Work.qml,SCR_WorkPresenter_C,\n172,settings/Top.qml,SCR_TopPresenter_C,\n"
QML = {
    "work/Work.qml": "import QtQuick\nItem {\n    StatusBar {\n    }\n}\n",
    "work/StatusBar.qml": "import QtQuick\nItem {\n    WorkStatusInfoBar {\n    }\n}\n",
    "work/WorkStatusInfoBar.qml": "import QtQuick\nItem {\n}\n",
    "settings/Top.qml": "import QtQuick\nItem {\n}\n",
}

# What the stand-in viewer writes: the files of the gallery folder, and the overflow list.
VIEWER = r"""#!/usr/bin/python3
import json, os, sys
drawn = json.load(open(os.environ["GALLERY_DRAWN"], encoding="utf-8"))
folder = sys.argv[sys.argv.index("--gallery") + 1]
for name, text in drawn["files"].items():
    os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.encode("latin-1") if name.endswith(".png") else text.encode("utf-8"))
with open(os.environ["BELSORA_VIEWER_OVERFLOW"], "w", encoding="utf-8") as f:
    f.write(drawn["overflow"])
"""

PNG = "\x89PNG\r\n\x1a\n" + "\x00" * 16


def texts(page, *shown):
    """A texts file: (item, text) each in view and fitting."""
    return "".join("%d\tfits\t1\t0,0 100x20 needs 50\t%s\t%s\n" % (page, item, text) for item, text in shown)


def gallery(work_texts=None, settings_texts=None, settings_seed="", overflow=""):
    if work_texts is None:
        work_texts = [("pageLoader/titleBar/title", "Weighing"), ("pageLoader/statusInfoBar/dAndMax", STATUS)]
    if settings_texts is None:
        settings_texts = [("pageLoader/contentTitle/mainText", "Settings - Balance")]
    rows = [("24", "work/Work.qml", "SCR_WorkPresenter_C", "--weight 0.00"),
            ("172", "settings/Top.qml", "SCR_TopPresenter_C", settings_seed)]
    listing = "page\tpath\tpresenter\tstand-in\tfailure\tpicture\tplaceholder\tseed\ttexts\n"
    index = "<html>"
    files = {}
    for page, path, presenter, seed in rows:
        picture = "page-%03d.png" % int(page)
        listing += "%s\t%s\t%s\t\t\t%s\t0\t%s\ttexts/page-%03d.tsv\n" % (page, path, presenter, picture, seed, int(page))
        index += '<img src="%s">' % picture + ("set up with <code>%s</code>" % seed if seed else "")
        files[picture] = PNG
    files["pages.tsv"] = listing
    files["index.html"] = index + "</html>"
    files["texts/page-024.tsv"] = texts(24, *work_texts)
    files["texts/page-172.tsv"] = texts(172, *settings_texts)
    return {"files": files, "overflow": overflow}


def check(drawn, unseeded="172\topens in the factory state\n", options=()):
    with tempfile.TemporaryDirectory() as root:
        def write(name, text):
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return path
        viewer = write("viewer", VIEWER)
        os.chmod(viewer, 0o755)
        for name, text in QML.items():
            write(os.path.join("qml", name), text)
        table = write("table.csv", TABLE)
        listed = write("unseeded.tsv", unseeded)
        env = dict(os.environ, GALLERY_DRAWN=write("drawn.json", json.dumps(drawn)), BELSORA_VIEWER_LANGUAGE="0")
        done = subprocess.run([sys.executable, CHECK, viewer, table, os.path.join(root, "gallery"),
                               "--qml", os.path.join(root, "qml"), "--unseeded", listed, *options],
                              capture_output=True, text=True, env=env)
        return done.returncode, done.stdout


class GalleryChecks(unittest.TestCase):
    def test_a_gallery_drawn_as_it_should_be_passes(self):
        code, out = check(gallery())
        self.assertEqual(code, 0, out)

    def test_each_planted_fault_fails_with_its_message(self):
        cases = [
            ("a cut text", gallery(overflow="172\tcut\t10,10 50x20\tSettings - Balance\n"),
             'page 172: "Settings - Balance": drawn cut by its item'),
            ("a raw placeholder", gallery(settings_texts=[("pageLoader/contentTitle/mainText", "%1 items")]),
             'page 172: "%1 items": a raw key or placeholder'),
            ("no status line on a page that draws the status bar",
             gallery(work_texts=[("pageLoader/titleBar/title", "Weighing")]),
             'page 24: "": no status line'),
            ("another module's status line under another item",
             gallery(work_texts=[("pageLoader/titleBar/title", "Weighing"),
                                 ("pageLoader/rangeLine/text", "d=0.1 g | Max 2200 g")]),
             'page 24: "d=0.1 g | Max 2200 g": a status line that does not read'),
        ]
        for what, drawn, message in cases:
            with self.subTest(what):
                code, out = check(drawn)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_the_fitting_alone_fails_on_a_cut_text_only(self):
        raw = gallery(settings_texts=[("pageLoader/contentTitle/mainText", "%1 items")])
        code, out = check(raw, unseeded="", options=["--fit-only"])
        self.assertEqual(code, 0, out)
        cut = gallery(overflow="2\tcut\t473,225 122x70 needs 102\tDynamic weighing\n")
        code, out = check(cut, options=["--fit-only"])
        self.assertEqual(code, 1, out)
        self.assertIn('page 2: "Dynamic weighing": drawn cut by its item', out)

    def test_a_page_drawn_without_a_set_up_must_be_listed_as_needing_none(self):
        code, out = check(gallery(), unseeded="")
        self.assertEqual(code, 1, out)
        self.assertIn("page 172 (settings/Top.qml) is drawn without a set-up", out)
        code, out = check(gallery(settings_seed="--tab 21"))
        self.assertEqual(code, 1, out)
        self.assertIn("page 172 has a set-up but", out)


if __name__ == "__main__":
    unittest.main()
