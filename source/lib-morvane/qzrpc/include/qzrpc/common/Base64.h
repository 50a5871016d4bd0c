#pragma once
// Standard Base64 text (RFC 4648 alphabet, "=" padding, no line breaks).

#include <string>

namespace ovet::lib::common {

class Base64 {
 public:
  [[nodiscard]] static std::string Encode(const std::string& data);
  // True with data replaced by the decoded bytes; false with data unchanged and a
  // warning logged. Unpadded text and the URL-safe characters "-" and "_" decode too.
  [[nodiscard]] static bool Decode(const std::string& text, std::string& data);
};

}  // namespace ovet::lib::common
