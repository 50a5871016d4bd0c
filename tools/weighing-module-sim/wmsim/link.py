"""The serial line as a pseudo-terminal pair.

The slave side is published under a symlink for the terminal to open; the
simulator keeps its own descriptor on the slave so that the terminal may close
and reopen the port without the master seeing a hang-up. The master is always
read. Output is paced like a real line and stops on XOFF until XON.
"""

import collections
import errno
import os
import selectors
import termios

from .loop import now

XON = 0x11
XOFF = 0x13

# How far ahead of the virtual line clock output may be handed to the kernel.
PACE_SLACK = 0.004
PACE_CHUNK = 64


def set_raw(fd, baud=termios.B115200, xonxoff=True):
    """cfmakeraw, 8N1, the given speed, and IXON/IXOFF as the terminal sets them."""
    attrs = termios.tcgetattr(fd)
    iflag, oflag, cflag, lflag = attrs[0], attrs[1], attrs[2], attrs[3]
    iflag &= ~(termios.IGNBRK | termios.BRKINT | termios.PARMRK | termios.ISTRIP
               | termios.INLCR | termios.IGNCR | termios.ICRNL | termios.IXON
               | termios.IXOFF | termios.IXANY)
    if xonxoff:
        iflag |= termios.IXON | termios.IXOFF | termios.IXANY
    oflag &= ~termios.OPOST
    lflag &= ~(termios.ECHO | termios.ECHONL | termios.ICANON | termios.ISIG | termios.IEXTEN)
    cflag &= ~(termios.CSIZE | termios.PARENB | termios.CSTOPB | termios.CRTSCTS)
    cflag |= termios.CS8 | termios.CREAD | termios.CLOCAL
    cc = list(attrs[6])
    cc[termios.VMIN] = 1
    cc[termios.VTIME] = 0
    cc[termios.VSTART] = bytes([XON])
    cc[termios.VSTOP] = bytes([XOFF])
    termios.tcsetattr(fd, termios.TCSANOW, [iflag, oflag, cflag, lflag, baud, baud, cc])


class OutItem:
    __slots__ = ("data", "offset", "event", "droppable")

    def __init__(self, data, event, droppable):
        self.data = data
        self.offset = 0
        self.event = event
        self.droppable = droppable


class PtyLink:
    """One pty pair behind a stable symlink.

    on_bytes(data, t) receives everything the terminal sends, XON/XOFF removed.
    """

    MAX_BACKLOG = 1 << 20
    DROP_BACKLOG = 16 * 1024

    def __init__(self, loop, link_path, on_bytes, paced=True, bytes_per_second=11520.0,
                 on_note=None):
        self.loop = loop
        self.link_path = link_path
        self.on_bytes = on_bytes
        self.on_note = on_note or (lambda kind, **kw: None)
        self.paced = paced
        self.rate = float(bytes_per_second)
        self.master = None
        self.slave = None
        self.slave_name = None
        self.paused = False
        self.queue = collections.deque()
        self.backlog = 0
        self.line_free_at = 0.0
        self._registered = 0
        self._read_off_until = 0.0
        self.stats = collections.Counter()
        self._drain_waiters = []  # (threshold, callback)
        loop.add_wake_hook(self._wake)

    # -- lifecycle --------------------------------------------------------

    def open(self):
        master, slave = os.openpty()
        set_raw(slave)
        os.set_blocking(master, False)
        self.master, self.slave = master, slave
        self.slave_name = os.ttyname(slave)
        os.makedirs(os.path.dirname(self.link_path) or ".", exist_ok=True)
        tmp = "%s.tmp-%d" % (self.link_path, os.getpid())
        try:
            os.unlink(tmp)
        except FileNotFoundError:
            pass
        os.symlink(self.slave_name, tmp)
        os.replace(tmp, self.link_path)
        self.paused = False
        self.line_free_at = 0.0
        self._read_off_until = 0.0
        self._registered = 0
        self._update_registration()
        return self.slave_name

    def is_open(self):
        return self.master is not None

    def hang_up(self):
        """Closes the pair and withdraws the symlink until reopen.

        A link left pointing at the closed slave would name a pty number the
        system hands to the next pty opened anywhere, so a terminal retrying its
        port would open a stranger's line.
        """
        if self.master is None:
            return
        try:
            if os.path.islink(self.link_path) and os.readlink(self.link_path) == self.slave_name:
                os.unlink(self.link_path)
        except OSError:
            pass
        self.loop.unregister(self.master)
        self._registered = 0
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass
        self.master = self.slave = None
        self.queue.clear()
        self.backlog = 0
        self._fire_drained()

    def close(self, remove_link=True):
        self.hang_up()
        if remove_link:
            try:
                if os.path.islink(self.link_path):
                    os.unlink(self.link_path)
            except OSError:
                pass

    def slave_attrs(self):
        return termios.tcgetattr(self.slave) if self.slave is not None else None

    # -- output ---------------------------------------------------------------

    def send(self, data, event=None, droppable=False):
        """Queues bytes; returns False when they were dropped."""
        if self.master is None:
            self.stats["dropped_closed"] += 1
            return False
        if (droppable and self.backlog > self.DROP_BACKLOG) or self.backlog + len(data) > self.MAX_BACKLOG:
            self.stats["dropped_backlog"] += 1
            return False
        self.queue.append(OutItem(bytes(data), event, droppable))
        self.backlog += len(data)
        self._update_registration()
        return True

    def on_drain(self, threshold, callback):
        """Calls back once the back-log is below threshold or the link is closed."""
        if self.master is None or self.backlog < threshold:
            callback()
        else:
            self._drain_waiters.append((threshold, callback))

    def _fire_drained(self):
        if not self._drain_waiters:
            return
        ready = [w for w in self._drain_waiters if self.master is None or self.backlog < w[0]]
        if ready:
            self._drain_waiters = [w for w in self._drain_waiters if w not in ready]
            for _, callback in ready:
                callback()

    def _can_write_now(self, t):
        if self.paused or not self.queue:
            return False
        return not self.paced or self.line_free_at <= t + PACE_SLACK

    def _wake(self):
        self._update_registration()
        if self.queue and not self.paused and self.paced:
            return self.line_free_at - PACE_SLACK
        return None

    def _update_registration(self):
        if self.master is None:
            return
        t = now()
        events = 0
        if t >= self._read_off_until:
            events |= selectors.EVENT_READ
        if self._can_write_now(t):
            events |= selectors.EVENT_WRITE
        if events == self._registered:
            return
        if self._registered == 0:
            self.loop.register(self.master, events, self._on_ready)
        elif events == 0:
            self.loop.unregister(self.master)
        else:
            self.loop.modify(self.master, events, self._on_ready)
        self._registered = events

    def _write_some(self):
        t = now()
        while self._can_write_now(t):
            item = self.queue[0]
            chunk = item.data[item.offset :]
            if self.paced:
                chunk = chunk[:PACE_CHUNK]
            try:
                n = os.write(self.master, chunk)
            except BlockingIOError:
                return
            except OSError as exc:
                if exc.errno in (errno.EIO, errno.EAGAIN):
                    return
                raise
            if item.offset == 0 and item.event is not None:
                item.event["tx_mono"] = t
            item.offset += n
            self.backlog -= n
            self.stats["bytes_out"] += n
            if self.paced:
                self.line_free_at = max(self.line_free_at, t) + n / self.rate
            if item.offset >= len(item.data):
                if item.event is not None:
                    # Paced, the chunk's last byte leaves the wire its own time later.
                    item.event["tx_end_mono"] = t + (n / self.rate if self.paced else 0.0)
                self.queue.popleft()
            self._fire_drained()

    # -- input ----------------------------------------------------------------

    def _on_ready(self, mask):
        if mask & selectors.EVENT_READ:
            self._read()
        if self.master is not None and mask & selectors.EVENT_WRITE:
            self._write_some()
        self._update_registration()

    def _read(self):
        t = now()
        while self.master is not None:
            try:
                data = os.read(self.master, 4096)
            except BlockingIOError:
                return
            except OSError as exc:
                if exc.errno == errno.EIO:
                    # No slave open anywhere (should not happen while we hold
                    # ours); back off briefly instead of spinning on HUP.
                    self.stats["read_eio"] += 1
                    self._read_off_until = t + 0.05
                    self.loop.call_later(0.05, self._refresh)
                    return
                raise
            if not data:
                return
            self.stats["bytes_in"] += len(data)
            if XON in data or XOFF in data:
                clean = bytearray()
                for b in data:
                    if b == XOFF:
                        self.paused = True
                        self.stats["xoff"] += 1
                        self.on_note("xoff")
                    elif b == XON:
                        self.paused = False
                        self.stats["xon"] += 1
                        self.on_note("xon")
                    else:
                        clean.append(b)
                data = bytes(clean)
            if data:
                self.on_bytes(data, t)
            if len(data) < 4096:
                return

    def _refresh(self):
        self._update_registration()
