"""Wire format of the module link: checksums, packets, "RPC " lines, argument
encoding and the module's records.

Written from the wire format alone; it shares no code with the terminal, so the
two implementations can catch each other's mistakes.
"""

import base64
import binascii
import struct
import zlib
from dataclasses import dataclass

# Packet type bytes (first wire byte).
ROUTABLE = 0
REG_REQ = 1
REG_REP = 2
ERR = 3
HBT_REQ = 4
HBT_REP = 5
HBT_SET = 6

PTYPE_NAMES = {
    ROUTABLE: "routable",
    REG_REQ: "reg_req",
    REG_REP: "reg_rep",
    ERR: "err",
    HBT_REQ: "hbt_req",
    HBT_REP: "hbt_rep",
    HBT_SET: "hbt_set",
}

# Message types (high nibble of body byte 5).
ONE_WAY = 0x00
TWO_WAY = 0x10
RESPONSE = 0x20
EXCEPTION = 0x30

# Argument tags.
TAG_STRUCT = 0x00
TAG_STRING = 0x03
TAG_F64 = 0x05
TAG_ENUM = 0x06
TAG_BOOL = 0x07
TAG_U8 = 0x09
TAG_U16 = 0x0B
TAG_U32 = 0x0D
TAG_ARRAY = 0x80
ARRAY_EMPTY_FLAG = 0x40

MODULE_NODE = 1
TERMINAL_NODE = 3

INTF_NODE = 0x10
INTF_MODULE = 0x110
INTF_CALLBACK = 0x120

MAX_LINE = 254  # longest line the terminal accepts


class PacketError(ValueError):
    """A line or packet that a receiver following the wire format drops."""


def crc16(data):
    """CRC-16/CCITT-FALSE: poly 0x1021, init 0xFFFF, no reflection, no final XOR."""
    return binascii.crc_hqx(bytes(data), 0xFFFF)


def crc32_jam(data):
    """CRC-32/JAMCRC: the common CRC-32 without its final XOR."""
    return zlib.crc32(bytes(data)) ^ 0xFFFFFFFF


# ---------------------------------------------------------------------------
# Packets


@dataclass
class Packet:
    ptype: int
    body: bytes = b""
    # Routable fields (ptype 0 only).
    version: int = 1
    target: int = 0
    source: int = 0
    length: int = 0
    msg: int = 0
    seq: int = 0
    intf: int = 0
    proc: int = 0
    args: bytes = b""
    excp: int = 0
    crc: int = 0

    @property
    def name(self):
        return PTYPE_NAMES.get(self.ptype, "type%d" % self.ptype)

    def is_exception(self):
        return self.ptype == ROUTABLE and self.msg == EXCEPTION


def routable_body(target, source, msg, seq, intf, proc, args=b"", excp=None, version=1, crc=None):
    """Body of a routable package (without the type byte), CRC appended.

    A procedure package carries args; an exception package (excp given) carries
    its 16-bit id and a length field of 0.
    """
    if excp is not None:
        length = 0
        payload = struct.pack("<H", excp & 0xFFFF)
    else:
        payload = bytes(args)
        length = (len(payload) + 4) & 0xFFFF
    head = struct.pack(
        "<BBBHBHB",
        (version & 0x0F) << 4,
        target & 0xFF,
        source & 0xFF,
        length,
        (msg & 0xF0) | (seq & 0x0F),
        intf & 0xFFFF,
        proc & 0xFF,
    )
    unsealed = head + payload
    value = crc16(unsealed) if crc is None else crc
    return unsealed + struct.pack("<H", value & 0xFFFF)


def reseal(body):
    """Recomputes the CRC of a routable body whose header was edited."""
    body = bytes(body)
    return body[:-2] + struct.pack("<H", crc16(body[:-2]))


def wire(ptype, body=b""):
    return bytes([ptype]) + bytes(body)


def reg_req(node, version=1):
    return wire(REG_REQ, bytes([version, node]))


def reg_rep(node, version=1):
    return wire(REG_REP, bytes([version, node]))


def err(code):
    return wire(ERR, bytes([code]))


def hbt_req():
    return wire(HBT_REQ)


def hbt_rep():
    return wire(HBT_REP)


def hbt_set(on):
    return wire(HBT_SET, bytes([1 if on else 0]))


def rpc_line(wire_bytes):
    return "RPC " + base64.b64encode(bytes(wire_bytes)).decode("ascii")


def decode_rpc_text(text):
    """Decodes the Base64 text of an RPC line (from its fifth character).

    Returns (bytes, padded); padding may be missing. Raises PacketError for
    anything that is not Base64.
    """
    t = text.strip()
    padded = len(t) % 4 == 0
    if not padded:
        if len(t) % 4 == 1:
            raise PacketError("base64 group of one character")
        t = t + "=" * (4 - len(t) % 4)
    try:
        return base64.b64decode(t, validate=True), padded
    except (binascii.Error, ValueError) as exc:
        raise PacketError("not base64: %s" % exc) from None


def parse_packet(data):
    """Parses wire bytes as a receiver that follows the wire format does.

    Raises PacketError with the reason for every packet such a receiver drops.
    """
    data = bytes(data)
    if not data:
        raise PacketError("empty packet")
    ptype, body = data[0], data[1:]
    if ptype > HBT_SET:
        raise PacketError("unknown packet type %d" % ptype)
    if not body and ptype not in (HBT_REQ, HBT_REP):
        raise PacketError("packet type %d without body" % ptype)
    pkt = Packet(ptype=ptype, body=body)
    if ptype != ROUTABLE:
        return pkt
    if len(body) < 6:
        raise PacketError("routable body too short (%d bytes)" % len(body))
    msg = body[5] & 0xF0
    if msg > EXCEPTION:
        raise PacketError("invalid message type 0x%02x" % msg)
    expected = 13 if msg == EXCEPTION else max(11, len(body))
    if len(body) != expected:
        raise PacketError("routable body of %d bytes, %d expected" % (len(body), expected))
    crc = struct.unpack_from("<H", body, len(body) - 2)[0]
    # A field of 0x0000 is refused only when it is wrong: a body whose CRC really is
    # 0x0000 is a good package (the terminal sends them).
    if crc16(body[:-2]) != crc:
        raise PacketError("CRC mismatch")
    pkt.version = body[0] >> 4
    pkt.target = body[1]
    pkt.source = body[2]
    pkt.length = struct.unpack_from("<H", body, 3)[0]
    pkt.msg = msg
    pkt.seq = body[5] & 0x0F
    pkt.intf = struct.unpack_from("<H", body, 6)[0]
    pkt.proc = body[8]
    pkt.crc = crc
    if msg == EXCEPTION:
        pkt.excp = struct.unpack_from("<H", body, 9)[0]
    else:
        pkt.args = body[9:-2]
    return pkt


def parse_rpc_line(line):
    """Parses a whole "RPC ..." line into a Packet (raises PacketError)."""
    if not line.startswith("RPC"):
        raise PacketError("not an RPC line")
    data, _ = decode_rpc_text(line[4:])
    return parse_packet(data)


# ---------------------------------------------------------------------------
# Argument encoding


class ArgWriter:
    """Writes tagged argument values in declaration order."""

    def __init__(self):
        self.buf = bytearray()

    def bytes(self):
        return bytes(self.buf)

    def struct_header(self, derivation=0):
        self.buf += bytes([TAG_STRUCT, derivation])
        return self

    def u8(self, v):
        self.buf += struct.pack("<BB", TAG_U8, v & 0xFF)
        return self

    def u16(self, v):
        self.buf += struct.pack("<BH", TAG_U16, v & 0xFFFF)
        return self

    def u32(self, v):
        self.buf += struct.pack("<BI", TAG_U32, v & 0xFFFFFFFF)
        return self

    def enum(self, v):
        self.buf += struct.pack("<BH", TAG_ENUM, v & 0xFFFF)
        return self

    def bool(self, v):
        self.buf += bytes([TAG_BOOL, 1 if v else 0])
        return self

    def f64(self, v):
        self.buf += struct.pack("<Bd", TAG_F64, float(v))
        return self

    def string(self, s):
        raw = s.encode("utf-8") if isinstance(s, str) else bytes(s)
        self.buf += struct.pack("<BH", TAG_STRING, len(raw)) + raw
        return self

    def u8_array(self, data, size=None):
        data = bytes(data)
        size = len(data) if size is None else size
        data = data[:size].ljust(size, b"\0")
        self.buf += bytes([TAG_ARRAY | TAG_U8, size]) + data
        return self

    def u16_array(self, values):
        self.buf += bytes([TAG_ARRAY | TAG_U16, len(values)])
        self.buf += b"".join(struct.pack("<H", v & 0xFFFF) for v in values)
        return self

    def f64_array(self, values):
        self.buf += bytes([TAG_ARRAY | TAG_F64, len(values)])
        self.buf += b"".join(struct.pack("<d", float(v)) for v in values)
        return self


class ArgReader:
    """Reads argument values the lenient way: tags are skipped, not compared,
    except the empty-array flag; trailing bytes are ignored."""

    def __init__(self, data):
        self.data = bytes(data)
        self.pos = 0

    def remaining(self):
        return len(self.data) - self.pos

    def _take(self, n):
        if self.pos + n > len(self.data):
            raise PacketError("arguments out of bounds at 0x%x" % self.pos)
        chunk = self.data[self.pos : self.pos + n]
        self.pos += n
        return chunk

    def _value(self, fmt):
        self._take(1)
        return struct.unpack(fmt, self._take(struct.calcsize(fmt)))[0]

    def struct_header(self):
        self._take(1)
        self._take(1)

    def u8(self):
        return self._value("<B")

    def bool(self):
        return self._value("<B") != 0

    def u16(self):
        return self._value("<H")

    def enum(self):
        return self._value("<H")

    def u32(self):
        return self._value("<I")

    def f64(self):
        return self._value("<d")

    def string(self):
        self._take(1)
        n = struct.unpack("<H", self._take(2))[0]
        return self._take(n).decode("utf-8", "replace")

    def array(self, size, width):
        """Returns (elements as bytes of size*width, count)."""
        tag = self._take(1)[0]
        out = bytearray(size * width)
        if tag & ARRAY_EMPTY_FLAG:
            return bytes(out), 0
        count = self._take(1)[0]
        for i in range(count):
            element = self._take(width)
            if i < size:
                out[i * width : (i + 1) * width] = element
        return bytes(out), count

    def u8_array(self, size):
        return self.array(size, 1)


# ---------------------------------------------------------------------------
# Structures


def sensor_timestamp(year, month, day, hour, minute, second, hundredths=0):
    w = ArgWriter().struct_header().u16(year)
    for v in (month, day, hour, minute, second, hundredths):
        w.u8(v)
    return w.bytes()


def read_sensor_timestamp(rd):
    rd.struct_header()
    return {
        "year": rd.u16(),
        "month": rd.u8(),
        "day": rd.u8(),
        "hour": rd.u8(),
        "minute": rd.u8(),
        "second": rd.u8(),
        "hundredths": rd.u8(),
    }


def balance_state_result(state, abort_code=0, error_state=0, request_weight=0.0,
                         internal_weight=0.0, verification_factor=0.0):
    w = ArgWriter().struct_header().u16(state)
    w.struct_header().enum(abort_code).enum(error_state)
    w.f64(request_weight).f64(internal_weight).f64(verification_factor)
    return w.bytes()


def read_balance_state_result(rd):
    rd.struct_header()
    state = rd.u16()
    rd.struct_header()
    return {
        "state": state,
        "abort_code": rd.enum(),
        "error_state": rd.enum(),
        "request_weight": rd.f64(),
        "internal_weight": rd.f64(),
        "verification_factor": rd.f64(),
    }


def signal_plant_data(v1, v2, v3):
    return ArgWriter().struct_header().f64(v1).f64(v2).f64(v3).bytes()


def raw_weight_value(values=(0.0, 0.0, 0.0), gross=0.0, net=0.0, tare=0.0, rng=0,
                     tare_mode=0, stability=0.0, stable=0, status=0):
    """The deprecated structured weight of OnWeightUpdate (110 bytes)."""
    w = ArgWriter().struct_header()
    for v in values:
        w.f64(v)
    w.struct_header().f64(gross).u16(rng).u16(rng)
    w.struct_header().f64(net).u16(rng).u16(rng)
    w.struct_header().f64(tare).u16(rng).u16(rng).enum(tare_mode)
    w.struct_header().f64(stability).u32(stable)
    w.enum(status).enum(status).u16(0).bool(False)
    return w.bytes()


# The terminal's node interface (0x10): procedure index -> name.
NODE_PROCS = {0: "GetMtu", 1: "GetInterfaceEntries", 2: "GetNodeInformation", 3: "Restart", 4: "GetEchoString"}


def read_node_information(rd):
    """NodeInformation: header, an 8-bit value, eight flags, four texts, a 32-bit
    value, a fifth text and 16 bytes."""
    rd.struct_header()
    info = {"info_byte": rd.u8(), "flags": [rd.bool() for _ in range(8)],
            "texts": [rd.string() for _ in range(4)], "info_number": rd.u32()}
    info["texts"].append(rd.string())
    data, _ = rd.u8_array(16)
    info["info_bytes"] = data.hex()
    return info


def read_node_reply(proc, rd):
    """The decoded reply of a node-interface procedure, as event fields."""
    if proc == 0:
        return {"value": rd.u16()}
    if proc == 1:
        data, count = rd.array(20, 2)
        return {"entries": list(struct.unpack("<20H", data)), "count": count}
    if proc == 2:
        return {"info": read_node_information(rd)}
    if proc == 3:
        return {"restarted": True}
    if proc == 4:
        return {"text": rd.string()}
    return {}


def brevolt_params(values):
    w = ArgWriter().struct_header()
    for v in values:
        w.f64(v)
    return w.bytes()


def read_brevolt_params(rd):
    rd.struct_header()
    return [rd.f64() for _ in range(6)]


# ---------------------------------------------------------------------------
# Weight records

MAIN_RECORD = struct.Struct("<dddHHdHHdHHBdIBB7sI")
IMMEDIATE_RECORD = struct.Struct("<dddBdIB")
assert MAIN_RECORD.size == 78 and IMMEDIATE_RECORD.size == 38

MAIN_FIELDS = (
    "raw", "temperature", "gross", "gross_range", "gross_range_alt", "net",
    "net_range", "net_range_alt", "tare", "tare_range", "tare_range_alt",
    "tare_mode", "stability", "stable", "status", "status_alt", "leveling", "crc",
)
IMMEDIATE_FIELDS = ("gross", "net", "tare", "tare_mode", "stability", "stable", "status")


def main_record(raw, temperature, gross, net, tare, rng=0, tare_mode=0, stability=0.0,
                stable=0, status=5, status_alt=None, leveling=bytes(7), crc=None, ranges=None):
    """The 78-byte main record, sealed with CRC-32/JAMCRC unless crc is given.

    ranges, when given, are the six range fields (gross, gross alternate, net, net
    alternate, tare, tare alternate); otherwise all six are rng."""
    status_alt = status if status_alt is None else status_alt
    r = (rng,) * 6 if ranges is None else tuple(int(x) for x in ranges)
    fields = (raw, temperature, gross, r[0], r[1], net, r[2], r[3], tare, r[4], r[5],
              tare_mode, stability, stable, status, status_alt, bytes(leveling)[:7].ljust(7, b"\0"))
    unsealed = MAIN_RECORD.pack(*fields, 0)
    seal = crc32_jam(unsealed) if crc is None else crc
    return MAIN_RECORD.pack(*fields, seal & 0xFFFFFFFF)


def unpack_main_record(data):
    values = dict(zip(MAIN_FIELDS, MAIN_RECORD.unpack(bytes(data[:78]))))
    unsealed = bytes(data[:74]) + bytes(4)
    values["crc_ok"] = crc32_jam(unsealed) == values["crc"]
    return values


def immediate_record(gross, net, tare, tare_mode=0, stability=0.0, stable=0, status=5):
    return IMMEDIATE_RECORD.pack(gross, net, tare, tare_mode, stability, stable, status)


def unpack_immediate_record(data):
    return dict(zip(IMMEDIATE_FIELDS, IMMEDIATE_RECORD.unpack(bytes(data[:38]))))


def weight_data_args(record, count=78):
    """Arguments of OnWeightDataUpdate: 80-byte array and the valid count."""
    return ArgWriter().u8_array(record, 80).u8(count).bytes()


def immediate_weight_args(record, count=38):
    return ArgWriter().u8_array(record, 40).u8(count).bytes()
