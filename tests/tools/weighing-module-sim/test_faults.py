"""Every injected corruption arrives as the terminal's receive rules should see it."""

import math
import struct
import time
import unittest

from simtest import TIMEOUT, SimTestCase, codec
from wmsim.codec import ArgReader, ArgWriter, PacketError


def record_of(packet):
    rd = ArgReader(packet.args)
    record, _ = rd.u8_array(80)
    return codec.unpack_main_record(record), rd.u8()


class Corruption(SimTestCase):
    def setUp(self):
        super().setUp()
        self.register()
        self.sim.set_stream(period_ms=50)
        self.term.call(0, ArgWriter().u16(200).bytes())

    def corrupted_line(self, kind, **where):
        mark = self.sim.mark()
        self.sim.corrupt_next(kind=kind, **where)
        ev = self.sim.wait_for(dir="out", corrupt=kind, since=mark, timeout=TIMEOUT)
        return self.term.wait_line(lambda l: l == ev["line"], what="the %s line" % kind)

    def next_good_weight(self):
        p = self.term.packet(intf=0x120, proc=17)
        rec, count = record_of(p)
        self.assertTrue(rec["crc_ok"])
        self.assertEqual(count, 78)

    def test_packet_corruptions(self):
        rejected = {
            "crc16": "CRC mismatch",
            "crc16_zero": "CRC mismatch",
            "short_body": "routable body of 10 bytes, 11 expected",
            "bad_base64": "not base64",
            "bad_msgtype": "invalid message type 0x40",
        }
        for kind, reason in rejected.items():
            with self.subTest(kind):
                line = self.corrupted_line(kind, intf=0x120, proc=17)
                with self.assertRaises(PacketError) as cm:
                    codec.parse_rpc_line(line)
                self.assertIn(reason, str(cm.exception))
                self.next_good_weight()

    def test_line_corruptions(self):
        line = self.corrupted_line("long_line", intf=0x120, proc=17)
        self.assertEqual(len(line), 300)
        self.next_good_weight()
        line = self.corrupted_line("control_byte", intf=0x120, proc=17)
        self.assertIn("\x07", line)
        self.assertEqual(len(line), 133)
        # What the terminal keeps after resetting on the control byte is no RPC line.
        self.assertFalse(line.split("\x07")[1].startswith("RPC"))
        self.next_good_weight()

    def test_header_corruptions_keep_a_correct_crc(self):
        p = codec.parse_rpc_line(self.corrupted_line("wrong_target", intf=0x120, proc=17))
        self.assertEqual((p.target, p.version), (5, 1))
        p = codec.parse_rpc_line(self.corrupted_line("wrong_version", intf=0x120, proc=17))
        self.assertEqual((p.target, p.version), (3, 2))
        self.next_good_weight()

    def test_package_whose_correct_crc_is_zero(self):
        for proc in (17, 2):
            with self.subTest(proc=proc):
                if proc == 2:
                    mark = self.sim.mark()
                    self.sim.corrupt_next(kind="crc_zero_valid", intf=0x120, proc=2)
                    self.sim.send_state(word=0x0201)
                    ev = self.sim.wait_for(dir="out", corrupt="crc_zero_valid", since=mark, timeout=TIMEOUT)
                    line = self.term.wait_line(lambda l: l == ev["line"])
                else:
                    line = self.corrupted_line("crc_zero_valid", intf=0x120, proc=17)
                data, _ = codec.decode_rpc_text(line[4:])
                body = data[1:]
                self.assertEqual(body[-2:], b"\0\0")
                self.assertEqual(codec.crc16(body[:-2]), 0)  # correct, yet 0
                self.assertEqual(struct.unpack_from("<H", body, 3)[0], len(body) - 11 + 4)
                if proc == 17:
                    rd = ArgReader(body[9:-2])
                    record, _ = rd.u8_array(80)
                    self.assertTrue(codec.unpack_main_record(record)["crc_ok"])
                    self.assertEqual(rd.u8(), 78)
                else:
                    state = codec.read_balance_state_result(ArgReader(body[9:-2]))
                    self.assertEqual(state["state"], 0x0201)

    def test_corrupted_reply(self):
        self.sim.corrupt_next(kind="wrong_target", intf=0x110)
        self.term.call(23, two_way=True, seq=4)
        p = self.term.packet(intf=0x110, proc=23)
        self.assertEqual((p.target, p.seq, p.msg), (5, 4, 0x20))
        self.term.call(23, two_way=True, seq=5)
        self.assertEqual(self.term.packet(intf=0x110, proc=23).target, 3)

    def test_weight_record_faults(self):
        self.sim.corrupt_weight(kind="crc32")
        for _ in range(50):
            rec, count = record_of(self.term.packet(intf=0x120, proc=17))
            if not rec["crc_ok"]:
                break
        else:
            self.fail("no record with a wrong seal")
        self.next_good_weight()
        for kind, want in (("count77", 77), ("count79", 79)):
            self.sim.corrupt_weight(kind=kind)
            counts = []
            while want not in counts:
                counts.append(record_of(self.term.packet(intf=0x120, proc=17))[1])
                self.assertLess(len(counts), 50)
            self.next_good_weight()
        self.sim.corrupt_weight(kind="neg_stability")
        while True:
            rec, _ = record_of(self.term.packet(intf=0x120, proc=17))
            if rec["stability"] < 0:
                break
        self.assertTrue(rec["crc_ok"])

    def test_held_weights(self):
        """While held, neither stream sends a weight and the link still answers; the first
        weight comes once they are let go."""
        def weights(lines):
            return [l for l in lines if l.startswith("RPC ") and codec.parse_rpc_line(l).intf == 0x120
                    and codec.parse_rpc_line(l).proc in (17, 18)]

        self.term.call(50, ArgWriter().bool(True).u16(10).bytes())
        self.sim.hold_weights(on=True)
        self.term.marker()  # what was on its way before the hold
        self.assertTrue(self.sim.state()["weights_held"])
        # Longer than several weights of each stream take.
        time.sleep(0.3)
        self.assertEqual(weights(self.term.marker()), [])
        self.sim.hold_weights(on=False)
        self.next_good_weight()
        self.term.packet(intf=0x120, proc=18)

    def test_immediate_count_faults(self):
        self.term.call(50, ArgWriter().bool(True).u16(10).bytes())
        self.sim.corrupt_weight(kind="count37")
        counts = []
        while 37 not in counts:
            p = self.term.packet(intf=0x120, proc=18)
            rd = ArgReader(p.args)
            rd.u8_array(40)
            counts.append(rd.u8())
            self.assertLess(len(counts), 50)
        self.assertTrue(set(counts) <= {37, 38})

    def test_signal_overrides(self):
        self.sim.set_temperature(c=70.5)
        self.sim.set_status(status=3)
        self.sim.set_latency_tag(base=1e6)
        rec, _ = record_of(self.term.packet(intf=0x120, proc=17))
        while not (rec["temperature"] == 70.5 and rec["status"] == 3 and rec["raw"] > 1e6):
            rec, _ = record_of(self.term.packet(intf=0x120, proc=17))
        tagged = self.sim.events(dir="out", proc=17)["events"][-1]
        self.assertEqual(tagged["raw"], 1e6 + tagged["record"])
        self.sim.set_temperature(c=float("nan"))
        while not math.isnan(rec["temperature"]):
            rec, _ = record_of(self.term.packet(intf=0x120, proc=17))
        self.assertTrue(rec["crc_ok"])


class Overload(SimTestCase):
    def test_status_follows_the_load(self):
        self.register()
        self.term.call(0, ArgWriter().u16(200).bytes())
        for grams, status in ((250.0, 3), (-10.0, 1), (100.0, 5)):
            with self.subTest(grams=grams):
                self.sim.set_load(grams=grams, settle_ms=0)
                for _ in range(50):
                    rec, _ = record_of(self.term.packet(intf=0x120, proc=17))
                    if rec["status"] == status:
                        break
                else:
                    self.fail("status %d never reported" % status)


if __name__ == "__main__":
    unittest.main()
