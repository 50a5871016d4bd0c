"""Lets "python3 tools/weighing-module-sim ..." run the simulator."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))

from wmsim.cli import main  # noqa: E402

sys.exit(main())
