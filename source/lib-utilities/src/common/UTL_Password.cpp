/*
 * Turns a password into bcrypt text and checks a password against such text. Hashing goes through
 * one helper that takes the cost, to which the exported function passes kCost. Both directions
 * catch standard exceptions and turn them into a return value, so that these do not leave the
 * C-linkage functions.
 */
#include "common/UTL_Password.h"

#include <botan/auto_rng.h>
#include <botan/bcrypt.h>

#include <exception>

#include "system/SYS_Debug.h"

namespace {
constexpr const char* kSrc = "source/lib-utilities/src/common/UTL_Password";
constexpr uint16_t kCost = 12;
constexpr char kVersion = 'a';
constexpr size_t kReseedInterval = 1024;
}  // namespace

namespace Utilities::detail {

// A null password is hashed like the empty one. The generator is created for each call, so calls
// share no state.
int hashPasswordWithCost(const char* password, std::string& hash, uint16_t cost) {
  try {
    Botan::AutoSeeded_RNG rng(kReseedInterval);
    std::string text = Botan::generate_bcrypt(password != nullptr ? password : "", rng, cost, kVersion);
    // Assigned only after bcrypt has succeeded, which is what keeps the caller's hash unchanged on
    // failure.
    hash = std::move(text);
    return 1;
  } catch (const std::exception& e) {
    // e.what() names the failing step, never the password.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "password hash failed: %s", e.what());
  }
  return 0;
}

}  // namespace Utilities::detail

extern "C" int UTL_ConvertToHashedPassword(const char* password, std::string& hash) {
  return Utilities::detail::hashPasswordWithCost(password, hash, kCost);
}

extern "C" bool UTL_Check_PasswordWithHash(const std::string& password, const std::string& hash) {
  try {
    return Botan::check_bcrypt(password, hash);
  } catch (const std::exception&) {
    // A corrupted stored hash (bad cost digits, bad salt text): no match.
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "password hash malformed");
  }
  return false;
}
