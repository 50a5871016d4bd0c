/*
 * Lists the partitions of a disk through libblkid and turns the host of a share URL into an IPv4
 * address. A listing first counts the partitions on the whole disk, then opens each partition node
 * with a probe of its own to read type and label. The library calls go through the wrappers passed
 * in, and failures leave as exceptions after the probe or address list has been freed.
 */
#include "Probing.h"

#include <netinet/in.h>

#include <cstring>

#include "zent-mounting/Exception.h"
#include "zent-mounting/Uri.h"

namespace qz::zent::mounting::services {
namespace {

// Frees the probe on every way out.
class ProbeGuard {
 public:
  ProbeGuard(BlkidWrapper& blkid, blkid_probe probe) : m_blkid(blkid), m_probe(probe) {}
  ~ProbeGuard() { release(); }
  ProbeGuard(const ProbeGuard&) = delete;
  ProbeGuard& operator=(const ProbeGuard&) = delete;
  // Clearing the pointer lets a caller release early without the destructor freeing the probe a
  // second time.
  void release() {
    if (m_probe != nullptr) m_blkid.FreeProbe(m_probe);
    m_probe = nullptr;
  }

 private:
  BlkidWrapper& m_blkid;
  blkid_probe m_probe;
};

}  // namespace

std::vector<Partition> ListPartitions(const Source& source, const std::shared_ptr<BlkidWrapper>& blkid) {
  const std::string& text = source.GetText();
  blkid_probe probe = blkid->NewProbeFromFilename(text.c_str());
  if (probe == nullptr) throw OperationFailedException("Unable to open source " + text);
  ProbeGuard guard(*blkid, probe);
  blkid_partlist list = blkid->ProbeGetPartitions(probe);
  if (list == nullptr) throw OperationFailedException("Unable to read source " + text);
  // The list belongs to the probe, so the count must be taken before the release below.
  const int count = blkid->PartlistNumofPartitions(list);
  guard.release();
  // libblkid gives -1 on error, and a disk without partitions gives 0; both are failures here.
  if (count <= 0) throw OperationFailedException("Unable to find partitions in " + text);
  std::vector<Partition> partitions;
  partitions.reserve(static_cast<std::size_t>(count));
  // "/dev/sda" with a count of 2 probes "/dev/sda1" and "/dev/sda2".
  for (int i = 1; i <= count; ++i) partitions.push_back(ProbePartition(text + std::to_string(i), blkid));
  return partitions;
}

std::vector<Partition> ListPartitions(const Source& source) {
  return ListPartitions(source, std::make_shared<BlkidWrapperImpl>());
}

Partition ProbePartition(const std::string& node, const std::shared_ptr<BlkidWrapper>& blkid) {
  blkid_probe probe = blkid->NewProbeFromFilename(node.c_str());
  if (probe == nullptr) throw OperationFailedException("Unable to open partition " + node);
  ProbeGuard guard(*blkid, probe);
  // Nonzero covers errors and also a partition on which nothing was recognised.
  if (blkid->DoProbe(probe) != 0) throw OperationFailedException("Unable to read partition " + node);
  std::string type;
  std::string label;
  // The results are not checked because a missing value leaves its string empty. That is fine for
  // a label, but an empty type is refused by ConvertType, as is any type outside the four known
  // ones.
  blkid->ProbeLookupValue(probe, "TYPE", type);
  blkid->ProbeLookupValue(probe, "LABEL", label);
  const FileSystem fileSystem(FileSystem::ConvertType(type));
  return Partition(Source(node), fileSystem, label);
}

std::string ResolveSmbUrl(const std::string& url, const std::shared_ptr<NetdbInetWrapper>& netdb) {
  if (Validator::IsHostIpv4(url)) return url;
  const Uri::Components components = Uri::ToUriComponents(url);
  const std::string address = ResolveHost(components.host, netdb);
  return (components.scheme.empty() ? "" : components.scheme + ":") + "//" + address + "/" + components.path;
}

std::string ResolveSmbUrl(const std::string& url) {
  return ResolveSmbUrl(url, std::make_shared<NetdbInetWrapperImpl>());
}

std::string ResolveHost(const std::string& host, const std::shared_ptr<NetdbInetWrapper>& netdb) {
  addrinfo hints;
  std::memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_INET;
  // Fixing the socket type keeps the resolver from returning the same address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* result = nullptr;
  if (netdb->GetAddrInfo(host.c_str(), nullptr, &hints, &result) != 0) {
    throw PathResolvingException("Could not resolve: " + host);
  }
  // Four groups of three digits, three dots and the final zero: 12 + 3 + 1 = 16 bytes.
  char text[16] = {};
  bool written = false;
  for (const addrinfo* entry = result; entry != nullptr; entry = entry->ai_next) {
    if (entry->ai_family != AF_INET || entry->ai_addr == nullptr) continue;
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
    written = netdb->InetNtop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr;
    // The first IPv4 entry decides, even when its conversion to text fails.
    break;
  }
  // The list is freed before the throw below; the text is already a copy.
  if (result != nullptr) netdb->FreeAddrInfo(result);
  if (!written) throw PathResolvingException("Could not resolve: " + host);
  return text;
}

std::string ResolveHost(const std::string& host) { return ResolveHost(host, std::make_shared<NetdbInetWrapperImpl>()); }

}  // namespace qz::zent::mounting::services
