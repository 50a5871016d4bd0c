"""Procedures of interface 0x110: reply layouts, overrides, balance procedures."""

import struct
import unittest

from simtest import TIMEOUT, SimTestCase, codec
from wmsim.codec import ArgReader, ArgWriter

F64_ZERO = struct.pack("<d", 0.0).hex()

TWO_WAY_REPLIES = [
    # proc, arguments, reply bytes (hex)
    (2, b"", "060000"),
    (4, b"", "060000"),
    (5, b"", "060000"),
    (8, ArgWriter().f64(1.0).f64(2.0).enum(1).bytes(), "060000"),
    (21, b"", "0d00000000"),
    (22, b"", "05" + F64_ZERO),
    (23, b"", "030700" + b"1.2.3.4".hex()),
    (24, b"", "0900"),
    (28, ArgWriter().bool(1).bool(0).bool(1).bool(0).bytes(), ""),
    (36, ArgWriter().u8(0).bytes(), "030400" + b"none".hex() + "030400" + b"none".hex()),
    (41, ArgWriter().u16(1).bytes(), "0908" + "8508" + F64_ZERO * 8),
    (43, ArgWriter().u16(7).bytes(), "0b0000"),
    (44, b"", "0701"),
    (45, ArgWriter().u16(11017).bytes(), "0d00000000"),
    (46, ArgWriter().u16(11019).bytes(), "05" + F64_ZERO),
    (49, b"", "0700"),
]


class Started(SimTestCase):
    """A registered terminal with the main stream running."""

    def setUp(self):
        super().setUp()
        self.register()
        self.term.call(0, ArgWriter().u16(200).bytes())
        self.term.state_words(3)

    def call(self, proc, args=b"", seq=0):
        self.term.call(proc, args, two_way=True, seq=seq)
        return self.term.packet(intf=0x110, proc=proc)

    def weight(self):
        p = self.term.packet(intf=0x120, proc=17)
        record, _ = ArgReader(p.args).u8_array(80)
        return codec.unpack_main_record(record)

    def settled_weight(self, pred):
        for _ in range(100):
            w = self.weight()
            if pred(w):
                return w
        self.fail("no weight record matched")


class Replies(Started):
    def test_every_two_way_reply_layout(self):
        self.sim.set_outcome(proc=2, mode="no_states")
        for proc in (4, 5, 8):
            self.sim.set_outcome(proc=proc, mode="no_states")
        for i, (proc, args, want) in enumerate(TWO_WAY_REPLIES):
            with self.subTest(proc=proc):
                seq = i % 16
                p = self.call(proc, args, seq)
                self.assertEqual((p.msg, p.seq, p.intf, p.target, p.source), (0x20, seq, 0x110, 3, 1))
                self.assertEqual(p.args.hex(), want)
        p = self.call(39)
        rd = ArgReader(p.args)
        record, count = rd.u8_array(80)
        self.assertEqual((p.args[:2], count, rd.u8()), (b"\x89\x50", 80, 78))
        self.assertTrue(codec.unpack_main_record(record)["crc_ok"])

    def test_overrides(self):
        self.sim.set_reply(proc=43, exception=5, times=1)
        p = self.call(43, ArgWriter().u16(1).bytes(), seq=6)
        self.assertEqual((p.msg, p.seq, p.excp, len(p.body)), (0x30, 6, 5, 13))
        self.assertEqual(self.call(43, ArgWriter().u16(1).bytes()).msg, 0x20)  # times=1 used up

        self.sim.set_reply(proc=24, value="09 07".replace(" ", ""))
        self.assertEqual(self.call(24).args, b"\x09\x07")

        self.sim.set_reply(proc=44, truncate=True)
        self.assertEqual(self.call(44).args, b"\x07\x01"[:2])
        self.sim.set_reply(proc=21, truncate=2)
        self.assertEqual(self.call(21).args, b"\x0d\x00")

        self.sim.set_reply(proc=49, wrong_seq=True)
        self.assertEqual(self.call(49, seq=15).seq, 0)

        self.sim.set_reply(proc=22, duplicate=True)
        self.term.call(22, two_way=True, seq=2)
        a = self.term.packet(intf=0x110, proc=22)
        b = self.term.packet(intf=0x110, proc=22)
        self.assertEqual((a.seq, b.seq, a.args), (2, 2, b.args))

        self.sim.set_reply(proc=23, none=True)
        self.term.call(23, two_way=True)
        self.assertFalse(any(l.startswith("RPC ") and codec.parse_rpc_line(l).intf == 0x110
                             for l in self.term.marker()))

        self.sim.set_reply(proc=23, delay_ms=1500)
        self.term.call(23, two_way=True, seq=9)
        self.term.send("I3")
        late = self.term.packet(intf=0x110, proc=23)
        self.assertEqual(late.seq, 9)
        self.assertIn('I3 A "1.2.3.4"', self.term.seen)  # the text reply overtook it

        with self.assertRaises(Exception):
            self.sim.set_reply(proc=0, none=True)  # one-way

    def test_queries_follow_the_model(self):
        self.term.call(47, ArgWriter().u16(11018).u32(1234).bytes())
        self.term.call(48, ArgWriter().u16(11019).f64(5.5).bytes())
        self.assertEqual(self.call(21).args, ArgWriter().u32(1234).bytes())
        self.assertEqual(self.call(46, ArgWriter().u16(11019).bytes()).args, ArgWriter().f64(5.5).bytes())
        self.term.call(51)
        self.assertEqual(self.call(45, ArgWriter().u16(11018).bytes()).args, ArgWriter().u32(0).bytes())
        self.sim.set_command_value(command=7, value=513)
        self.assertEqual(self.call(43, ArgWriter().u16(7).bytes()).args, ArgWriter().u16(513).bytes())
        self.sim.set_leveling_tags(tags=[["SN", "A12"]])
        p = self.call(36, ArgWriter().u8(0).bytes())
        rd = ArgReader(p.args)
        self.assertEqual((rd.string(), rd.string()), ("SN", "A12"))
        self.sim.set_signal_inputs(count=3, values=[1.0, 2.0, 3.0])
        rd = ArgReader(self.call(41, ArgWriter().u16(2).bytes()).args)
        count = rd.u8()
        values, n = rd.array(8, 8)
        self.assertEqual((count, n, struct.unpack("<3d", values[:24])), (3, 8, (1.0, 2.0, 3.0)))
        # One input answers for itself, the others keep the default.
        self.sim.set_signal_inputs(ident=9, count=1, values=[-0.5])
        self.sim.set_signal_inputs(ident=16, count=0, values=[])
        for ident, expected in ((9, (1, -0.5)), (16, (0, 0.0)), (2, (3, 1.0))):
            rd = ArgReader(self.call(41, ArgWriter().u16(ident).bytes()).args)
            count = rd.u8()
            values, _ = rd.array(8, 8)
            self.assertEqual((count, struct.unpack("<d", values[:8])[0]), expected, ident)


class BalanceProcedures(Started):
    def test_tare_sets_the_tare_in_the_records(self):
        self.sim.set_load(grams=100.0, settle_ms=0)
        self.assertEqual(self.call(2).args, b"\x06\x00\x00")
        words = self.term.state_words(3)
        self.assertEqual([w["state"] for w in words], [0x0202, 0x0401, 0x0201])
        self.assertEqual(words[1]["abort_code"], 0)
        w = self.settled_weight(lambda w: w["tare_mode"] == 1)
        self.assertAlmostEqual(w["tare"], 100.0, places=6)
        self.assertAlmostEqual(w["net"], 0.0, places=6)
        self.assertTrue(w["crc_ok"])
        self.assertEqual(self.call(49).args, b"\x07\x01")
        self.term.call(37)  # ClearTare
        self.settled_weight(lambda w: w["tare_mode"] == 0 and w["tare"] == 0.0)

    def test_range_fields_and_alternate_status_can_be_set_apart(self):
        self.sim.set_load(grams=10.0, settle_ms=0)
        self.sim.set_range(i=1)
        self.sim.set_ranges(gross=2, net_alt=5, tare_alt=7)
        self.sim.set_status_alt(status=6)
        w = self.settled_weight(lambda w: w["gross_range"] == 2)
        self.assertEqual([w[k] for k in ("gross_range", "gross_range_alt", "net_range", "net_range_alt",
                                          "tare_range", "tare_range_alt")], [2, 1, 1, 5, 1, 7])
        self.assertEqual((w["status"], w["status_alt"]), (5, 6))
        self.assertTrue(w["crc_ok"])
        self.sim.set_ranges()
        self.sim.set_status_alt()
        w = self.settled_weight(lambda w: w["gross_range"] == 1)
        self.assertEqual({w[k] for k in ("gross_range", "gross_range_alt", "net_range", "net_range_alt",
                                         "tare_range", "tare_range_alt")}, {1})
        self.assertEqual(w["status_alt"], w["status"])

    def test_zero_within_and_outside_the_zero_range(self):
        self.sim.set_load(grams=100.0, settle_ms=0)
        self.call(4)
        words = self.term.state_words(3)
        self.assertEqual([w["state"] for w in words], [0x0203, 0x0402, 0x0201])
        self.assertEqual(words[1]["abort_code"], 2)
        self.sim.set_load(grams=-100.0, settle_ms=0)
        self.call(4)
        self.assertEqual(self.term.state_words(3)[1]["abort_code"], 3)
        self.sim.set_load(grams=1.5, settle_ms=0)
        self.call(4)
        self.assertEqual([w["state"] for w in self.term.state_words(3)], [0x0203, 0x0401, 0x0201])
        w = self.settled_weight(lambda w: abs(w["gross"]) < 1e-9)
        self.assertEqual(w["status"], 5)

    def test_a_tare_of_an_empty_pan_tares_to_zero_and_clears_the_tare(self):
        # load after a tare of 10 g -> end state, abort code, tare and tare mode in the records
        cases = [
            (0.0, 0x0401, 0, 0.0, 0),
            (0.005, 0x0401, 0, 0.0, 0),  # half a display step of d = 0.01 g
            (-0.005, 0x0401, 0, 0.0, 0),
            (0.02, 0x0401, 0, 0.02, 1),
            (-0.006, 0x0402, 1, 10.0, 1),  # a negative weight is refused, the tare stays
        ]
        for load, end, abort_code, tare, tare_mode in cases:
            with self.subTest(load=load):
                self.sim.set_load(grams=10.0, settle_ms=0)
                self.call(2)
                self.assertEqual(self.term.state_words(3)[1]["state"], 0x0401)
                self.sim.set_load(grams=load, settle_ms=0)
                self.call(2)
                words = self.term.state_words(3)
                self.assertEqual([(w["state"], w["abort_code"]) for w in words[1:]],
                                 [(end, abort_code), (0x0201, abort_code)])
                w = self.settled_weight(lambda w: abs(w["gross"] - load) < 1e-9)
                self.assertAlmostEqual(w["tare"], tare, places=9)
                self.assertEqual(w["tare_mode"], tare_mode)

    def test_a_zeroed_steady_load_keeps_its_last_digit_through_the_noise(self):
        # The factory noise; many records quickly. Raw samples of sd 0.002 g cross the
        # rounding edge of d = 0.01 g every few dozen records; the filtered values do not.
        self.sim.set_noise(sd=0.002)
        self.sim.set_stream(period_ms=5)
        self.call(4)
        self.assertEqual(self.term.state_words(3)[1]["state"], 0x0401)
        shown = [round(self.weight()["net"], 2) for _ in range(400)]
        self.assertEqual([x for x in shown if x != 0.0], [])
        self.sim.set_load(grams=40.0, settle_ms=0)
        self.settled_weight(lambda w: w["stable"] and abs(w["gross"] - 40.0) < 0.005)
        records = [self.weight() for _ in range(400)]
        self.assertEqual([w["net"] for w in records if round(w["net"], 2) != 40.0], [])
        # Still noisy below the last digit, as a real signal is.
        self.assertGreater(len({w["net"] for w in records}), 1)

    def test_aborts_and_forced_outcomes(self):
        self.sim.set_load(grams=-0.5, settle_ms=0)
        self.call(2)  # tare of a negative weight
        self.assertEqual([(w["state"], w["abort_code"]) for w in self.term.state_words(3)],
                         [(0x0202, 0), (0x0402, 1), (0x0201, 1)])
        self.sim.set_timing(proc_timeout_s=0.3)
        self.sim.set_unstable(on=True)
        self.call(5)
        self.assertEqual(self.term.state_words(3)[1]["abort_code"], 1)
        self.sim.set_unstable(on=False)
        self.sim.set_outcome(proc=4, mode="abort", code=4, times=1)
        self.call(4)
        self.assertEqual(self.term.state_words(3)[1]["abort_code"], 4)
        self.sim.set_outcome(proc=4, mode="refuse", result=2)
        self.assertEqual(self.call(4).args, b"\x06\x02\x00")
        later = [codec.parse_rpc_line(l) for l in self.term.marker() if l.startswith("RPC ")]
        self.assertFalse(any(p.intf == 0x120 and p.proc == 2 for p in later))

    def test_clear_cancels_a_procedure(self):
        self.sim.set_outcome(proc=2, mode="never")
        self.call(2)
        self.assertEqual(self.term.state_words(1)[0]["state"], 0x0202)
        self.term.call(9)
        self.assertEqual([w["state"] for w in self.term.state_words(2)], [0x0403, 0x0201])
        self.term.call(9)  # Clear outside a procedure: back to weighing
        self.assertEqual(self.term.state_words(1)[0]["state"], 0x0201)

    def test_state_words_before_the_reply(self):
        self.sim.set_state_order(order="state_first")
        self.sim.set_load(grams=1.0, settle_ms=0)
        self.term.call(4, two_way=True, seq=1)
        first = self.term.packet(intf=0x120, proc=2)
        self.assertEqual(codec.read_balance_state_result(ArgReader(first.args))["state"], 0x0203)
        reply = self.term.packet(intf=0x110, proc=4)
        self.assertEqual(reply.seq, 1)

    def test_waiting_for_stability(self):
        self.term.call(12)
        self.assertEqual(self.term.state_words(1)[0]["state"], 0x0206)
        self.term.call(13)
        self.assertEqual(self.term.state_words(1)[0]["state"], 0x0201)

    def test_internal_adjustment(self):
        p = self.call(8, ArgWriter().f64(1.0).f64(2.0).enum(3).bytes())
        self.assertEqual(p.args, b"\x06\x00\x00")
        words = self.term.state_words(7)
        self.assertEqual([w["state"] for w in words],
                         [0x0204, 0x0303, 0x0404, 0x0405, 0x0406, 0x0401, 0x0201])
        self.assertEqual((words[5]["internal_weight"], words[5]["verification_factor"]), (200.0, 1.0))

    def test_external_adjustment(self):
        self.sim.set_load(grams=50.0, settle_ms=0)
        self.term.call(7, ArgWriter().enum(2).f64(100.0).bytes())
        words = self.term.state_words(4)
        self.assertEqual([w["state"] for w in words], [0x0204, 0x0302, 0x040B, 0x0502])
        self.assertEqual(words[2]["request_weight"], 100.0)
        self.sim.set_load(grams=100.0, settle_ms=0)
        self.assertEqual([w["state"] for w in self.term.state_words(3)], [0x0503, 0x0401, 0x0201])

    def test_tare_values(self):
        self.term.call(27, ArgWriter().bool(True).f64(12.5).bytes())
        w = self.settled_weight(lambda w: w["tare_mode"] == 2)
        self.assertEqual(w["tare"], 12.5)
        self.term.call(38, ArgWriter().f64(3.0).bytes())
        self.settled_weight(lambda w: w["tare_mode"] == 1 and w["tare"] == 3.0)
        self.sim.set_wait_tare_false(times=2)
        self.assertEqual([self.call(49).args for _ in range(3)], [b"\x07\x00", b"\x07\x00", b"\x07\x01"])
        self.assertEqual(self.call(44).args, b"\x07\x01")
        self.settled_weight(lambda w: w["tare_mode"] == 0)

    def test_parameter_writes_are_stored(self):
        value = struct.pack("<H", 25)
        args = ArgWriter().u16(41067).u8_array(value, 100).u8(2).bytes()
        self.term.call(32, args)
        bad = ArgWriter().u16(41067).u8_array(b"\x01\x02\x03\x04", 100).u8(4).bytes()
        self.term.call(32, bad)
        two = ArgWriter().u16(11006).u8_array(b"\x07\x00", 100).u8(2).u8(4).u8(3).bytes()
        self.term.call(34, two)
        ev = self.sim.wait_for(dir="in", kind="rpc", proc=34, timeout=TIMEOUT)
        self.assertTrue(ev["length_ok"])
        flagged = self.sim.events(dir="in", kind="rpc", proc=32)["events"]
        self.assertEqual([e["length_ok"] for e in flagged], [True, False])
        self.assertEqual(self.sim.get_param(ident=41067), "1900")
        self.assertEqual(self.sim.get_param(ident=11006, i0=4, i1=3), "0700")

    def test_immediate_stream(self):
        self.term.call(50, ArgWriter().bool(True).u16(10).bytes())
        p = self.term.packet(intf=0x120, proc=18)
        rd = ArgReader(p.args)
        record, count = rd.u8_array(40)
        self.assertEqual((count, rd.u8(), len(p.args)), (40, 38, 44))
        self.term.call(50, ArgWriter().bool(False).u16(0).bytes())
        self.sim.wait_for(dir="in", kind="rpc", proc=50, on=False, timeout=TIMEOUT)
        mark = self.sim.mark()
        self.term.marker()
        self.assertEqual(self.sim.events(since=mark, dir="out", proc=18)["events"], [])

    def test_stop_stream_and_set_timestamp(self):
        self.term.call(1)
        self.sim.wait_for(dir="in", kind="rpc", proc=1, timeout=TIMEOUT)
        self.assertFalse(self.sim.state()["stream"])
        self.term.call(15, codec.sensor_timestamp(2030, 6, 1, 12, 0, 0, 0))
        self.term.call(11)
        p = self.term.packet(intf=0x120, proc=8)
        stamp = codec.read_sensor_timestamp(ArgReader(p.args))
        self.assertEqual((stamp["year"], stamp["month"], stamp["day"]), (2030, 6, 1))


class Callbacks(Started):
    def test_callbacks_on_request(self):
        cases = [
            (lambda: self.sim.post_loadcell_error(code=3, detail=7), 12, "0b03000b0700"),
            (lambda: self.sim.lft_key(), 10, ""),
            (lambda: self.sim.send_korb_state(status=2), 1, "060200"),
            (lambda: self.sim.send_callback(idx=19, args="0901"), 19, "0901"),
        ]
        for action, proc, args in cases:
            with self.subTest(proc=proc):
                action()
                p = self.term.packet(intf=0x120, proc=proc)
                self.assertEqual((p.msg, p.target, p.source, p.args.hex()), (0, 3, 1, args))
        self.sim.send_signal_plant(v1=1.0, v2=2.0, v3=3.0)
        self.assertEqual(len(self.term.packet(intf=0x120, proc=9).args), 29)
        self.sim.send_deprecated_weight(grams=5.0)
        p = self.term.packet(intf=0x120, proc=0)
        self.assertEqual(len(p.args), 110 + 9 + 5)
        self.assertEqual(p.args[110:112], b"\x89\x07")

    def test_auto_tare(self):
        self.term.call(26, ArgWriter().bool(True).bytes())
        self.assertEqual(self.term.packet(intf=0x120, proc=11).args, b"\x07\x01")
        self.sim.set_load(grams=50.0, settle_ms=0)
        self.assertEqual(self.term.packet(intf=0x120, proc=11).args, b"\x07\x00")
        w = self.settled_weight(lambda w: w["tare_mode"] == 1)
        self.assertAlmostEqual(w["tare"], 50.0)

    def test_ramp_settling_and_configure(self):
        self.sim.set_stream(period_ms=50)
        self.sim.ramp(**{"from": 0.0, "to": 10.0, "ms": 2000})
        self.settled_weight(lambda w: 0.0 < w["gross"] < 10.0 and not w["stable"])
        w = self.settled_weight(lambda w: w["stable"])
        self.assertAlmostEqual(w["gross"], 10.0)
        settings = self.sim.configure(state_delay_ms=0, initial_states="false")
        self.assertEqual((settings["state_delay_ms"], settings["initial_states"]), (0, False))
        with self.assertRaises(Exception):
            self.sim.configure(no_such_setting=1)


if __name__ == "__main__":
    unittest.main()
