#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Worker.h"
#include "Wrappers.h"
#include "zent-mounting-adaptor.h"

namespace qz::zent::mounting::services {

// Builds the worker of one request (the real one, or a recording one in tests).
using WorkerFactory = std::function<std::unique_ptr<Mounting>(std::shared_ptr<NetdbInetWrapper>)>;

// The object of zent-mounting-service. Serves the four methods on the thread that runs
// the connection's event loop; every failure of the mounting family travels in the
// error record of the reply.
class MountingServer final : public sdbus::AdaptorInterfaces<com::qz::zent::mounting_adaptor> {
 public:
  MountingServer(sdbus::IConnection& connection, std::string objectPath, WorkerFactory workers,
                 std::shared_ptr<BlkidWrapper> blkid, std::shared_ptr<NetdbInetWrapper> netdb);
  ~MountingServer();
  MountingServer(const MountingServer&) = delete;
  MountingServer& operator=(const MountingServer&) = delete;

  static std::unique_ptr<Mounting> RealWorker(std::shared_ptr<NetdbInetWrapper> netdb);

 private:
  using SettingsArgument =
      sdbus::Struct<bool, bool, bool, bool, uint32_t, bool, std::string, std::string, uint32_t, uint32_t>;
  sdbus::Struct<int32_t, std::string> Mount(const std::string& source, const std::string& mount_point,
                                            const SettingsArgument& settings) override;
  sdbus::Struct<int32_t, std::string> Remount(const std::string& mount_point,
                                              const SettingsArgument& settings) override;
  sdbus::Struct<int32_t, std::string> Unmount(const std::string& mount_point) override;
  std::tuple<std::vector<sdbus::Struct<std::string, std::string, std::string>>, sdbus::Struct<int32_t, std::string>>
  ListPartitions(const std::string& source) override;

  WorkerFactory m_workers;
  std::shared_ptr<BlkidWrapper> m_blkid;
  std::shared_ptr<NetdbInetWrapper> m_netdb;
};

}  // namespace qz::zent::mounting::services
