"""Checks the PC records and procedures against the worked examples."""

from wmsim import codec
from wmsim.codec import ArgReader, ArgWriter, PacketError

from . import records


def _check(results, name, got, want):
    results.append((name, got == want, "got %r, want %r" % (got, want)))


def _raises(results, name, fn):
    try:
        fn()
    except PacketError:
        results.append((name, True, ""))
        return
    results.append((name, False, "no out-of-bounds error"))


def _bytes(fn, value):
    w = ArgWriter()
    fn(w, value)
    return w.bytes()


def run():
    """Returns a list of (name, ok, detail)."""
    r = []
    _check(r, "ProtocolInfo 257/6", _bytes(records.write_protocol_info, {"version": 257, "revision": 6}).hex(),
           "00000b01010b0600")
    _check(r, "user true ab", _bytes(records.write_user, {"userManagementActive": True, "userName": "ab"}).hex(),
           "0000070103020061" "62")
    _check(r, "user false ---",
           _bytes(records.write_user, {"userManagementActive": False, "userName": "---"}).hex(),
           "00000700030300" "2d2d2d")
    _check(r, "date 24 December 2024", _bytes(records.write_date, {"day": 24, "month": 12, "year": 2024}).hex(),
           "0000091809" "0c0be807")
    stamp = {"date": {"day": 24, "month": 12, "year": 2024},
             "time": {"hour": 10, "minute": 30, "second": 5, "hundredth": 0}}
    dt = _bytes(records.write_date_time, stamp)
    _check(r, "QidlDateTime 21 bytes", len(dt), 21)
    _check(r, "QidlDateTime read back", records.read_date_time(ArgReader(dt)), stamp)
    _check(r, "empty string", ArgWriter().string("").bytes().hex(), "030000")
    usage = _bytes(records.write_usage, {"totalOperatingHours": 1, "totalLoadWeighed": 2.5, "weighingTotalNumber": 3,
                                         "buildinWeightMovementsTotalNumber": 4, "backlightOperatingTotalTime": 5})
    _check(r, "usage read back", records.read_usage(ArgReader(usage))["totalLoadWeighed"], 2.5)
    _raises(r, "usage from 20 bytes fails", lambda: records.read_usage(ArgReader(usage[:20])))
    rd = ArgReader(usage[:20])
    try:
        rd.struct_header()
        rd.u32()
        rd.f64()
        _check(r, "usage from 20 bytes: two fields read", rd.pos, 16)
    except PacketError:
        r.append(("usage from 20 bytes: two fields read", False, "failed too early"))
    info = {name: name[:3] for name in records.INFORMATION_TEXTS}
    info["protocolInfo"] = {"version": 257, "revision": 6}
    raw = _bytes(records.write_balance_information, info)
    _check(r, "BalanceInformation read back", records.read_balance_information(ArgReader(raw)), info)
    for cut in range(len(raw)):
        try:
            records.read_balance_information(ArgReader(raw[:cut]))
        except PacketError:
            continue
        r.append(("BalanceInformation cut at %d" % cut, False, "read past its bytes"))
        break
    else:
        r.append(("BalanceInformation cut anywhere fails", True, ""))
    # Discovery (the worked example of the announcement).
    s1 = bytes.fromhex("00010302005331060000" "0b8813")
    _check(r, "announcement S1/5000", records.read_discovery_response(ArgReader(s1)),
           {"name": "S1", "kind": 0, "port": 5000})
    _check(r, "announcement written", _bytes(records.write_discovery_response, {"name": "S1", "port": 5000}), s1)
    # Procedure arguments.
    _check(r, "RegisterSendResult true", records.encode_arguments("RegisterSendResult", True).hex(), "0701")
    _check(r, "no arguments", records.encode_arguments("GetApplications", None), b"")
    _check(r, "CurrentApplicationChanged 10",
           records.decode_callback((records.APPLICATION_CALLBACK, 0), bytes.fromhex("060a00")),
           ("CurrentApplicationChanged", {"application": 10}))
    w = ArgWriter()
    records.write_result_block(w, b"x" * 40, 2, 1, 3)
    block = w.bytes()
    _check(r, "40-byte result block counts 40", block[:2].hex(), "8928")
    name, value = records.decode_callback((records.APPLICATION_CALLBACK, 1), block)
    _check(r, "result block read back", (value["text"], value["application"], value["number"], value["count"]),
           ("x" * 40, 2, 1, 3))
    empty = bytes([0xC9]) + ArgWriter().enum(7).u16(1).u16(1).bytes()
    _check(r, "empty array flag: the application follows",
           records.decode_callback((records.APPLICATION_CALLBACK, 1), empty)[1]["application"], 7)
    three = bytes.fromhex("8b03" "0100" "0600" "0300")
    _check(r, "GetApplications of 3 values",
           records.decode_result((records.APPLICATION, 0), three)["applications"], [1, 6, 3] + [0] * 12)
    _raises(r, "a short reply fails", lambda: records.decode_result((records.INFORMATION, 5), bytes.fromhex("0d0100")))
    # Result blocks join in order: 400 bytes as 180, 180 and 40.
    from .peer import Peer
    peer = Peer()
    text = "".join(chr(ord("a") + i % 26) for i in range(400))
    with peer.lock:
        for number, start in enumerate((0, 180, 360), 1):
            peer._join({"text": text[start:start + 180], "application": 0, "number": number, "count": 3})
    joined = [e for e in peer.events if e["kind"] == "Result"]
    _check(r, "three blocks join", [(e["text"], e["sizes"], e["complete"]) for e in joined],
           [(text, [180, 180, 40], True)])
    # Lines.
    _check(r, "registration of node 20", codec.rpc_line(codec.reg_req(20)), "RPC AQEU")
    return r


def main():
    results = run()
    failed = [x for x in results if not x[1]]
    for name, ok, detail in results:
        print("%s %s%s" % ("ok  " if ok else "FAIL", name, "" if ok else ": " + detail))
    print("%d checks, %d failed" % (len(results), len(failed)))
    return 1 if failed else 0
