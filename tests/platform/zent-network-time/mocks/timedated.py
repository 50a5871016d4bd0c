'''timedated as the tests need it: dbusmock's template plus ListTimezones, a
SetTimezone that refuses names it does not list and a SetTime that refuses while
NTP is on, as the real daemon does.

Parameters: those of dbusmock's template, "Timezones" (the names it knows) and
"ClockFile": a file that plays the system clock of a sandbox. SetTime writes there how many
microseconds the clock set runs ahead of the machine's (a decimal number), so a program
that reads its clock through the file reads back the clock it set.
'''

import os
import time

import dbus

from dbusmock.templates import timedated as base

BUS_NAME = base.BUS_NAME
MAIN_OBJ = base.MAIN_OBJ
MAIN_IFACE = base.MAIN_IFACE
SYSTEM_BUS = True

DEFAULT_ZONES = ['Africa/Abidjan', 'America/New_York', 'Asia/Tokyo', 'Europe/Berlin', 'Europe/Zurich', 'UTC']


def load(mock, parameters):
    base.load(mock, parameters)
    zones = [str(z) for z in parameters.get('Timezones', DEFAULT_ZONES)]

    def list_timezones(self):
        return dbus.Array(zones, signature='s')

    def set_timezone(self, zone, _interactive):
        if zone not in zones:
            raise dbus.exceptions.DBusException(f"Invalid or not installed time zone '{zone}'",
                                                name='org.freedesktop.DBus.Error.InvalidArgs')
        self.Set(MAIN_IFACE, 'Timezone', zone)

    clock_file = parameters.get('ClockFile')

    def set_time(self, usec, relative, _interactive):
        if self.Get(MAIN_IFACE, 'NTP'):
            raise dbus.exceptions.DBusException('Automatic time synchronization is enabled',
                                                name='org.freedesktop.timedate1.AutomaticTimeSyncEnabled')
        if clock_file:
            offset = int(usec) if relative else int(usec) - time.time_ns() // 1000
            if relative:
                try:
                    with open(clock_file, encoding='ascii') as f:
                        offset += int(f.read().strip() or 0)
                except (OSError, ValueError):
                    pass
            tmp = clock_file + '.tmp'
            with open(tmp, 'w', encoding='ascii') as f:
                f.write('%d\n' % offset)
            os.replace(tmp, clock_file)

    mock.AddMethods(MAIN_IFACE, [
        ('ListTimezones', '', 'as', list_timezones),
        ('SetTimezone', 'sb', '', set_timezone),
        ('SetTime', 'xbb', '', set_time),
    ])
