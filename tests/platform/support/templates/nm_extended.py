'''NetworkManager for the network client's tests: dbusmock's networkmanager template
plus what the client reads and calls besides (interface flags, IPv4 configuration
objects, last scan, bridge, generic and dummy devices, device removal, Disconnect,
Reapply, and an ActivateConnection that refuses unknown devices).'''

import dbus

from dbusmock import MOCK_IFACE, mockobject
from dbusmock.templates import networkmanager as nm
from dbusmock.templates.networkmanager import *  # noqa: F401,F403 (the stock mock methods)

BUS_NAME = nm.BUS_NAME
MAIN_OBJ = nm.MAIN_OBJ
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

DEVICES = '/org/freedesktop/NetworkManager/Devices/'
IP4CONFIGS = '/org/freedesktop/NetworkManager/IP4Config/'
ACCESS_POINTS = '/org/freedesktop/NetworkManager/AccessPoint/'
TYPE_INTERFACES = {1: 'Wired', 2: 'Wireless', 13: 'Bridge', 14: 'Generic', 22: 'Dummy'}


def load(mock, parameters):
    nm.load(mock, parameters)
    manager = mockobject.objects[nm.MANAGER_OBJ]
    manager.AddMethod(nm.MANAGER_IFACE, 'ActivateConnection', 'ooo', 'o',
                      'devices = [str(d) for d in self.Get("org.freedesktop.NetworkManager", "Devices")]\n'
                      'if str(args[1]) not in devices:\n'
                      '    raise dbus.exceptions.DBusException("No device found for the requested iface.",'
                      ' name="org.freedesktop.NetworkManager.UnknownDevice")\n'
                      'ret = dbus.ObjectPath("/org/freedesktop/NetworkManager/ActiveConnection/1")')


@dbus.service.method(MOCK_IFACE, in_signature='ssuus', out_signature='s')
def AddTypedDevice(self, name, interface, device_type, flags, hw_address):
    '''Adds a device of any NetworkManager type with interface flags; announces it
    with DeviceAdded unless name starts with "quiet-".'''
    path = DEVICES + name
    device_type = int(device_type)
    self.AddObject(path, nm.DEVICE_IFACE, {
        'DeviceType': dbus.UInt32(device_type),
        'Interface': dbus.String(interface),
        'InterfaceFlags': dbus.UInt32(flags),
        'Ip4Config': dbus.ObjectPath('/'),
        'Dhcp4Config': dbus.ObjectPath('/'),
        'AvailableConnections': dbus.Array([], signature='o'),
        'Managed': dbus.Boolean(True),
        'State': dbus.UInt32(100),
    }, [
        ('Disconnect', '', '', ''),
        ('Reapply', 'a{sa{sv}}tu', '', ''),
    ])
    device = mockobject.objects[path]
    if device_type in TYPE_INTERFACES:
        iface = nm.DEVICE_IFACE + '.' + TYPE_INTERFACES[device_type]
        props = {'HwAddress': dbus.String(hw_address)}
        methods = []
        if device_type == 2:
            props['LastScan'] = dbus.Int64(-1)
            props['AccessPoints'] = dbus.Array([], signature='o')
            methods = [('RequestScan', 'a{sv}', '', ''),
                       ('GetAllAccessPoints', '', 'ao',
                        'ret = self.Get("org.freedesktop.NetworkManager.Device.Wireless", "AccessPoints")')]
        device.AddProperties(iface, props)
        for method in methods:
            device.AddMethod(iface, *method)
    manager = mockobject.objects[nm.MANAGER_OBJ]
    devices = manager.Get(nm.MANAGER_IFACE, 'Devices')
    devices.append(dbus.ObjectPath(path))
    manager.Set(nm.MANAGER_IFACE, 'Devices', devices)
    if not name.startswith('quiet-'):
        manager.EmitSignal(nm.MANAGER_IFACE, 'DeviceAdded', 'o', [dbus.ObjectPath(path)])
    return path


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def RemoveDevice(self, path):
    '''Drops the device from Devices, announces DeviceRemoved and removes its object.'''
    manager = mockobject.objects[nm.MANAGER_OBJ]
    devices = [d for d in manager.Get(nm.MANAGER_IFACE, 'Devices') if str(d) != path]
    manager.Set(nm.MANAGER_IFACE, 'Devices', dbus.Array(devices, signature='o'))
    manager.EmitSignal(nm.MANAGER_IFACE, 'DeviceRemoved', 'o', [dbus.ObjectPath(path)])
    self.RemoveObject(path)


@dbus.service.method(MOCK_IFACE, in_signature='saausau', out_signature='s')
def AddIp4Config(self, name, addresses, gateway, nameservers):
    '''An IP4Config object; addresses and name servers in network byte order.'''
    path = IP4CONFIGS + name
    self.AddObject(path, 'org.freedesktop.NetworkManager.IP4Config', {
        'Addresses': dbus.Array([dbus.Array([dbus.UInt32(v) for v in a], signature='u') for a in addresses],
                                signature='au'),
        'Gateway': dbus.String(gateway),
        'Nameservers': dbus.Array([dbus.UInt32(v) for v in nameservers], signature='u'),
    }, [])
    return path


@dbus.service.method(MOCK_IFACE, in_signature='ssaysu', out_signature='s')
def AddRawAccessPoint(self, device_path, name, ssid, hw_address, frequency):
    '''An access point with SSID bytes as given, listed by the wireless device.'''
    path = ACCESS_POINTS + name
    self.AddObject(path, nm.ACCESS_POINT_IFACE, {
        'Ssid': dbus.Array([dbus.Byte(b) for b in ssid], signature='y'),
        'HwAddress': dbus.String(hw_address),
        'Frequency': dbus.UInt32(frequency),
    }, [])
    device = mockobject.objects[device_path]
    iface = nm.WIRELESS_DEVICE_IFACE
    points = device.Get(iface, 'AccessPoints')
    points.append(dbus.ObjectPath(path))
    device.Set(iface, 'AccessPoints', points)
    return path


@dbus.service.method(MOCK_IFACE, in_signature='ssa{sv}', out_signature='')
def ChangeProperties(self, path, interface, properties):
    '''Sets properties of any object and announces them in one PropertiesChanged.'''
    obj = mockobject.objects[path]
    for name, value in properties.items():
        obj.props[interface][name] = value
    obj.EmitSignal('org.freedesktop.DBus.Properties', 'PropertiesChanged', 'sa{sv}as',
                   [interface, dbus.Dictionary(properties, signature='sv'), dbus.Array([], signature='s')])


@dbus.service.method(MOCK_IFACE, in_signature='su', out_signature='')
def EmitStateChanges(self, path, count):
    '''count PropertiesChanged signals of the device's State, as fast as they go.'''
    obj = mockobject.objects[path]
    for _ in range(int(count)):
        obj.EmitSignal('org.freedesktop.DBus.Properties', 'PropertiesChanged', 'sa{sv}as',
                       [nm.DEVICE_IFACE, dbus.Dictionary({'State': dbus.UInt32(100)}, signature='sv'),
                        dbus.Array([], signature='s')])
