"""Line, node role and text commands over the pty."""

import errno
import os
import shutil
import termios
import time
import unittest

from simtest import TIMEOUT, SimTestCase, Terminal, codec


class Registration(SimTestCase):
    def test_request_is_answered_every_time(self):
        self.register()
        self.register()  # a repeated request renews the registration
        self.assertTrue(self.sim.state()["registered"])

    def test_refusals(self):
        cases = [("err2", "RPC AwI="), ("version2", "RPC AgID"), ("id5", "RPC AgEF"),
                 ("id254", "RPC AgH+")]
        for mode, line in cases:
            with self.subTest(mode):
                self.sim.refuse_registration(mode=mode)
                self.term.send_packet(codec.reg_req(3))
                self.assertEqual(self.term.read_line(), line)
        self.assertFalse(self.sim.state()["registered"])

    def test_no_answer_and_bad_requests(self):
        self.sim.refuse_registration(mode="ignore")
        self.term.send_packet(codec.reg_req(3))
        self.term.send_packet(codec.reg_req(3, version=0))  # ignored as a master does
        self.assertEqual(self.term.marker(), [])
        self.sim.refuse_registration(mode="none")
        self.term.send_packet(codec.reg_req(64))
        self.assertEqual(self.term.read_line(), "RPC AwI=")
        self.term.send_packet(codec.wire(codec.REG_REQ, b"\x01"))  # short payload
        self.assertEqual(self.term.marker(), [])

    def test_package_before_registration_is_recorded(self):
        self.term.call(40, codec.ArgWriter().u16(500).bytes())
        ev = self.sim.wait_for(dir="in", kind="rpc", proc=40, timeout=TIMEOUT)
        self.assertTrue(ev["unregistered"])
        self.assertEqual(ev["value"], 500)


class StrictRegistration(SimTestCase):
    sim_args = ["--no-pacing", "--strict-registration", "--err3", "--liveness-s", "0.5",
                "--periodic-timestamp-ms", "200"]

    def test_unregistered_packages_refused_and_liveness(self):
        self.term.call(23, two_way=True)
        self.assertEqual(self.term.read_line(), "RPC AwM=")
        self.assertEqual(self.term.marker(), [])  # no reply, no time stamp yet
        self.register()
        stamp = self.term.packet(intf=0x120, proc=8)  # periodic while registered
        self.assertEqual(stamp.target, 3)
        self.sim.wait_for(dir="sim", kind="liveness_expired", timeout=TIMEOUT)
        self.assertFalse(self.sim.state()["registered"])
        self.term.call(23, two_way=True)
        # Skip time stamps still on the way (routable packages from node 1 start "RPC ABAD").
        self.assertEqual(self.term.wait_line(lambda l: not l.startswith("RPC ABAD")), "RPC AwM=")


class Heartbeat(SimTestCase):
    def test_request_answered_also_before_registration(self):
        self.term.send_packet(codec.hbt_req())
        self.assertEqual(self.term.read_line(), "RPC BQ==")
        self.register()
        self.term.send_packet(codec.hbt_req())
        self.assertEqual(self.term.read_line(), "RPC BQ==")

    def test_dropped_heartbeat(self):
        self.register()
        self.sim.drop_heartbeat(on=True)
        self.term.send_packet(codec.hbt_req())
        self.assertEqual(self.term.marker(), [])
        self.sim.drop_heartbeat(on=False)
        self.term.send_packet(codec.hbt_req())
        self.assertEqual(self.term.read_line(), "RPC BQ==")

    def test_module_probes(self):
        self.register()
        self.sim.send_hbt_req()
        self.assertEqual(self.term.read_line(), "RPC BA==")
        self.term.send_packet(codec.hbt_rep())
        ev = self.sim.wait_for(dir="in", ptype="hbt_rep", timeout=TIMEOUT)
        self.assertGreaterEqual(ev["rtt_ms"], 0.0)
        self.sim.send_hbt_set(on=False)
        self.assertEqual(self.term.read_line(), "RPC BgA=")
        probe = self.sim.echo_probe(text="hello")
        req = self.term.packet(intf=0x10, proc=4)
        self.assertEqual((req.msg, req.target, req.source, req.seq), (0x10, 3, 1, probe["seq"]))
        self.assertEqual(codec.ArgReader(req.args).string(), "hello")
        reply = codec.routable_body(1, 3, codec.RESPONSE, req.seq, 0x10, 4,
                                    codec.ArgWriter().string("echo").bytes())
        self.term.send_packet(codec.wire(0, reply))
        ev = self.sim.wait_for(dir="in", kind="rpc", intf=0x10, proc=4, msg=0x20, timeout=TIMEOUT)
        self.assertEqual(ev["text"], "echo")
        self.assertIn("rtt_ms", ev)


class TextCommands(SimTestCase):
    def test_node_procedures_zero_to_three_are_called_and_decoded(self):
        self.register()
        info = (codec.ArgWriter().struct_header().u8(9)
                .bool(True).bool(False).bool(False).bool(False).bool(False).bool(False).bool(False).bool(True)
                .string("a").string("").string("bc").string("").u32(77).string("five")
                .u8_array(bytes(range(16))).bytes())
        rows = [
            (0, codec.ArgWriter().u16(512).bytes(), {"value": 512}),
            (1, codec.ArgWriter().u16_array([1, 2] + [0] * 18).bytes(),
             {"entries": [1, 2] + [0] * 18, "count": 20}),
            (2, info, {"info": {"info_byte": 9, "flags": [True] + [False] * 6 + [True],
                                "texts": ["a", "", "bc", "", "five"], "info_number": 77,
                                "info_bytes": bytes(range(16)).hex()}}),
            (3, b"", {"restarted": True}),
        ]
        for proc, reply_args, decoded in rows:
            with self.subTest(proc=proc):
                call = self.sim.call_node(proc=proc)
                req = self.term.packet(intf=0x10, proc=proc)
                self.assertEqual((req.msg, req.seq, req.args), (0x10, call["seq"], b""))
                reply = codec.routable_body(1, 3, codec.RESPONSE, req.seq, 0x10, proc, reply_args)
                self.term.send_packet(codec.wire(0, reply))
                ev = self.sim.wait_for(dir="in", kind="rpc", intf=0x10, proc=proc, msg=0x20, timeout=TIMEOUT)
                for key, value in decoded.items():
                    self.assertEqual(ev[key], value)
        with self.assertRaises(Exception):
            self.sim.call_node(proc=5)

    def test_replies(self):
        self.sim.script_text(line="XQ1 5", replies=["XQ1 A 5", "XQ1 A done"])
        cases = [
            ("I3", ['I3 A "1.2.3.4"']),
            ("I3 1000", ['I3 A 1000 "1.2.3.4 1.1 0 0 0"']),
            ("XP2301 0", ["XP2301 A 0"]),
            ("XP0600 1", ["XP0600 A"]),
            ("XM0001 1", ["XM0001 A"]),
            ("XM0001 0", ["XM0001 A"]),
            ("XM1024", ["ES"]),  # the cooling module's command
            ("S", ["ES"]),
            ("XQ1 5", ["XQ1 A 5", "XQ1 A done"]),
        ]
        for line, replies in cases:
            with self.subTest(line):
                self.term.send(line)
                self.assertEqual([self.term.read_line() for _ in replies], replies)
        self.assertEqual(self.sim.state()["pending_opmode"], 2)

    def test_identification_words(self):
        self.sim.set_identification(version="2.0.1.0", approved=1, leveling=207, opmode=2)
        self.term.send("I3 1000")
        self.assertEqual(self.term.read_line(), 'I3 A 1000 "2.0.1.0 1.1 1 2 207"')
        self.term.send("XP2301 0")
        self.assertEqual(self.term.read_line(), "XP2301 A 207")

    def test_restart_raw_and_sluvor_lines(self):
        self.sim.send_restart_line()
        self.assertEqual(self.term.read_line(), "WeghingModule restart")
        self.sim.send_raw_line(text="abc\x07def")
        self.assertEqual(self.term.read_line(), "abc\x07def")
        self.sim.send_sluvor(hex="0a0b")
        self.assertEqual(self.term.read_line(), "SLUVOR:0A0B")
        with self.assertRaises(Exception):
            self.sim.send_raw_line(text="a\x13b")

    def test_line_ends_and_timestamps(self):
        self.term.write(b"I3\rI3\nI3\r\n")
        self.assertEqual([self.term.read_line() for _ in range(3)], ['I3 A "1.2.3.4"'] * 3)
        events = self.sim.events(dir="in", kind="text")["events"]
        self.assertEqual([e["line"] for e in events], ["I3"] * 3)
        self.assertTrue(all(e["mono"] > 0 for e in events))


class Transport(SimTestCase):
    def test_slave_is_raw_and_link_names_it(self):
        attrs = self.sim.slave_termios()
        self.assertEqual(attrs["lflag"] & (termios.ICANON | termios.ECHO | termios.ISIG), 0)
        self.assertEqual(attrs["oflag"] & termios.OPOST, 0)
        self.assertEqual(attrs["cflag"] & termios.CSIZE, termios.CS8)
        self.assertEqual(attrs["ospeed"], termios.B115200)
        self.assertEqual(os.path.realpath(self.proc.link), self.sim.state()["slave"])

    def test_silent_module_keeps_reading(self):
        self.register()
        self.sim.go_silent(on=True)
        self.term.send_packet(codec.hbt_req())
        self.term.send("I3")
        self.sim.wait_for(dir="in", kind="text", line="I3", timeout=TIMEOUT)
        self.assertEqual(self.term.read_raw(0.3), b"")
        ev = self.sim.events(dir="out", silenced=True)["events"]
        self.assertEqual([e["line"] for e in ev], ["RPC BQ==", 'I3 A "1.2.3.4"'])
        self.sim.go_silent(on=False)
        self.assertEqual(self.term.marker(), [])

    def test_terminal_may_close_and_reopen_the_port(self):
        self.term.close()
        self.term = Terminal(self.proc.link)
        self.register()

    def test_hang_up_and_reconnect(self):
        self.register()
        old = self.sim.state()["slave"]
        self.sim.hang_up()
        self.sim.wait_for(dir="sim", kind="hangup", timeout=TIMEOUT)
        # The terminal sees the line go away: a read ends with an error or EOF.
        deadline = time.monotonic() + TIMEOUT
        gone = False
        while not gone and time.monotonic() < deadline:
            try:
                if os.read(self.term.fd, 100) == b"":
                    gone = True
            except BlockingIOError:
                time.sleep(0.02)
            except OSError as exc:
                gone = exc.errno in (errno.EIO, errno.ENXIO)
        self.assertTrue(gone)
        self.assertFalse(os.path.lexists(self.proc.link))  # withdrawn until reconnect
        self.term.close()
        slave = self.sim.reconnect()
        self.assertEqual(os.path.realpath(self.proc.link), slave)
        self.assertTrue(slave != old or os.path.exists(slave))
        attrs = self.sim.slave_termios()
        self.assertEqual(attrs["lflag"] & (termios.ICANON | termios.ECHO), 0)
        self.term = Terminal(self.proc.link)
        self.assertTrue(self.sim.state()["registered"])  # the module did not restart
        self.register()

    def test_xoff_holds_output_until_xon(self):
        self.term.write(b"\x13")
        self.sim.wait_for(dir="in", kind="xoff", timeout=TIMEOUT)
        self.term.send("I3")
        self.sim.wait_for(dir="out", kind="text", line_prefix="I3 A", timeout=TIMEOUT)
        self.assertEqual(self.term.read_raw(0.3), b"")
        self.assertGreater(self.sim.stats()["backlog"], 0)
        self.term.write(b"\x11")
        self.assertEqual(self.term.read_line(), 'I3 A "1.2.3.4"')
        texts = [e["line"] for e in self.sim.events(dir="in", kind="text")["events"]]
        self.assertEqual(texts, ["I3"])  # flow-control bytes never reach a line


class Pacing(SimTestCase):
    sim_args = ["--noise", "0"]

    def test_output_is_paced_like_115200_baud(self):
        lines = ["I3 A %s" % ("x" * 200)] * 30
        self.sim.script_text(line="BURST", replies=lines)
        start = time.monotonic()
        self.term.send("BURST")
        for _ in lines:
            self.term.read_line()
        elapsed = time.monotonic() - start
        total = sum(len(l) + 2 for l in lines)
        # A lower bound only: a loaded machine can only make it slower.
        self.assertGreaterEqual(elapsed, 0.9 * total / 11520.0)
        self.assertTrue(self.sim.stats()["paced"])


if __name__ == "__main__":
    unittest.main()


class DrainWaiters(unittest.TestCase):
    """The back-log is handed on as the pty takes it: a waiter hears of the drain
    from the write that brought the back-log below its mark, not from a tick."""

    def test_waiter_is_called_by_the_write_that_drains_the_backlog(self):
        import tempfile

        from wmsim.link import PtyLink
        from wmsim.loop import Loop, Task, Wait

        folder = tempfile.mkdtemp(prefix="wmsim-drain-")
        self.addCleanup(shutil.rmtree, folder, True)
        loop = Loop()
        link = PtyLink(loop, os.path.join(folder, "tty"), lambda data: None, paced=False)
        link.open()
        self.addCleanup(link.close)
        # The pty takes only a few KB before its reader reads.
        for _ in range(64):
            link.send(b"x" * 1024)
        loop.run_once(0)
        self.assertGreaterEqual(link.backlog, 2048)
        steps = []

        def task():
            steps.append("waiting")
            yield Wait(lambda resume: link.on_drain(2048, resume))
            steps.append(link.backlog)

        Task(loop, task())
        loop.run_once(0)
        self.assertEqual(steps, ["waiting"])
        deadline = time.monotonic() + TIMEOUT
        while len(steps) < 2 and time.monotonic() < deadline:
            try:
                os.read(link.slave, 65536)
            except BlockingIOError:
                pass
            loop.run_once(0.01)
        self.assertEqual(len(steps), 2)
        self.assertLess(steps[1], 2048)

    def test_a_closed_link_releases_its_waiters(self):
        import tempfile

        from wmsim.link import PtyLink
        from wmsim.loop import Loop

        folder = tempfile.mkdtemp(prefix="wmsim-drain-")
        self.addCleanup(shutil.rmtree, folder, True)
        loop = Loop()
        link = PtyLink(loop, os.path.join(folder, "tty"), lambda data: None, paced=False)
        link.open()
        for _ in range(64):
            link.send(b"x" * 1024)
        loop.run_once(0)
        called = []
        link.on_drain(2048, lambda: called.append(True))
        self.assertEqual(called, [])
        link.close()
        self.assertEqual(called, [True])
