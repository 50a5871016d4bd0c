#pragma once
// The MD5 message digest (RFC 1321) and its text form. The digest is the checksum
// of the XML documents with checksum and of host-command data; it is no security
// measure (passwords use bcrypt, see UTL_Password.h). The reliability library's
// build has SecurityCore::MD5 and ConvertToMD5Password instead (UTL_MD5Security.h).

#include <cstdint>
#include <string>

#ifdef BELSORA_RELIABILITY_BUILD
#include "common/UTL_MD5Security.h"
#define UTL_MD5_NAMESPACE SecurityCore
#else
#define UTL_MD5_NAMESPACE core

namespace core {
#include "common/UTL_MD5Class.h"
}  // namespace core

extern "C" {
// 1 with the digest of text (its bytes up to the first NUL) as 32 lower-case hex
// characters in result; 0 and an empty result for an empty or missing text.
[[nodiscard]] int UTL_CalculateChecksum(const char* text, std::string& result);
}

namespace Utilities {
using ::UTL_CalculateChecksum;
}  // namespace Utilities
#endif
