"""Thin client of the simulator's control socket, and a helper that starts the
simulator as a child process.

    from wmsim.client import SimProcess
    with SimProcess(root) as sim:          # root: the test's BELSORA_ROOT
        sim.client.set_load(grams=100.0, settle_ms=500)
        ev = sim.client.wait_for(dir="in", kind="rpc", intf=0x110, proc=5, timeout=30)

Any command of the control socket is a method: client.<cmd>(**arguments).
"""

import json
import os
import select
import signal
import socket
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ENTRY = os.path.join(os.path.dirname(HERE), "weighing-module-sim")


class SimError(Exception):
    def __init__(self, message, reply=None):
        super().__init__(message)
        self.reply = reply


class SimTimeout(SimError):
    pass


class SimClient:
    def __init__(self, path, timeout=30.0):
        self.path = path
        self.timeout = timeout
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(timeout)
        self.sock.connect(path)
        self._buf = b""
        self._id = 0

    def close(self):
        self.sock.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def call(self, cmd, _timeout=None, **args):
        self._id += 1
        req = dict(args, cmd=cmd, id=self._id)
        self.sock.sendall(json.dumps(req).encode("utf-8") + b"\n")
        deadline = time.monotonic() + (_timeout or self.timeout)
        while b"\n" not in self._buf:
            left = deadline - time.monotonic()
            if left <= 0:
                raise SimError("no answer to %s" % cmd)
            self.sock.settimeout(left)
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SimError("control connection closed")
            self._buf += chunk
        line, _, self._buf = self._buf.partition(b"\n")
        reply = json.loads(line)
        if not reply.get("ok"):
            if reply.get("error") == "timeout":
                raise SimTimeout("wait_for timed out: %r" % reply.get("pattern"), reply)
            raise SimError(reply.get("error", "error"), reply)
        return reply.get("result")

    def wait_for(self, timeout=10.0, since=0, **pattern):
        """Blocks until an event matches all given fields (or raises SimTimeout).

        Fields match exactly; a list matches any of its values; args_prefix,
        line_prefix and line_contains match text. since: only events with a
        larger number (see mark())."""
        return self.call("wait_for", _timeout=timeout + 10.0, pattern=pattern, timeout=timeout,
                         since=since)

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return lambda **args: self.call(name, **args)


class SimProcess:
    """Starts the simulator for a sandbox root and connects a client."""

    def __init__(self, root, args=(), link=None, control=None, python="/usr/bin/python3",
                 start_timeout=20.0, stderr=None):
        self.root = root
        self.link = link or os.path.join(root, "dev", "ttymxc2")
        self.control = control or os.path.join(root, "run", "weighing-module-sim.sock")
        cmd = [python, ENTRY, "--link", self.link, "--control", self.control] + list(args)
        env = dict(os.environ, BELSORA_ROOT=root, PYTHONDONTWRITEBYTECODE="1")
        self.proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=stderr, env=env)
        self.ready = self._await_ready(start_timeout)
        self.client = SimClient(self.control)

    def _await_ready(self, timeout):
        deadline = time.monotonic() + timeout
        buf = b""
        while time.monotonic() < deadline:
            r, _, _ = select.select([self.proc.stdout], [], [], max(0.0, deadline - time.monotonic()))
            if not r:
                break
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                break
            buf += chunk
            if b"\n" in buf:
                return json.loads(buf.split(b"\n", 1)[0])
        self.stop()
        raise SimError("simulator did not start (exit %s)" % self.proc.poll())

    def stop(self, timeout=10.0):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self.proc.stdout:
            self.proc.stdout.close()
        return self.proc.returncode

    def close(self):
        try:
            self.client.close()
        except (OSError, AttributeError):
            pass
        return self.stop()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


if __name__ == "__main__":
    # One command from the shell: client.py SOCKET CMD [JSON-ARGS]
    if len(sys.argv) < 3:
        sys.exit("usage: client.py SOCKET CMD [JSON-ARGUMENTS]")
    c = SimClient(sys.argv[1])
    extra = json.loads(sys.argv[3]) if len(sys.argv) > 3 else {}
    print(json.dumps(c.call(sys.argv[2], **extra), indent=2))
