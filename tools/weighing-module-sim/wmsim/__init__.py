"""Weighing-module simulator: plays the module's side of the terminal's serial line."""
