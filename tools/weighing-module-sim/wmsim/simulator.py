"""The module's behaviour on the line: node role, procedures, callbacks, text
commands and boot loader, with the hooks the control socket drives."""

import base64
import binascii
import collections
import datetime
import hashlib
import struct
import time
from dataclasses import dataclass

from . import codec, params
from .codec import (ArgReader, ArgWriter, PacketError, INTF_CALLBACK, INTF_MODULE, INTF_NODE,
                    MODULE_NODE, ONE_WAY, RESPONSE, EXCEPTION, TWO_WAY)
from .link import PtyLink
from .loop import Sleep, Task, Until, Wait, now
from .model import Model

MODULE_PROCS = {
    0: ("StartMainWeightStream", False), 1: ("StopMainWeightStream", False),
    2: ("StartTare", True), 3: ("TareImmediately", False), 4: ("StartZero", True),
    5: ("StartInitZero", True), 6: ("ZeroImmediately", False), 7: ("StartAdjustment", False),
    8: ("StartInternalAdjustment", True), 9: ("Clear", False),
    10: ("StartSynchronizeWeighingParam", False), 11: ("StartSynchronizeTimestamp", False),
    12: ("StartWaitingForStability", False), 13: ("StopWaitingForStability", False),
    14: ("StopSynchronizeTimestamp", False), 15: ("SetTimestamp", False),
    16: ("SetSimpleWeighingParam", False), 17: ("SetOneDArrayWeighingParam", False),
    18: ("SetTwoDArrayWeighingParam", False), 19: ("SetLevelingCommand", False),
    20: ("SetBrevoltParams", False), 21: ("GetTotalOperatingHours", True),
    22: ("GetTotalLoadweighed", True), 23: ("GetLoadCellSWVersion", True),
    24: ("GetLevelingSWVersion", True), 25: ("ChangeStateInfo", False),
    26: ("SetAutomaticTareIsEnable", False), 27: ("SetPresetTareValue", False),
    28: ("SetXA0006Value", True), 29: ("StartSynchronizeWeighingParams", False),
    30: ("StartAuthentication", False), 31: ("DoWeighingRecovery", False),
    32: ("SetSimpleWeighingParamEx", False), 33: ("SetOneDArrayWeighingParamEx", False),
    34: ("SetTwoDArrayWeighingParamEx", False), 35: ("StartAuthenticationEx", False),
    36: ("GetLevelingProductionInfo", True), 37: ("ClearTare", False),
    38: ("SetTareValue", False), 39: ("GetCurrentWeightData", True),
    40: ("StartErrorExecption", False), 41: ("GetSignalProcessingInputValues", True),
    42: ("SetLevelingOption", False), 43: ("GetCommandValue", True),
    44: ("ClearTareAndWaitReply", True), 45: ("GetSolvaneParamValue", True),
    46: ("GetSolvaneParamFloatValue", True), 47: ("SetSolvaneParamValue", False),
    48: ("SetSolvaneParamFloatValue", False), 49: ("WaitTareSetReply", True),
    50: ("SetImmediateWeightUpdateRate", False), 51: ("EraseUserPartitions", False),
}
TWO_WAY_PROCS = sorted(i for i, (_, two) in MODULE_PROCS.items() if two)
UNEXPECTED_PROCS = {3, 10, 14, 16, 17, 18, 30}

CALLBACKS = [
    "OnWeightUpdate", "OnKORBStateChanged", "OnBalanceStateChanged",
    "SynchronizeSimpleWeighingParam", "SynchronizeOneDArrayWeighingParam",
    "SynchronizeTwoDArrayWeighingParam", "StartToSynchronizeWeighingParam",
    "SynchronizeWeighingParamDone", "SynchronizeTimestamp", "OnSignalPlantDataUpdate",
    "LFTKeyPressed", "IsWaitingAutoTare", "LoadCellErrorInfo", "AuthenticationDone",
    "SynchronizeSimpleWeighingParamEx", "SynchronizeOneDArrayWeighingParamEx",
    "SynchronizeTwoDArrayWeighingParamEx", "OnWeightDataUpdate", "OnImmediateWeightUpdate",
]
NODE_PROCS = ["GetMtu", "GetInterfaceEntries", "GetNodeInformation", "Restart", "GetEchoString"]

CORRUPTIONS = ("crc16", "crc16_zero", "short_body", "bad_base64", "long_line", "control_byte",
               "bad_msgtype", "wrong_target", "wrong_version", "crc_zero_valid")
WEIGHT_CORRUPTIONS = ("crc32", "count77", "count79", "count37", "count39", "neg_stability")
REGISTRATION_MODES = ("none", "err2", "version2", "id5", "id254", "ignore")
TIMESTAMP_MODES = ("now_utc", "fixed", "year2009", "year2040")

RESTART_LINE = "WeghingModule restart"
TERMINATION_RECORDS = ("S7", "S8", "S9")

PHASES = ("first_byte", "i3_1000", "reg_req", "reg_rep_sent", "ts_request", "ts_sent",
          "auth_request", "auth_verdict_sent", "params_request", "dump_start", "dump_end",
          "stream_start", "first_weight_sent", "init_zero", "error_exec")


@dataclass
class Config:
    role: str = "weighing"            # or "cooling": text and boot loader only
    version: str = "1.2.3.4"
    app_word: str = ""                # "1.1" (weighing) or "1.3" (cooling) when empty
    approved: int = 0
    opmode: int = 0
    lft: int = 0
    leveling: int = 0                 # levelling version number L; 0 = no levelling module
    production_text: str = "SIM-COOLING 0001"
    cooling_ident: str = "Cooling_LPC1115_A"  # the cooling module's "I2" text
    stream_period_ms: object = "auto"  # "auto": the start value taken as milliseconds
    immediate_period_ms: int = 100
    state_delay_ms: int = 50
    state_order: str = "reply_first"
    auth_verdict: bool = True
    timestamp_mode: str = "now_utc"
    timestamp_fixed: str = ""
    periodic_timestamp_ms: int = 0
    start_notice: bool = True          # 0x120/6 before the dump
    legacy_params: bool = False        # procedures 3 to 5 instead of 14 to 16
    initial_states: bool = True        # state words on StartMainWeightStream
    signal_plant_after_dump: bool = False
    strict_registration: bool = False  # drop packages of an unregistered terminal
    err3_unregistered: bool = False
    liveness_s: float = 0.0            # 0: no liveness check of the terminal
    proc_timeout_s: float = 0.0        # 0: parameter 41067, else 340[0]
    adjust_steps: tuple = (4, 5, 6)
    adjust_step_ms: int = 200
    adjust_tolerance: float = 0.01     # fraction of the requested weight
    internal_weight: float = 200.0
    verification_factor: float = 1.0
    boot_erase_ms: int = 100
    restart_after_boot: bool = False
    standby_pauses_stream: bool = False
    text_delay_ms: int = 0
    event_limit: int = 50000


def hexs(b):
    return bytes(b).hex()


class Override:
    """A per-procedure reply override set by the test."""

    KEYS = ("value", "exception", "none", "delay_ms", "truncate", "wrong_seq", "duplicate", "times")

    def __init__(self, options):
        unknown = set(options) - set(self.KEYS)
        if unknown:
            raise ValueError("unknown override %s" % ", ".join(sorted(unknown)))
        self.value = options.get("value")
        self.exception = options.get("exception")
        self.none = bool(options.get("none", False))
        self.delay_ms = float(options.get("delay_ms", 0) or 0)
        self.truncate = options.get("truncate")
        self.wrong_seq = bool(options.get("wrong_seq", False))
        self.duplicate = bool(options.get("duplicate", False))
        self.times = options.get("times")
        if self.value is not None:
            bytes.fromhex(self.value)
        if self.truncate is True:
            self.truncate = 2

    def describe(self):
        return {k: v for k, v in vars(self).items() if v not in (None, False, 0, 0.0)}


class Simulator:
    def __init__(self, loop, link_path, config=None, paced=True, model=None, log=None):
        self.loop = loop
        self.cfg = config or Config()
        if not self.cfg.app_word:
            self.cfg.app_word = "1.3" if self.cfg.role == "cooling" else "1.1"
        self.log = log
        self.model = model or Model()
        self.link = PtyLink(loop, link_path, self.on_bytes, paced=paced, on_note=self._link_note)
        self.start_mono = now()
        self.events = collections.deque(maxlen=self.cfg.event_limit)
        self.event_n = 0
        self.waiters = []
        self._waiter_flush = None
        self._unchecked = []
        self.timeline = {}
        # receive state
        self.rx = bytearray()
        self.rx_cr = False
        self.run07 = 0
        self.runE7 = 0
        # node role
        self.registered = False
        self.terminal_id = codec.TERMINAL_NODE
        self.registration_mode = "none"
        self.drop_heartbeat = False
        self.last_contact = None
        self.liveness_timer = None
        self.silent = False
        self.out_seq = collections.Counter()
        self.pending_hbt = None
        self.pending_probes = {}
        # faults
        self.corrupt_queue = []
        self.weight_faults = []
        self.overrides = {}
        self.outcomes = {}
        # parameters
        self.param_values, self.param_valid = self.default_params()
        self.param_faults = {}
        self.param_stall_after = None
        self.pending_opmode = None
        self.dump_task = None
        self.param_writes = []
        # streams
        self.stream_on = False
        self.stream_value = 200
        self.stream_timer = None
        self.stream_next = 0.0
        self.immediate_on = False
        self.immediate_timer = None
        self.record_count = 0
        self.lines_sent = 0  # queued for the line, weight records among them
        self.latency_tag = None
        self.standby = False
        self.force_stream = False
        # Weight notifications held back (the stream's ticks go on, sending nothing).
        self.weights_held = False
        # balance procedures
        self.proc_task = None
        self.proc_active = None
        self.additional = {"abort_code": 0, "error_state": 0, "request_weight": 0.0,
                           "internal_weight": 0.0, "verification_factor": 0.0}
        self.auto_tare = False
        self.auto_tare_waiting = False
        self.wait_tare_false = 0
        self.command_values = {}
        self.counters = {11017: 0, 11018: 0, 11019: 0.0, 11020: 0}
        self.signal_inputs = (8, [0.0] * 8)
        self.signal_inputs_by_ident = {}  # ident -> (count, values), before the default
        self.leveling_tags = []
        self.clock_offset = 0.0
        self.periodic_ts_timer = None
        # text side
        self.text_replies = {}
        self.sluvor = False
        self.boot = None
        self.boot_faults = {}
        self.firmware = []

    # ------------------------------------------------------------------
    # lifecycle

    def start(self):
        slave = self.link.open()
        self.note("link_open", slave=slave, link=self.link.link_path)
        if self.cfg.periodic_timestamp_ms:
            self._arm_periodic_timestamp()
        return slave

    def close(self):
        self.link.close(remove_link=True)

    # ------------------------------------------------------------------
    # events

    def record(self, direction, kind, t=None, **fields):
        self.event_n += 1
        ev = {"n": self.event_n, "mono": now() if t is None else t, "wall": time.time(),
              "dir": direction, "kind": kind}
        ev.update(fields)
        self.events.append(ev)
        self._unchecked.append(ev)
        if self._waiter_flush is None:
            self._waiter_flush = self.loop.call_soon(self._flush_waiters)
        if self.log:
            self.log(ev)
        return ev

    def note(self, what, **fields):
        return self.record("sim", what, **fields)

    def phase(self, name, **fields):
        t = now()
        entry = self.timeline.setdefault(name, {"first": t, "count": 0})
        entry["last"] = t
        entry["count"] += 1
        self.record("sim", "phase", phase=name, **fields)

    def _flush_waiters(self):
        self._waiter_flush = None
        batch, self._unchecked = self._unchecked, []
        if not self.waiters:
            return
        for ev in batch:
            for waiter in list(self.waiters):
                if ev["n"] > waiter["since"] and match_event(ev, waiter["pattern"]):
                    self._finish_waiter(waiter, ev)

    def add_waiter(self, pattern, since, timeout, reply):
        for ev in self.events:
            if ev["n"] > since and match_event(ev, pattern):
                reply(True, ev)
                return
        waiter = {"pattern": pattern, "since": since, "reply": reply}
        waiter["timer"] = self.loop.call_later(timeout, lambda: self._finish_waiter(waiter, None))
        self.waiters.append(waiter)

    def _finish_waiter(self, waiter, ev):
        if waiter not in self.waiters:
            return
        self.waiters.remove(waiter)
        waiter["timer"].cancel()
        waiter["reply"](ev is not None, ev)

    def _link_note(self, kind, **fields):
        self.record("in", kind, **fields)

    # ------------------------------------------------------------------
    # receiving

    def on_bytes(self, data, t):
        if "first_byte" not in self.timeline:
            self.phase("first_byte")
        for i, b in enumerate(data):
            if b == 0x07:
                self.run07 += 1
                if self.run07 == 4:
                    self.run07 = 0
                    self._boot_entry("boot", t)
                continue
            self.run07 = 0
            if b == 0xE7:
                self.runE7 += 1
                if self.runE7 == 4:
                    self.runE7 = 0
                    self._boot_entry("leveling", t)
                continue
            if self.runE7:
                self.rx += b"\xe7" * self.runE7
                self.runE7 = 0
            if b == 0x0D:
                self.rx_cr = True
                # The line end is recorded as sent; an LF in a later read is not seen here.
                self._line_end(t, bare_lf=False,
                               eol="\r\n" if i + 1 < len(data) and data[i + 1] == 0x0A else "\r")
            elif b == 0x0A:
                if self.rx_cr:
                    self.rx_cr = False
                    continue
                self._line_end(t, bare_lf=True, eol="\n")
            else:
                self.rx_cr = False
                if len(self.rx) < 4096:
                    self.rx.append(b)

    def _line_end(self, t, bare_lf, eol=""):
        raw = bytes(self.rx)
        self.rx.clear()
        line = raw.decode("latin-1")
        if not line:
            if bare_lf:
                self.record("in", "text", t=t, line="", bare_lf=True)
                if self.boot and self.boot["kind"] == "leveling":
                    self.send_text("A")
            return
        if line.startswith("RPC"):
            self._rpc_line(line, t)
        else:
            self._text_line(line, t, eol)

    def _rpc_line(self, line, t):
        try:
            data, padded = codec.decode_rpc_text(line[4:])
        except PacketError as exc:
            self.record("in", "bad_rpc", t=t, line=line, reason=str(exc))
            return
        try:
            pkt = codec.parse_packet(data)
        except PacketError as exc:
            self.record("in", "bad_rpc", t=t, line=line, reason=str(exc), wire=hexs(data))
            return
        if self.boot:
            self.record("in", "rpc", t=t, ptype=pkt.name, ignored="boot mode", wire=hexs(data))
            return
        fields = {"ptype": pkt.name, "wire": hexs(data)}
        if not padded:
            fields["unpadded"] = True
        if pkt.ptype == codec.ROUTABLE:
            fields.update(target=pkt.target, source=pkt.source, msg=pkt.msg, seq=pkt.seq,
                          intf=pkt.intf, proc=pkt.proc, length=pkt.length)
            if pkt.msg == EXCEPTION:
                fields["excp"] = pkt.excp
            else:
                fields["args"] = hexs(pkt.args)
            if pkt.version != 1:
                fields["bad_version"] = pkt.version
            if pkt.length != (0 if pkt.msg == EXCEPTION else len(pkt.args) + 4):
                fields["bad_length"] = True
        ev = self.record("in", "rpc", t=t, **fields)
        if self.cfg.role != "weighing":
            ev["ignored"] = "no RPC on this module"
            return
        handler = {
            codec.REG_REQ: self._on_reg_req, codec.REG_REP: self._on_other,
            codec.ERR: self._on_other, codec.HBT_REQ: self._on_hbt_req,
            codec.HBT_REP: self._on_hbt_rep, codec.HBT_SET: self._on_other,
            codec.ROUTABLE: self._on_routable,
        }[pkt.ptype]
        handler(pkt, ev)

    # ------------------------------------------------------------------
    # node role

    def _on_other(self, pkt, ev):
        if pkt.body:
            ev["value"] = pkt.body[0]

    def _on_reg_req(self, pkt, ev):
        if "reg_req" not in self.timeline or not self.registered:
            self.phase("reg_req")
        if len(pkt.body) < 2 or pkt.body[0] == 0:
            ev["ignored"] = "short or version 0"
            return
        node = pkt.body[1]
        ev["node"] = node
        self._contact()
        if not 2 <= node <= 63:
            self.send_packet(codec.err(2), note="refused id")
            return
        mode = self.registration_mode
        if mode == "ignore":
            ev["ignored"] = "registration refused (no reply)"
            return
        if mode == "err2":
            self.send_packet(codec.err(2))
            return
        if mode == "version2":
            self.send_packet(codec.reg_rep(node, version=2))
            return
        if mode in ("id5", "id254"):
            self.send_packet(codec.reg_rep(5 if mode == "id5" else 254))
            return
        self.terminal_id = node
        was = self.registered
        self.registered = True
        self.send_packet(codec.reg_rep(node))
        self.phase("reg_rep_sent", node=node, renewed=was)

    def _on_hbt_req(self, pkt, ev):
        self._contact()
        if self.drop_heartbeat:
            ev["ignored"] = "heartbeat dropped"
            return
        self.send_packet(codec.hbt_rep())

    def _on_hbt_rep(self, pkt, ev):
        if self.pending_hbt is not None:
            ev["rtt_ms"] = (ev["mono"] - self.pending_hbt) * 1000.0
            self.pending_hbt = None

    def _contact(self):
        self.last_contact = now()
        if self.cfg.liveness_s > 0:
            if self.liveness_timer:
                self.liveness_timer.cancel()
            self.liveness_timer = self.loop.call_later(self.cfg.liveness_s, self._liveness_expired)

    def _liveness_expired(self):
        if self.registered:
            self.registered = False
            self.note("liveness_expired")

    def _on_routable(self, pkt, ev):
        if not self.registered:
            ev["unregistered"] = True
            if self.cfg.err3_unregistered:
                self.send_packet(codec.err(3))
            if self.cfg.strict_registration:
                ev["ignored"] = "terminal not registered"
                return
        if pkt.msg in (RESPONSE, EXCEPTION):
            self._on_reply(pkt, ev)
            return
        if pkt.intf == INTF_MODULE:
            self._dispatch_module(pkt, ev)
        else:
            ev["unexpected"] = True

    def _on_reply(self, pkt, ev):
        key = (pkt.intf, pkt.proc, pkt.seq)
        sent = self.pending_probes.pop(key, None)
        if sent is None:
            ev["unmatched"] = True
            return
        ev["rtt_ms"] = (ev["mono"] - sent) * 1000.0
        if pkt.intf == INTF_NODE and pkt.msg == RESPONSE:
            try:
                ev.update(codec.read_node_reply(pkt.proc, ArgReader(pkt.args)))
            except PacketError as exc:
                ev["args_error"] = str(exc)

    # ------------------------------------------------------------------
    # sending

    def next_seq(self, intf, proc):
        key = (intf, proc)
        seq = self.out_seq[key] & 0x0F
        self.out_seq[key] += 1
        return seq

    def send_line(self, text, kind="text", droppable=False, **fields):
        data = text.encode("latin-1") + b"\r\n"
        if self.silent:
            if droppable:
                return None
            return self.record("out", kind, line=text, silenced=True, **fields)
        ev = self.record("out", kind, line=text if len(text) <= 400 else text[:400], **fields)
        if not self.link.send(data, ev, droppable):
            ev["dropped"] = True
        else:
            self.lines_sent += 1
        return ev

    def send_text(self, text, **fields):
        if self.cfg.text_delay_ms > 0:
            self.loop.call_later(self.cfg.text_delay_ms / 1000.0, lambda: self.send_line(text, **fields))
            return None
        return self.send_line(text, **fields)

    def send_packet(self, wire_bytes, **fields):
        pkt = codec.parse_packet(wire_bytes) if wire_bytes[0] != codec.ROUTABLE else None
        name = pkt.name if pkt else "routable"
        return self.send_line(codec.rpc_line(wire_bytes), kind="rpc", ptype=name,
                              wire=hexs(wire_bytes), **fields)

    def send_routable(self, msg, seq, intf, proc, args=b"", excp=None, target=None,
                      droppable=False, fields=None):
        target = self.terminal_id if target is None else target
        fields = dict(fields or {})
        kind = self._take_corruption(intf, proc, excp is None)
        if kind == "crc_zero_valid":
            args = self._zero_crc_args(target, msg, seq, intf, proc, args)
        body = codec.routable_body(target, MODULE_NODE, msg, seq, intf, proc, args, excp)
        if kind:
            fields["corrupt"] = kind
            body = self._corrupt_body(body, kind, seq)
        line = codec.rpc_line(codec.wire(codec.ROUTABLE, body))
        if kind == "bad_base64":
            line = line[:6] + "!" + line[7:]
        elif kind == "long_line":
            line = line + "A" * max(0, 300 - len(line))
        elif kind == "control_byte":
            mid = len(line) // 2
            line = line[:mid] + "\x07" + line[mid:]
        fields.update(ptype="routable", target=target, source=MODULE_NODE, msg=msg, seq=seq,
                      intf=intf, proc=proc)
        if excp is not None:
            fields["excp"] = excp
        elif "args" not in fields and not fields.get("omit_args"):
            fields["args"] = hexs(args)
        fields.pop("omit_args", None)
        return self.send_line(line, kind="rpc", droppable=droppable, **fields)

    def _corrupt_body(self, body, kind, seq):
        b = bytearray(body)
        if kind == "crc16":
            b[len(b) - 3] ^= 0x01
        elif kind == "crc16_zero":
            b[-2:] = b"\0\0"
        elif kind == "short_body":
            # One byte below the smallest package of its kind: the receiver's
            # length check fails before the CRC is looked at.
            del b[(12 if b[5] & 0xF0 == EXCEPTION else 10):]
        elif kind == "bad_msgtype":
            b[5] = 0x40 | (seq & 0x0F)
            b = bytearray(codec.reseal(b))
        elif kind == "wrong_target":
            b[1] = 5
            b = bytearray(codec.reseal(b))
        elif kind == "wrong_version":
            b[0] = 0x20
            b = bytearray(codec.reseal(b))
        return bytes(b)

    def _zero_crc_args(self, target, msg, seq, intf, proc, args):
        """A variant of the arguments whose package has the correct CRC 0x0000:
        the ignored bytes 78/79 (38/39) of a weight array, else two trailing
        argument bytes, which a receiver ignores."""
        args = bytes(args)
        if intf == INTF_CALLBACK and proc in (17, 18) and len(args) >= 4:
            spare = 80 if proc == 17 else 40
            prefix, suffix = args[:spare], args[spare + 2:]
        else:
            prefix, suffix = args, b""
        head_len = len(prefix) + 2 + len(suffix)
        head = codec.routable_body(target, MODULE_NODE, msg, seq, intf, proc, bytes(head_len))[:9]
        state = binascii.crc_hqx(head + prefix, 0xFFFF)
        for v in range(65536):
            tail = struct.pack("<H", v) + suffix
            if binascii.crc_hqx(tail, state) == 0:
                return prefix + tail
        raise RuntimeError("no zero-CRC variant")

    def _take_corruption(self, intf, proc, is_proc_package):
        for entry in self.corrupt_queue:
            if entry["intf"] is not None and entry["intf"] != intf:
                continue
            if entry["proc"] is not None and entry["proc"] != proc:
                continue
            if entry["kind"] == "crc_zero_valid" and not is_proc_package:
                continue
            entry["left"] -= 1
            if entry["left"] <= 0:
                self.corrupt_queue.remove(entry)
            return entry["kind"]
        return None

    def callback(self, idx, args=b"", droppable=False, **fields):
        fields.setdefault("name", CALLBACKS[idx] if idx < len(CALLBACKS) else "callback%d" % idx)
        return self.send_routable(ONE_WAY, self.next_seq(INTF_CALLBACK, idx), INTF_CALLBACK, idx,
                                  args, droppable=droppable, fields=fields)

    def send_state(self, word, **additional):
        add = dict(self.additional)
        add.update(additional)
        args = codec.balance_state_result(word, add["abort_code"], add["error_state"],
                                          add["request_weight"], add["internal_weight"],
                                          add["verification_factor"])
        return self.callback(2, args, state=word, abort_code=add["abort_code"])

    # ------------------------------------------------------------------
    # module procedures (interface 0x110)

    def _dispatch_module(self, pkt, ev):
        name, two_way = MODULE_PROCS.get(pkt.proc, ("unknown%d" % pkt.proc, False))
        ev["name"] = name
        if pkt.proc in UNEXPECTED_PROCS or pkt.proc not in MODULE_PROCS:
            ev["unexpected"] = True
        if pkt.proc in MODULE_PROCS and two_way != (pkt.msg == TWO_WAY):
            ev["msg_mismatch"] = True
        handler = getattr(self, "_p%d" % pkt.proc, None)
        reply = None
        try:
            if handler is not None:
                reply = handler(pkt, ArgReader(pkt.args), ev)
        except PacketError as exc:
            ev["args_error"] = str(exc)
            return
        if pkt.msg == TWO_WAY and two_way:
            self._reply(pkt, reply if reply is not None else b"", ev)

    def _reply(self, req, args, ev):
        ov = self._take_override(req.proc)
        excp = None
        seq = req.seq
        if ov is not None:
            ev["override"] = ov.describe()
            if ov.none:
                return
            if ov.exception is not None:
                excp = int(ov.exception)
            if ov.value is not None:
                args = bytes.fromhex(ov.value)
            if ov.truncate:
                args = args[: int(ov.truncate)]
            if ov.wrong_seq:
                seq = (seq + 1) & 0x0F
        copies = 2 if ov is not None and ov.duplicate else 1

        def send():
            for _ in range(copies):
                self.send_routable(EXCEPTION if excp is not None else RESPONSE, seq, req.intf,
                                   req.proc, args, excp=excp, target=req.source,
                                   fields={"name": MODULE_PROCS[req.proc][0], "reply_to": ev["n"]})

        delay = ov.delay_ms / 1000.0 if ov is not None else 0.0
        if self.cfg.state_order == "state_first" and req.proc in (2, 4, 5, 8):
            delay = max(delay, self.cfg.state_delay_ms / 1000.0 + 0.02)
        if delay > 0:
            self.loop.call_later(delay, send)
        else:
            send()

    def _take_override(self, proc):
        ov = self.overrides.get(proc)
        if ov is None:
            return None
        if ov.times is not None:
            ov.times -= 1
            if ov.times <= 0:
                del self.overrides[proc]
        return ov

    def _take_outcome(self, proc):
        entry = self.outcomes.get(proc)
        if entry is None:
            return None
        if entry.get("times") is not None:
            entry["times"] -= 1
            if entry["times"] <= 0:
                del self.outcomes[proc]
        return entry

    # stream --------------------------------------------------------------

    def _p0(self, pkt, rd, ev):
        value = rd.u16()
        ev["value"] = value
        self.phase("stream_start", value=value)
        self.stream_value = value
        self.start_stream()
        if self.cfg.initial_states:
            self.send_initial_states()

    def _p1(self, pkt, rd, ev):
        self.stop_stream()

    def send_initial_states(self):
        self.send_state(0x0000 | (self.current_opmode() & 0xFF))
        self.send_state(0x0100 | (self.cfg.lft & 0xFF))
        self.send_state(0x0201)

    def stream_period(self):
        p = self.cfg.stream_period_ms
        if p == "auto" or p is None:
            p = self.stream_value if self.stream_value > 0 else 200
        return max(1.0, float(p)) / 1000.0

    def start_stream(self):
        self.stream_on = True
        if self.stream_timer is None:
            self.stream_next = now()
            self.stream_timer = self.loop.call_soon(self._stream_tick)

    def stop_stream(self, force=False):
        self.stream_on = False
        if self.force_stream and not force:
            return
        if self.stream_timer:
            self.stream_timer.cancel()
            self.stream_timer = None

    def _stream_tick(self):
        self.stream_timer = None
        if not (self.stream_on or self.force_stream):
            return
        period = self.stream_period()
        t = now()
        self.stream_next += period
        if self.stream_next < t - period:
            self.stream_next = t + period
        self.stream_timer = self.loop.call_at(self.stream_next, self._stream_tick)
        if self.silent or self.weights_held or not self.link.is_open() or self.boot or \
                (self.standby and self.cfg.standby_pauses_stream):
            return
        self.send_weight()
        self._auto_tare_check()

    def current_record(self, t=None):
        v = self.model.values(t)
        raw = v["gross"]
        if self.latency_tag is not None:
            raw = self.latency_tag + self.record_count + 1
        return v, codec.main_record(raw, v["temperature"], v["gross"], v["net"], v["tare"],
                                    v["range"], v["tare_mode"], v["stability"], v["stable"],
                                    v["status"], status_alt=v["status_alt"], leveling=v["leveling"],
                                    ranges=v["ranges"])

    def send_weight(self):
        v, rec = self.current_record()
        count = 78
        fault = self._take_weight_fault(("crc32", "count77", "count79", "neg_stability"))
        if fault == "crc32":
            rec = rec[:74] + struct.pack("<I", struct.unpack_from("<I", rec, 74)[0] ^ 0xDEADBEEF)
        elif fault in ("count77", "count79"):
            count = int(fault[5:])
        elif fault == "neg_stability":
            v["stability"] = -abs(v["stability"]) - self.model.readability
            rec = codec.main_record(struct.unpack_from("<d", rec, 0)[0], v["temperature"],
                                    v["gross"], v["net"], v["tare"], v["range"], v["tare_mode"],
                                    v["stability"], v["stable"], v["status"], status_alt=v["status_alt"],
                                    leveling=v["leveling"], ranges=v["ranges"])
        self.record_count += 1
        fields = {"name": "OnWeightDataUpdate", "record": self.record_count, "omit_args": True,
                  "gross": v["gross"], "net": v["net"], "tare": v["tare"],
                  "tare_mode": v["tare_mode"], "stable": v["stable"], "status": v["status"],
                  "raw": struct.unpack_from("<d", rec, 0)[0], "count": count,
                  "crc32": struct.unpack_from("<I", rec, 74)[0]}
        if fault:
            fields["weight_fault"] = fault
        ev = self.callback(17, codec.weight_data_args(rec, count), droppable=True, **fields)
        if ev is not None and "first_weight_sent" not in self.timeline:
            self.phase("first_weight_sent")
        return ev

    def _take_weight_fault(self, kinds):
        for f in self.weight_faults:
            if f in kinds:
                self.weight_faults.remove(f)
                return f
        return None

    def _p50(self, pkt, rd, ev):
        on = rd.bool()
        rate = rd.u16()
        ev.update(on=on, rate=rate)
        self.immediate_on = on
        if self.immediate_timer:
            self.immediate_timer.cancel()
            self.immediate_timer = None
        if on:
            self.immediate_timer = self.loop.call_soon(self._immediate_tick)

    def _immediate_tick(self):
        self.immediate_timer = None
        if not self.immediate_on:
            return
        self.immediate_timer = self.loop.call_later(max(1, self.cfg.immediate_period_ms) / 1000.0,
                                                    self._immediate_tick)
        if self.silent or self.weights_held or not self.link.is_open() or self.boot:
            return
        v = self.model.values()
        rec = codec.immediate_record(v["gross"], v["net"], v["tare"], v["tare_mode"],
                                     v["stability"], v["stable"], v["status"])
        count = 38
        fault = self._take_weight_fault(("count37", "count39"))
        if fault:
            count = int(fault[5:])
        self.callback(18, codec.immediate_weight_args(rec, count), droppable=True,
                      omit_args=True, gross=v["gross"], net=v["net"], count=count,
                      weight_fault=fault)

    def _p31(self, pkt, rd, ev):
        if not self.stream_on:
            self.start_stream()

    # start-up ------------------------------------------------------------

    def _p11(self, pkt, rd, ev):
        self.phase("ts_request")
        self.send_timestamp()

    def _p14(self, pkt, rd, ev):
        pass

    def timestamp_now(self):
        mode = self.cfg.timestamp_mode
        if mode == "fixed" and self.cfg.timestamp_fixed:
            ts = datetime.datetime.fromisoformat(self.cfg.timestamp_fixed)
        else:
            ts = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)
            ts += datetime.timedelta(seconds=self.clock_offset)
            if mode in ("year2009", "year2040"):
                ts = ts.replace(year=2009 if mode == "year2009" else 2040, day=min(ts.day, 28))
        return ts

    def send_timestamp(self):
        ts = self.timestamp_now()
        args = codec.sensor_timestamp(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second,
                                      ts.microsecond // 10000)
        self.callback(8, args, timestamp=ts.isoformat(timespec="milliseconds"))
        self.phase("ts_sent")

    def _arm_periodic_timestamp(self):
        if self.periodic_ts_timer:
            self.periodic_ts_timer.cancel()
            self.periodic_ts_timer = None
        if self.cfg.periodic_timestamp_ms > 0:
            def tick():
                self.periodic_ts_timer = None
                if self.registered and self.link.is_open() and not self.boot:
                    self.send_timestamp()
                self._arm_periodic_timestamp()
            self.periodic_ts_timer = self.loop.call_later(self.cfg.periodic_timestamp_ms / 1000.0, tick)

    def _p15(self, pkt, rd, ev):
        ts = codec.read_sensor_timestamp(rd)
        ev["timestamp"] = ts
        try:
            given = datetime.datetime(ts["year"], ts["month"], ts["day"], ts["hour"],
                                      ts["minute"], ts["second"], ts["hundredths"] * 10000)
        except ValueError:
            ev["invalid_timestamp"] = True
            return
        utc = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)
        self.clock_offset = (given - utc).total_seconds()

    def _p35(self, pkt, rd, ev):
        self.phase("auth_request")
        block, count = rd.u8_array(130)
        n = rd.u8()
        flag = rd.bool()
        problems = []
        if count != 130:
            problems.append("array count %d, 130 expected" % count)
        if n > 128:
            problems.append("%d meaningful bytes, at most 128" % n)
        if any(block[min(n, 130):]):
            problems.append("not zero-filled after byte %d" % n)
        if n == 88:
            try:
                key = base64.b64decode(block[:88], validate=True)
                if len(key) != 64:
                    problems.append("Base64 text of %d bytes, 64 expected" % len(key))
            except (binascii.Error, ValueError):
                problems.append("not Base64 text")
        elif n not in (0, 88):
            problems.append("%d meaningful bytes, 88 or 0 expected" % n)
        # Only the form is recorded; the block itself is a secret of the terminal.
        ev.update(auth_n=n, auth_flag=flag, auth_form_ok=not problems, auth_problems=problems,
                  auth_sha256=hashlib.sha256(block[:min(n, 130)]).hexdigest()[:16])
        self.callback(13, ArgWriter().bool(self.cfg.auth_verdict).bytes(),
                      verdict=self.cfg.auth_verdict)
        self.phase("auth_verdict_sent", verdict=self.cfg.auth_verdict)

    def _p30(self, pkt, rd, ev):
        pass

    def _p29(self, pkt, rd, ev):
        self.phase("params_request")
        self.start_dump()

    def start_dump(self):
        if self.dump_task and not self.dump_task.done:
            self.dump_task.cancel()
        self.dump_task = Task(self.loop, self._dump(), "dump")

    def default_params(self):
        """The default profile for this module's capacity, readability and versions."""
        values = params.default_values(self.cfg.opmode, self.model.capacity, self.model.readability,
                                       self.cfg.version, self.cfg.leveling)
        return values, params.default_valid(self.cfg.leveling)

    def versions_to_params(self):
        """The version parameters follow the identification, as the next dump reports them."""
        defaults, valid = self.default_params()
        for key in ((50499, None, None), (50500, None, None)):
            self.param_values[key] = defaults[key]
            self.param_valid.pop(key, None)
        self.param_valid.update(valid)

    def capacity_from_params(self):
        """The model's capacity follows the upper limit of range 0 (parameter 339)."""
        upper = struct.unpack_from("<f", self.param_values[(339, None, None)], 8)[0]
        if upper > 0 and upper == upper:
            self.model.capacity = float(upper)

    def current_opmode(self):
        return struct.unpack("<H", self.param_values[(11008, None, None)][:2])[0]

    def _dump(self):
        if self.pending_opmode is not None:
            self.param_values[(11008, None, None)] = struct.pack("<H", self.pending_opmode)
            self.pending_opmode = None
        self.phase("dump_start")
        if self.cfg.start_notice:
            self.callback(6)
        sent = 0
        for key in params.elements():
            fault = self.param_faults.get(key) or self.param_faults.get((key[0], None, None))
            if fault == "omit":
                continue
            if self.param_stall_after is not None and sent >= self.param_stall_after:
                self.phase("dump_stalled", sent=sent)
                return
            if self.link.backlog >= 2048:
                # Refilled as the pty takes the bytes: the line's pace, not a tick, sets the dump's.
                yield Wait(lambda resume: self.link.on_drain(2048, resume))
            self._send_param(key, fault)
            sent += 1
        self.callback(7)
        self.phase("dump_end", sent=sent)
        if self.cfg.signal_plant_after_dump:
            self.callback(9, codec.signal_plant_data(0.0, 0.0, 0.0))

    def _send_param(self, key, fault):
        ident, i0, i1 = key
        width = params.width_of(ident)
        value = self.param_values.get(key, bytes(width))
        valid = self.param_valid.get(key, True) and fault != "invalid"
        length = width + 1 if fault == "wrong_len" else width
        kind = params.kind_of(ident)
        w = ArgWriter().u16(ident).u8_array(value, 100)
        legacy = self.cfg.legacy_params
        if not legacy:
            w.u8(length)
        w.bool(valid)
        if i0 is not None:
            w.u8(i0)
        if i1 is not None:
            w.u8(i1)
        idx = {params.SIMPLE: 3, params.ONE_D: 4, params.TWO_D: 5}[kind] + (0 if legacy else 11)
        self.callback(idx, w.bytes(), omit_args=True, ident=ident, i0=i0, i1=i1, length=length,
                      valid=valid, value=hexs(value))

    def _param_write(self, pkt, rd, ev, nidx):
        ident = rd.u16()
        value, _ = rd.u8_array(100)
        length = rd.u8()
        idx = [rd.u8() for _ in range(nidx)]
        key = (ident, idx[0] if nidx > 0 else None, idx[1] if nidx > 1 else None)
        width = params.width_of(ident)
        kinds = {0: params.SIMPLE, 1: params.ONE_D, 2: params.TWO_D}
        known = params.valid_key(*key) and params.kind_of(ident) == kinds[nidx]
        if nidx == 0 and ident == 41022:
            key, known = (41022, 0, None), True
        ev.update(ident=ident, i0=key[1], i1=key[2], length=length, value=hexs(value[:length]),
                  known=known, length_ok=known and length == width)
        if known and length == width:
            self.param_values[key] = value[:width]
        self.param_writes.append(dict(ident=ident, i0=key[1], i1=key[2], length=length))
        del self.param_writes[:-1000]

    def _p32(self, pkt, rd, ev):
        self._param_write(pkt, rd, ev, 0)

    def _p33(self, pkt, rd, ev):
        self._param_write(pkt, rd, ev, 1)

    def _p34(self, pkt, rd, ev):
        self._param_write(pkt, rd, ev, 2)

    def _p40(self, pkt, rd, ev):
        ev["value"] = rd.u16()
        self.phase("error_exec", value=ev["value"])

    # balance procedures -----------------------------------------------------

    def procedure_timeout(self):
        if self.cfg.proc_timeout_s > 0:
            return self.cfg.proc_timeout_s
        key41067 = (41067, None, None)
        if self.param_valid.get(key41067, True):
            v = struct.unpack("<H", self.param_values[key41067][:2])[0]
        else:
            v = struct.unpack("<H", self.param_values[(340, 0, None)][:2])[0]
        return float(v or 30)

    def _start_procedure(self, name, gen):
        if self.proc_task and not self.proc_task.done:
            self.proc_task.cancel()
        self.proc_active = name
        self.additional["abort_code"] = 0
        self.proc_task = Task(self.loop, gen, name)

    def _end_procedure(self, ok, abort_code=0):
        if ok:
            self.send_state(0x0401, abort_code=0)
        else:
            self.additional["abort_code"] = abort_code
            self.send_state(0x0402, abort_code=abort_code)
        self.send_state(0x0201)
        self.proc_active = None

    def _state_delay(self):
        return 0.0 if self.cfg.state_order == "state_first" else self.cfg.state_delay_ms / 1000.0

    def _sampled_stable(self):
        self.model.sample()
        return self.model.is_stable()

    def _procedure_reply(self, proc, ev, gen_factory, name):
        outcome = self._take_outcome(proc)
        if outcome and outcome["mode"] == "refuse":
            ev["outcome"] = "refused"
            return ArgWriter().enum(int(outcome.get("result", 1))).bytes()
        if outcome:
            ev["outcome"] = outcome["mode"]
        if not (outcome and outcome["mode"] == "no_states"):
            self._start_procedure(name, gen_factory(outcome))
        return ArgWriter().enum(0).bytes()

    def _zero_like(self, op_state, outcome, tare=False):
        mode = outcome["mode"] if outcome else None
        yield Sleep(self._state_delay())
        self.send_state(0x0200 | op_state)
        if mode == "never":
            return
        if mode == "abort":
            yield Sleep(self.cfg.state_delay_ms / 1000.0)
            self._end_procedure(False, int(outcome.get("code", 1)))
            return
        stable = yield Until(self._sampled_stable, self.procedure_timeout())
        if mode != "done" and not stable:
            self._end_procedure(False, 1)
            return
        gross = self.model.sample()
        if tare:
            # An empty pan (within half a display step of zero) tares to zero and so clears
            # a tare; only a negative weight below that is refused.
            half_step = self.model.readability / 2
            if gross < -half_step and mode != "done":
                self._end_procedure(False, 1)
                return
            if abs(gross) <= half_step:
                self.model.tare, self.model.tare_mode = 0.0, 0
            else:
                self.model.tare, self.model.tare_mode = gross, 1
        else:
            if mode != "done" and abs(gross) > self.model.zero_range():
                self._end_procedure(False, 2 if gross > 0 else 3)
                return
            self._apply_zero(gross)
        self._end_procedure(True)

    def _apply_zero(self, gross):
        self.model.zero_offset += gross
        self.model.samples = collections.deque((s - gross for s in self.model.samples), maxlen=5)

    def _p2(self, pkt, rd, ev):
        return self._procedure_reply(2, ev, lambda o: self._zero_like(2, o, tare=True), "tare")

    def _p4(self, pkt, rd, ev):
        return self._procedure_reply(4, ev, lambda o: self._zero_like(3, o), "zero")

    def _p5(self, pkt, rd, ev):
        self.phase("init_zero")
        return self._procedure_reply(5, ev, lambda o: self._zero_like(5, o), "init_zero")

    def _p6(self, pkt, rd, ev):
        self._apply_zero(self.model.sample())

    def _p3(self, pkt, rd, ev):
        pass

    def _p9(self, pkt, rd, ev):
        if self.proc_active:
            ev["cancelled"] = self.proc_active
            if self.proc_task:
                self.proc_task.cancel()
            self.proc_active = None
            self.send_state(0x0403)
        self.send_state(0x0201)

    def _p12(self, pkt, rd, ev):
        if self.proc_task and not self.proc_task.done:
            self.proc_task.cancel()
        self.proc_active = "wait_stability"
        self.send_state(0x0206)

    def _p13(self, pkt, rd, ev):
        if self.proc_active == "wait_stability":
            self.proc_active = None
            self.send_state(0x0201)

    def _p7(self, pkt, rd, ev):
        method = rd.enum()
        weight = rd.f64()
        ev.update(method=method, weight=weight)
        outcome = self._take_outcome(7)
        self._start_procedure("adjustment", self._external_adjustment(method, weight, outcome))

    def _external_adjustment(self, method, weight, outcome):
        mode = outcome["mode"] if outcome else None
        yield Sleep(self._state_delay())
        self.send_state(0x0204)
        self.send_state(0x0300 | (method & 0xFF))
        if mode == "never":
            return
        self.additional["request_weight"] = weight
        self.send_state(0x040B, request_weight=weight)
        if mode == "abort":
            yield Sleep(self.cfg.state_delay_ms / 1000.0)
            self._end_procedure(False, int(outcome.get("code", 1)))
            return
        tolerance = abs(weight) * self.cfg.adjust_tolerance
        deadline = now() + self.procedure_timeout()
        reported_out = False
        while True:
            left = deadline - now()
            if left <= 0:
                self._end_procedure(False, 1)
                return
            stable = yield Until(self._sampled_stable, left)
            if not stable:
                continue
            gross = self.model.sample()
            if mode == "done" or abs(gross - weight) <= tolerance:
                # The adjustment's verification factor goes with its end, as the
                # internal adjustment's does.
                self.additional["verification_factor"] = self.cfg.verification_factor
                self.send_state(0x0503)
                self._end_procedure(True)
                return
            if not reported_out:
                self.send_state(0x0502)
                reported_out = True
            yield Sleep(0.1)

    def _p8(self, pkt, rd, ev):
        a = rd.f64()
        b = rd.f64()
        process = rd.enum()
        ev.update(value1=a, value2=b, process=process)
        return self._procedure_reply(8, ev, lambda o: self._internal_adjustment(process, o),
                                     "internal_adjustment")

    def _internal_adjustment(self, process, outcome):
        mode = outcome["mode"] if outcome else None
        yield Sleep(self._state_delay())
        self.send_state(0x0204)
        self.send_state(0x0300 | (process & 0xFF))
        if mode == "never":
            return
        for step in self.cfg.adjust_steps:
            yield Sleep(self.cfg.adjust_step_ms / 1000.0)
            self.send_state(0x0400 | (step & 0xFF))
        if mode == "abort":
            self._end_procedure(False, int(outcome.get("code", 1)))
            return
        self.additional["internal_weight"] = self.cfg.internal_weight
        self.additional["verification_factor"] = self.cfg.verification_factor
        self._end_procedure(True)

    # tare settings -----------------------------------------------------------

    def _p26(self, pkt, rd, ev):
        on = rd.bool()
        ev["on"] = on
        self.auto_tare = on
        if on and self.model.tare_mode == 0:
            self.auto_tare_waiting = True
            self.callback(11, ArgWriter().bool(True).bytes(), waiting=True)
        elif not on and self.auto_tare_waiting:
            self.auto_tare_waiting = False
            self.callback(11, ArgWriter().bool(False).bytes(), waiting=False)

    def _auto_tare_check(self):
        if not (self.auto_tare and self.auto_tare_waiting):
            return
        gross = self.model.last_gross
        if self.model.is_stable() and gross > 10 * self.model.readability:
            self.model.tare = gross
            self.model.tare_mode = 1
            self.auto_tare_waiting = False
            self.callback(11, ArgWriter().bool(False).bytes(), waiting=False)

    def _p27(self, pkt, rd, ev):
        flag = rd.bool()
        value = rd.f64()
        ev.update(flag=flag, value=value)
        if flag:
            self.model.tare, self.model.tare_mode = value, 2
        else:
            self.model.tare, self.model.tare_mode = 0.0, 0

    def _p37(self, pkt, rd, ev):
        self.model.tare, self.model.tare_mode = 0.0, 0

    def _p38(self, pkt, rd, ev):
        value = rd.f64()
        ev["value"] = value
        self.model.tare, self.model.tare_mode = value, 1

    def _p44(self, pkt, rd, ev):
        self.model.tare, self.model.tare_mode = 0.0, 0
        return ArgWriter().bool(True).bytes()

    def _p49(self, pkt, rd, ev):
        if self.wait_tare_false > 0:
            self.wait_tare_false -= 1
            return ArgWriter().bool(False).bytes()
        return ArgWriter().bool(self.model.tare_mode != 0).bytes()

    # recorded settings -------------------------------------------------------

    def _p19(self, pkt, rd, ev):
        ev["value"] = rd.u16()

    def _p42(self, pkt, rd, ev):
        ev["value"] = rd.u16()

    def _p20(self, pkt, rd, ev):
        ev["brevolt"] = codec.read_brevolt_params(rd)
        ev["index"] = rd.u16()

    def _p25(self, pkt, rd, ev):
        kind = rd.enum()
        value = rd.u8()
        ev.update(type=kind, value=value)
        if kind == 1 and value in (1, 2):
            self.standby = value == 1

    def _p28(self, pkt, rd, ev):
        ev["flags"] = [rd.bool() for _ in range(4)]
        return b""

    def _p51(self, pkt, rd, ev):
        self.counters = {11017: 0, 11018: 0, 11019: 0.0, 11020: 0}

    # queries -------------------------------------------------------------------

    def _p21(self, pkt, rd, ev):
        return ArgWriter().u32(int(self.counters[11018])).bytes()

    def _p22(self, pkt, rd, ev):
        return ArgWriter().f64(float(self.counters[11019])).bytes()

    def _p23(self, pkt, rd, ev):
        return ArgWriter().string(self.cfg.version).bytes()

    def _p24(self, pkt, rd, ev):
        return ArgWriter().u8(self.cfg.leveling & 0xFF).bytes()

    def _p36(self, pkt, rd, ev):
        tag = rd.u8()
        ev["tag"] = tag
        name, value = self.leveling_tags[tag] if tag < len(self.leveling_tags) else ("none", "none")
        return ArgWriter().string(name).string(value).bytes()

    def _p39(self, pkt, rd, ev):
        _, rec = self.current_record()
        return codec.weight_data_args(rec, 78)

    def _p41(self, pkt, rd, ev):
        ident = rd.u16()
        ev["ident"] = ident
        count, values = self.signal_inputs_by_ident.get(ident, self.signal_inputs)
        values = (list(values) + [0.0] * 8)[:8]
        return ArgWriter().u8(count).f64_array(values).bytes()

    def _p43(self, pkt, rd, ev):
        command = rd.u16()
        ev["command"] = command
        return ArgWriter().u16(self.command_values.get(command, 0)).bytes()

    def _p45(self, pkt, rd, ev):
        ident = rd.u16()
        ev["ident"] = ident
        return ArgWriter().u32(int(self.counters.get(ident, 0))).bytes()

    def _p46(self, pkt, rd, ev):
        ident = rd.u16()
        ev["ident"] = ident
        return ArgWriter().f64(float(self.counters.get(ident, 0.0))).bytes()

    def _p47(self, pkt, rd, ev):
        ident = rd.u16()
        value = rd.u32()
        ev.update(ident=ident, value=value)
        if ident in self.counters:
            self.counters[ident] = value

    def _p48(self, pkt, rd, ev):
        ident = rd.u16()
        value = rd.f64()
        ev.update(ident=ident, value=value)
        if ident in self.counters:
            self.counters[ident] = value

    # ------------------------------------------------------------------
    # text commands

    def identification(self):
        if self.cfg.role == "cooling":
            return "%s %s" % (self.cfg.version, self.cfg.app_word)
        return "%s %s %d %d %s" % (self.cfg.version, self.cfg.app_word, self.cfg.approved,
                                   self.current_opmode(), self.cfg.leveling or "0")

    def _text_line(self, line, t, eol=""):
        ev = self.record("in", "text", t=t, line=line, eol=eol)
        if self.boot:
            ev["boot"] = self.boot["kind"]
            self._boot_line(line, ev)
            return
        scripted = self.text_replies.get(line)
        if scripted is not None:
            for reply in scripted:
                self.send_text(reply)
            return
        if line == "I3":
            self.send_text('I3 A "%s"' % self.cfg.version)
        elif line == "I3 1000":
            self.phase("i3_1000")
            self.send_text('I3 A 1000 "%s"' % self.identification())
        elif line == "XM1024" and self.cfg.role == "cooling":
            self.send_text('XM1024 A "%s"' % self.cfg.production_text)
        elif self.cfg.role == "cooling" and self._cooling_line(line):
            pass
        elif line == "XP2301 0" and self.cfg.role == "weighing":
            self.send_text("XP2301 A %d" % self.cfg.leveling)
        elif line in ("XP0600 1", "XP0600 0") and self.cfg.role == "weighing":
            self.pending_opmode = 2 if line.endswith("1") else 0
            ev["pending_opmode"] = self.pending_opmode
            self.send_text("XP0600 A")
        elif line in ("XM0001 1", "XM0001 0") and self.cfg.role == "weighing":
            self.sluvor = line.endswith("1")
            ev["sluvor"] = self.sluvor
            self.send_text("XM0001 A")
        else:
            self.send_text("ES")

    def _cooling_line(self, line):
        """The cooling module's own table; False for a line it does not know."""
        if line == "I2":
            self.send_text('I2 A "%s"' % self.cfg.cooling_ident)
            return True
        if line == "XP0700 1":
            self.send_text("XP0700 A")
            return True
        word, _, value = line.partition(" ")
        if word in ("XM1065", "XM1112", "M121") and value.isdigit():
            self.send_text("%s A" % word)
            return True
        return False

    # boot loader --------------------------------------------------------------

    def _boot_entry(self, kind, t):
        ev = self.record("in", "boot_entry", t=t, boot=kind)
        if self.boot_faults.get("no_entry"):
            ev["ignored"] = "boot entry refused"
            return
        if self.boot is None or self.boot["kind"] != kind:
            self.boot = {"kind": kind, "stage": "entered", "lines": [], "count": 0}
            if kind == "boot":
                self.stream_on = False
                self.immediate_on = False
                if self.proc_task:
                    self.proc_task.cancel()
            self.phase("boot_entry", boot=kind)
        self.send_text("XP3100 A")

    def _boot_line(self, line, ev):
        boot = self.boot
        if line == "XP0400":
            self.firmware = list(boot["lines"])
            self.boot = None
            self.phase("boot_leave", boot=boot["kind"], lines=len(self.firmware))
            if self.cfg.restart_after_boot and boot["kind"] == "boot":
                self.send_line(RESTART_LINE)
            return
        if line == "XP3102 0":
            boot["stage"] = "erased"
            self.send_text("XP3102 B")
            if boot["kind"] == "boot":
                self.loop.call_later(self.cfg.boot_erase_ms / 1000.0,
                                     lambda: self.send_text("XP3102 A"))
            return
        if line == "XP3103 0":
            boot["stage"] = "writing"
            self.send_text("XP3103 C")
            return
        if boot["stage"] != "writing":
            self.send_text("ES")
            return
        if len(boot["lines"]) < 1000000:
            boot["lines"].append(line)
        boot["count"] += 1
        k = boot["count"]
        ev["firmware_line"] = k
        drop = self.boot_faults.get("drop_lines", 0)
        drop_from = self.boot_faults.get("drop_from", 1)
        if drop and drop_from <= k < drop_from + drop:
            ev["ignored"] = "answer dropped"
            return
        if self.boot_faults.get("es_at") == k:
            self.send_text("ES")
            return
        if line[:2] in TERMINATION_RECORDS:
            self.send_text("XP3103 A")
        else:
            self.send_text("XP3103 C")


MISSING = object()


def match_event(ev, pattern):
    for key, want in pattern.items():
        if key == "args_prefix":
            if not str(ev.get("args", "")).startswith(str(want).lower()):
                return False
        elif key == "line_prefix":
            if not str(ev.get("line", "")).startswith(want):
                return False
        elif key == "line_contains":
            if want not in str(ev.get("line", "")):
                return False
        else:
            have = ev.get(key, MISSING)
            if isinstance(want, list):
                if have not in want:
                    return False
            elif have != want:
                return False
    return True
