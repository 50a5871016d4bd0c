"""Runs of the page viewer forked by its fork server (belsora-page-viewer --fork-server,
tools/page-viewer/ForkServer.h): each a process of its own, without the start of a new
program (under the sanitizer a quarter of a run)."""
import os
import signal
import subprocess
import threading


class _Run:
    def __init__(self):
        self.ended = threading.Event()
        self.pid = None  # once the server said it started
        self.code = None  # its exit code, negative for the signal that ended it


class ForkServer:
    def __init__(self, viewer):
        self._server = subprocess.Popen([viewer, "--fork-server"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self._lock = threading.Lock()
        self._runs = {}  # id -> _Run
        self._next = 1
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def run(self, arguments, env_root, stdout_path, stderr_path, timeout):
        """The run's exit code (negative: the signal that ended it), or None past timeout."""
        with self._lock:
            run_id = self._next
            self._next += 1
            run = self._runs[run_id] = _Run()
            fields = [str(run_id), stdout_path, stderr_path, env_root] + list(arguments)
            self._server.stdin.write(b"".join(f.encode() + b"\0" for f in [str(len(fields))] + fields))
            self._server.stdin.flush()
        if run.ended.wait(timeout):
            return run.code
        while not run.ended.is_set():
            with self._lock:
                if run.pid is not None and not run.ended.is_set():
                    os.kill(run.pid, signal.SIGKILL)
            run.ended.wait(1)
        return None

    def close(self):
        """The server's exit code once its runs are over (under the sanitizer its own leak
        check is part of it)."""
        self._server.stdin.close()
        code = self._server.wait()
        self._reader.join()
        return code

    def _read(self):
        for line in self._server.stdout:
            words = line.decode().split()
            if len(words) < 3:
                continue
            with self._lock:
                run = self._runs.get(int(words[1]))
                if run is None:
                    continue
                if words[0] == "started":
                    run.pid = int(words[2])
                elif words[0] == "ended":
                    run.code = int(words[3]) if words[2] == "exit" else -int(words[3]) if words[2] == "signal" else -1
                    del self._runs[int(words[1])]
                    run.ended.set()
        # The server ended: what still runs is lost with it.
        with self._lock:
            for run in self._runs.values():
                run.code = -1
                run.ended.set()
            self._runs.clear()
