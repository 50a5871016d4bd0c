"""Boot loader, levelling variant and the cooling module."""

import unittest

from simtest import TIMEOUT, SimTestCase, codec

FIRMWARE = ["S00F000068656C6C6F202020202000003C",
            "S11F00007C0802A6900100049421FFF07C6C1B787C8C23783C6000003863000026",
            "S11F001C4BFFFFE5398000007D83637880010014382100107C0803A64E800020E9",
            "S9030000FC"]


class BootLoader(SimTestCase):
    def enter(self, entry=b"\x07\x07\x07\x07"):
        self.term.write(entry)
        self.assertEqual(self.term.wait_line(lambda l: not l.startswith("RPC ")), "XP3100 A")

    def test_download(self):
        self.register()
        self.term.call(0, codec.ArgWriter().u16(200).bytes())
        self.enter()
        self.enter()  # the terminal repeats the entry bytes until it sees the answer
        self.assertEqual(self.sim.state()["boot"], "boot")
        self.term.send("XP3102 0")
        self.assertEqual(self.term.wait_line(lambda l: l.startswith("XP31")), "XP3102 B")
        self.assertEqual(self.term.wait_line(lambda l: l.startswith("XP31")), "XP3102 A")
        self.term.send("XP3103 0")
        self.assertEqual(self.term.wait_line(lambda l: l.startswith("XP31")), "XP3103 C")
        answers = []
        for line in FIRMWARE:
            self.term.send(line)
            answers.append(self.term.wait_line(lambda l: l.startswith("XP31")))
        self.assertEqual(answers, ["XP3103 C"] * 3 + ["XP3103 A"])
        self.term.send_packet(codec.hbt_req())  # no RPC in boot mode
        self.term.send("XP0400")
        self.sim.wait_for(dir="sim", phase="boot_leave", timeout=TIMEOUT)
        self.assertEqual(self.sim.firmware(), {"lines": FIRMWARE, "in_boot": False})
        self.assertNotIn("RPC BQ==", self.term.marker())
        self.assertFalse(self.sim.state()["stream"])

    def test_faults(self):
        self.sim.boot_fault(drop_lines=2, drop_from=1, es_at=3)
        self.enter()
        self.term.send("XP3103 0")
        self.assertEqual(self.term.read_line(), "XP3103 C")
        for line in FIRMWARE[:3]:
            self.term.send(line)
        self.assertEqual(self.term.read_line(), "ES")  # lines 1 and 2 got no answer
        self.term.send(FIRMWARE[3])
        self.assertEqual(self.term.read_line(), "XP3103 A")
        self.term.send("XP0400")
        self.sim.boot_fault(clear=True, no_entry=True)
        self.term.write(b"\x07\x07\x07\x07")
        self.sim.wait_for(dir="in", kind="boot_entry", ignored="boot entry refused", timeout=TIMEOUT)
        self.assertEqual(self.term.marker(), [])

    def test_commands_outside_the_writing_stage(self):
        self.enter()
        self.term.send("I3")
        self.assertEqual(self.term.read_line(), "ES")


class Leveling(SimTestCase):
    def test_leveling_download(self):
        self.term.write(b"\xe7\xe7\xe7\xe7")
        self.assertEqual(self.term.read_line(), "XP3100 A")
        self.term.write(b"\n")
        self.assertEqual(self.term.read_line(), "A")
        self.term.send("XP3102 0")
        self.assertEqual(self.term.read_line(), "XP3102 B")
        self.term.write(b"\n")
        self.assertEqual(self.term.read_line(), "A")
        self.term.send("XP3103 0")
        self.assertEqual(self.term.read_line(), "XP3103 C")
        replies = []
        for line in FIRMWARE:
            self.term.write(b"\n")
            self.assertEqual(self.term.read_line(), "A")
            self.term.send(line)
            replies.append(self.term.read_line())
        self.assertEqual(replies, ["XP3103 C"] * 3 + ["XP3103 A"])
        self.term.write(b"\n")
        self.assertEqual(self.term.read_line(), "A")
        self.term.send("XP0400")
        self.sim.wait_for(dir="sim", phase="boot_leave", boot="leveling", timeout=TIMEOUT)
        self.assertEqual(self.sim.firmware()["lines"], FIRMWARE)

    def test_lone_e7_bytes_stay_in_the_line(self):
        self.term.write(b"\xe7\xe7I3\r\n")
        self.assertEqual(self.term.read_line(), "ES")
        ev = self.sim.events(dir="in", kind="text")["events"]
        self.assertEqual(ev[-1]["line"], "\xe7\xe7I3")


class Cooling(SimTestCase):
    sim_args = ["--no-pacing", "--role", "cooling"]

    def test_cooling_module(self):
        self.term.send("I3 1000")
        self.assertEqual(self.term.read_line(), 'I3 A 1000 "1.2.3.4 1.3"')
        self.term.send("XM1024")
        self.assertEqual(self.term.read_line(), 'XM1024 A "SIM-COOLING 0001"')
        self.term.send_packet(codec.reg_req(3))
        self.assertEqual(self.term.marker(), [])
        self.term.write(b"\x07\x07\x07\x07")
        self.assertEqual(self.term.read_line(), "XP3100 A")

    def test_cooling_table_and_line_ends(self):
        cases = [
            (b"I2\r\n", 'I2 A "Cooling_LPC1115_A"', "\r\n"),
            (b"XM1065 40\r\n", "XM1065 A", "\r\n"),
            (b"XM1112 0\r\n", "XM1112 A", "\r\n"),
            (b"M121 30\n", "M121 A", "\n"),
            (b"XP0700 1\r", "XP0700 A", "\r"),
            (b"XM1065\r\n", "ES", "\r\n"),  # no value
        ]
        for data, reply, eol in cases:
            with self.subTest(data):
                self.term.write(data)
                self.assertEqual(self.term.read_line(), reply)
                ev = self.sim.events(dir="in", kind="text")["events"]
                self.assertEqual((ev[-1]["line"], ev[-1]["eol"]), (data.decode().rstrip("\r\n"), eol))
        # A scripted reply still overrides the table (a wrong or missing answer).
        self.sim.script_text(line="M121 50", replies=["M121 B"])
        self.term.write(b"M121 50\n")
        self.assertEqual(self.term.read_line(), "M121 B")


if __name__ == "__main__":
    unittest.main()
