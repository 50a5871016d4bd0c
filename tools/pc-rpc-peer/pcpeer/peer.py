"""The PC side of the PC RPC service: discovery over UDP, then one TCP connection
carrying "RPC " lines, on which the peer registers as a client node with the
balance's server node, keeps the registration alive by heartbeat, calls the served
procedures and collects what the balance sends it.

Threads: the caller's, a reader of the connection and a heartbeat timer. Replies
meet their calls in a table of pending requests; notifications and joined results
go to an event list that callers wait on.
"""

import socket
import sys
import threading
import time

from wmsim import codec
from wmsim.codec import PacketError

from . import records

BALANCE_NODE = 10
DISCOVERY_NODE = 1


class PeerError(Exception):
    pass


class CallException(PeerError):
    """The balance answered with an exception package."""

    def __init__(self, name, excp):
        super().__init__("%s: exception %d" % (name, excp))
        self.excp = excp


class CallTimeout(PeerError):
    pass


def discover(host, port, node=20, timeout=5.0):
    """Asks the discovery node and returns its announcement (name, kind, port)."""
    body = codec.routable_body(DISCOVERY_NODE, node, codec.ONE_WAY, 0, records.DISCOVERY, 0)
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.settimeout(timeout)
        s.sendto(codec.wire(codec.ROUTABLE, body), (host, port))
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise CallTimeout("no announcement from %s:%d" % (host, port))
            s.settimeout(left)
            try:
                data, _ = s.recvfrom(512)
            except socket.timeout:
                raise CallTimeout("no announcement from %s:%d" % (host, port)) from None
            try:
                pkt = codec.parse_packet(data)
            except PacketError:
                continue
            if pkt.ptype == codec.ROUTABLE and pkt.intf == records.DISCOVERY_CALLBACK and pkt.proc == 0:
                return records.read_discovery_response(codec.ArgReader(pkt.args))


class Peer:
    def __init__(self, node=20, trace=False):
        self.node = node
        self.trace = trace
        self.sock = None
        self.lock = threading.Condition()
        self.events = []  # dicts with "index" and "kind"
        self.pending = {}  # (intf, proc, seq) -> reply packet or None
        self.sequences = {}  # (intf, proc) -> next sequence number
        self.registered = False
        self.errors = []
        self.closed = False
        self.heartbeat_ms = 0
        self.heartbeat_wake = threading.Event()
        self.reader = None
        self.heart = None
        self.blocks = []  # the ApplicationResult blocks of the result being received
        self.send_lock = threading.Lock()  # one line at a time from every thread

    # ---- connection ----

    def connect(self, host, port, timeout=5.0):
        self.sock = socket.create_connection((host, port), timeout=timeout)
        self.sock.settimeout(None)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.closed = False
        self.reader = threading.Thread(target=self._read, name="pc-peer-read", daemon=True)
        self.reader.start()

    def close(self):
        self.set_heartbeat(0)
        with self.lock:
            self.closed = True
            self.lock.notify_all()
        if self.sock is not None:
            try:
                self.sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            self.sock.close()
        if self.reader is not None:
            self.reader.join(5)
        self.sock = None

    def _send(self, wire_bytes):
        line = codec.rpc_line(wire_bytes)
        if self.trace:
            print("pc-rpc-peer > %s" % line, file=sys.stderr, flush=True)
        data = (line + "\r\n").encode("ascii")
        with self.send_lock:
            if self.sock is None:
                raise OSError("not connected")
            self.sock.sendall(data)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = self.sock.recv(4096)
            except OSError:
                chunk = b""
            if not chunk:
                with self.lock:
                    self.closed = True
                    self._event("closed")
                return
            pending += chunk
            while True:
                end = pending.find(b"\n")
                if end < 0:
                    break
                line = pending[:end].rstrip(b"\r").decode("ascii", "replace")
                pending = pending[end + 1:]
                if line.startswith("RPC"):
                    self._handle(line)

    def _handle(self, line):
        if self.trace:
            print("pc-rpc-peer < %s" % line, file=sys.stderr, flush=True)
        try:
            pkt = codec.parse_rpc_line(line)
        except PacketError as exc:
            with self.lock:
                self._event("bad_line", reason=str(exc))
            return
        with self.lock:
            if pkt.ptype == codec.REG_REP and len(pkt.body) >= 2 and pkt.body[1] == self.node:
                self.registered = True
                self._event("registered", node=self.node)
            elif pkt.ptype == codec.ERR:
                code = pkt.body[0] if pkt.body else None
                self.errors.append(code)
                self._event("error", code=code)
            elif pkt.ptype == codec.HBT_REP:
                pass
            elif pkt.ptype == codec.HBT_REQ:
                self._send(codec.hbt_rep())
            elif pkt.ptype == codec.ROUTABLE:
                self._routable(pkt)

    def _routable(self, pkt):
        if pkt.msg in (codec.RESPONSE, codec.EXCEPTION):
            key = (pkt.intf, pkt.proc, pkt.seq)
            if key in self.pending and self.pending[key] is None:
                self.pending[key] = pkt
                self.lock.notify_all()
            else:
                self._event("unexpected_reply", intf=pkt.intf, proc=pkt.proc, seq=pkt.seq)
            return
        key = (pkt.intf, pkt.proc)
        if pkt.msg == codec.ONE_WAY and key in records.CALLBACKS:
            try:
                name, value = records.decode_callback(key, pkt.args)
            except PacketError as exc:
                self._event("bad_notification", intf=pkt.intf, proc=pkt.proc, reason=str(exc))
                return
            self._event(name, seq=pkt.seq, **value)
            if name == "ApplicationResult":
                self._join(value)
            return
        # The balance's own two-way calls of the PC interfaces: nothing in the
        # balance makes them; they are only noted.
        self._event("request", intf=pkt.intf, proc=pkt.proc, seq=pkt.seq, msg=pkt.msg)

    def _join(self, block):
        if block["number"] == 1:
            self.blocks = []
        self.blocks.append(block)
        if block["number"] != block["count"]:
            return
        numbers = [b["number"] for b in self.blocks]
        complete = numbers == list(range(1, block["count"] + 1))
        self._event("Result", application=block["application"], complete=complete, blocks=len(self.blocks),
                    sizes=[len(b["text"].encode("utf-8")) for b in self.blocks],
                    text="".join(b["text"] for b in self.blocks))
        self.blocks = []

    def _event(self, kind, **fields):
        # Callers hold the lock.
        fields["kind"] = kind
        fields["index"] = len(self.events)
        self.events.append(fields)
        self.lock.notify_all()

    # ---- registration and heartbeat ----

    def register(self, timeout=5.0):
        with self.lock:
            self.registered = False
        self._send(codec.reg_req(self.node))
        with self.lock:
            if not self.lock.wait_for(lambda: self.registered or self.errors or self.closed, timeout):
                raise CallTimeout("no registration reply")
            if not self.registered:
                raise PeerError("registration refused: error %r" % (self.errors[-1] if self.errors else None))

    def set_heartbeat(self, interval_ms):
        """Heartbeat requests every interval; 0 stops them (the balance then lets
        the PC go after its liveness time)."""
        self.heartbeat_ms = interval_ms
        self.heartbeat_wake.set()
        if interval_ms and (self.heart is None or not self.heart.is_alive()):
            self.heartbeat_wake.clear()
            self.heart = threading.Thread(target=self._beat, name="pc-peer-heartbeat", daemon=True)
            self.heart.start()
        elif not interval_ms and self.heart is not None:
            self.heart.join(5)
            self.heart = None

    def _beat(self):
        while self.heartbeat_ms and not self.closed:
            try:
                self._send(codec.hbt_req())
            except OSError:
                return
            self.heartbeat_wake.wait(self.heartbeat_ms / 1000.0)
            self.heartbeat_wake.clear()

    # ---- calls ----

    def call(self, name, value=None, timeout=10.0):
        """One two-way call of a served procedure: its decoded result."""
        intf, proc = records.BY_NAME[name]
        with self.lock:
            seq = self.sequences.get((intf, proc), 0)
            self.sequences[(intf, proc)] = (seq + 1) % 16
            key = (intf, proc, seq)
            self.pending[key] = None
        args = records.encode_arguments(name, value)
        self._send(self._to_balance(codec.TWO_WAY, seq, intf, proc, args))
        with self.lock:
            if not self.lock.wait_for(lambda: self.pending[key] is not None or self.closed, timeout):
                del self.pending[key]
                raise CallTimeout("%s: no reply" % name)
            reply = self.pending.pop(key)
        if reply is None:
            raise PeerError("%s: connection closed" % name)
        if reply.msg == codec.EXCEPTION:
            raise CallException(name, reply.excp)
        return records.decode_result((intf, proc), reply.args)

    def send_one_way(self, intf, proc, args=b""):
        """A one-way package to the balance (its callback interfaces only log them)."""
        with self.lock:
            seq = self.sequences.get((intf, proc), 0)
            self.sequences[(intf, proc)] = (seq + 1) % 16
        self._send(self._to_balance(codec.ONE_WAY, seq, intf, proc, args))

    def _to_balance(self, msg, seq, intf, proc, args):
        """The wire bytes of a package to the balance. The balance removes the zero
        bytes at the end of a line before it parses it, so a package whose CRC ends in
        zero would be dropped: one byte after the arguments, which no procedure reads,
        moves the CRC off zero."""
        for pad in (b"", b"\xff", b"\xfe"):
            wire = codec.wire(codec.ROUTABLE,
                              codec.routable_body(BALANCE_NODE, self.node, msg, seq, intf, proc, bytes(args) + pad))
            if wire[-1] != 0:
                break
        return wire

    # ---- events ----

    def mark(self):
        with self.lock:
            return len(self.events)

    def wait(self, kind, after=-1, timeout=10.0):
        """The first event of the kind with an index above after, or None."""
        def find():
            for e in self.events:
                if e["index"] > after and e["kind"] == kind:
                    return e
            return None

        with self.lock:
            self.lock.wait_for(lambda: find() is not None, timeout)
            return find()

    def events_of(self, kind=None, after=-1):
        with self.lock:
            return [e for e in self.events if e["index"] > after and (kind is None or e["kind"] == kind)]
