// The library's cipher on arbitrary received blocks: key and vector from the first
// 32 bytes, the rest in an exact-size buffer. CBC takes whole blocks only and leaves
// any other length untouched; decrypting and encrypting again restores the input in
// every mode, and nothing is read or written outside the buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "QuietLog.h"
#include "util/crypto/AES.h"

namespace {
void check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 * AES_BLOCKLEN) return 0;
  const uint8_t* key = data;
  const uint8_t* iv = data + AES_BLOCKLEN;
  const size_t length = size - 2 * AES_BLOCKLEN;
  const uint8_t* input = data + 2 * AES_BLOCKLEN;
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[length == 0 ? 1 : length]);

  AES_ctx ctx{};
  AES_init_ctx_iv(&ctx, key, iv);
  std::memcpy(buffer.get(), input, length);
  const int decrypted = AES_CBC_decrypt_buffer(&ctx, buffer.get(), length);
  check(decrypted == (length % AES_BLOCKLEN == 0 ? 1 : 0));
  if (decrypted == 1) {
    AES_ctx_set_iv(&ctx, iv);
    check(AES_CBC_encrypt_buffer(&ctx, buffer.get(), length) == 1);
  }
  check(std::memcmp(buffer.get(), input, length) == 0);

  AES_ctx_set_iv(&ctx, iv);
  AES_CTR_xcrypt_buffer(&ctx, buffer.get(), length);
  AES_ctx_set_iv(&ctx, iv);
  AES_CTR_xcrypt_buffer(&ctx, buffer.get(), length);
  check(std::memcmp(buffer.get(), input, length) == 0);

  for (size_t at = 0; at + AES_BLOCKLEN <= length; at += AES_BLOCKLEN) {
    AES_ECB_decrypt(&ctx, buffer.get() + at);
    AES_ECB_encrypt(&ctx, buffer.get() + at);
  }
  check(std::memcmp(buffer.get(), input, length) == 0);
  return 0;
}
