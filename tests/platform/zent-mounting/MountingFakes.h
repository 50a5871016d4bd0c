#pragma once
// Stand-ins for the mounting service's seams: a worker that records instead of
// mounting, a libblkid that plays devices, a resolver that plays hosts.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "Worker.h"
#include "Wrappers.h"

namespace TestSupport {

struct MountCall {
  std::string source;
  std::string target;
  std::string options;
  uint64_t flags;

  bool operator==(const MountCall& o) const {
    return source == o.source && target == o.target && options == o.options && flags == o.flags;
  }
  friend void PrintTo(const MountCall& c, std::ostream* os) {
    *os << "(" << c.source << ", " << c.target << ", " << c.options << ", " << c.flags << ")";
  }
};

// Shared by the workers of one test; requests run on the service's thread.
class MountRecorder {
 public:
  void mounted(MountCall call);
  void unmounted(const std::string& target);
  std::vector<MountCall> mounts() const;
  std::vector<std::string> unmounts() const;

 private:
  mutable std::mutex m_mutex;
  std::vector<MountCall> m_mounts;
  std::vector<std::string> m_unmounts;
};

// Keeps (source, target, options, flags) and appends a line to the sandbox
// "/proc/mounts", as a mount would.
class RecordingWorker final : public qz::zent::mounting::services::Mounting {
 public:
  RecordingWorker(std::shared_ptr<qz::zent::mounting::services::NetdbInetWrapper> netdb, MountRecorder& recorder);
  void MountFileSystem(const std::string& source, const std::string& target, const std::string& options,
                       uint64_t flags) override;
  void UnmountFileSystem(const std::string& target) override;

 private:
  MountRecorder& m_recorder;
};

class FakeBlkid final : public qz::zent::mounting::services::BlkidWrapper {
 public:
  struct Node {
    int partitions{-1};  // -1: no partition table
    bool probes{true};   // false: no file system found
    std::string type;
    std::string label;
  };
  void add(const std::string& path, Node node);
  int openProbes() const;

  blkid_probe NewProbeFromFilename(const char* path) override;
  blkid_partlist ProbeGetPartitions(blkid_probe probe) override;
  int PartlistNumofPartitions(blkid_partlist list) override;
  void FreeProbe(blkid_probe probe) override;
  int DoProbe(blkid_probe probe) override;
  int ProbeLookupValue(blkid_probe probe, const char* name, std::string& value) override;

 private:
  struct Handle {
    std::string path;
  };
  const Node& node(blkid_probe probe) const;

  mutable std::mutex m_mutex;
  std::map<std::string, Node> m_nodes;
  int m_open{0};
};

class FakeNetdb final : public qz::zent::mounting::services::NetdbInetWrapper {
 public:
  // family AF_INET or AF_INET6 with the address text.
  void add(const std::string& host, int family, const std::string& address);
  std::vector<std::string> lookups() const;

  int GetAddrInfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) override;
  void FreeAddrInfo(addrinfo* result) override;
  const char* InetNtop(int family, const void* address, char* text, socklen_t size) override;

 private:
  mutable std::mutex m_mutex;
  std::multimap<std::string, std::pair<int, std::string>> m_hosts;
  std::vector<std::string> m_lookups;
};

}  // namespace TestSupport
