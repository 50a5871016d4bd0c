'''bluez5 with an agent manager that remembers who registered the agent.

On top of the stock bluez5 template: "/org/bluez" keeps the caller of RegisterAgent, and
the interface org.bluez.Mock.Agent lets a test send Agent1 requests to that agent from
the mock's own connection, so that they come from the owner of "org.bluez" as BlueZ's
own would. Pair of a device can be replaced per device with DbusMock::addMethod.
'''

import dbus
import dbus.service
from dbusmock import mockobject
from dbusmock.templates import bluez5 as stock
from dbusmock.templates.bluez5 import *  # noqa: F401,F403 pylint: disable=wildcard-import,unused-wildcard-import

AGENT_IFACE = 'org.bluez.Agent1'
AGENT_MANAGER_IFACE = 'org.bluez.AgentManager1'
AGENT_MOCK_IFACE = 'org.bluez.Mock.Agent'


def _log(message):
    mockobject.objects['/'].log(message)


class AgentManager(dbus.service.Object):
    def __init__(self, connection):
        super().__init__(connection, '/org/bluez')
        # dbusmock's method lookup lets plain dbus-python objects through on these.
        self.methods = {}
        self.interface = AGENT_MANAGER_IFACE
        self.agent = None  # (unique name, object path)
        self.default_fails = 0

    @dbus.service.method(AGENT_MANAGER_IFACE, in_signature='os', out_signature='', sender_keyword='sender')
    def RegisterAgent(self, path, capability, sender=None):
        _log(f'RegisterAgent "{path}" "{capability}"')
        if self.agent == (sender, str(path)):
            raise dbus.exceptions.DBusException('Already registered', name='org.bluez.Error.AlreadyExists')
        self.agent = (sender, str(path))

    @dbus.service.method(AGENT_MANAGER_IFACE, in_signature='o', out_signature='', sender_keyword='sender')
    def RequestDefaultAgent(self, path, sender=None):
        _log(f'RequestDefaultAgent "{path}"')
        if self.agent != (sender, str(path)):
            raise dbus.exceptions.DBusException('Agent not registered', name='org.bluez.Error.DoesNotExist')
        if self.default_fails > 0:
            self.default_fails -= 1
            raise dbus.exceptions.DBusException('Not now', name='org.bluez.Error.Failed')

    @dbus.service.method(AGENT_MANAGER_IFACE, in_signature='o', out_signature='', sender_keyword='sender')
    def UnregisterAgent(self, path, sender=None):
        _log(f'UnregisterAgent "{path}"')
        if self.agent != (sender, str(path)):
            raise dbus.exceptions.DBusException('Agent not registered', name='org.bluez.Error.DoesNotExist')
        self.agent = None

    @dbus.service.method(AGENT_MOCK_IFACE, in_signature='i', out_signature='')
    def FailRequestDefaultAgent(self, times):
        self.default_fails = int(times)

    @dbus.service.method(AGENT_MOCK_IFACE, in_signature='', out_signature='s')
    def AgentOwner(self):
        return self.agent[0] if self.agent else ''

    @dbus.service.method(AGENT_MOCK_IFACE, in_signature='ssav', out_signature='s',
                         async_callbacks=('reply', 'error'))
    def CallAgent(self, method, signature, args, reply, error):
        '''Sends an Agent1 request; answers its result as text, or its error.'''
        call_agent(self.connection, self.agent, method, signature, args, reply, error)


def call_agent(connection, agent, method, signature, args, reply, error):
    if agent is None:
        error(dbus.exceptions.DBusException('No agent registered', name='org.bluez.Error.DoesNotExist'))
        return
    target = connection.get_object(agent[0], agent[1], introspect=False)
    target.get_dbus_method(method, AGENT_IFACE)(
        *args, signature=signature,
        reply_handler=lambda *result: reply(str(result[0]) if result else ''),
        error_handler=error)


def _set_discovering(adapter, discovering):
    adapter.props[ADAPTER_IFACE]['Discovering'] = discovering
    adapter.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [
        ADAPTER_IFACE, {'Discovering': dbus.Boolean(discovering, variant_level=1)}, []])


def StartDiscoveryPlain(adapter):
    _set_discovering(adapter, True)


def StopDiscoveryPlain(adapter):
    _set_discovering(adapter, False)


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='ss', out_signature='s')
def AddAdapter(self, device_name, system_name):
    '''The stock adapter, whose discovery methods need no discovery filter.'''
    path = stock.AddAdapter(self, device_name, system_name)
    mockobject.objects[path].AddMethods(ADAPTER_IFACE, [
        ('StartDiscovery', '', '', StartDiscoveryPlain),
        ('StopDiscovery', '', '', StopDiscoveryPlain),
    ])
    return path


def load(mock, _parameters):
    mock.agent_manager = AgentManager(mock.connection)
