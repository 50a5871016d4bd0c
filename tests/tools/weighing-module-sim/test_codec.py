"""The simulator's codec against the worked examples and the receive rules."""

import struct
import subprocess
import unittest
import zlib

import simtest  # noqa: F401  (puts the tool on the path)
from wmsim import codec, selftest
from wmsim.codec import ArgReader, PacketError


class SelfTest(unittest.TestCase):
    def test_every_worked_example_holds(self):
        failed = [(name, detail) for name, ok, detail in selftest.run() if not ok]
        self.assertEqual(failed, [])

    def test_command_line_self_test_exits_zero(self):
        out = subprocess.run(["/usr/bin/python3", simtest.os.path.join(simtest.TOOL, "weighing-module-sim"),
                              "--self-test"], capture_output=True, text=True, timeout=60)
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
        self.assertIn("0 failed", out.stdout)


class PacketRules(unittest.TestCase):
    def body(self, **kw):
        args = dict(target=3, source=1, msg=codec.ONE_WAY, seq=4, intf=0x120, proc=2, args=b"\x01\x02")
        args.update(kw)
        return codec.routable_body(**args)

    def test_routable_round_trip(self):
        p = codec.parse_packet(codec.wire(0, self.body()))
        self.assertEqual((p.version, p.target, p.source, p.length, p.msg, p.seq, p.intf, p.proc, p.args),
                         (1, 3, 1, 6, 0, 4, 0x120, 2, b"\x01\x02"))

    def test_exception_package(self):
        body = codec.routable_body(3, 1, codec.EXCEPTION, 15, 0x110, 2, excp=5)
        self.assertEqual(len(body), 13)
        self.assertEqual(body[3:5], b"\0\0")
        p = codec.parse_packet(codec.wire(0, body))
        self.assertTrue(p.is_exception())
        self.assertEqual((p.seq, p.excp), (15, 5))

    def test_receiver_drops(self):
        good = self.body()
        flipped = bytearray(good)
        flipped[9] ^= 0x80
        msg4 = bytearray(good)
        msg4[5] = 0x43
        cases = {
            "bit flipped": bytes(flipped),
            "CRC zero": good[:-2] + b"\0\0",
            "ten-byte body": codec.reseal(good[:10] + b"\0\0")[:10],
            "message type 4": codec.reseal(bytes(msg4)),
        }
        for name, body in cases.items():
            with self.subTest(name):
                with self.assertRaises(PacketError):
                    codec.parse_packet(codec.wire(0, body))
        with self.assertRaises(PacketError):
            codec.parse_packet(b"\x03")  # error packet without body
        with self.assertRaises(PacketError):
            codec.parse_packet(b"\x07\x00")  # unknown type
        self.assertEqual(codec.parse_packet(b"\x04").name, "hbt_req")

    def test_package_whose_correct_crc_is_zero_is_taken(self):
        # Two argument bytes chosen so that the CRC of the body comes out as 0x0000.
        for tail in range(0x10000):
            body = self.body(args=b"\x01" + struct.pack("<H", tail))
            if codec.crc16(body[:-2]) == 0:
                break
        self.assertEqual(body[-2:], b"\0\0")
        pkt = codec.parse_packet(codec.wire(codec.ROUTABLE, body))
        self.assertEqual((pkt.intf, pkt.proc, pkt.crc), (0x120, 2, 0))
        self.assertEqual(pkt.args, b"\x01" + struct.pack("<H", tail))

    def test_lenient_base64(self):
        data, padded = codec.decode_rpc_text("AQED")
        self.assertEqual((data, padded), (b"\x01\x01\x03", True))
        data, padded = codec.decode_rpc_text("QQ")
        self.assertEqual((data, padded), (b"A", False))
        for bad in ("Q", "AQ E", "AQ!D"):
            with self.subTest(bad):
                with self.assertRaises(PacketError):
                    codec.decode_rpc_text(bad)


class Records(unittest.TestCase):
    def test_main_record_layout_and_seal(self):
        rec = codec.main_record(1e6 + 7, 22.5, 100.25, 90.25, 10.0, rng=1, tare_mode=1,
                                stability=0.004, stable=1, status=5, leveling=b"abcdefg")
        self.assertEqual(len(rec), 78)
        self.assertEqual(struct.unpack_from("<d", rec, 0)[0], 1e6 + 7)
        self.assertEqual(struct.unpack_from("<d", rec, 16)[0], 100.25)
        self.assertEqual(struct.unpack_from("<d", rec, 28)[0], 90.25)
        self.assertEqual(rec[52], 1)
        self.assertEqual(struct.unpack_from("<I", rec, 61)[0], 1)
        self.assertEqual((rec[65], rec[66]), (5, 5))
        self.assertEqual(rec[67:74], b"abcdefg")
        # Seal: CRC-32 without final XOR over the record with the field zeroed.
        want = zlib.crc32(rec[:74] + bytes(4)) ^ 0xFFFFFFFF
        self.assertEqual(struct.unpack_from("<I", rec, 74)[0], want)

    def test_weight_arguments(self):
        args = codec.weight_data_args(codec.main_record(0, 0, 0, 0, 0), 78)
        self.assertEqual(args[:2], b"\x89\x50")
        self.assertEqual(len(args), 84)
        self.assertEqual(args[-2:], b"\x09\x4e")
        rd = ArgReader(args)
        arr, count = rd.u8_array(80)
        self.assertEqual((count, rd.u8()), (80, 78))
        imm = codec.immediate_weight_args(codec.immediate_record(1.0, 1.0, 0.0), 38)
        self.assertEqual((imm[:2], len(imm), imm[-2:]), (b"\x89\x28", 44, b"\x09\x26"))

    def test_balance_state_result(self):
        args = codec.balance_state_result(0x0402, abort_code=2, request_weight=100.0)
        self.assertEqual(args[:5], bytes([0, 0, 0x0B, 0x02, 0x04]))
        self.assertEqual(args[5:7], b"\0\0")
        got = codec.read_balance_state_result(ArgReader(args))
        self.assertEqual((got["state"], got["abort_code"], got["request_weight"]), (0x0402, 2, 100.0))


if __name__ == "__main__":
    unittest.main()
