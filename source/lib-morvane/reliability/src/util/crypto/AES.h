#pragma once
// AES-128 (FIPS-197) for the main program's few encrypted fields and challenges: one
// block in ECB, whole blocks in CBC, any length in CTR. Everything works in place on
// the caller's buffer; nothing is padded or unpadded. The context belongs to the
// caller; functions on different contexts may run on any threads at the same time.

#include <cstddef>
#include <cstdint>

#include "RLB_Export.h"

inline constexpr size_t AES_BLOCKLEN = 16;
inline constexpr size_t AES_KEYLEN = 16;
inline constexpr size_t AES_keyExpSize = 176;

extern "C" {

struct AES_ctx {
  uint8_t RoundKey[AES_keyExpSize];  // the 11 round keys
  uint8_t Iv[AES_BLOCKLEN];          // vector (CBC) or counter (CTR)
};

// Expands key into the round keys; the vector is not touched.
RELIABILITY_EXPORT void AES_init_ctx(struct AES_ctx* ctx, const uint8_t* key);
RELIABILITY_EXPORT void AES_init_ctx_iv(struct AES_ctx* ctx, const uint8_t* key, const uint8_t* iv);
RELIABILITY_EXPORT void AES_ctx_set_iv(struct AES_ctx* ctx, const uint8_t* iv);

// One 16-byte block in place.
RELIABILITY_EXPORT void AES_ECB_encrypt(const struct AES_ctx* ctx, uint8_t* block);
RELIABILITY_EXPORT void AES_ECB_decrypt(const struct AES_ctx* ctx, uint8_t* block);

// Cipher-block chaining over whole blocks; the context's vector becomes the last
// ciphertext block, so consecutive calls continue one chain. A length that is not a
// multiple of 16 is refused (0, buffer and context untouched, a WARN line): the
// cipher never reads or writes past length bytes. 1 when done.
[[nodiscard]] RELIABILITY_EXPORT int AES_CBC_encrypt_buffer(struct AES_ctx* ctx, uint8_t* buffer, size_t length);
[[nodiscard]] RELIABILITY_EXPORT int AES_CBC_decrypt_buffer(struct AES_ctx* ctx, uint8_t* buffer, size_t length);

// Counter mode, any length; the same call encrypts and decrypts. Every call starts a
// new keystream block, so a call that ends inside a block discards the rest of it.
RELIABILITY_EXPORT void AES_CTR_xcrypt_buffer(struct AES_ctx* ctx, uint8_t* buffer, size_t length);

}  // extern "C"
