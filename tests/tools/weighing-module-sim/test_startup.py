"""The start-up sequence as the terminal drives it, and the parameter dump."""

import base64
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

from simtest import TIMEOUT, SimTestCase, codec
from wmsim.codec import ArgReader, ArgWriter

ORDER = ["first_byte", "i3_1000", "reg_req", "reg_rep_sent", "ts_request", "ts_sent",
         "auth_request", "auth_verdict_sent", "params_request", "dump_start", "dump_end",
         "stream_start", "first_weight_sent", "init_zero", "error_exec"]


def auth_args(n=88, text=None, flag=False):
    if text is None:
        text = base64.b64encode(bytes(range(64))) if n == 88 else bytes(n)
    return ArgWriter().u8_array(text, 130).u8(n).bool(flag).bytes()


def decode_param(p):
    rd = ArgReader(p.args)
    ident = rd.u16()
    value, _ = rd.u8_array(100)
    out = {"ident": ident, "value": value}
    if p.proc >= 14:
        out["length"] = rd.u8()
    out["valid"] = rd.bool()
    if p.proc in (4, 15):
        out["i0"] = rd.u8()
    if p.proc in (5, 16):
        out["i0"], out["i1"] = rd.u8(), rd.u8()
    return out


class StartUp(SimTestCase):
    def read_dump(self):
        self.term.packet(intf=0x120, proc=6)
        notices = []
        while True:
            p = self.term.packet(intf=0x120)
            if p.proc == 7:
                return notices
            notices.append(p)

    def test_normal_start_up_in_order(self):
        t = self.term
        t.send("I3 1000")
        self.assertEqual(t.read_line(), 'I3 A 1000 "1.2.3.4 1.1 0 0 0"')
        self.register()

        t.call(11)
        ts = t.packet(intf=0x120, proc=8)
        self.assertEqual((ts.msg, ts.target, ts.source), (0, 3, 1))
        stamp = codec.read_sensor_timestamp(ArgReader(ts.args))
        self.assertTrue(2010 <= stamp["year"] <= 2037)
        self.assertEqual(ts.args[:3], b"\x00\x00\x0b")

        t.call(35, auth_args())
        verdict = t.packet(intf=0x120, proc=13)
        self.assertEqual(verdict.args, b"\x07\x01")
        ev = self.sim.wait_for(dir="in", kind="rpc", proc=35, timeout=TIMEOUT)
        self.assertTrue(ev["auth_form_ok"], ev["auth_problems"])
        self.assertEqual(ev["auth_n"], 88)

        t.call(29)
        notices = self.read_dump()
        self.assertEqual([sum(1 for p in notices if p.proc == k) for k in (14, 15, 16)], [98, 98, 35])
        decoded = [decode_param(p) for p in notices]
        by_key = {(d["ident"], d.get("i0"), d.get("i1")): d for d in decoded}
        # A production module without a levelling module: its version alone is not valid.
        self.assertEqual([k for k, d in by_key.items() if not d["valid"]], [(50500, None, None)])
        self.assertEqual(by_key[(344, None, None)]["value"][:2], struct.pack("<H", 3))
        self.assertEqual(struct.unpack("<ff", by_key[(324, None, None)]["value"][:8]), (22.0, 220.0))
        self.assertEqual(struct.unpack("<f", by_key[(943, None, None)]["value"][:4]), (22.0,))
        self.assertEqual(by_key[(370, None, None)]["value"][:8], struct.pack("<ff", -2.2, 2.2))
        self.assertEqual(by_key[(348, None, None)]["value"][:2], struct.pack("<H", 0x7F))
        self.assertEqual(by_key[(371, None, None)]["value"][:4], struct.pack("<I", 0x3F))
        self.assertEqual(by_key[(50499, None, None)]["value"][:8], b"1.2.3.4\0")
        p339 = by_key[(339, None, None)]
        self.assertEqual(p339["length"], 16)
        self.assertEqual(struct.unpack("<iffHH", p339["value"][:16]), (2, -0.0, 220.0, 1, 0))
        self.assertEqual(by_key[(41067, None, None)]["value"][:2], struct.pack("<H", 40))
        self.assertEqual(by_key[(340, 1, None)]["value"][:2], struct.pack("<H", 60))
        self.assertEqual(by_key[(11006, 4, 3)]["length"], 2)
        self.assertEqual(by_key[(949, 9, None)]["length"], 32)
        self.assertTrue(all(len(l) <= 254 for l in t.seen))

        t.call(0, ArgWriter().u16(200).bytes())
        words = [w["state"] for w in t.state_words(3)]
        self.assertEqual(words, [0x0000, 0x0100, 0x0201])
        for _ in range(3):
            w = t.packet(intf=0x120, proc=17)
            rd = ArgReader(w.args)
            record, count = rd.u8_array(80)
            self.assertEqual((count, rd.u8()), (80, 78))
            seal = struct.unpack_from("<I", record, 74)[0]
            self.assertEqual(seal, zlib.crc32(record[:74] + bytes(4)) ^ 0xFFFFFFFF)
            self.assertEqual(record[65], 5)
            self.assertEqual(struct.unpack_from("<d", record, 8)[0], 22.0)

        t.call(5, two_way=True, seq=3)
        reply = t.packet(intf=0x110, proc=5)
        self.assertEqual((reply.msg, reply.seq, reply.target, reply.source, reply.args),
                         (0x20, 3, 3, 1, b"\x06\x00\x00"))
        self.assertEqual([w["state"] for w in t.state_words(3)], [0x0205, 0x0401, 0x0201])
        t.call(40, ArgWriter().u16(500).bytes())
        self.sim.wait_for(dir="sim", phase="error_exec", timeout=TIMEOUT)

        phases = self.sim.timeline()["phases"]
        self.assertEqual([p for p in ORDER if p in phases], ORDER)
        firsts = [phases[p]["first"] for p in ORDER]
        self.assertEqual(firsts, sorted(firsts))

    def test_every_time_stamp_request_reruns_the_chain(self):
        self.register()
        for _ in range(2):
            self.term.call(11)
            self.term.packet(intf=0x120, proc=8)
            self.term.call(35, auth_args())
            self.term.packet(intf=0x120, proc=13)
        self.assertEqual(self.sim.timeline()["phases"]["ts_sent"]["count"], 2)

    def test_time_stamp_modes(self):
        self.register()
        for mode, fixed, want in (("fixed", "2024-01-07T09:05:03", "00000be807090109070909090509030900"),
                                  ("year2009", None, None), ("year2040", None, None)):
            with self.subTest(mode):
                self.sim.set_timestamp(mode=mode, fixed=fixed)
                self.term.call(11)
                p = self.term.packet(intf=0x120, proc=8)
                if want:
                    self.assertEqual(p.args.hex(), want)
                else:
                    self.assertEqual(codec.read_sensor_timestamp(ArgReader(p.args))["year"],
                                     int(mode[4:]))

    def test_authentication_form_check(self):
        self.register()
        cases = [
            ("empty", auth_args(n=0), True),
            ("not base64", auth_args(n=88, text=b"*" * 88), False),
            ("too long", auth_args(n=129, text=b"A" * 129), False),
            ("no zero fill", ArgWriter().u8_array(b"A" * 100, 130).u8(88).bool(False).bytes(), False),
        ]
        self.sim.set_auth_verdict(ok=False)
        for name, args, ok in cases:
            with self.subTest(name):
                mark = self.sim.mark()
                self.term.call(35, args)
                self.assertEqual(self.term.packet(intf=0x120, proc=13).args, b"\x07\x00")
                ev = self.sim.wait_for(dir="in", kind="rpc", proc=35, since=mark, timeout=TIMEOUT)
                self.assertEqual(ev["auth_form_ok"], ok, ev["auth_problems"])
                self.assertNotIn("auth_text", ev)

    def test_dump_faults(self):
        self.register()
        self.sim.param_fault(ident=317, kind="omit")
        self.sim.param_fault(ident=41067, kind="wrong_len")
        self.sim.param_fault(ident=340, kind="invalid")
        self.sim.set_params(values=[{"ident": 907, "hex": "01", "valid": False}])
        self.term.call(29)
        decoded = [decode_param(p) for p in self.read_dump()]
        idents = [d["ident"] for d in decoded]
        self.assertNotIn(317, idents)
        by = {(d["ident"], d.get("i0")): d for d in decoded}
        self.assertEqual(by[(41067, None)]["length"], 3)
        self.assertFalse(by[(340, 0)]["valid"])
        self.assertFalse(by[(340, 1)]["valid"])
        self.assertEqual((by[(907, None)]["value"][0], by[(907, None)]["valid"]), (1, False))

    def test_stalled_dump_never_ends(self):
        self.register()
        self.sim.stall_params(after_n=5)
        self.term.call(29)
        self.sim.wait_for(dir="sim", phase="dump_stalled", timeout=TIMEOUT)
        lines = self.term.marker()
        procs = [codec.parse_rpc_line(l).proc for l in lines]
        self.assertEqual(procs, [6, 14, 14, 14, 14, 14])

    def test_operating_mode_switch_applies_at_next_dump(self):
        self.register()
        self.term.send("XP0600 1")
        self.assertEqual(self.term.read_line(), "XP0600 A")
        self.term.call(29)
        self.term.packet(intf=0x120, proc=6)
        first = self.term.packet(intf=0x120)
        self.assertEqual(first.proc, 14)
        # the new operating mode is in this dump
        mode = None
        while True:
            p = self.term.packet(intf=0x120)
            if p.proc == 7:
                break
            d = decode_param(p)
            if d["ident"] == 11008:
                mode = struct.unpack("<H", d["value"][:2])[0]
        self.assertEqual(mode, 2)
        self.term.call(0, ArgWriter().u16(200).bytes())
        self.assertEqual(self.term.state_words(1)[0]["state"], 0x0002)


class LegacyDump(SimTestCase):
    sim_args = ["--no-pacing", "--noise", "0", "--legacy-params"]

    def test_legacy_procedures(self):
        self.register()
        self.term.call(29)
        self.term.packet(intf=0x120, proc=6)
        counts = {3: 0, 4: 0, 5: 0}
        while True:
            p = self.term.packet(intf=0x120)
            if p.proc == 7:
                break
            counts[p.proc] += 1
            self.assertEqual(len(p.args), {3: 107, 4: 109, 5: 111}[p.proc])
        self.assertEqual(counts, {3: 98, 4: 98, 5: 35})


def dumped(case):
    """Registers, asks for the parameters and returns the dump, keyed (ident, i0, i1)."""
    case.register()
    case.term.call(29)
    case.term.packet(intf=0x120, proc=6)
    got = {}
    while True:
        p = case.term.packet(intf=0x120)
        if p.proc == 7:
            return got
        d = decode_param(p)
        got[(d["ident"], d.get("i0"), d.get("i1"))] = d


class Profile(SimTestCase):
    def setUp(self):
        with tempfile.NamedTemporaryFile("w", prefix="wmsim-profile-", delete=False) as f:
            f.write("# two ranges\n338 0 0000a0430000 1\n11005 4 2 0102030405060708\n")
        self.profile = f.name
        self.addCleanup(os.unlink, self.profile)
        self.sim_args = ["--no-pacing", "--profile", self.profile]
        super().setUp()

    def test_profile_values_are_dumped(self):
        got = {key: d["value"][:d["length"]] for key, d in dumped(self).items()}
        self.assertEqual(got[(338, 0, None)], bytes.fromhex("0000a04300000000"))
        self.assertEqual(got[(11005, 4, 2)], bytes.fromhex("0102030405060708"))


class OtherBalance(SimTestCase):
    """The default profile follows the capacity, readability and versions it is given."""

    sim_args = ["--no-pacing", "--capacity", "6200", "--readability", "0.1", "--leveling", "207",
                "--version-text", "3.4.5.6"]

    def test_profile_of_a_6200_g_balance_of_0_1_g(self):
        got = dumped(self)
        self.assertEqual(struct.unpack("<iffHH", got[(339, None, None)]["value"][:16]), (1, -0.0, 6200.0, 1, 0))
        self.assertEqual(struct.unpack("<ff", got[(324, None, None)]["value"][:8]), (620.0, 6200.0))
        self.assertEqual(struct.unpack("<f", got[(943, None, None)]["value"][:4]), (620.0,))
        self.assertEqual(got[(370, None, None)]["value"][:8], struct.pack("<ff", -62.0, 62.0))
        self.assertEqual((got[(50500, None, None)]["value"][0], got[(50500, None, None)]["valid"]), (207, True))
        self.assertEqual(got[(50499, None, None)]["value"][:8], b"3.4.5.6\0")


class WrittenProfile(unittest.TestCase):
    """The default profile written as a profile file reads back as the module's dump holds it."""

    def test_written_profile_reads_back_as_the_default(self):
        from simtest import TOOL
        from wmsim import params
        with tempfile.TemporaryDirectory(prefix="wmsim-written-") as folder:
            path = os.path.join(folder, "profile")
            done = subprocess.run([sys.executable, os.path.join(TOOL, "weighing-module-sim"), "--write-profile", path,
                                   "--capacity", "6200", "--readability", "0.1", "--opmode", "2"],
                                  capture_output=True, text=True, timeout=TIMEOUT)
            self.assertEqual(done.returncode, 0, done.stderr)
            values, valid = params.load_profile(path)
        self.assertEqual(values, params.default_values(2, 6200.0, 0.1))
        # Without a levelling module its version is the one parameter reported invalid.
        self.assertEqual([key for key, ok in valid.items() if not ok], [(50500, None, None)])
        self.assertEqual(len(valid), len(params.elements()))


if __name__ == "__main__":
    unittest.main()
