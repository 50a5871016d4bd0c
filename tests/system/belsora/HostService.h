#pragma once
// The KVEL host service of a sandbox balance on 127.0.0.1, for the tests that start
// belsora and talk to it as a host.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace {

// A port of 127.0.0.1 that nothing listens on now.
inline uint16_t FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  uint16_t port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

// The KVEL host service on the network interface at port, as a balance set up for it.
inline void SeedHostService(uint16_t port) {
  using namespace BalanceBusiness;
  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::Init());
  auto service = std::make_unique<BALTypes>();
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(50110, service.get()) != 1)
    (void)SYS_MemStorageMngr_C::GetDefaultNVUserData(50110, service.get());
  service->bytes[0] = 1;
  std::memcpy(service->bytes + 2, &port, 2);
  const uint32_t network = CFG_INTERFACE_NETWORK;
  std::memcpy(service->bytes + 4, &network, 4);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(50110, service.get(), false), 1);
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
}

}  // namespace
