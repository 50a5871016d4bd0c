'''A small RAUC installer of our own: de.pengutronix.rauc.Installer at "/" with
Install, InspectBundle, Mark and GetSlotStatus, the properties Compatible and
Progress, and the signal Completed (sent by the test through EmitSignal).

Parameters:
  "Slots": [[name, {key: text}], ...] as GetSlotStatus reports them;
  "Update": {key: value} of InspectBundle's "update" entry, or null for none;
  "Compatible": the compatible text.
Mark refuses a slot identifier it does not know, as RAUC does.
'''

import dbus

BUS_NAME = 'de.pengutronix.rauc'
MAIN_OBJ = '/'
MAIN_IFACE = 'de.pengutronix.rauc.Installer'
SYSTEM_BUS = True

DEFAULT_SLOTS = [
    ['rootfs.0', {'state': 'booted', 'boot-status': 'good'}],
    ['rootfs.1', {'state': 'inactive', 'boot-status': 'good'}],
]
DEFAULT_UPDATE = {'compatible': 'belsora-terminal', 'version': '2.4.1', 'description': 'Terminal software'}


def _value(v):
    if isinstance(v, bool):
        return dbus.Boolean(v)
    if isinstance(v, int):
        return dbus.Int32(v)
    return dbus.String(v)


def load(mock, parameters):
    slots = parameters.get('Slots', DEFAULT_SLOTS)
    update = parameters.get('Update', DEFAULT_UPDATE)

    def get_slot_status(self):
        return dbus.Array([dbus.Struct((dbus.String(name), dbus.Dictionary({k: _value(v) for k, v in m.items()},
                                                                           signature='sv')), signature='sa{sv}')
                           for name, m in slots], signature='(sa{sv})')

    def inspect_bundle(self, _source, _args):
        info = {'manifest-hash': dbus.String('0123abcd', variant_level=1)}
        if update is not None:
            # A variant inside the variant of the a{sv} entry, as RAUC sends it.
            info['update'] = dbus.Dictionary({k: _value(v) for k, v in update.items()}, signature='sv',
                                             variant_level=2)
        return dbus.Dictionary(info, signature='sv')

    def mark(self, state, slot):
        names = [name for name, _ in slots]
        if slot not in names and slot not in ('booted', 'other'):
            raise dbus.exceptions.DBusException(f"No slot with name '{slot}' found",
                                                name='org.gtk.GDBus.UnmappedGError.Quark._g_2dio_2derror_2dquark.Code1')
        return (dbus.String(slot), dbus.String(f"marked slot {slot} as {state}"))

    def install(self, _source):
        pass

    mock.AddMethods(MAIN_IFACE, [
        ('Install', 's', '', install),
        ('InspectBundle', 'sa{sv}', 'a{sv}', inspect_bundle),
        ('Mark', 'ss', 'ss', mark),
        ('GetSlotStatus', '', 'a(sa{sv})', get_slot_status),
    ])
    mock.AddProperties(MAIN_IFACE, dbus.Dictionary({
        'Compatible': dbus.String(parameters.get('Compatible', 'belsora-terminal')),
        'Progress': dbus.Struct((dbus.Int32(0), dbus.String(''), dbus.Int32(0)), signature='isi'),
    }, signature='sv'))
