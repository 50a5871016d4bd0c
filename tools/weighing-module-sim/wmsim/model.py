"""The load cell as the module sees it: load, noise, settling, zero and tare."""

import collections
import math
import random

from .loop import now


class Model:
    def __init__(self, capacity=220.0, readability=0.01, noise_sd=0.002, settle_s=1.5,
                 temperature=22.0, seed=1, filter_samples=16):
        self.capacity = capacity
        self.readability = readability
        self.noise_sd = noise_sd
        self.settle_s = settle_s
        self.temperature = temperature
        self.rng = random.Random(seed)
        self.target = 0.0
        self.previous = 0.0
        self.change_t = -1e9
        self.change_settle = settle_s
        self.ramp = None  # (from, to, start, seconds)
        self.zero_offset = 0.0
        self.tare = 0.0
        self.tare_mode = 0
        self.forced_unstable = False
        self.range_index = 0
        self.range_fields = None  # six range fields set apart, or None for range_index
        self.status_alt_override = None
        self.leveling = bytes(7)
        self.status_override = None
        self.stability_override = None
        self.zero_range_fraction = 0.02
        self.samples = collections.deque(maxlen=5)
        self.last_gross = 0.0
        self.set_filter(filter_samples)

    # -- test controls ----------------------------------------------------

    def set_load(self, grams, settle_s=None):
        t = now()
        self.previous = self.true_load(t)
        self.ramp = None
        self.target = float(grams)
        self.change_t = t
        self.change_settle = self.settle_s if settle_s is None else settle_s
        self.samples.clear()

    def set_ramp(self, start, end, seconds):
        t = now()
        self.ramp = (float(start), float(end), t, max(0.0, seconds))
        self.target = float(end)
        self.previous = float(start)
        self.change_t = t + max(0.0, seconds)
        self.change_settle = self.settle_s
        self.samples.clear()

    def set_filter(self, samples):
        """The module's signal filter: the values are the running mean of the last
        `samples` raw draws of the noise."""
        n = max(1, int(samples))
        self.draws = collections.deque((self.rng.gauss(0.0, 1.0) for _ in range(n)), maxlen=n)

    # -- derived values ---------------------------------------------------

    def true_load(self, t):
        if self.ramp is not None:
            start, end, t0, dur = self.ramp
            if dur <= 0 or t >= t0 + dur:
                self.ramp = None
            else:
                return start + (end - start) * (t - t0) / dur
        dt = t - self.change_t
        settle = self.change_settle
        if settle <= 0 or dt >= settle:
            return self.target
        if dt < 0:
            return self.previous
        # A damped swing towards the new load, gone by the end of the settle time.
        x = dt / settle
        return self.target + (self.previous - self.target) * math.exp(-4.0 * x) * math.cos(3.0 * math.pi * x) * (1.0 - x)

    def sample(self, t=None):
        t = now() if t is None else t
        # A real module reports its filtered signal: the raw noise averages out, so a steady
        # load keeps its last digit, and a zero or tare takes a settled value.
        self.draws.append(self.rng.gauss(0.0, 1.0))
        noise = self.noise_sd * sum(self.draws) / len(self.draws) if self.noise_sd > 0 else 0.0
        gross = self.true_load(t) - self.zero_offset + noise
        self.samples.append(gross)
        self.last_gross = gross
        return gross

    def spread(self):
        if len(self.samples) < 2:
            return 0.0
        return max(self.samples) - min(self.samples)

    def settled(self, t=None):
        t = now() if t is None else t
        if self.ramp is not None:
            return False
        return t - self.change_t >= self.change_settle

    def is_stable(self, t=None):
        t = now() if t is None else t
        return (not self.forced_unstable and self.settled(t) and len(self.samples) >= 2
                and self.spread() < self.readability)

    def zero_range(self):
        return self.capacity * self.zero_range_fraction

    def status_for(self, gross):
        if self.status_override is not None:
            return self.status_override
        if gross > self.capacity + 9 * self.readability:
            return 3
        if gross < -self.zero_range():
            return 1
        return 5

    def values(self, t=None):
        """A fresh sample: dict with gross, net, tare, stability, stable, status."""
        t = now() if t is None else t
        gross = self.sample(t)
        stability = self.spread() if self.stability_override is None else self.stability_override
        return {
            "gross": gross,
            "net": gross - self.tare,
            "tare": self.tare,
            "tare_mode": self.tare_mode,
            "stability": stability,
            "stable": 1 if self.is_stable(t) else 0,
            "status": self.status_for(gross),
            "temperature": self.temperature,
            "range": self.range_index,
            "ranges": self.range_fields,
            "status_alt": self.status_alt_override,
            "leveling": self.leveling,
        }
