"""Command line of the simulator."""

import argparse
import json
import os
import selectors
import signal
import socket
import sys
import traceback

from . import params, selftest
from .control import ControlServer
from .loop import Loop
from .model import Model
from .simulator import Config, Simulator

DESCRIPTION = """\
Plays the weighing module on the far side of a pseudo-terminal pair: the
command and "RPC " lines, registration and heartbeat as master node 1, time
stamp, authentication check, parameter dump, weight stream, balance states
and procedures, the text commands and the boot loader.

The slave side of the pty is published as a symlink, by default
$BELSORA_ROOT/dev/ttymxc2, which is where the terminal opens "/dev/ttymxc2"
when it runs in that sandbox root. A control socket (newline-delimited JSON,
default $BELSORA_ROOT/run/weighing-module-sim.sock) lets tests set the load,
inject faults and wait for events.
"""

EPILOG = """\
Running it by hand:
  export BELSORA_ROOT=$(mktemp -d)
  tools/weighing-module-sim/weighing-module-sim -v &
  # the pty is now at $BELSORA_ROOT/dev/ttymxc2; start the terminal with the
  # same BELSORA_ROOT, or talk to the pty yourself:
  python3 -c 'import os,termios,tty,sys; fd=os.open(sys.argv[1], os.O_RDWR|os.O_NOCTTY);
  tty.setraw(fd); os.write(fd, b"I3 1000\\r\\n"); print(os.read(fd, 200))' \\
      $BELSORA_ROOT/dev/ttymxc2
  # control commands from the shell (tools/weighing-module-sim/wmsim/client.py):
  python3 tools/weighing-module-sim/wmsim/client.py \\
      $BELSORA_ROOT/run/weighing-module-sim.sock set_load '{"grams": 100}'
  python3 tools/weighing-module-sim/wmsim/client.py \\
      $BELSORA_ROOT/run/weighing-module-sim.sock timeline

A different pty path, without a sandbox root (the control socket is then
/tmp/wm/weighing-module-sim.sock, beside the link):
  tools/weighing-module-sim/weighing-module-sim --link /tmp/wm/ttymxc2

The cooling module is a second instance, by default on $BELSORA_ROOT/dev/ttymxc5
with the control socket $BELSORA_ROOT/run/cooling-sim.sock:
  tools/weighing-module-sim/weighing-module-sim --role cooling &

On start the program prints one JSON line {"ready": true, ...} on stdout.
SIGTERM or SIGINT removes the symlink and the socket and ends it.
Every default it chooses is listed in tools/weighing-module-sim/README.md.
"""


def parse_args(argv):
    p = argparse.ArgumentParser(prog="weighing-module-sim", description=DESCRIPTION, epilog=EPILOG,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--link", help="symlink to publish the pty slave under "
                   "(default $BELSORA_ROOT/dev/ttymxc2)")
    p.add_argument("--control", help="control socket path (default "
                   "$BELSORA_ROOT/run/weighing-module-sim.sock, without a sandbox root beside --link)")
    p.add_argument("--role", choices=("weighing", "cooling"), default="weighing",
                   help="weighing module (RPC and text) or cooling module (text and boot loader)")
    p.add_argument("--no-pacing", action="store_true", help="write as fast as the pty takes it")
    p.add_argument("--baud", type=int, default=115200, help="paced line speed, 8N1 (default 115200)")
    p.add_argument("--seed", type=int, default=1, help="noise generator seed (default 1)")
    p.add_argument("--noise", type=float, default=0.002, help="noise sd in grams (default 0.002)")
    p.add_argument("--filter-samples", type=int, default=16,
                   help="raw samples the module's filter averages (default 16; 1 reports the raw signal)")
    p.add_argument("--settle-ms", type=float, default=1500, help="settle time after a load change")
    p.add_argument("--capacity", type=float, default=220.0, help="capacity in grams (default 220)")
    p.add_argument("--readability", type=float, default=0.01, help="readability d in grams")
    p.add_argument("--temperature", type=float, default=22.0, help="temperature in deg C")
    p.add_argument("--load", type=float, default=0.0, help="initial load in grams")
    p.add_argument("--version-text", default="1.2.3.4", help="module software version")
    p.add_argument("--approved", type=int, default=0, help="approved word of the I3 1000 reply")
    p.add_argument("--opmode", type=int, default=0, help="operating mode, parameter 11008")
    p.add_argument("--lft", type=int, default=0, help="LFT mode reported in state word 0x01nn")
    p.add_argument("--leveling", type=int, default=0,
                   help="levelling version number L (207 = 2.0.7); 0: no levelling module")
    p.add_argument("--profile", help="parameter profile file (ident [i0 [i1]] hex [valid])")
    p.add_argument("--legacy-params", action="store_true",
                   help="dump parameters with callbacks 3 to 5 instead of 14 to 16")
    p.add_argument("--stream-period-ms", default="auto",
                   help='main stream period; "auto" takes the start value (200) as ms')
    p.add_argument("--auth-verdict", choices=("true", "false"), default="true")
    p.add_argument("--strict-registration", action="store_true",
                   help="drop packages of a terminal that is not registered")
    p.add_argument("--err3", action="store_true",
                   help="answer packages of an unregistered terminal with Err 3")
    p.add_argument("--liveness-s", type=float, default=0.0,
                   help="forget the registration after this long without contact (0: never)")
    p.add_argument("--periodic-timestamp-ms", type=int, default=0,
                   help="send a time stamp this often while registered (0: only on request)")
    p.add_argument("--log", help="append every event as a JSON line to this file")
    p.add_argument("-v", "--verbose", action="store_true", help="print events on stderr")
    p.add_argument("--self-test", action="store_true",
                   help="check the codec against the worked examples and exit")
    p.add_argument("--write-profile", metavar="FILE",
                   help="write the default profile for the module the other options describe "
                        "as a profile file and exit")
    return p.parse_args(argv)


def main(argv=None):
    args = parse_args(sys.argv[1:] if argv is None else argv)
    if args.self_test:
        return selftest.main()
    if args.write_profile:
        values = params.default_values(args.opmode, args.capacity, args.readability, args.version_text,
                                       args.leveling)
        params.write_profile(args.write_profile, values, params.default_valid(args.leveling))
        return 0
    root = os.environ.get("BELSORA_ROOT", "")
    sandbox = bool(root) and os.path.abspath(root) != "/"
    if not sandbox and not args.link:
        print("weighing-module-sim: set BELSORA_ROOT to a sandbox folder or give --link; it "
              "never publishes the device's own /dev/ttymxc2", file=sys.stderr)
        return 2
    device = "ttymxc5" if args.role == "cooling" else "ttymxc2"
    sock = "cooling-sim.sock" if args.role == "cooling" else "weighing-module-sim.sock"
    link = args.link or os.path.join(root, "dev", device)
    if args.control:
        control = args.control
    elif sandbox:
        control = os.path.join(root, "run", sock)
    else:
        control = os.path.join(os.path.dirname(os.path.abspath(link)), sock)

    cfg = Config(role=args.role, version=args.version_text, approved=args.approved,
                 opmode=args.opmode, lft=args.lft, leveling=args.leveling,
                 legacy_params=args.legacy_params, auth_verdict=args.auth_verdict == "true",
                 strict_registration=args.strict_registration, err3_unregistered=args.err3,
                 liveness_s=args.liveness_s, periodic_timestamp_ms=args.periodic_timestamp_ms)
    if args.stream_period_ms != "auto":
        cfg.stream_period_ms = float(args.stream_period_ms)
    model = Model(capacity=args.capacity, readability=args.readability, noise_sd=args.noise,
                  settle_s=args.settle_ms / 1000.0, temperature=args.temperature, seed=args.seed,
                  filter_samples=args.filter_samples)
    model.set_load(args.load, 0.0)

    log_file = open(args.log, "a", encoding="utf-8") if args.log else None

    def log(ev):
        if log_file:
            log_file.write(json.dumps(ev, default=str) + "\n")
            log_file.flush()
        if args.verbose:
            fields = {k: v for k, v in ev.items() if k not in ("n", "mono", "wall", "dir", "kind")}
            print("%10.3f %-3s %-9s %s" % (ev["mono"], ev["dir"], ev["kind"],
                                          json.dumps(fields, default=str)), file=sys.stderr)

    def on_error(where, exc):
        detail = "".join(traceback.format_exception(exc))
        print("weighing-module-sim: error in %s:\n%s" % (where, detail), file=sys.stderr)
        sim.note("internal_error", where=where, error=str(exc))

    loop = Loop(on_error=on_error)
    sim = Simulator(loop, link, cfg, paced=not args.no_pacing, model=model,
                    log=log if (log_file or args.verbose) else None)
    sim.link.rate = args.baud / 10.0
    if args.profile:
        from .control import Commands, CommandError
        try:
            Commands(sim, None).set_params(profile=args.profile)
        except CommandError as exc:
            print("weighing-module-sim: %s" % exc, file=sys.stderr)
            return 2
    slave = sim.start()
    server = ControlServer(loop, control, sim, loop.stop)

    # Signals wake the loop through a socket pair, so stopping never waits.
    wake_r, wake_w = socket.socketpair()
    wake_r.setblocking(False)
    wake_w.setblocking(False)
    signal.set_wakeup_fd(wake_w.fileno())
    loop.register(wake_r, selectors.EVENT_READ, lambda mask: wake_r.recv(64))

    def on_signal(signum, frame):
        loop.stop()

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    print(json.dumps({"ready": True, "link": link, "slave": slave, "control": control,
                      "pid": os.getpid(), "role": args.role}), flush=True)
    try:
        loop.run()
    finally:
        server.close()
        sim.close()
        if log_file:
            log_file.close()
    return 0
