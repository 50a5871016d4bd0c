'''timedated as the tests need it: dbusmock's template plus ListTimezones, a
SetTimezone that refuses names it does not list and a SetTime that refuses while
NTP is on, as the real daemon does.

Parameters: those of dbusmock's template, and "Timezones" (the names it knows).
'''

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

    def set_time(self, _usec, _relative, _interactive):
        if self.Get(MAIN_IFACE, 'NTP'):
            raise dbus.exceptions.DBusException('Automatic time synchronization is enabled',
                                                name='org.freedesktop.timedate1.AutomaticTimeSyncEnabled')

    mock.AddMethods(MAIN_IFACE, [
        ('ListTimezones', '', 'as', list_timezones),
        ('SetTimezone', 'sb', '', set_timezone),
        ('SetTime', 'xbb', '', set_time),
    ])
