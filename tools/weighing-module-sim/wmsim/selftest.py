"""Checks the codec against the worked examples of the wire format."""

import struct

from . import codec, params
from .codec import ArgReader, ArgWriter


def _check(results, name, got, want):
    results.append((name, got == want, "got %r, want %r" % (got, want)))


def run():
    """Returns a list of (name, ok, detail)."""
    r = []
    # Packet and line examples.
    body = codec.routable_body(1, 3, codec.TWO_WAY, 2, 0x0102, 7, bytes([0xAA, 0xBB]))
    _check(r, "worked example body", body.hex(), "1001030600120201" "07aabb9e81")
    _check(r, "worked example line", codec.rpc_line(codec.wire(codec.ROUTABLE, body)),
           "RPC ABABAwYAEgIBB6q7noE=")
    pkt = codec.parse_rpc_line("RPC ABABAwYAEgIBB6q7noE=")
    _check(r, "worked example parsed",
           (pkt.target, pkt.source, pkt.msg, pkt.seq, pkt.intf, pkt.proc, pkt.args, pkt.crc),
           (1, 3, 0x10, 2, 0x0102, 7, b"\xaa\xbb", 0x819E))
    for name, packet, line in (
        ("HbtReq", codec.hbt_req(), "RPC BA=="),
        ("HbtRep", codec.hbt_rep(), "RPC BQ=="),
        ("HbtSet on", codec.hbt_set(True), "RPC BgE="),
        ("HbtSet off", codec.hbt_set(False), "RPC BgA="),
        ("RegNodeReq 3", codec.reg_req(3), "RPC AQED"),
        ("RegNodeRep 3", codec.reg_rep(3), "RPC AgED"),
        ("Err 2", codec.err(2), "RPC AwI="),
        ("Err 3", codec.err(3), "RPC AwM="),
    ):
        _check(r, name, codec.rpc_line(packet), line)
    # Checksums.
    _check(r, "CRC-16 check value", codec.crc16(b"123456789"), 0x29B1)
    _check(r, "CRC-16 empty", codec.crc16(b""), 0xFFFF)
    _check(r, "CRC-32/JAMCRC check value", codec.crc32_jam(b"123456789"), 0x340BC6D9)
    _check(r, "CRC-32/JAMCRC empty", codec.crc32_jam(b""), 0xFFFFFFFF)
    # Argument encodings.
    _check(r, "two u16", ArgWriter().u16(3).u16(7).bytes().hex(), "0b03000b0700")
    _check(r, "SensorTimestamp 2024-01-07 09:05:03.00",
           codec.sensor_timestamp(2024, 1, 7, 9, 5, 3, 0).hex(),
           "00000be807090109070909090509030900")
    value = bytes(range(100))
    simple = ArgWriter().u16(0x0102).u8_array(value, 100).bool(True).bytes()
    _check(r, "SynchronizeSimpleWeighingParam", (simple[:5].hex(), simple[-2:].hex(), len(simple)),
           ("0b02018964", "0701", 107))
    _check(r, "string echo", ArgWriter().string("echo").bytes().hex(), "030400" "6563686f")
    _check(r, "empty string", ArgWriter().string("").bytes().hex(), "030000")
    _check(r, "twenty u16", (ArgWriter().u16_array([0] * 20).bytes()[:2].hex(),
                             len(ArgWriter().u16_array([0] * 20).bytes())), ("8b14", 42))
    _check(r, "SetPresetTareValue true 12.5",
           ArgWriter().bool(True).f64(12.5).bytes().hex(), "070105" + struct.pack("<d", 12.5).hex())
    sizes = {
        "0/19/40/42": ArgWriter().u16(200), "26": ArgWriter().bool(True), "36": ArgWriter().u8(0),
        "38": ArgWriter().f64(1.0), "7": ArgWriter().enum(1).f64(1.0),
        "8": ArgWriter().f64(1.0).f64(1.0).enum(1), "25": ArgWriter().enum(1).u8(1),
        "27": ArgWriter().bool(True).f64(1.0), "28": ArgWriter().bool(1).bool(0).bool(1).bool(0),
        "47": ArgWriter().u16(11017).u32(0), "48": ArgWriter().u16(11019).f64(0.0),
        "50": ArgWriter().bool(True).u16(10),
        "10": ArgWriter().u8_array(b"", 128).bool(True),
        "30": ArgWriter().u8_array(b"", 130).bool(True),
        "35": ArgWriter().u8_array(b"", 130).u8(0).bool(False),
        "16": ArgWriter().u16(1).u8_array(b"", 100),
        "17/32": ArgWriter().u16(1).u8_array(b"", 100).u8(1),
        "18/33": ArgWriter().u16(1).u8_array(b"", 100).u8(1).u8(1),
        "34": ArgWriter().u16(1).u8_array(b"", 100).u8(1).u8(1).u8(1),
    }
    want = {"0/19/40/42": 3, "26": 2, "36": 2, "38": 9, "7": 12, "8": 21, "25": 5, "27": 11,
            "28": 8, "47": 8, "48": 12, "50": 5, "10": 132, "30": 134, "35": 136, "16": 105,
            "17/32": 107, "18/33": 109, "34": 111}
    for k, w in sizes.items():
        _check(r, "procedure %s argument bytes" % k, len(w.bytes()), want[k])
    _check(r, "procedure 15 argument bytes", len(codec.sensor_timestamp(2024, 1, 1, 0, 0, 0)), 17)
    _check(r, "procedure 20 argument bytes",
           len(codec.brevolt_params([0.0] * 6) + ArgWriter().u16(0).bytes()), 59)
    _check(r, "BalanceStateResult bytes", len(codec.balance_state_result(0x0201)), 40)
    _check(r, "SignalPlantData bytes", len(codec.signal_plant_data(0, 0, 0)), 29)
    _check(r, "RawWeightValue bytes", len(codec.raw_weight_value()), 110)
    _check(r, "BrevoltParams bytes", len(codec.brevolt_params([0.0] * 6)), 56)
    # Reader leniency.
    rd = ArgReader(bytes([0xC9]) + ArgWriter().u16(0x1234).bytes())
    arr, count = rd.u8_array(4)
    _check(r, "array with the empty flag", (arr, count, rd.u16()), (bytes(4), 0, 0x1234))
    rd = ArgReader(ArgWriter().u16(5).bytes() + b"\x99\x98")
    _check(r, "trailing bytes ignored", rd.u16(), 5)
    try:
        ArgReader(bytes([0x06, 0x02])).enum()
        _check(r, "short reply rejected", "accepted", "out of bounds")
    except codec.PacketError:
        _check(r, "short reply rejected", "out of bounds", "out of bounds")
    # Records and line sizes.
    rec = codec.main_record(1.0, 22.0, 1.0, 1.0, 0.0)
    _check(r, "main record size", len(rec), 78)
    _check(r, "main record seal", codec.unpack_main_record(rec)["crc_ok"], True)
    weight_line = codec.rpc_line(codec.wire(0, codec.routable_body(
        3, 1, 0, 0, codec.INTF_CALLBACK, 17, codec.weight_data_args(rec))))
    _check(r, "main weight line length", len(weight_line), 132)
    imm = codec.immediate_weight_args(codec.immediate_record(0, 0, 0))
    _check(r, "immediate weight line length",
           len(codec.rpc_line(codec.wire(0, codec.routable_body(3, 1, 0, 0, 0x120, 18, imm)))), 80)
    two_d = ArgWriter().u16(11005).u8_array(b"", 100).u8(8).bool(True).u8(4).u8(2).bytes()
    _check(r, "2D Ex parameter line length",
           len(codec.rpc_line(codec.wire(0, codec.routable_body(3, 1, 0, 0, 0x120, 16, two_d)))), 172)
    auth = ArgWriter().u8_array(b"", 130).u8(88).bool(False).bytes()
    _check(r, "StartAuthenticationEx line length",
           len(codec.rpc_line(codec.wire(0, codec.routable_body(1, 3, 0, 0, 0x110, 35, auth)))), 204)
    # Parameter set.
    kinds = [params.kind_of(i) for i, _, _ in params.elements()]
    _check(r, "parameter notices (simple, array, 2D)",
           (kinds.count(params.SIMPLE), kinds.count(params.ONE_D), kinds.count(params.TWO_D)),
           (98, 98, 35))
    return r


def main():
    results = run()
    failed = [x for x in results if not x[1]]
    for name, ok, detail in results:
        print("%s %s%s" % ("ok  " if ok else "FAIL", name, "" if ok else ": " + detail))
    print("%d checks, %d failed" % (len(results), len(failed)))
    return 1 if failed else 0
