/*
 * Plays the mount worker, libblkid and the resolver from memory, so a test can set devices and
 * hosts and read back what was asked. A test fills the blkid and resolver fakes through add(); the
 * code under test then calls the overridden library methods. The mutex in the recorder and in both
 * of these fakes lets the test thread read while a service thread writes, and the getters return
 * copies for the same reason. Probes and address lists are heap objects that go back to the fake
 * that made them.
 */
#include "MountingFakes.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "system/SYS_Path.h"

namespace TestSupport {

void MountRecorder::mounted(MountCall call) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_mounts.push_back(std::move(call));
}

void MountRecorder::unmounted(const std::string& target) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_unmounts.push_back(target);
}

std::vector<MountCall> MountRecorder::mounts() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mounts;
}

std::vector<std::string> MountRecorder::unmounts() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_unmounts;
}

// The worker keeps only a reference, so the recorder must outlive it; the record then survives the
// worker.
RecordingWorker::RecordingWorker(std::shared_ptr<qz::zent::mounting::services::NetdbInetWrapper> netdb,
                                 MountRecorder& recorder)
    : Mounting(std::move(netdb)), m_recorder(recorder) {}

void RecordingWorker::MountFileSystem(const std::string& source, const std::string& target, const std::string& options,
                                      uint64_t flags) {
  m_recorder.mounted({source, target, options, flags});
  const std::filesystem::path path = Utilities::root_path("/proc/mounts");
  std::filesystem::create_directories(path.parent_path());
  std::ofstream mounts(path, std::ios::app);
  // A remount comes with an empty source and gets "none" in its place, for example "none
  // /media/usb0 auto remount,ro 0 0", so the line keeps its six fields.
  mounts << (source.empty() ? "none" : source) << ' ' << target << " auto " << options << " 0 0\n";
}

void RecordingWorker::UnmountFileSystem(const std::string& target) { m_recorder.unmounted(target); }

void FakeBlkid::add(const std::string& path, Node node) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Adding a path again replaces its node.
  m_nodes[path] = std::move(node);
}

int FakeBlkid::openProbes() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_open;
}

blkid_probe FakeBlkid::NewProbeFromFilename(const char* path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // An unknown path fails before the counter rises, so only a successful open has to be matched by
  // FreeProbe.
  if (m_nodes.count(path) == 0) return nullptr;
  ++m_open;
  // The library's opaque pointer type carries a Handle here; it must never reach the real
  // libblkid.
  return reinterpret_cast<blkid_probe>(new Handle{path});
}

// Takes no lock: the callers already hold m_mutex, which is not recursive.
const FakeBlkid::Node& FakeBlkid::node(blkid_probe probe) const {
  return m_nodes.at(reinterpret_cast<Handle*>(probe)->path);
}

blkid_partlist FakeBlkid::ProbeGetPartitions(blkid_probe probe) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The list is the probe pointer under another type, so it needs no release of its own and dies
  // with the probe. Zero partitions still gives a list; only a negative count gives null.
  return node(probe).partitions < 0 ? nullptr : reinterpret_cast<blkid_partlist>(probe);
}

int FakeBlkid::PartlistNumofPartitions(blkid_partlist list) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return node(reinterpret_cast<blkid_probe>(list)).partitions;
}

void FakeBlkid::FreeProbe(blkid_probe probe) {
  std::lock_guard<std::mutex> lock(m_mutex);
  --m_open;
  delete reinterpret_cast<Handle*>(probe);
}

int FakeBlkid::DoProbe(blkid_probe probe) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return node(probe).probes ? 0 : 1;
}

int FakeBlkid::ProbeLookupValue(blkid_probe probe, const char* name, std::string& value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const Node& n = node(probe);
  // Every name other than "TYPE" is answered with the label.
  const std::string& found = std::string(name) == "TYPE" ? n.type : n.label;
  // An empty text counts as a missing value, and the caller's string stays untouched.
  if (found.empty()) return -1;
  value = found;
  return 0;
}

void FakeNetdb::add(const std::string& host, int family, const std::string& address) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A multimap keeps equal keys in insertion order, so a host's addresses come back in the order
  // they were added.
  m_hosts.emplace(host, std::make_pair(family, address));
}

std::vector<std::string> FakeNetdb::lookups() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lookups;
}

int FakeNetdb::GetAddrInfo(const char* node, const char*, const addrinfo*, addrinfo** result) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Logged before the search, so failed lookups show up too. The hints are ignored: a caller that
  // wants IPv4 still receives the IPv6 entries.
  m_lookups.emplace_back(node);
  *result = nullptr;
  addrinfo** tail = result;
  const auto [begin, end] = m_hosts.equal_range(node);
  if (begin == end) return EAI_NONAME;
  for (auto it = begin; it != end; ++it) {
    // The zeroed memory leaves ai_next null, which ends the list at the last entry.
    auto* entry = static_cast<addrinfo*>(std::calloc(1, sizeof(addrinfo)));
    entry->ai_family = it->second.first;
    entry->ai_socktype = SOCK_STREAM;
    if (entry->ai_family == AF_INET) {
      auto* address = static_cast<sockaddr_in*>(std::calloc(1, sizeof(sockaddr_in)));
      address->sin_family = AF_INET;
      inet_pton(AF_INET, it->second.second.c_str(), &address->sin_addr);
      entry->ai_addr = reinterpret_cast<sockaddr*>(address);
      entry->ai_addrlen = sizeof(sockaddr_in);
    } else {
      auto* address = static_cast<sockaddr_in6*>(std::calloc(1, sizeof(sockaddr_in6)));
      address->sin6_family = AF_INET6;
      inet_pton(AF_INET6, it->second.second.c_str(), &address->sin6_addr);
      entry->ai_addr = reinterpret_cast<sockaddr*>(address);
      entry->ai_addrlen = sizeof(sockaddr_in6);
    }
    *tail = entry;
    tail = &entry->ai_next;
  }
  return 0;
}

void FakeNetdb::FreeAddrInfo(addrinfo* result) {
  while (result != nullptr) {
    // The link must be read before its entry is freed. Entry and address were two calloc blocks,
    // so both go through free, not through freeaddrinfo.
    addrinfo* next = result->ai_next;
    std::free(result->ai_addr);
    std::free(result);
    result = next;
  }
}

const char* FakeNetdb::InetNtop(int family, const void* address, char* text, socklen_t size) {
  return inet_ntop(family, address, text, size);
}

}  // namespace TestSupport
