/*
 * Answers the bus requests of the service: each handler turns its wire arguments into checked
 * values, lets a worker or the partition probing do the job, and packs the outcome into the reply.
 * Mount, Remount and Unmount each get a fresh worker from the factory, while the blkid and
 * resolver wrappers are shared by all requests. An exception of the mounting family thrown at any
 * step inside a handler becomes the error record, so the caller gets a normal reply either way.
 */
#include "MountingServer.h"

#include <utility>

#include "Probing.h"
#include "zent-mounting/Serializer.h"

namespace qz::zent::mounting::services {

MountingServer::MountingServer(sdbus::IConnection& connection, std::string objectPath, WorkerFactory workers,
                               std::shared_ptr<BlkidWrapper> blkid, std::shared_ptr<NetdbInetWrapper> netdb)
    : AdaptorInterfaces(connection, std::move(objectPath)),
      m_workers(std::move(workers)),
      m_blkid(std::move(blkid)),
      m_netdb(std::move(netdb)) {
  // Registration comes last because a request may be served from here on, and the handlers use the
  // members set above.
  registerAdaptor();
}

// Unregistering comes first, while the members still exist, so that no request reaches a
// half-destroyed object.
MountingServer::~MountingServer() { unregisterAdaptor(); }

std::unique_ptr<Mounting> MountingServer::RealWorker(std::shared_ptr<NetdbInetWrapper> netdb) {
  return std::make_unique<Mounting>(std::move(netdb));
}

sdbus::Struct<int32_t, std::string> MountingServer::Mount(const std::string& source, const std::string& mount_point,
                                                          const SettingsArgument& settings) {
  try {
    const Settings values = Serializer::Deserialize(settings);
    // The worker reads the configuration when built, so a changed list of base paths applies from
    // the next request without a restart.
    const auto worker = m_workers(m_netdb);
    const Source from(source);
    const MountPoint to(mount_point);
    worker->Mount(from, to, values);
    return Serializer::SerializeNoException();
  } catch (const Exception& e) {
    return Serializer::Serialize(e);
  }
}

sdbus::Struct<int32_t, std::string> MountingServer::Remount(const std::string& mount_point,
                                                            const SettingsArgument& settings) {
  try {
    const Settings values = Serializer::Deserialize(settings);
    const auto worker = m_workers(m_netdb);
    const MountPoint at(mount_point);
    worker->Remount(at, values);
    return Serializer::SerializeNoException();
  } catch (const Exception& e) {
    return Serializer::Serialize(e);
  }
}

sdbus::Struct<int32_t, std::string> MountingServer::Unmount(const std::string& mount_point) {
  try {
    const auto worker = m_workers(m_netdb);
    const MountPoint at(mount_point);
    worker->Unmount(at);
    return Serializer::SerializeNoException();
  } catch (const Exception& e) {
    return Serializer::Serialize(e);
  }
}

std::tuple<std::vector<sdbus::Struct<std::string, std::string, std::string>>, sdbus::Struct<int32_t, std::string>>
MountingServer::ListPartitions(const std::string& source) {
  try {
    const Source from(source);
    // The qualifier picks the free function; the plain name would find this method instead.
    return Serializer::SerializeListPartitions(services::ListPartitions(from, m_blkid));
  } catch (const Exception& e) {
    return Serializer::SerializeListPartitions(e);
  }
}

}  // namespace qz::zent::mounting::services
