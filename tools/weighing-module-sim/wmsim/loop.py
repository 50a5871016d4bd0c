"""Single-threaded event loop: descriptors, timers with deadlines and small
generator tasks. Nothing here polls without a deadline."""

import heapq
import itertools
import selectors
import time

now = time.monotonic


class Timer:
    __slots__ = ("deadline", "callback", "cancelled")

    def __init__(self, deadline, callback):
        self.deadline = deadline
        self.callback = callback
        self.cancelled = False

    def cancel(self):
        self.cancelled = True


class Loop:
    def __init__(self, on_error=None):
        # on_error(where, exc) keeps one failing callback from ending the loop.
        self.on_error = on_error
        self.selector = selectors.DefaultSelector()
        self._timers = []
        self._order = itertools.count()
        self._wake_hooks = []
        self.running = False

    def call_at(self, deadline, callback):
        timer = Timer(deadline, callback)
        heapq.heappush(self._timers, (deadline, next(self._order), timer))
        return timer

    def call_later(self, delay, callback):
        return self.call_at(now() + max(0.0, delay), callback)

    def call_soon(self, callback):
        return self.call_at(now(), callback)

    def add_wake_hook(self, hook):
        """hook() runs before each wait and returns the next time it needs to
        run again (or None)."""
        self._wake_hooks.append(hook)

    def register(self, fileobj, events, callback):
        self.selector.register(fileobj, events, callback)

    def modify(self, fileobj, events, callback):
        self.selector.modify(fileobj, events, callback)

    def unregister(self, fileobj):
        try:
            self.selector.unregister(fileobj)
        except (KeyError, ValueError):
            pass

    def stop(self):
        self.running = False

    def run(self):
        self.running = True
        while self.running:
            self.run_once()

    def run_once(self, max_wait=None):
        wake = None
        for hook in self._wake_hooks:
            t = hook()
            if t is not None and (wake is None or t < wake):
                wake = t
        while self._timers and self._timers[0][2].cancelled:
            heapq.heappop(self._timers)
        if self._timers:
            t = self._timers[0][0]
            wake = t if wake is None else min(wake, t)
        timeout = None if wake is None else max(0.0, wake - now())
        if max_wait is not None:
            timeout = max_wait if timeout is None else min(timeout, max_wait)
        for key, mask in self.selector.select(timeout):
            self._call(key.data, mask)
        t = now()
        while self._timers and (self._timers[0][0] <= t or self._timers[0][2].cancelled):
            _, _, timer = heapq.heappop(self._timers)
            if not timer.cancelled:
                timer.cancelled = True
                self._call(timer.callback)

    def _call(self, fn, *args):
        if self.on_error is None:
            fn(*args)
            return
        try:
            fn(*args)
        except Exception as exc:  # noqa: BLE001 - reported, the loop goes on
            self.on_error(getattr(fn, "__qualname__", repr(fn)), exc)


# ---------------------------------------------------------------------------
# Tasks: a generator yields Sleep(seconds) or Until(predicate, timeout) and is
# resumed with None or with True (condition met) / False (timed out).


class Sleep:
    __slots__ = ("seconds",)

    def __init__(self, seconds):
        self.seconds = seconds


class Until:
    __slots__ = ("predicate", "timeout", "poll")

    def __init__(self, predicate, timeout=None, poll=0.05):
        self.predicate = predicate
        self.timeout = timeout
        self.poll = poll


class Wait:
    """Suspends a task until the callback handed to register(resume) is called."""
    __slots__ = ("register",)

    def __init__(self, register):
        self.register = register


class Task:
    def __init__(self, loop, gen, name=""):
        self.loop = loop
        self.gen = gen
        self.name = name
        self.done = False
        self._timer = None
        self._until = None
        self._deadline = None
        self.on_done = None
        self._timer = loop.call_soon(lambda: self._step(None))

    def cancel(self):
        if self.done:
            return
        self.done = True
        if self._timer:
            self._timer.cancel()
        self.gen.close()

    def _finish(self):
        self.done = True
        if self.on_done:
            self.on_done(self)

    def _step(self, value):
        if self.done:
            return
        try:
            cmd = self.gen.send(value)
        except StopIteration:
            self._finish()
            return
        if isinstance(cmd, Sleep):
            self._timer = self.loop.call_later(cmd.seconds, lambda: self._step(None))
        elif isinstance(cmd, Wait):
            cmd.register(self._resume)
        elif isinstance(cmd, Until):
            self._until = cmd
            self._deadline = None if cmd.timeout is None else now() + cmd.timeout
            self._poll()
        else:
            self._timer = self.loop.call_soon(lambda: self._step(None))

    def _resume(self):
        if not self.done:
            self._timer = self.loop.call_soon(lambda: self._step(True))

    def _poll(self):
        if self.done:
            return
        cmd = self._until
        if cmd.predicate():
            self._timer = self.loop.call_soon(lambda: self._step(True))
            return
        t = now()
        if self._deadline is not None and t >= self._deadline:
            self._timer = self.loop.call_soon(lambda: self._step(False))
            return
        nxt = t + cmd.poll
        if self._deadline is not None:
            nxt = min(nxt, self._deadline)
        self._timer = self.loop.call_at(nxt, self._poll)
