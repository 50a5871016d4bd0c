#pragma once
// The temporary password that answers a reset request text ("A" and 12 hex digits),
// computed here with OpenSSL's AES under the given 16-byte key and registered with the
// secret scan.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "SecretScan.h"

namespace GuiTest {

inline void EncryptBlock(const uint8_t* key, const uint8_t* in, uint8_t* out) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int length = 0;
  EXPECT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr), 1);
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  EXPECT_EQ(EVP_EncryptUpdate(ctx, out, &length, in, 16), 1);
  EXPECT_EQ(length, 16);
  EVP_CIPHER_CTX_free(ctx);
}

inline std::string ResetAnswer(const uint8_t* key, const std::string& request) {
  EXPECT_EQ(request.size(), 13u);
  if (request.size() != 13) return {};
  uint8_t code[6];
  for (size_t i = 0; i < 6; ++i) code[i] = static_cast<uint8_t>(std::stoul(request.substr(1 + 2 * i, 2), nullptr, 16));
  uint8_t b1[16], b2[16];
  std::memset(b1, 0, 16);
  std::memset(b2, 0xFF, 16);
  for (size_t i = 0; i < 6; ++i) {
    b1[i] = code[i];
    b2[i] = static_cast<uint8_t>(~code[i]);
  }
  uint8_t x[16], mac[16];
  EncryptBlock(key, b1, x);
  for (size_t i = 0; i < 16; ++i) x[i] ^= b2[i];
  EncryptBlock(key, x, mac);
  unsigned char text[32];
  EXPECT_EQ(EVP_EncodeBlock(text, mac, 16), 24);
  const std::string answer(reinterpret_cast<char*>(text), 12);
  TestSupport::RegisterTemporaryPassword(answer);
  return answer;
}

}  // namespace GuiTest
