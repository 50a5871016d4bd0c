/*
 * Sends the caller's requests to the mounting service over the bus and turns its replies back into
 * results or exceptions. Failures arrive in two ways: an error of the bus itself is caught and
 * rethrown by ThrowBindingError, while a failure inside the service comes back in the record and
 * is examined after the call.
 */
#include "zent-mounting/Mounting.h"

#include "Proxy.h"
#include "zent-mounting/Serializer.h"

namespace qz::zent::mounting {
namespace {

void check(const ErrorRecord& reply) {
  // The code travels signed but the Serializer takes it unsigned, hence the cast.
  Serializer::Deserialize(UnsignedErrorRecord(static_cast<uint32_t>(std::get<0>(reply)), std::get<1>(reply)));
}

}  // namespace

Mounting::Mounting() : m_proxy(std::make_unique<Proxy>(kBusName, kObjectPath)) {}

Mounting::~Mounting() = default;
// Moving hands over the proxy and leaves the other object without one.
Mounting::Mounting(Mounting&& other) noexcept = default;
Mounting& Mounting::operator=(Mounting&& other) noexcept = default;

Proxy& Mounting::proxy() {
  // Reached on a moved-from object. This is not an sdbus::Error, so it passes the handlers of the
  // callers unchanged.
  if (!m_proxy) throw OperationFailedException("no connection");
  return *m_proxy;
}

void Mounting::Mount(const Source& source, const MountPoint& mountPoint, const Settings& settings) {
  ErrorRecord reply;
  try {
    reply = proxy().Mount(source.GetText(), mountPoint.GetPath(), Serializer::Serialize(settings));
  } catch (const sdbus::Error& error) {
    ThrowBindingError(error);
  }
  check(reply);
}

void Mounting::Mount(const Source& source, const MountPoint& mountPoint) {
  // Default settings: read-write with the write cache on.
  Mount(source, mountPoint, SettingsBuilder().Build());
}

void Mounting::Remount(const MountPoint& mountPoint, const Settings& settings) {
  ErrorRecord reply;
  try {
    reply = proxy().Remount(mountPoint.GetPath(), Serializer::Serialize(settings));
  } catch (const sdbus::Error& error) {
    ThrowBindingError(error);
  }
  check(reply);
}

void Mounting::Remount(const MountPoint& mountPoint) { Remount(mountPoint, SettingsBuilder().Build()); }

void Mounting::Unmount(const MountPoint& mountPoint) {
  ErrorRecord reply;
  try {
    reply = proxy().Unmount(mountPoint.GetPath());
  } catch (const sdbus::Error& error) {
    ThrowBindingError(error);
  }
  check(reply);
}

std::vector<Partition> Partition::ListPartitions(const Source& source) {
  ListPartitionsReply reply;
  try {
    // Being static, this has no Mounting object to borrow a proxy from. The proxy ends with the
    // block, before the reply is decoded.
    Proxy proxy(kBusName, kObjectPath);
    reply = proxy.ListPartitions(source.GetText());
  } catch (const sdbus::Error& error) {
    ThrowBindingError(error);
  }
  return Serializer::DeserializeListPartitions(reply);
}

}  // namespace qz::zent::mounting
