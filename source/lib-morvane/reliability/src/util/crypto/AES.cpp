#include "util/crypto/AES.h"

#include <cstring>

#include "system/SYS_Debug.h"

namespace {

constexpr const char* kSrc = "source/lib-morvane/reliability/src/util/crypto/AES";
constexpr int kRounds = 10;

constexpr uint8_t xtime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00)); }

constexpr uint8_t multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  while (b != 0) {
    if (b & 1) product ^= a;
    a = xtime(a);
    b >>= 1;
  }
  return product;
}

constexpr uint8_t rotateLeft(uint8_t x, int n) { return static_cast<uint8_t>((x << n) | (x >> (8 - n))); }

struct Boxes {
  uint8_t forward[256];
  uint8_t inverse[256];
};

// The substitution boxes of FIPS-197 section 5.1.1, built from their definition
// (inverse in GF(2^8), then the affine transformation) instead of typed out.
constexpr Boxes makeBoxes() {
  Boxes boxes{};
  for (int x = 0; x < 256; ++x) {
    uint8_t inverse = 0;
    if (x != 0) {
      uint8_t power = 1;
      for (int i = 0; i < 254; ++i) power = multiply(power, static_cast<uint8_t>(x));
      inverse = power;
    }
    const uint8_t s = static_cast<uint8_t>(inverse ^ rotateLeft(inverse, 1) ^ rotateLeft(inverse, 2) ^
                                           rotateLeft(inverse, 3) ^ rotateLeft(inverse, 4) ^ 0x63);
    boxes.forward[x] = s;
    boxes.inverse[s] = static_cast<uint8_t>(x);
  }
  return boxes;
}

constexpr Boxes kBoxes = makeBoxes();
static_assert(kBoxes.forward[0x00] == 0x63 && kBoxes.forward[0x01] == 0x7c && kBoxes.forward[0x53] == 0xed &&
              kBoxes.forward[0xff] == 0x16);
static_assert(kBoxes.inverse[0x63] == 0x00 && kBoxes.inverse[0x16] == 0xff);

constexpr uint8_t kRoundConstant[kRounds + 1] = {0x8d, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

using State = uint8_t[AES_BLOCKLEN];  // column by column, as FIPS-197 maps the input

void addRoundKey(State& state, const uint8_t* roundKeys, int round) {
  const uint8_t* key = roundKeys + round * AES_BLOCKLEN;
  for (size_t i = 0; i < AES_BLOCKLEN; ++i) state[i] ^= key[i];
}

void subBytes(State& state, const uint8_t* box) {
  for (uint8_t& byte : state) byte = box[byte];
}

// Row r moves r places to the left (inverse: to the right).
void shiftRows(State& state, bool inverse) {
  State copy;
  std::memcpy(copy, state, sizeof copy);
  for (int r = 1; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const int from = inverse ? (c + 4 - r) % 4 : (c + r) % 4;
      state[r + 4 * c] = copy[r + 4 * from];
    }
  }
}

void mixColumns(State& state) {
  for (int c = 0; c < 4; ++c) {
    uint8_t* column = state + 4 * c;
    const uint8_t a0 = column[0], a1 = column[1], a2 = column[2], a3 = column[3];
    const uint8_t all = a0 ^ a1 ^ a2 ^ a3;
    column[0] ^= all ^ xtime(a0 ^ a1);
    column[1] ^= all ^ xtime(a1 ^ a2);
    column[2] ^= all ^ xtime(a2 ^ a3);
    column[3] ^= all ^ xtime(a3 ^ a0);
  }
}

void invMixColumns(State& state) {
  for (int c = 0; c < 4; ++c) {
    uint8_t* column = state + 4 * c;
    const uint8_t a0 = column[0], a1 = column[1], a2 = column[2], a3 = column[3];
    column[0] = multiply(a0, 14) ^ multiply(a1, 11) ^ multiply(a2, 13) ^ multiply(a3, 9);
    column[1] = multiply(a0, 9) ^ multiply(a1, 14) ^ multiply(a2, 11) ^ multiply(a3, 13);
    column[2] = multiply(a0, 13) ^ multiply(a1, 9) ^ multiply(a2, 14) ^ multiply(a3, 11);
    column[3] = multiply(a0, 11) ^ multiply(a1, 13) ^ multiply(a2, 9) ^ multiply(a3, 14);
  }
}

void cipher(State& state, const uint8_t* roundKeys) {
  addRoundKey(state, roundKeys, 0);
  for (int round = 1; round <= kRounds; ++round) {
    subBytes(state, kBoxes.forward);
    shiftRows(state, false);
    if (round != kRounds) mixColumns(state);
    addRoundKey(state, roundKeys, round);
  }
}

void invCipher(State& state, const uint8_t* roundKeys) {
  addRoundKey(state, roundKeys, kRounds);
  for (int round = kRounds - 1; round >= 0; --round) {
    shiftRows(state, true);
    subBytes(state, kBoxes.inverse);
    addRoundKey(state, roundKeys, round);
    if (round != 0) invMixColumns(state);
  }
}

void xorBlock(uint8_t* target, const uint8_t* other) {
  for (size_t i = 0; i < AES_BLOCKLEN; ++i) target[i] ^= other[i];
}

bool wholeBlocks(const char* operation, const uint8_t* buffer, size_t length) {
  if (length % AES_BLOCKLEN == 0 && (buffer != nullptr || length == 0)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                               "%s refused: %zu bytes are no whole number of blocks", operation, length);
  return false;
}

}  // namespace

extern "C" {

void AES_init_ctx(struct AES_ctx* ctx, const uint8_t* key) {
  uint8_t* w = ctx->RoundKey;
  std::memcpy(w, key, AES_KEYLEN);
  for (size_t i = AES_KEYLEN; i < AES_keyExpSize; i += 4) {
    uint8_t word[4] = {w[i - 4], w[i - 3], w[i - 2], w[i - 1]};
    if (i % AES_KEYLEN == 0) {
      const uint8_t first = word[0];
      word[0] = static_cast<uint8_t>(kBoxes.forward[word[1]] ^ kRoundConstant[i / AES_KEYLEN]);
      word[1] = kBoxes.forward[word[2]];
      word[2] = kBoxes.forward[word[3]];
      word[3] = kBoxes.forward[first];
    }
    for (int j = 0; j < 4; ++j) w[i + j] = static_cast<uint8_t>(w[i + j - AES_KEYLEN] ^ word[j]);
  }
}

void AES_init_ctx_iv(struct AES_ctx* ctx, const uint8_t* key, const uint8_t* iv) {
  AES_init_ctx(ctx, key);
  AES_ctx_set_iv(ctx, iv);
}

void AES_ctx_set_iv(struct AES_ctx* ctx, const uint8_t* iv) { std::memcpy(ctx->Iv, iv, AES_BLOCKLEN); }

void AES_ECB_encrypt(const struct AES_ctx* ctx, uint8_t* block) {
  cipher(*reinterpret_cast<State*>(block), ctx->RoundKey);
}

void AES_ECB_decrypt(const struct AES_ctx* ctx, uint8_t* block) {
  invCipher(*reinterpret_cast<State*>(block), ctx->RoundKey);
}

int AES_CBC_encrypt_buffer(struct AES_ctx* ctx, uint8_t* buffer, size_t length) {
  if (!wholeBlocks("AES_CBC_encrypt_buffer", buffer, length)) return 0;
  const uint8_t* previous = ctx->Iv;
  for (size_t offset = 0; offset < length; offset += AES_BLOCKLEN) {
    uint8_t* block = buffer + offset;
    xorBlock(block, previous);
    cipher(*reinterpret_cast<State*>(block), ctx->RoundKey);
    previous = block;
  }
  if (length != 0) std::memcpy(ctx->Iv, previous, AES_BLOCKLEN);
  return 1;
}

int AES_CBC_decrypt_buffer(struct AES_ctx* ctx, uint8_t* buffer, size_t length) {
  if (!wholeBlocks("AES_CBC_decrypt_buffer", buffer, length)) return 0;
  for (size_t offset = 0; offset < length; offset += AES_BLOCKLEN) {
    uint8_t* block = buffer + offset;
    uint8_t ciphertext[AES_BLOCKLEN];
    std::memcpy(ciphertext, block, AES_BLOCKLEN);
    invCipher(*reinterpret_cast<State*>(block), ctx->RoundKey);
    xorBlock(block, ctx->Iv);
    std::memcpy(ctx->Iv, ciphertext, AES_BLOCKLEN);
  }
  return 1;
}

void AES_CTR_xcrypt_buffer(struct AES_ctx* ctx, uint8_t* buffer, size_t length) {
  uint8_t keystream[AES_BLOCKLEN];
  size_t used = AES_BLOCKLEN;
  for (size_t i = 0; i < length; ++i, ++used) {
    if (used == AES_BLOCKLEN) {
      std::memcpy(keystream, ctx->Iv, AES_BLOCKLEN);
      cipher(*reinterpret_cast<State*>(keystream), ctx->RoundKey);
      // The counter is one 128-bit big-endian number: the last byte first.
      for (int b = AES_BLOCKLEN - 1; b >= 0; --b) {
        if (++ctx->Iv[b] != 0) break;
      }
      used = 0;
    }
    buffer[i] ^= keystream[used];
  }
}

}  // extern "C"
