#pragma once
// One virtual operation per call of libblkid and of the resolver, so that tests can
// play devices and hosts.

#include <blkid/blkid.h>
#include <netdb.h>
#include <sys/socket.h>

#include <string>

namespace qz::zent::mounting::services {

class BlkidWrapper {
 public:
  virtual ~BlkidWrapper() = default;
  // Null on failure.
  virtual blkid_probe NewProbeFromFilename(const char* path) = 0;
  virtual blkid_partlist ProbeGetPartitions(blkid_probe probe) = 0;
  virtual int PartlistNumofPartitions(blkid_partlist list) = 0;
  virtual void FreeProbe(blkid_probe probe) = 0;
  // 0 when something was found.
  virtual int DoProbe(blkid_probe probe) = 0;
  // 0 when found; then value holds it, else value is untouched.
  virtual int ProbeLookupValue(blkid_probe probe, const char* name, std::string& value) = 0;
};

class BlkidWrapperImpl final : public BlkidWrapper {
 public:
  blkid_probe NewProbeFromFilename(const char* path) override;
  blkid_partlist ProbeGetPartitions(blkid_probe probe) override;
  int PartlistNumofPartitions(blkid_partlist list) override;
  void FreeProbe(blkid_probe probe) override;
  int DoProbe(blkid_probe probe) override;
  int ProbeLookupValue(blkid_probe probe, const char* name, std::string& value) override;
};

class NetdbInetWrapper {
 public:
  virtual ~NetdbInetWrapper() = default;
  virtual int GetAddrInfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) = 0;
  virtual void FreeAddrInfo(addrinfo* result) = 0;
  virtual const char* InetNtop(int family, const void* address, char* text, socklen_t size) = 0;
};

class NetdbInetWrapperImpl final : public NetdbInetWrapper {
 public:
  int GetAddrInfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) override;
  void FreeAddrInfo(addrinfo* result) override;
  const char* InetNtop(int family, const void* address, char* text, socklen_t size) override;
};

}  // namespace qz::zent::mounting::services
