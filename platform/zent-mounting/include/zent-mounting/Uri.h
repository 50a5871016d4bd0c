#pragma once

#include <cstddef>
#include <string>

namespace qz::zent::mounting {

// Texts longer than this are no URI and no source: a bound on what a bus client can
// make the root service work through.
inline constexpr std::size_t kMaxUriLength = 4096;

class Uri {
 public:
  struct Components {
    std::string scheme;  // empty for "//host/path"
    std::string host;
    std::string path;
  };

  Uri() = delete;

  // Splits "[scheme:]//host/path" (scheme word characters; host the shortest non-empty
  // run before a "/" that has at least one character after it; no CR or LF anywhere).
  // Throws InvalidArgumentException "Invalid URI (" + uri + ")".
  static Components ToUriComponents(const std::string& uri);
  // "//" + host + "/" + path; a text that is no URI comes back unchanged.
  static std::string RemoveScheme(const std::string& uri);
};

class Validator {
 public:
  Validator() = delete;

  // Begins with "/"; nothing else is checked.
  static bool IsValidAbsoluteFileName(const std::string& text);
  // A URI whose scheme is empty or exactly "smb".
  static bool IsValidSmbUrl(const std::string& text);
  // A URI whose whole host is a dotted quad, octets 0 to 255 of one to three digits.
  static bool IsHostIpv4(const std::string& uri);
};

}  // namespace qz::zent::mounting
