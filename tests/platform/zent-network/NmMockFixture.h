/*
 * Gives each test its own bus and NetworkManager mock, and drives that mock over a connection of
 * the fixture's own. The add helpers return object paths, which later calls take as ids: a test
 * builds its state, changes it with setDevice or removeDevice, and watches the code under test
 * react. Such reactions can arrive late, so Eventually polls for them. Addresses handed to the
 * mock are written with Wire, those expected from the client with Host.
 */
#pragma once
// NetworkManager played by dbusmock (stock template plus tests/platform/support/
// templates/nm_extended.py) on a private test bus, with helpers that build devices,
// IPv4 configurations and connection profiles.

#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DbusMock.h"
#include "DbusTestBus.h"

namespace NetworkTest {

using Settings = std::map<std::string, std::map<std::string, sdbus::Variant>>;

inline constexpr const char* kNm = "org.freedesktop.NetworkManager";
inline constexpr const char* kMockInterface = "org.freedesktop.DBus.Mock";
inline constexpr const char* kDevice = "org.freedesktop.NetworkManager.Device";
inline constexpr const char* kSettingsPath = "/org/freedesktop/NetworkManager/Settings";
inline const std::string kDevices = "/org/freedesktop/NetworkManager/Devices/";

// Host-order address a.b.c.d as NetworkManager sends it (network byte order).
inline uint32_t Wire(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  // Copying the bytes keeps a first in memory whatever the host's byte order. On a little-endian
  // host Wire(192, 168, 1, 10) is 0x0A01A8C0.
  const uint8_t bytes[4] = {a, b, c, d};
  uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}
inline uint32_t Host(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  // Widening comes before the shift because a uint8_t promotes to int, and 192 << 24 does not fit
  // a 32-bit int. Host(192, 168, 1, 10) is 0xC0A8010A.
  return uint32_t{a} << 24 | uint32_t{b} << 16 | uint32_t{c} << 8 | d;
}

// NetworkManager refuses every static (manual) configuration of the profile, as it
// refuses one whose settings it cannot take, and takes any other.
inline void RefuseManualUpdates(sdbus::IConnection& connection, const std::string& profile) {
  // AddMethod puts this Python body in place of Update on the one profile's path. A manual method
  // raises InvalidProperty before ConnectionUpdate is reached; with any other method the last line
  // hands the settings on to it.
  sdbus::createProxy(connection, kNm, profile)
      ->callMethod("AddMethod")
      .onInterface(kMockInterface)
      .withArguments(std::string("org.freedesktop.NetworkManager.Settings.Connection"), std::string("Update"),
                     std::string("a{sa{sv}}"), std::string(""),
                     std::string("if str(args[0]['ipv4']['method']) == 'manual':\n"
                                 "    raise dbus.exceptions.DBusException('invalid property',"
                                 " name='org.freedesktop.NetworkManager.Settings.InvalidProperty')\n"
                                 "self.ConnectionUpdate(self, args[0])"));
}

// Polls a condition of the mock's state until the deadline.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // One last check after the deadline catches a condition that came true during the final sleep,
  // and gives a zero timeout its one check.
  return condition();
}

class NmMockTest : public ::testing::Test {
 protected:
  NmMockTest()
      : nm(bus, TestSupport::DbusMockSpec::fromTemplate(
                    kNm, "/org/freedesktop",
                    std::string(BELSORA_SOURCE_DIR) + "/tests/platform/support/templates/nm_extended.py")),
        connection(sdbus::createSystemBusConnection()) {}

  std::unique_ptr<sdbus::IProxy> proxy(const std::string& path) { return sdbus::createProxy(*connection, kNm, path); }

  // A device of the given type; its id.
  std::string addDevice(const std::string& name, const std::string& interface, uint32_t type = 1,
                        uint32_t flags = 0x10001, const std::string& hw = "00:11:22:33:44:55") {
    std::string path;
    proxy("/org/freedesktop")
        ->callMethod("AddTypedDevice")
        .onInterface(kMockInterface)
        .withArguments(name, interface, type, flags, hw)
        .storeResultsTo(path);
    return path;
  }
  void removeDevice(const std::string& path) {
    // With no results to store, sdbus-c++ sends the call when the temporary invoker is destroyed
    // at the end of the statement, and a D-Bus error is thrown from there.
    proxy("/org/freedesktop")->callMethod("RemoveDevice").onInterface(kMockInterface).withArguments(path);
  }
  std::string addIp4Config(const std::string& name, const std::vector<std::vector<uint32_t>>& addresses,
                           const std::string& gateway, const std::vector<uint32_t>& nameServers) {
    std::string path;
    proxy("/org/freedesktop")
        ->callMethod("AddIp4Config")
        .onInterface(kMockInterface)
        .withArguments(name, addresses, gateway, nameServers)
        .storeResultsTo(path);
    return path;
  }
  std::string addConnection(const Settings& settings) {
    sdbus::ObjectPath path;
    proxy(kSettingsPath)
        ->callMethod("AddConnection")
        .onInterface("org.freedesktop.NetworkManager.Settings")
        .withArguments(settings)
        .storeResultsTo(path);
    return path;
  }
  // Sets device properties and emits PropertiesChanged.
  void setDevice(const std::string& path, const std::map<std::string, sdbus::Variant>& properties,
                 const std::string& interface = kDevice) {
    proxy("/org/freedesktop")
        ->callMethod("ChangeProperties")
        .onInterface(kMockInterface)
        .withArguments(path, interface, properties);
  }
  static Settings Profile(const std::string& interface, const std::string& method) {
    Settings s;
    // A bare profile: the interface name doubles as its id, and there is no type, uuid or ipv6
    // section. Tests add what they need on top.
    s["connection"]["id"] = sdbus::Variant(interface);
    s["connection"]["interface-name"] = sdbus::Variant(interface);
    s["ipv4"]["method"] = sdbus::Variant(method);
    return s;
  }

  // Declaration order is construction order: the mock needs the bus, and the connection is opened
  // once both exist. Destruction runs backwards, so the connection closes before the mock and the
  // bus go away.
  TestSupport::DbusTestBus bus;
  TestSupport::DbusMock nm;
  std::unique_ptr<sdbus::IConnection> connection;
};

}  // namespace NetworkTest
