"""Control socket: newline-delimited JSON requests {"cmd": name, ...arguments}
answered by {"ok": true, "result": ...} or {"ok": false, "error": text}.

Every command answers at once except wait_for, which answers when a matching
event arrives or its time-out passes; later requests on the same connection
wait behind it.
"""

import json
import os
import selectors
import socket
import time

from . import codec, params
from .codec import INTF_NODE, TWO_WAY, ArgWriter
from .loop import now
from .simulator import (CORRUPTIONS, MODULE_PROCS, PHASES, REGISTRATION_MODES, RESTART_LINE,
                        TIMESTAMP_MODES, WEIGHT_CORRUPTIONS, Override, match_event)


class CommandError(Exception):
    pass


def _bool(v):
    if isinstance(v, str):
        return v.lower() in ("1", "true", "on", "yes")
    return bool(v)


class Commands:
    """One method per control command; keyword arguments come from the request."""

    def __init__(self, sim, shutdown):
        self.sim = sim
        self.shutdown_cb = shutdown
        self._last_stats = (now(), 0)

    # -- load and signal ----------------------------------------------------

    def set_load(self, grams, settle_ms=None):
        self.sim.model.set_load(float(grams), None if settle_ms is None else float(settle_ms) / 1000.0)

    def ramp(self, ms, start=None, end=None, **aliases):
        start = aliases.pop("from", start)
        end = aliases.pop("to", end)
        if aliases or start is None or end is None:
            raise CommandError("ramp takes from (or start), to (or end) and ms")
        self.sim.model.set_ramp(float(start), float(end), float(ms) / 1000.0)

    def set_noise(self, sd, filter_samples=None):
        self.sim.model.noise_sd = max(0.0, float(sd))
        if filter_samples is not None:
            self.sim.model.set_filter(filter_samples)

    def set_settle(self, ms):
        self.sim.model.settle_s = max(0.0, float(ms) / 1000.0)

    def set_unstable(self, on=True):
        self.sim.model.forced_unstable = _bool(on)

    def set_temperature(self, c):
        self.sim.model.temperature = float(c)

    def set_status(self, status=None):
        self.sim.model.status_override = None if status in (None, "none") else int(status)

    def set_range(self, i):
        self.sim.model.range_index = int(i)

    def set_ranges(self, gross=None, gross_alt=None, net=None, net_alt=None, tare=None, tare_alt=None):
        """Sets the six range fields of the weight records apart; a field not given
        follows set_range. Without arguments all six follow set_range again."""
        given = (gross, gross_alt, net, net_alt, tare, tare_alt)
        if all(v is None for v in given):
            self.sim.model.range_fields = None
            return None
        base = self.sim.model.range_index
        self.sim.model.range_fields = tuple(base if v is None else int(v) for v in given)
        return list(self.sim.model.range_fields)

    def set_status_alt(self, status=None):
        """The alternate status of the weight records; none: equal to the status."""
        self.sim.model.status_alt_override = None if status in (None, "none") else int(status)

    def set_leveling(self, data):
        raw = bytes.fromhex(data) if isinstance(data, str) else bytes(data)
        self.sim.model.leveling = raw[:7].ljust(7, b"\0")

    def set_stream(self, period_ms="auto"):
        self.sim.cfg.stream_period_ms = "auto" if period_ms in (None, "auto") else float(period_ms)

    def force_stream(self, on=True):
        self.sim.force_stream = _bool(on)
        if self.sim.force_stream:
            self.sim.start_stream()
        elif not self.sim.stream_on:
            self.sim.stop_stream(force=True)

    def hold_weights(self, on=True):
        """No weight notification, of the stream or the immediate one, while on; the rest
        of the link goes on (a module slow to its first weight)."""
        self.sim.weights_held = _bool(on)
        self.sim.note("weights_held", on=self.sim.weights_held)

    def set_immediate_period(self, ms):
        self.sim.cfg.immediate_period_ms = max(1, int(ms))

    def set_latency_tag(self, base=None):
        self.sim.latency_tag = None if base is None else float(base)

    def configure(self, **settings):
        """Sets fields of the simulator's configuration by name (see README)."""
        cfg = self.sim.cfg
        for name, value in settings.items():
            if name.startswith("_") or not hasattr(cfg, name):
                raise CommandError("no setting %r" % name)
            current = getattr(cfg, name)
            try:
                if isinstance(current, bool):
                    value = _bool(value)
                elif isinstance(current, (int, float, str, tuple)):
                    value = type(current)(value)
            except (TypeError, ValueError) as exc:
                raise CommandError("%s: %s" % (name, exc)) from None
            setattr(cfg, name, value)
        if "periodic_timestamp_ms" in settings:
            self.sim._arm_periodic_timestamp()
        return {k: getattr(cfg, k) for k in vars(cfg)}

    # -- procedures -----------------------------------------------------------

    def set_reply(self, proc, **options):
        proc = int(proc)
        if not MODULE_PROCS.get(proc, (None, False))[1]:
            raise CommandError("procedure %d is not two-way" % proc)
        try:
            self.sim.overrides[proc] = Override(options)
        except (TypeError, ValueError) as exc:
            raise CommandError("bad override: %s" % exc) from None
        return self.sim.overrides[proc].describe()

    def clear_reply(self, proc=None):
        if proc is None:
            self.sim.overrides.clear()
        else:
            self.sim.overrides.pop(int(proc), None)

    def set_outcome(self, proc, mode, code=None, result=None, times=None):
        proc = int(proc)
        if mode in ("natural", None):
            self.sim.outcomes.pop(proc, None)
            return
        if mode not in ("done", "abort", "never", "no_states", "refuse"):
            raise CommandError("unknown outcome %r" % mode)
        entry = {"mode": mode, "times": times}
        if code is not None:
            entry["code"] = int(code)
        if result is not None:
            entry["result"] = int(result)
        self.sim.outcomes[proc] = entry

    def set_state_order(self, order):
        if order not in ("reply_first", "state_first"):
            raise CommandError("order is reply_first or state_first")
        self.sim.cfg.state_order = order

    def send_state(self, word, abort_code=None, error_state=None, request_weight=None,
                   internal_weight=None, verification_factor=None):
        extra = {k: v for k, v in dict(abort_code=abort_code, error_state=error_state,
                                       request_weight=request_weight,
                                       internal_weight=internal_weight,
                                       verification_factor=verification_factor).items()
                 if v is not None}
        return self.sim.send_state(int(word), **extra)["n"]

    def set_command_value(self, command, value):
        self.sim.command_values[int(command)] = int(value)

    def set_counter(self, ident, value):
        ident = int(ident)
        if ident not in self.sim.counters:
            raise CommandError("counters are 11017 to 11020")
        self.sim.counters[ident] = float(value) if ident == 11019 else int(value)

    def set_signal_inputs(self, count, values, ident=None):
        """The answer to procedure 41: for one input number when ident is given, else
        for every input that has none of its own."""
        inputs = (int(count), [float(v) for v in values])
        if ident is None:
            self.sim.signal_inputs = inputs
        else:
            self.sim.signal_inputs_by_ident[int(ident)] = inputs

    def set_leveling_tags(self, tags):
        self.sim.leveling_tags = [(str(a), str(b)) for a, b in tags]

    def set_wait_tare_false(self, times):
        self.sim.wait_tare_false = int(times)

    def set_timing(self, state_delay_ms=None, adjust_step_ms=None, proc_timeout_s=None,
                   boot_erase_ms=None, text_delay_ms=None, adjust_tolerance=None):
        cfg = self.sim.cfg
        for name, value in (("state_delay_ms", state_delay_ms), ("adjust_step_ms", adjust_step_ms),
                            ("proc_timeout_s", proc_timeout_s), ("boot_erase_ms", boot_erase_ms),
                            ("text_delay_ms", text_delay_ms), ("adjust_tolerance", adjust_tolerance)):
            if value is not None:
                setattr(cfg, name, float(value))

    # -- link faults ------------------------------------------------------------

    def drop_heartbeat(self, on=True):
        self.sim.drop_heartbeat = _bool(on)

    def refuse_registration(self, mode="none"):
        if mode not in REGISTRATION_MODES:
            raise CommandError("mode is one of %s" % ", ".join(REGISTRATION_MODES))
        self.sim.registration_mode = mode

    def set_registered(self, on):
        self.sim.registered = _bool(on)

    def go_silent(self, on=True):
        self.sim.silent = _bool(on)
        self.sim.note("silent", on=self.sim.silent)

    def hang_up(self):
        self.sim.link.hang_up()
        self.sim.note("hangup")

    def reconnect(self):
        if self.sim.link.is_open():
            self.sim.link.hang_up()
        slave = self.sim.link.open()
        self.sim.note("reconnect", slave=slave)
        return slave

    def send_restart_line(self, reset=True):
        if _bool(reset):
            self.sim.registered = False
            self.sim.stop_stream(force=True)
            self.sim.immediate_on = False
            if self.sim.proc_task:
                self.sim.proc_task.cancel()
            self.sim.proc_active = None
        return self.sim.send_line(RESTART_LINE)["n"]

    def send_hbt_set(self, on):
        return self.sim.send_packet(codec.hbt_set(_bool(on)))["n"]

    def send_hbt_req(self):
        self.sim.pending_hbt = now()
        return self.sim.send_packet(codec.hbt_req())["n"]

    def echo_probe(self, text="probe"):
        return self.call_node(4, text=text)

    def call_node(self, proc, text="probe"):
        """Calls a procedure of the terminal's node interface; the decoded reply
        arrives as an "in" event (value, entries, info, restarted or text)."""
        proc = int(proc)
        if proc not in codec.NODE_PROCS:
            raise CommandError("node procedure is one of 0 to 4")
        args = ArgWriter().string(text).bytes() if proc == 4 else b""
        seq = self.sim.next_seq(INTF_NODE, proc)
        self.sim.pending_probes[(INTF_NODE, proc, seq)] = now()
        ev = self.sim.send_routable(TWO_WAY, seq, INTF_NODE, proc, args, fields={"name": codec.NODE_PROCS[proc]})
        return {"n": ev["n"], "seq": seq}

    def set_pacing(self, on=True, bytes_per_second=None):
        self.sim.link.paced = _bool(on)
        if bytes_per_second:
            self.sim.link.rate = float(bytes_per_second)

    # -- corruption ---------------------------------------------------------------

    def corrupt_next(self, kind, n=1, intf=None, proc=None):
        if kind not in CORRUPTIONS:
            raise CommandError("kind is one of %s" % ", ".join(CORRUPTIONS))
        self.sim.corrupt_queue.append({"kind": kind, "left": int(n),
                                       "intf": None if intf is None else int(intf),
                                       "proc": None if proc is None else int(proc)})

    def corrupt_weight(self, kind, n=1):
        if kind not in WEIGHT_CORRUPTIONS:
            raise CommandError("kind is one of %s" % ", ".join(WEIGHT_CORRUPTIONS))
        self.sim.weight_faults.extend([kind] * int(n))

    # -- start-up -----------------------------------------------------------------

    def set_auth_verdict(self, ok=True):
        self.sim.cfg.auth_verdict = _bool(ok)

    def set_timestamp(self, mode="now_utc", fixed=None, periodic_ms=None):
        if mode not in TIMESTAMP_MODES:
            raise CommandError("mode is one of %s" % ", ".join(TIMESTAMP_MODES))
        self.sim.cfg.timestamp_mode = mode
        if fixed is not None:
            self.sim.cfg.timestamp_fixed = str(fixed)
        if periodic_ms is not None:
            self.sim.cfg.periodic_timestamp_ms = int(periodic_ms)
            self.sim._arm_periodic_timestamp()
        return self.sim.timestamp_now().isoformat()

    def send_timestamp(self):
        self.sim.send_timestamp()

    def set_params(self, profile=None, values=None, reset=False):
        sim = self.sim
        if _bool(reset):
            sim.param_values, sim.param_valid = sim.default_params()
        if profile is not None:
            try:
                vals, valid = params.load_profile(profile)
            except (OSError, ValueError) as exc:
                raise CommandError(str(exc)) from None
            sim.param_values.update(vals)
            # A value given without a flag is one the module reports as valid.
            for key in vals:
                sim.param_valid.pop(key, None)
            sim.param_valid.update(valid)
        for entry in values or []:
            key = (int(entry["ident"]), entry.get("i0"), entry.get("i1"))
            if not params.valid_key(*key):
                raise CommandError("no parameter %r" % (key,))
            sim.param_values[key] = bytes.fromhex(entry["hex"]).ljust(params.width_of(key[0]), b"\0")
            if "valid" in entry:
                sim.param_valid[key] = _bool(entry["valid"])
            else:
                sim.param_valid.pop(key, None)
        sim.capacity_from_params()

    def get_param(self, ident, i0=None, i1=None):
        key = (int(ident), i0, i1)
        if key not in self.sim.param_values:
            raise CommandError("no parameter %r" % (key,))
        return self.sim.param_values[key].hex()

    def param_fault(self, ident, kind="none", i0=None, i1=None):
        key = (int(ident), i0, i1)
        if kind in (None, "none"):
            self.sim.param_faults.pop(key, None)
            return
        if kind not in ("wrong_len", "invalid", "omit"):
            raise CommandError("kind is wrong_len, invalid, omit or none")
        self.sim.param_faults[key] = kind

    def stall_params(self, after_n=None):
        self.sim.param_stall_after = None if after_n is None else int(after_n)

    def send_dump(self):
        self.sim.start_dump()

    def set_identification(self, version=None, app_word=None, approved=None, opmode=None,
                           leveling=None, production_text=None):
        cfg = self.sim.cfg
        if version is not None:
            cfg.version = str(version)
        if app_word is not None:
            cfg.app_word = str(app_word)
        if approved is not None:
            cfg.approved = int(approved)
        if leveling is not None:
            cfg.leveling = int(leveling)
        if production_text is not None:
            cfg.production_text = str(production_text)
        if opmode is not None:
            self.set_opmode(opmode)
        if version is not None or leveling is not None:
            self.sim.versions_to_params()
        return self.sim.identification()

    def set_opmode(self, m):
        self.sim.param_values[(11008, None, None)] = int(m).to_bytes(2, "little")

    def set_lft(self, m):
        self.sim.cfg.lft = int(m)

    # -- events -----------------------------------------------------------------

    def send_callback(self, idx, args=""):
        return self.sim.callback(int(idx), bytes.fromhex(args))["n"]

    def send_raw_line(self, text):
        if "\x11" in text or "\x13" in text:
            raise CommandError("XON and XOFF are flow control, never data")
        return self.sim.send_line(text, kind="raw")["n"]

    def post_loadcell_error(self, code, detail=0):
        return self.sim.callback(12, ArgWriter().u16(int(code)).u16(int(detail)).bytes())["n"]

    def send_deprecated_weight(self, grams=0.0):
        args = codec.raw_weight_value(gross=float(grams), net=float(grams), status=5)
        args += ArgWriter().u8_array(bytes(7), 7).u32(0).bytes()
        return self.sim.callback(0, args)["n"]

    def send_signal_plant(self, v1=0.0, v2=0.0, v3=0.0):
        return self.sim.callback(9, codec.signal_plant_data(float(v1), float(v2), float(v3)))["n"]

    def send_korb_state(self, status=0):
        return self.sim.callback(1, ArgWriter().enum(int(status)).bytes())["n"]

    def lft_key(self):
        return self.sim.callback(10)["n"]

    def send_sluvor(self, hex):
        return self.sim.send_line("SLUVOR:" + hex.upper())["n"]

    def script_text(self, line, replies=None):
        if replies is None:
            self.sim.text_replies.pop(line, None)
        else:
            self.sim.text_replies[line] = [str(r) for r in replies]

    # -- boot loader ----------------------------------------------------------------

    def boot_fault(self, drop_lines=None, drop_from=None, es_at=None, no_entry=None, clear=False):
        faults = self.sim.boot_faults
        if _bool(clear):
            faults.clear()
        if drop_lines is not None:
            faults["drop_lines"] = int(drop_lines)
        if drop_from is not None:
            faults["drop_from"] = int(drop_from)
        if es_at is not None:
            faults["es_at"] = int(es_at)
        if no_entry is not None:
            faults["no_entry"] = _bool(no_entry)
        return dict(faults)

    def firmware(self):
        boot = self.sim.boot
        return {"lines": self.sim.firmware if boot is None else boot["lines"],
                "in_boot": boot is not None}

    # -- observation ------------------------------------------------------------------

    def events(self, since=0, limit=10000, **pattern):
        out = [ev for ev in self.sim.events if ev["n"] > int(since) and match_event(ev, pattern)]
        return {"events": out[: int(limit)], "more": len(out) > int(limit), "last": self.sim.event_n}

    def mark(self):
        return self.sim.event_n

    def now(self):
        return {"mono": now(), "wall": time.time()}

    def timeline(self):
        return {"start": self.sim.start_mono, "order": list(PHASES), "phases": self.sim.timeline}

    def stats(self):
        sim = self.sim
        counts = {}
        for ev in sim.events:
            key = "%s_%s" % (ev["dir"], ev["kind"])
            counts[key] = counts.get(key, 0) + 1
        link = dict(sim.link.stats)
        t = now()
        prev_t, prev_bytes = self._last_stats
        out_bytes = link.get("bytes_out", 0)
        rate = (out_bytes - prev_bytes) / (t - prev_t) if t > prev_t else 0.0
        self._last_stats = (t, out_bytes)
        return {"events": counts, "link": link, "backlog": sim.link.backlog,
                "paused": sim.link.paused, "paced": sim.link.paced,
                "bytes_per_second": rate, "records": sim.record_count, "lines": sim.lines_sent, "mono": t,
                "uptime": t - sim.start_mono}

    def state(self):
        sim, m = self.sim, self.sim.model
        return {"registered": sim.registered, "terminal_id": sim.terminal_id,
                "stream": sim.stream_on, "stream_period_ms": sim.stream_period() * 1000.0,
                "immediate": sim.immediate_on, "silent": sim.silent, "weights_held": sim.weights_held,
                "link_open": sim.link.is_open(),
                "slave": sim.link.slave_name, "boot": None if sim.boot is None else sim.boot["kind"],
                "sluvor": sim.sluvor, "procedure": sim.proc_active, "zero_offset": m.zero_offset,
                "tare": m.tare, "tare_mode": m.tare_mode, "load": m.target,
                "opmode": sim.current_opmode(), "pending_opmode": sim.pending_opmode,
                "standby": sim.standby, "clock_offset_s": sim.clock_offset,
                "counters": {str(k): v for k, v in sim.counters.items()},
                "param_writes": sim.param_writes[-100:]}

    def slave_termios(self):
        attrs = self.sim.link.slave_attrs()
        if attrs is None:
            raise CommandError("link closed")
        return {"iflag": attrs[0], "oflag": attrs[1], "cflag": attrs[2], "lflag": attrs[3],
                "ispeed": attrs[4], "ospeed": attrs[5]}

    def shutdown(self):
        self.sim.loop.call_later(0.05, self.shutdown_cb)

    def help(self):
        return sorted(n for n in dir(self) if not n.startswith("_") and callable(getattr(self, n)))


class _Connection:
    def __init__(self, server, sock):
        self.server = server
        self.sock = sock
        self.inbuf = bytearray()
        self.outbuf = bytearray()
        self.waiting = False
        self.closed = False
        server.loop.register(sock, selectors.EVENT_READ, self._ready)

    def _ready(self, mask):
        if mask & selectors.EVENT_READ:
            try:
                data = self.sock.recv(65536)
            except (BlockingIOError, InterruptedError):
                data = None
            except OSError:
                data = b""
            if data == b"":
                self.close()
                return
            if data:
                self.inbuf += data
                if len(self.inbuf) > (1 << 20):
                    self.close()
                    return
                self._process()
        if mask & selectors.EVENT_WRITE:
            self._flush()

    def _process(self):
        while not self.waiting and not self.closed and b"\n" in self.inbuf:
            raw, _, rest = bytes(self.inbuf).partition(b"\n")
            self.inbuf = bytearray(rest)
            if raw.strip():
                self._handle(raw)

    def _handle(self, raw):
        try:
            req = json.loads(raw)
            if not isinstance(req, dict) or "cmd" not in req:
                raise CommandError('a request is an object with "cmd"')
        except (ValueError, CommandError) as exc:
            self.respond({"ok": False, "error": "bad request: %s" % exc})
            return
        rid = req.pop("id", None)
        cmd = req.pop("cmd")
        if cmd == "wait_for":
            self._wait_for(rid, req)
            return
        fn = getattr(self.server.commands, cmd, None)
        if fn is None or cmd.startswith("_"):
            self.respond({"ok": False, "error": "unknown command %r" % cmd}, rid)
            return
        try:
            result = fn(**req)
        except CommandError as exc:
            self.respond({"ok": False, "error": str(exc)}, rid)
            return
        except (TypeError, ValueError, KeyError) as exc:
            self.respond({"ok": False, "error": "%s: %s" % (cmd, exc)}, rid)
            return
        except Exception as exc:  # noqa: BLE001 - a failing command must not end the simulator
            self.respond({"ok": False, "error": "%s failed: %r" % (cmd, exc)}, rid)
            return
        self.respond({"ok": True, "result": result}, rid)

    def _wait_for(self, rid, req):
        pattern = req.get("pattern") or {}
        try:
            timeout = float(req.get("timeout", 10.0))
            since = int(req.get("since", 0))
        except (TypeError, ValueError) as exc:
            self.respond({"ok": False, "error": "wait_for: %s" % exc}, rid)
            return
        self.waiting = True

        def reply(found, ev):
            self.waiting = False
            if found:
                self.respond({"ok": True, "result": ev}, rid)
            else:
                self.respond({"ok": False, "error": "timeout", "pattern": pattern}, rid)
            self._process()

        self.server.sim.add_waiter(pattern, since, timeout, reply)

    def respond(self, obj, rid=None):
        if self.closed:
            return
        if rid is not None:
            obj["id"] = rid
        self.outbuf += json.dumps(obj, default=str).encode("utf-8") + b"\n"
        self._flush()

    def _flush(self):
        while self.outbuf and not self.closed:
            try:
                n = self.sock.send(self.outbuf)
            except (BlockingIOError, InterruptedError):
                break
            except OSError:
                self.close()
                return
            del self.outbuf[:n]
        if self.closed:
            return
        events = selectors.EVENT_READ | (selectors.EVENT_WRITE if self.outbuf else 0)
        self.server.loop.modify(self.sock, events, self._ready)

    def close(self):
        if self.closed:
            return
        self.closed = True
        self.server.loop.unregister(self.sock)
        self.sock.close()
        self.server.connections.discard(self)


class ControlServer:
    def __init__(self, loop, path, sim, shutdown):
        self.loop = loop
        self.path = path
        self.sim = sim
        self.commands = Commands(sim, shutdown)
        self.connections = set()
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        if os.path.exists(path) or os.path.islink(path):
            os.unlink(path)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(8)
        self.sock.setblocking(False)
        loop.register(self.sock, selectors.EVENT_READ, self._accept)

    def _accept(self, mask):
        try:
            conn, _ = self.sock.accept()
        except (BlockingIOError, InterruptedError):
            return
        conn.setblocking(False)
        self.connections.add(_Connection(self, conn))

    def close(self):
        for c in list(self.connections):
            c.close()
        self.loop.unregister(self.sock)
        self.sock.close()
        try:
            os.unlink(self.path)
        except OSError:
            pass
