#pragma once
// The reliability library's build of the digest: SecurityCore::MD5, the same class as
// core::MD5, and ConvertToMD5Password, the counterpart of UTL_CalculateChecksum.
// Usable next to the utilities build's headers, so the main program can include it.

#include <cstdint>
#include <string>

#include "common/UTL_HelperBuild.h"

UTL_EXPORTS_BEGIN
namespace SecurityCore {
#include "common/UTL_MD5Class.h"
}  // namespace SecurityCore

extern "C" {
// For the same checksums as UTL_CalculateChecksum: clears result; 0 for an empty or
// missing text; else 1 and the 32 lower-case hex digits of the text's MD5. Despite
// its name it is an unsalted, fast digest: never use it to store or check user
// passwords, which are kept as bcrypt texts (UTL_ConvertToHashedPassword).
[[nodiscard]] int ConvertToMD5Password(const char* text, std::string& result);
}  // extern "C"
UTL_EXPORTS_END
