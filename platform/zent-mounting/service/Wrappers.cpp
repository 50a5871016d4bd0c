/*
 * Forwards each wrapper operation to the one libblkid or resolver function behind it, keeping no
 * state. Results pass through unchanged, and whoever obtains a probe or an address list must free
 * it through the matching operation. Only the value lookup does more, copying text out of the
 * probe.
 */
#include "Wrappers.h"

#include <arpa/inet.h>

namespace qz::zent::mounting::services {

blkid_probe BlkidWrapperImpl::NewProbeFromFilename(const char* path) { return blkid_new_probe_from_filename(path); }

blkid_partlist BlkidWrapperImpl::ProbeGetPartitions(blkid_probe probe) { return blkid_probe_get_partitions(probe); }

int BlkidWrapperImpl::PartlistNumofPartitions(blkid_partlist list) { return blkid_partlist_numof_partitions(list); }

void BlkidWrapperImpl::FreeProbe(blkid_probe probe) { blkid_free_probe(probe); }

int BlkidWrapperImpl::DoProbe(blkid_probe probe) { return blkid_do_probe(probe); }

int BlkidWrapperImpl::ProbeLookupValue(blkid_probe probe, const char* name, std::string& value) {
  const char* data = nullptr;
  size_t length = 0;
  const int result = blkid_probe_lookup_value(probe, name, &data, &length);
  // The data belongs to the probe, so it is copied to outlive FreeProbe. The copy ends at the
  // terminating zero, which is why the length is not used.
  if (result == 0 && data != nullptr) value.assign(data);
  return result;
}

int NetdbInetWrapperImpl::GetAddrInfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  return ::getaddrinfo(node, service, hints, result);
}

void NetdbInetWrapperImpl::FreeAddrInfo(addrinfo* result) { ::freeaddrinfo(result); }

const char* NetdbInetWrapperImpl::InetNtop(int family, const void* address, char* text, socklen_t size) {
  return ::inet_ntop(family, address, text, size);
}

}  // namespace qz::zent::mounting::services
