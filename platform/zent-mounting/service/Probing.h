#pragma once
// Partition listing through libblkid and host resolution through the resolver; each
// in a form with the wrapper and one that makes the real wrapper.

#include <memory>
#include <string>
#include <vector>

#include "Wrappers.h"
#include "zent-mounting/Values.h"

namespace qz::zent::mounting::services {

// Nodes are the source text followed by 1, 2, ...; the first failure ends the listing.
std::vector<Partition> ListPartitions(const Source& source, const std::shared_ptr<BlkidWrapper>& blkid);
std::vector<Partition> ListPartitions(const Source& source);
Partition ProbePartition(const std::string& node, const std::shared_ptr<BlkidWrapper>& blkid);

// The URL with its host replaced by its IPv4 address; a dotted-quad host is kept.
std::string ResolveSmbUrl(const std::string& url, const std::shared_ptr<NetdbInetWrapper>& netdb);
std::string ResolveSmbUrl(const std::string& url);
// PathResolvingException "Could not resolve: " + host when there is no IPv4 address.
std::string ResolveHost(const std::string& host, const std::shared_ptr<NetdbInetWrapper>& netdb);
std::string ResolveHost(const std::string& host);

}  // namespace qz::zent::mounting::services
