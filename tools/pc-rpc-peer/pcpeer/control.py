"""The peer driven by JSON lines: one command per line on standard input, one reply
per line on standard output ({"ok": true, ...} or {"ok": false, "error": ...}).

Commands: discover {host, port, timeout}; connect {host, port}; register {node,
timeout}; heartbeat {ms} (0 stops it); call {proc, value, timeout}; call_all
{timeout} (every procedure that reads); one_way {intf, proc, hex}; mark; wait {kind,
after, timeout}; events {kind, after}; close; quit.
"""

import json
import sys

from . import peer as peermod
from . import records

READERS = [name for name, writer, _ in records.SERVED.values() if writer is None]


class Control:
    def __init__(self, node=20, trace=False):
        self.node = node
        self.trace = trace
        self.peer = peermod.Peer(node, trace)

    def handle(self, request):
        cmd = request.get("cmd")
        p = self.peer
        if cmd == "discover":
            return {"announcement": peermod.discover(request.get("host", "127.0.0.1"), int(request["port"]),
                                                     self.node, float(request.get("timeout", 5)))}
        if cmd == "connect":
            if p.sock is not None:
                p.close()
            self.peer = p = peermod.Peer(int(request.get("node", self.node)), self.trace)
            p.connect(request.get("host", "127.0.0.1"), int(request["port"]))
            return {}
        if cmd == "register":
            p.node = int(request.get("node", p.node))
            p.register(float(request.get("timeout", 5)))
            return {"node": p.node}
        if cmd == "heartbeat":
            p.set_heartbeat(int(request.get("ms", 0)))
            return {}
        if cmd == "call":
            return {"result": self.call(request["proc"], request.get("value"), float(request.get("timeout", 10)))}
        if cmd == "call_all":
            timeout = float(request.get("timeout", 30))
            return {"results": {name: self.call(name, None, timeout) for name in READERS}}
        if cmd == "one_way":
            p.send_one_way(int(request["intf"]), int(request["proc"]), bytes.fromhex(request.get("hex", "")))
            return {}
        if cmd == "mark":
            return {"mark": p.mark() - 1}
        if cmd == "wait":
            event = p.wait(request["kind"], int(request.get("after", -1)), float(request.get("timeout", 10)))
            if event is None:
                raise peermod.CallTimeout("no %s" % request["kind"])
            return {"event": event}
        if cmd == "events":
            return {"events": p.events_of(request.get("kind"), int(request.get("after", -1)))}
        if cmd == "close":
            p.close()
            return {}
        raise peermod.PeerError("unknown command %r" % cmd)

    def call(self, name, value, timeout):
        try:
            return {"value": self.peer.call(name, value, timeout)}
        except peermod.CallException as exc:
            return {"exception": exc.excp}


def serve(node=20, trace=False, source=sys.stdin, sink=sys.stdout):
    control = Control(node, trace)
    print(json.dumps({"ready": True}), file=sink, flush=True)
    for line in source:
        line = line.strip()
        if not line:
            continue
        try:
            request = json.loads(line)
        except ValueError as exc:
            print(json.dumps({"ok": False, "error": "not JSON: %s" % exc}), file=sink, flush=True)
            continue
        if request.get("cmd") == "quit":
            break
        try:
            reply = control.handle(request)
            reply["ok"] = True
        except (peermod.PeerError, OSError, KeyError, ValueError, records.PacketError) as exc:
            reply = {"ok": False, "error": "%s: %s" % (type(exc).__name__, exc)}
        print(json.dumps(reply, sort_keys=True), file=sink, flush=True)
    control.peer.close()
    return 0
