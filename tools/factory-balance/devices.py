"""USB devices plugged into the balance of a sandbox root, as its USB monitor hears them.

A device is a description in udev's property lines in run/usb/devices/ below the root and
an event of the same lines in run/usb/events/ (written under a hidden name, then renamed),
which belsora's USB monitor takes in name order. Its node below the root is:
  stick            a link to the stick's folder (the files written to the stick land there)
  printer, display a pseudo-terminal behind a USB-RS232 adapter; what belsora sends it is
  footswitch       appended to run/devices/<node name>.out (a printer's identification
                   queries answered, not kept)
  reader           a FIFO that an event device's key records (struct input_event) come
                   through, as a USB barcode reader's keys come from the kernel: a scan
                   is the code's keys on a US layout, then Enter

Requests on the control socket are JSON lines, answered like the simulator's:
  {"cmd": "plug", "kind": "stick", "folder": "/some/folder"}   folder optional
  {"cmd": "plug", "kind": "printer", "model": "RX-20"}          RX-10, RX-20, RX-30, RX-31
  {"cmd": "plug", "kind": "reader" | "display" | "footswitch"}
  {"cmd": "unplug", "kind": ...}
  {"cmd": "press", "kind": "footswitch"}
  {"cmd": "scan", "kind": "reader", "code": "S-4711"}           printable ASCII
  {"cmd": "list"}
The reply of a plug names the node and, where there is one, the folder or output file.
"""

import json
import os
import selectors
import socket
import struct
import threading
import time
import tty

# Where the adapters, sticks and readers sit on the board's USB controller.
USB = "/devices/platform/soc/2100000.bus/2184200.usb/ci_hdrc.1/usb1"
# The identification each printer model answers to the query "I2".
PRINTER_REPLIES = {
    "RX-10": b'I2 A "USB-RX10"\r\n',
    "RX-20": b'I2 A "RX-20"\r\n',
    "RX-30": b'I2 A "RX-30"\r\n',
    "RX-31": b'I2 A "RX-31"\r\n',
}
QUERY = b"I2\r\n"
# A foot switch press: two backquotes arm it, then 0x01 reports the press. They come
# apart, as from the switch itself: one read that holds both only arms it.
FOOTSWITCH_ARM = b"``"
FOOTSWITCH_PRESSED = b"\x01"
FOOTSWITCH_GAP_S = 0.3
KINDS = ("stick", "printer", "reader", "display", "footswitch")
# An event device's record (struct input_event of this machine): the time, type, code and
# value. A key's record is type 1 with the value 1 pressed and 0 released; a report of
# type 0 ends each.
INPUT_EVENT = struct.Struct("@llHHi")
EV_SYN, EV_KEY = 0, 1
KEY_LEFTSHIFT, KEY_ENTER = 42, 28
# The keys of a US layout by their kernel code: the character unshifted, then shifted.
US_KEYS = {2: "1!", 3: "2@", 4: "3#", 5: "4$", 6: "5%", 7: "6^", 8: "7&", 9: "8*", 10: "9(", 11: "0)",
           12: "-_", 13: "=+", 16: "qQ", 17: "wW", 18: "eE", 19: "rR", 20: "tT", 21: "yY", 22: "uU",
           23: "iI", 24: "oO", 25: "pP", 26: "[{", 27: "]}", 30: "aA", 31: "sS", 32: "dD", 33: "fF",
           34: "gG", 35: "hH", 36: "jJ", 37: "kK", 38: "lL", 39: ";:", 40: "'\"", 41: "`~", 43: "\\|",
           44: "zZ", 45: "xX", 46: "cC", 47: "vV", 48: "bB", 49: "nN", 50: "mM", 51: ",<", 52: ".>",
           53: "/?", 57: "  "}
TYPED_BY = {}
for _code, _pair in US_KEYS.items():
    TYPED_BY.setdefault(_pair[1], (_code, True))
    TYPED_BY[_pair[0]] = (_code, False)


class DeviceError(Exception):
    pass


class Plugged:
    def __init__(self, kind, node, name, properties, master=None, slave=None, output=None, reply=None,
                 folder=None, feed=None):
        self.kind = kind
        self.node = node
        self.name = name  # of its description file
        self.properties = properties
        self.master = master
        # Held open: a pseudo-terminal whose other side nobody holds reads as an error.
        self.slave = slave
        self.output = output
        self.reply = reply
        self.folder = folder
        # The write end of a reader's FIFO, held open read and write: it never blocks, and
        # the balance's reading end sees no end of it while the reader is plugged.
        self.feed = feed
        self.pending = b""

    def describe(self):
        described = {"kind": self.kind, "node": self.node}
        if self.folder:
            described["folder"] = self.folder
        if self.output:
            described["output"] = self.output
        return described


class Devices:
    def __init__(self, root, footswitch_vendor):
        self.root = root
        self.footswitch_vendor = footswitch_vendor
        self.run = os.path.join(root, "run")
        self.descriptions = os.path.join(self.run, "usb", "devices")
        self.events = os.path.join(self.run, "usb", "events")
        self.outputs = os.path.join(self.run, "devices")
        for folder in (self.descriptions, self.events, self.outputs, os.path.join(root, "dev", "input")):
            os.makedirs(folder, exist_ok=True)
        self.lock = threading.Lock()
        self.plugged = {}  # kind -> Plugged
        self.sequence = 0
        self.selector = selectors.DefaultSelector()
        self.wake_read, self.wake_write = os.pipe()
        self.selector.register(self.wake_read, selectors.EVENT_READ, None)
        self.stopping = False
        self.server = None
        self.threads = []

    # -- the files the USB monitor reads -------------------------------------------

    def write_lines(self, folder, name, properties):
        hidden = os.path.join(folder, "." + name)
        with open(hidden, "w", encoding="utf-8") as f:
            for key, value in properties:
                f.write("%s=%s\n" % (key, value))
        os.rename(hidden, os.path.join(folder, name))

    def event(self, action, properties):
        # Names sort in the order the events were written.
        self.sequence += 1
        name = "%020d-%06d" % (time.time_ns(), self.sequence)
        self.write_lines(self.events, name, [("ACTION", action)] + properties)

    def free_node(self, pattern, first=0):
        taken = {p.node for p in self.plugged.values()}
        n = first
        while True:
            node = pattern(n)
            if node not in taken and not os.path.lexists(self.root + node):
                return node, n
            n += 1

    def link(self, node, target):
        path = self.root + node
        if os.path.lexists(path):
            os.remove(path)
        os.symlink(target, path)

    # -- plugging --------------------------------------------------------------

    def plug(self, kind, model=None, folder=None):
        if kind not in KINDS:
            raise DeviceError("no such kind: %s (%s)" % (kind, ", ".join(KINDS)))
        with self.lock:
            if kind in self.plugged:
                raise DeviceError("a %s is plugged already" % kind)
            device = getattr(self, "make_" + kind)(model, folder)
            self.write_lines(self.descriptions, device.name, device.properties)
            self.event("add", device.properties)
            self.plugged[kind] = device
            return device.describe()

    def unplug(self, kind):
        with self.lock:
            device = self.plugged.pop(kind, None)
            if device is None:
                raise DeviceError("no %s is plugged" % kind)
            os.remove(os.path.join(self.descriptions, device.name))
            self.event("remove", device.properties)
            # The link goes first: a closed pty's number is handed to the next pty opened
            # anywhere, and a program opening the link then would reach a stranger's line.
            if os.path.lexists(self.root + device.node):
                os.remove(self.root + device.node)
            if device.master is not None:
                if device.master in self.selector.get_map():
                    self.selector.unregister(device.master)
                os.close(device.master)
                os.close(device.slave)
                device.master = device.slave = None
            if device.feed is not None:
                os.close(device.feed)
                device.feed = None
            return device.describe()

    def press(self, kind):
        for part in (FOOTSWITCH_ARM, FOOTSWITCH_PRESSED):
            with self.lock:
                device = self.plugged.get(kind)
                if kind != "footswitch" or device is None:
                    raise DeviceError("no footswitch is plugged")
                os.write(device.master, part)
            if part is FOOTSWITCH_ARM:
                time.sleep(FOOTSWITCH_GAP_S)
        return device.describe()

    def scan(self, kind, code):
        if kind != "reader":
            raise DeviceError("only a reader scans")
        code = "" if code is None else str(code)
        if not code or any(c not in TYPED_BY for c in code):
            raise DeviceError("a scan is printable ASCII: %r" % code)
        records = []

        def key(number, value):
            stamp = time.time()
            records.append(INPUT_EVENT.pack(int(stamp), int(stamp % 1 * 1e6), EV_KEY, number, value))
            records.append(INPUT_EVENT.pack(int(stamp), int(stamp % 1 * 1e6), EV_SYN, 0, 0))

        for c in code:
            number, shifted = TYPED_BY[c]
            if shifted:
                key(KEY_LEFTSHIFT, 1)
            key(number, 1)
            key(number, 0)
            if shifted:
                key(KEY_LEFTSHIFT, 0)
        key(KEY_ENTER, 1)
        key(KEY_ENTER, 0)
        with self.lock:
            device = self.plugged.get(kind)
            if device is None:
                raise DeviceError("no reader is plugged")
            try:
                os.write(device.feed, b"".join(records))
            except BlockingIOError:
                raise DeviceError("the balance took no key of the reader's last scans")
        return device.describe()

    def make_stick(self, _model, folder):
        node, n = self.free_node(lambda i: "/dev/sd%s1" % chr(ord("a") + i))
        if n > 25:
            raise DeviceError("no free stick node")
        folder = os.path.realpath(folder or os.path.join(self.root, "stick"))
        os.makedirs(folder, exist_ok=True)
        self.link(node, folder)
        disk = node[5:-1]
        properties = [("SUBSYSTEM", "block"), ("DEVTYPE", "partition"), ("DEVNAME", node),
                      ("DEVPATH", "%s/1-1/1-1:1.0/host0/target0:0:0/0:0:0:0/block/%s/%s1" % (USB, disk, disk)),
                      ("ID_BUS", "usb"), ("ID_FS_TYPE", "vfat"), ("ID_VENDOR", "Played"), ("ID_MODEL", "Stick")]
        return Plugged("stick", node, "stick", properties, folder=folder)

    def serial(self, kind, vendor, vendor_id, model_id, serial, reply=None):
        node, n = self.free_node(lambda i: "/dev/ttyUSB%d" % i)
        master, slave = os.openpty()
        tty.setraw(master)
        self.link(node, os.ttyname(slave))
        output = os.path.join(self.outputs, node[5:] + ".out")
        open(output, "wb").close()
        properties = [("SUBSYSTEM", "tty"), ("DEVNAME", node),
                      ("DEVPATH", "%s/1-%d/1-%d:1.0/ttyUSB%d/tty/ttyUSB%d" % (USB, n + 2, n + 2, n, n)),
                      ("ID_BUS", "usb"), ("ID_VENDOR", vendor), ("ID_VENDOR_ID", vendor_id),
                      ("ID_MODEL_ID", model_id), ("ID_SERIAL_SHORT", serial)]
        device = Plugged(kind, node, kind, properties, master=master, slave=slave, output=output, reply=reply)
        self.selector.register(master, selectors.EVENT_READ, device)
        os.write(self.wake_write, b"x")
        return device

    def make_printer(self, model, _folder):
        model = (model or "").upper()
        if model not in PRINTER_REPLIES:
            raise DeviceError("a printer needs its model: %s" % ", ".join(PRINTER_REPLIES))
        return self.serial("printer", "FTDI", "0403", "6001", "PRN" + model[3:], PRINTER_REPLIES[model])

    def make_display(self, _model, _folder):
        return self.serial("display", "FTDI", "0403", "6001", "DSP00001")

    def make_footswitch(self, _model, _folder):
        return self.serial("footswitch", "Footswitch", self.footswitch_vendor, "2104", "FSW00001")

    def make_reader(self, _model, _folder):
        node, n = self.free_node(lambda i: "/dev/input/event%d" % i, 3)
        properties = [("SUBSYSTEM", "input"), ("DEVNAME", node),
                      ("DEVPATH", "%s/1-4/1-4:1.0/0003:0C2E:0B61.0001/input/input%d/event%d" % (USB, n, n)),
                      ("ID_BUS", "usb"), ("ID_INPUT", "1"), ("ID_INPUT_KEY", "1"), ("ID_INPUT_KEYBOARD", "1"),
                      ("ID_VENDOR", "Played_Scanners"), ("ID_MODEL", "Barcode_Reader")]
        path = self.root + node
        if os.path.lexists(path):
            os.remove(path)
        os.mkfifo(path, 0o600)
        feed = os.open(path, os.O_RDWR | os.O_NONBLOCK | os.O_CLOEXEC)
        return Plugged("reader", node, "reader", properties, feed=feed)

    # -- what the serial devices hear ------------------------------------------------

    def serve_serial(self):
        while not self.stopping:
            for key, _ in self.selector.select():
                if key.data is None:
                    os.read(self.wake_read, 4096)
                    continue
                device = key.data
                with self.lock:
                    if device.master is None or self.plugged.get(device.kind) is not device:
                        continue
                    try:
                        data = os.read(device.master, 4096)
                    except BlockingIOError:
                        continue
                    except OSError:
                        # Gone bad: heard no more rather than read again and again.
                        self.selector.unregister(device.master)
                        continue
                    self.received(device, data)

    def received(self, device, data):
        if device.reply is not None:
            # The identification query is answered, the rest is the printout.
            data = device.pending + data
            while QUERY in data:
                before, _, data = data.partition(QUERY)
                self.keep(device, before)
                os.write(device.master, device.reply)
            # A query cut in two waits for its end.
            keep = len(data)
            for length in range(len(QUERY) - 1, 0, -1):
                if data.endswith(QUERY[:length]):
                    keep = len(data) - length
                    break
            device.pending = data[keep:]
            data = data[:keep]
        self.keep(device, data)

    def keep(self, device, data):
        if data:
            with open(device.output, "ab") as f:
                f.write(data)

    # -- the control socket ------------------------------------------------------------

    def handle(self, request):
        cmd = request.get("cmd")
        kind = request.get("kind")
        if cmd == "plug":
            return self.plug(kind, request.get("model"), request.get("folder"))
        if cmd == "unplug":
            return self.unplug(kind)
        if cmd == "press":
            return self.press(kind)
        if cmd == "scan":
            return self.scan(kind, request.get("code"))
        if cmd == "list":
            with self.lock:
                return [d.describe() for d in self.plugged.values()]
        raise DeviceError("no such command: %s" % cmd)

    def serve_client(self, conn):
        with conn:
            stream = conn.makefile("rwb")
            for line in stream:
                request = None
                try:
                    request = json.loads(line)
                    reply = {"ok": True, "result": self.handle(request)}
                except (ValueError, AttributeError) as error:
                    reply = {"ok": False, "error": "bad request: %s" % error}
                except (DeviceError, OSError) as error:
                    reply = {"ok": False, "error": str(error)}
                if isinstance(request, dict) and "id" in request:
                    reply["id"] = request["id"]
                stream.write(json.dumps(reply).encode("utf-8") + b"\n")
                stream.flush()

    def serve_socket(self):
        while not self.stopping:
            try:
                conn, _ = self.server.accept()
            except OSError:
                return
            t = threading.Thread(target=self.serve_client, args=(conn,), daemon=True)
            t.start()

    def start(self, path):
        if os.path.lexists(path):
            os.remove(path)
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(4)
        for target in (self.serve_socket, self.serve_serial):
            t = threading.Thread(target=target, daemon=True)
            t.start()
            self.threads.append(t)

    def stop(self):
        self.stopping = True
        os.write(self.wake_write, b"x")
        # The plugged devices' ptys close with this process: their links go before.
        with self.lock:
            for device in self.plugged.values():
                if device.master is not None and os.path.lexists(self.root + device.node):
                    os.remove(self.root + device.node)
        if self.server is not None:
            self.server.shutdown(socket.SHUT_RDWR)
            self.server.close()
