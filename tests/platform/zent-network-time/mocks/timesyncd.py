'''A small timesyncd of our own: the properties of org.freedesktop.timesync1.Manager
that the network-time client reads.

Parameters: "ServerName", "ServerAddress" (a list of bytes), "Family",
"PollIntervalUSec" and "PacketCount" (the 14th member of NTPMessage).
'''

import dbus

BUS_NAME = 'org.freedesktop.timesync1'
MAIN_OBJ = '/org/freedesktop/timesync1'
MAIN_IFACE = 'org.freedesktop.timesync1.Manager'
SYSTEM_BUS = True


def load(mock, parameters):
    address = dbus.Array([dbus.Byte(b) for b in parameters.get('ServerAddress', [])], signature='y')
    family = dbus.Int32(parameters.get('Family', 2 if len(address) == 4 else 10 if address else 0))
    poll = dbus.UInt64(parameters.get('PollIntervalUSec', 64000000))
    packets = dbus.UInt64(parameters.get('PacketCount', 0))
    # Fifteen members; every other one is a different value, so a wrong index shows.
    message = dbus.Struct((dbus.UInt32(1), dbus.UInt32(2), dbus.UInt32(3), dbus.UInt32(4), dbus.Int32(-5),
                           dbus.UInt64(6), dbus.UInt64(7), dbus.Array([dbus.Byte(8)], signature='y'),
                           dbus.UInt64(9), dbus.UInt64(10), dbus.UInt64(11), dbus.UInt64(12),
                           dbus.Boolean(True), packets, dbus.UInt64(15)),
                          signature='uuuuittayttttbtt')
    mock.AddProperties(MAIN_IFACE, dbus.Dictionary({
        'ServerName': dbus.String(parameters.get('ServerName', '')),
        'ServerAddress': dbus.Struct((family, address), signature='iay'),
        'PollIntervalUSec': poll,
        'PollIntervalMinUSec': dbus.UInt64(32000000),
        'PollIntervalMaxUSec': dbus.UInt64(2048000000),
        'NTPMessage': message,
    }, signature='sv'))
