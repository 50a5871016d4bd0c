#include "zent-mounting/Uri.h"

#include "zent-mounting/Exception.h"

namespace qz::zent::mounting {
namespace {

// The split is written out by hand rather than as "^(?:(\w+):|())//(.+?)/(.+)$": the
// library's regular expressions recurse once per character, and the service splits
// whatever text a bus client sends. The results are the same.
bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool split(const std::string& uri, Uri::Components& out) {
  if (uri.size() > kMaxUriLength) return false;
  std::size_t pos = 0;
  while (pos < uri.size() && isWordChar(uri[pos])) ++pos;
  std::size_t schemeLength = 0;
  if (pos > 0) {
    if (pos >= uri.size() || uri[pos] != ':') return false;
    schemeLength = pos;
    ++pos;
  }
  if (uri.compare(pos, 2, "//") != 0) return false;
  pos += 2;
  // "." of the pattern: anything but line feed and carriage return.
  if (uri.find_first_of("\r\n", pos) != std::string::npos) return false;
  // The shortest non-empty host that is followed by "/" and at least one character.
  const std::size_t slash = uri.find('/', pos + 1);
  if (pos >= uri.size() || slash == std::string::npos || slash + 1 >= uri.size()) return false;
  out.scheme = uri.substr(0, schemeLength);
  out.host = uri.substr(pos, slash - pos);
  out.path = uri.substr(slash + 1);
  return true;
}

bool isOctet(const std::string& host, std::size_t begin, std::size_t end) {
  const std::size_t length = end - begin;
  if (length < 1 || length > 3) return false;
  unsigned value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (host[i] < '0' || host[i] > '9') return false;
    value = value * 10 + static_cast<unsigned>(host[i] - '0');
  }
  return value <= 255;
}

}  // namespace

Uri::Components Uri::ToUriComponents(const std::string& uri) {
  Components components;
  if (!split(uri, components)) throw InvalidArgumentException("Invalid URI (" + uri + ")");
  return components;
}

std::string Uri::RemoveScheme(const std::string& uri) {
  try {
    const Components components = ToUriComponents(uri);
    return "//" + components.host + "/" + components.path;
  } catch (const InvalidArgumentException&) {
    return uri;
  }
}

bool Validator::IsValidAbsoluteFileName(const std::string& text) { return !text.empty() && text.front() == '/'; }

bool Validator::IsValidSmbUrl(const std::string& text) {
  try {
    const Uri::Components components = Uri::ToUriComponents(text);
    return components.scheme.empty() || components.scheme == "smb";
  } catch (const InvalidArgumentException&) {
    return false;
  }
}

bool Validator::IsHostIpv4(const std::string& uri) {
  Uri::Components components;
  try {
    components = Uri::ToUriComponents(uri);
  } catch (const InvalidArgumentException&) {
    return false;
  }
  const std::string& host = components.host;
  std::size_t begin = 0;
  for (int octet = 0; octet < 4; ++octet) {
    std::size_t end = octet < 3 ? host.find('.', begin) : host.size();
    if (end == std::string::npos || !isOctet(host, begin, end)) return false;
    begin = end + 1;
  }
  return true;
}

}  // namespace qz::zent::mounting
