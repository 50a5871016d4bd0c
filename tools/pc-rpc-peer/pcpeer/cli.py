"""Command line of the PC peer; see --help."""

import argparse
import json
import sys
import time

from . import control, peer, selftest


def _address(text, default_port):
    host, _, port = text.partition(":")
    return host or "127.0.0.1", int(port) if port else default_port


def main(argv=None):
    ap = argparse.ArgumentParser(prog="pc-rpc-peer", description="A PC client of the balance's PC RPC service.")
    ap.add_argument("--self-test", action="store_true", help="check the codec against the worked examples")
    ap.add_argument("--control", action="store_true", help="JSON commands on stdin, replies on stdout")
    ap.add_argument("--discover", metavar="HOST[:PORT]", help="ask the discovery node (UDP, default port 12019)")
    ap.add_argument("--connect", metavar="HOST[:PORT]", help="connect to the service (TCP; default: announced)")
    ap.add_argument("--node", type=int, default=20, help="the PC's node id (2 to 63)")
    ap.add_argument("--trace", action="store_true", help="every line sent and received on standard error")
    ap.add_argument("--heartbeat-ms", type=int, default=1000)
    ap.add_argument("--call-all", action="store_true", help="call every procedure that reads and print the values")
    ap.add_argument("--subscribe", action="store_true", help="register for results (RegisterSendResult true)")
    ap.add_argument("--listen", type=float, default=0, metavar="SECONDS",
                    help="print what the balance sends for that long")
    args = ap.parse_args(argv)

    if args.self_test:
        return selftest.main()
    if args.control:
        return control.serve(args.node, args.trace)

    announced = None
    if args.discover:
        host, port = _address(args.discover, 12019)
        announced = peer.discover(host, port, args.node)
        print(json.dumps({"announcement": announced}))
        if not args.connect:
            args.connect = "%s:%d" % (host, announced["port"])
    if not args.connect:
        ap.error("nothing to do: --discover, --connect, --control or --self-test")
    host, port = _address(args.connect, announced["port"] if announced else 9100)
    pc = peer.Peer(args.node, args.trace)
    pc.connect(host, port)
    try:
        pc.register()
        pc.set_heartbeat(args.heartbeat_ms)
        print(json.dumps({"registered": args.node}))
        if args.call_all:
            for name in control.READERS:
                try:
                    print(json.dumps({name: pc.call(name)}))
                except peer.PeerError as exc:
                    print(json.dumps({name: {"error": str(exc)}}))
        if args.subscribe:
            print(json.dumps({"RegisterSendResult": pc.call("RegisterSendResult", True)}))
        shown = -1
        end = time.monotonic() + args.listen
        while time.monotonic() < end:
            for event in pc.events_of(after=shown):
                print(json.dumps(event))
                shown = event["index"]
            time.sleep(0.2)
    finally:
        pc.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
