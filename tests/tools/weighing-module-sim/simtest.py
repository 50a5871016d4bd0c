"""Test fixture: the simulator as a child process in a fresh sandbox root, and
a small scripted terminal on the other side of its pty."""

import os
import select
import shutil
import sys
import tempfile
import termios
import time
import tty
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.environ.get("WMSIM_TOOL_DIR") or os.path.normpath(
    os.path.join(HERE, "..", "..", "..", "tools", "weighing-module-sim"))
if TOOL not in sys.path:
    sys.path.insert(0, TOOL)
sys.dont_write_bytecode = True

from wmsim import codec  # noqa: E402
from wmsim.client import SimProcess  # noqa: E402

TIMEOUT = 15.0  # generous: the machine may be loaded


class Terminal:
    """The terminal's end of the line, scripted by a test."""

    def __init__(self, path, timeout=TIMEOUT):
        self.path = path
        self.timeout = timeout
        self.fd = os.open(path, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        tty.setraw(self.fd)
        attrs = termios.tcgetattr(self.fd)
        attrs[0] |= termios.IXON | termios.IXOFF
        termios.tcsetattr(self.fd, termios.TCSANOW, attrs)
        termios.tcflush(self.fd, termios.TCIOFLUSH)
        self.buf = bytearray()
        self.seen = []

    def close(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None

    # -- writing ------------------------------------------------------------

    def write(self, data):
        data = bytes(data)
        deadline = time.monotonic() + self.timeout
        while data:
            try:
                n = os.write(self.fd, data)
                data = data[n:]
            except BlockingIOError:
                if time.monotonic() > deadline:
                    raise AssertionError("terminal write blocked")
                select.select([], [self.fd], [], 0.1)

    def send(self, text):
        self.write(text.encode("latin-1") + b"\r\n")

    def send_packet(self, wire_bytes):
        self.send(codec.rpc_line(wire_bytes))

    def call(self, proc, args=b"", two_way=False, seq=0, intf=codec.INTF_MODULE, target=1):
        msg = codec.TWO_WAY if two_way else codec.ONE_WAY
        body = codec.routable_body(target, 3, msg, seq, intf, proc, bytes(args))
        self.send_packet(codec.wire(codec.ROUTABLE, body))

    # -- reading ------------------------------------------------------------

    def read_raw(self, timeout):
        """Bytes that arrive within timeout (read error ends early)."""
        out = bytearray()
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return bytes(out)
            r, _, _ = select.select([self.fd], [], [], left)
            if r:
                try:
                    chunk = os.read(self.fd, 4096)
                except BlockingIOError:
                    continue
                if not chunk:
                    return bytes(out)
                out += chunk

    def read_line(self, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while b"\r\n" not in self.buf:
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("no line within the time-out; pending %r" % bytes(self.buf[:200]))
            r, _, _ = select.select([self.fd], [], [], left)
            if r:
                try:
                    self.buf += os.read(self.fd, 4096)
                except BlockingIOError:
                    pass
        raw, _, rest = bytes(self.buf).partition(b"\r\n")
        self.buf = bytearray(rest)
        line = raw.decode("latin-1")
        self.seen.append(line)
        return line

    def wait_line(self, pred, timeout=None, what="line"):
        deadline = time.monotonic() + (timeout or self.timeout)
        skipped = []
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("no %s; skipped %r" % (what, skipped[-5:]))
            line = self.read_line(left)
            if pred(line):
                return line
            skipped.append(line)

    def packet(self, timeout=None, weights=False, **fields):
        """The next RPC packet whose attributes equal fields; weight records
        (0x120/17 and 18) are skipped unless asked for."""

        def ok(line):
            if not line.startswith("RPC "):
                return False
            try:
                p = codec.parse_rpc_line(line)
            except codec.PacketError:
                return False
            if not weights and p.ptype == 0 and p.intf == 0x120 and p.proc in (17, 18):
                if not (fields.get("proc") in (17, 18)):
                    return False
            return all(getattr(p, k) == v for k, v in fields.items())

        return codec.parse_rpc_line(self.wait_line(ok, timeout, "packet %r" % fields))

    def state_words(self, count, timeout=None):
        words = []
        for _ in range(count):
            p = self.packet(timeout, intf=0x120, proc=2)
            words.append(codec.read_balance_state_result(codec.ArgReader(p.args)))
        return words

    def marker(self):
        """Sends "I3" and returns every line that arrives before its reply, so a
        test can show that nothing else was answered."""
        self.send("I3")
        before = []
        while True:
            line = self.read_line()
            if line.startswith('I3 A "'):
                return before
            before.append(line)


class SimTestCase(unittest.TestCase):
    sim_args = ["--no-pacing", "--noise", "0"]

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="wmsim-")
        self.addCleanup(shutil.rmtree, self.root, True)
        self.proc = SimProcess(self.root, self.sim_args)
        self.addCleanup(self.proc.close)
        self.sim = self.proc.client
        self.term = Terminal(self.proc.link)
        self.addCleanup(lambda: self.term.close())

    def register(self):
        self.term.send_packet(codec.reg_req(3))
        self.assertEqual(self.term.wait_line(lambda l: l.startswith("RPC A")), "RPC AgED")
