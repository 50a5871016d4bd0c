// The library's AES-128 against FIPS-197 and the AES-128 examples of NIST SP 800-38A.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Hex.h"
#include "util/crypto/AES.h"

namespace {

using TestHex::bytes;
using TestHex::text;

// NIST SP 800-38A, appendix F: key, the four plaintext blocks, vectors and results.
const std::string kKey = "2b7e151628aed2a6abf7158809cf4f3c";
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kEcb =
    "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
    "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4";
const std::string kCbcIv = "000102030405060708090a0b0c0d0e0f";
const std::string kCbc =
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";
// The counter ends in FF, so the second block's counter carries into the byte before.
const std::string kCtrCounter = "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff";
const std::string kCtr =
    "874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff"
    "5ae4df3edbd5d35e5b4f09020db03eab1e031dda2fbe03d1792170a0f3009cee";

AES_ctx context(const std::string& key, const std::string& iv = "") {
  AES_ctx ctx{};
  const auto k = bytes(key);
  if (iv.empty()) {
    AES_init_ctx(&ctx, k.data());
  } else {
    const auto v = bytes(iv);
    AES_init_ctx_iv(&ctx, k.data(), v.data());
  }
  return ctx;
}

TEST(AesEcb, EncryptsAndDecryptsTheFips197Example) {
  const AES_ctx ctx = context("000102030405060708090a0b0c0d0e0f");
  auto block = bytes("00112233445566778899aabbccddeeff");
  AES_ECB_encrypt(&ctx, block.data());
  EXPECT_EQ(text(block), "69c4e0d86a7b0430d8cdb78070b4c55a");
  AES_ECB_decrypt(&ctx, block.data());
  EXPECT_EQ(text(block), "00112233445566778899aabbccddeeff");
}

TEST(AesEcb, MatchesTheSp80038aBlocks) {
  const AES_ctx ctx = context(kKey);
  auto data = bytes(kPlain);
  for (size_t i = 0; i < data.size(); i += 16) AES_ECB_encrypt(&ctx, data.data() + i);
  EXPECT_EQ(text(data), kEcb);
  for (size_t i = 0; i < data.size(); i += 16) AES_ECB_decrypt(&ctx, data.data() + i);
  EXPECT_EQ(text(data), kPlain);
}

TEST(AesEcb, KeySetUpLeavesTheVectorAlone) {
  AES_ctx ctx{};
  std::memset(ctx.Iv, 0xA5, sizeof ctx.Iv);
  const auto key = bytes(kKey);
  AES_init_ctx(&ctx, key.data());
  for (uint8_t byte : ctx.Iv) EXPECT_EQ(byte, 0xA5);
  // The last round key of the SP 800-38A key (FIPS-197 appendix A.1).
  EXPECT_EQ(text(ctx.RoundKey + 160, 16), "d014f9a8c9ee2589e13f0cc8b6630ca6");
}

TEST(AesCbc, MatchesTheSp80038aExampleBothWays) {
  AES_ctx ctx = context(kKey, kCbcIv);
  auto data = bytes(kPlain);
  ASSERT_EQ(AES_CBC_encrypt_buffer(&ctx, data.data(), data.size()), 1);
  EXPECT_EQ(text(data), kCbc);
  // The vector is now the last ciphertext block.
  EXPECT_EQ(text(ctx.Iv, 16), kCbc.substr(96));

  AES_ctx_set_iv(&ctx, bytes(kCbcIv).data());
  ASSERT_EQ(AES_CBC_decrypt_buffer(&ctx, data.data(), data.size()), 1);
  EXPECT_EQ(text(data), kPlain);
  EXPECT_EQ(text(ctx.Iv, 16), kCbc.substr(96));
}

TEST(AesCbc, ConsecutiveCallsContinueOneChain) {
  AES_ctx ctx = context(kKey, kCbcIv);
  auto data = bytes(kPlain);
  for (size_t i = 0; i < data.size(); i += 16) ASSERT_EQ(AES_CBC_encrypt_buffer(&ctx, data.data() + i, 16), 1);
  EXPECT_EQ(text(data), kCbc);

  ctx = context(kKey, kCbcIv);
  ASSERT_EQ(AES_CBC_decrypt_buffer(&ctx, data.data(), 16), 1);
  ASSERT_EQ(AES_CBC_decrypt_buffer(&ctx, data.data() + 16, 48), 1);
  EXPECT_EQ(text(data), kPlain);
}

TEST(AesCbc, RefusesLengthsThatAreNoWholeNumberOfBlocks) {
  // Each buffer has exactly the given length, so the sanitizer build catches any
  // access behind it; the content and the vector stay as they were.
  for (size_t length : {1u, 15u, 17u, 31u, 33u}) {
    SCOPED_TRACE(length);
    AES_ctx ctx = context(kKey, kCbcIv);
    const AES_ctx before = ctx;
    const auto plain = bytes(kPlain);
    std::vector<uint8_t> data(plain.begin(), plain.begin() + length);
    const std::vector<uint8_t> original = data;
    EXPECT_EQ(AES_CBC_encrypt_buffer(&ctx, data.data(), data.size()), 0);
    EXPECT_EQ(AES_CBC_decrypt_buffer(&ctx, data.data(), data.size()), 0);
    EXPECT_EQ(data, original);
    EXPECT_EQ(std::memcmp(&ctx, &before, sizeof ctx), 0);
  }
}

TEST(AesCbc, AnEmptyBufferIsNoWorkAndKeepsTheVector) {
  AES_ctx ctx = context(kKey, kCbcIv);
  EXPECT_EQ(AES_CBC_encrypt_buffer(&ctx, nullptr, 0), 1);
  EXPECT_EQ(text(ctx.Iv, 16), kCbcIv);
}

TEST(AesCtr, MatchesTheSp80038aExampleBothWays) {
  AES_ctx ctx = context(kKey, kCtrCounter);
  auto data = bytes(kPlain);
  AES_CTR_xcrypt_buffer(&ctx, data.data(), data.size());
  EXPECT_EQ(text(data), kCtr);
  // Four blocks used: f0..feff + 4, the carry out of the last byte included.
  EXPECT_EQ(text(ctx.Iv, 16), "f0f1f2f3f4f5f6f7f8f9fafbfcfdff03");

  AES_ctx_set_iv(&ctx, bytes(kCtrCounter).data());
  AES_CTR_xcrypt_buffer(&ctx, data.data(), data.size());
  EXPECT_EQ(text(data), kPlain);
}

TEST(AesCtr, TheCounterCarriesThroughEveryByte) {
  AES_ctx ctx = context(kKey, "ffffffffffffffffffffffffffffffff");
  uint8_t data[16] = {};
  AES_CTR_xcrypt_buffer(&ctx, data, sizeof data);
  EXPECT_EQ(text(ctx.Iv, 16), "00000000000000000000000000000000");

  ctx = context(kKey, "000000000000000000000000000000ff");
  AES_CTR_xcrypt_buffer(&ctx, data, sizeof data);
  EXPECT_EQ(text(ctx.Iv, 16), "00000000000000000000000000000100");
}

TEST(AesCtr, ACallEndingInsideABlockDiscardsTheRestOfIt) {
  AES_ctx ctx = context(kKey, kCtrCounter);
  auto data = bytes(kPlain);
  AES_CTR_xcrypt_buffer(&ctx, data.data(), 10);
  AES_CTR_xcrypt_buffer(&ctx, data.data() + 10, 22);
  // The first 10 bytes use block 1's keystream, the next 16 block 2's, the last 6
  // the start of block 3's.
  const auto plain = bytes(kPlain);
  const auto ctr = bytes(kCtr);
  EXPECT_EQ(text(data.data(), 10), text(ctr.data(), 10));
  for (size_t i = 10; i < 32; ++i) {
    SCOPED_TRACE(i);
    const uint8_t keystream = static_cast<uint8_t>(ctr[i + 6] ^ plain[i + 6]);
    EXPECT_EQ(data[i], static_cast<uint8_t>(plain[i] ^ keystream));
  }
  EXPECT_EQ(text(ctx.Iv, 16), "f0f1f2f3f4f5f6f7f8f9fafbfcfdff02");
}

TEST(AesCtr, TakesAnyLength) {
  for (size_t length : {0u, 1u, 15u, 16u, 17u, 63u}) {
    SCOPED_TRACE(length);
    AES_ctx ctx = context(kKey, kCtrCounter);
    const auto plain = bytes(kPlain);
    std::vector<uint8_t> data(plain.begin(), plain.begin() + length);
    AES_CTR_xcrypt_buffer(&ctx, data.data(), data.size());
    EXPECT_EQ(text(data), kCtr.substr(0, 2 * length));
  }
}

}  // namespace
