#include "command/CMD_ServiceAccessCode.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace SecurityCore {
namespace {

constexpr size_t kCodeLength = 4;

// A code is its four digits packed into one word, so a reader never sees half a change.
constexpr uint32_t pack(const char* code) {
  return static_cast<uint32_t>(static_cast<unsigned char>(code[0])) |
         static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(code[3])) << 24;
}

// Indexed by group - CMD_GROUP_XA.
constexpr std::array<uint32_t, 5> kDefaults{pack("6383"), pack("6382"), pack("6381"), pack("6384"), pack("6390")};

constinit std::array<std::atomic<uint32_t>, 5> g_codes{kDefaults[0], kDefaults[1], kDefaults[2], kDefaults[3],
                                                       kDefaults[4]};

std::atomic<uint32_t>* slot(CMD_CommandGroup_E group) {
  if (group < CMD_GROUP_XA || group > CMD_GROUP_ZZ) return nullptr;
  return &g_codes[static_cast<size_t>(group - CMD_GROUP_XA)];
}

bool isCode(const char* text) {
  if (text == nullptr || std::strlen(text) != kCodeLength) return false;
  for (size_t i = 0; i < kCodeLength; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

}  // namespace

bool CMD_SetServiceAccessCode(CMD_CommandGroup_E group, const char* code) {
  auto* target = slot(group);
  if (target == nullptr || !isCode(code)) return false;
  target->store(pack(code));
  return true;
}

std::string CMD_GetServiceAccessCode(CMD_CommandGroup_E group) {
  const auto* source = slot(group);
  if (source == nullptr) return {};
  const uint32_t packed = source->load();
  std::string code(kCodeLength, '\0');
  for (size_t i = 0; i < kCodeLength; ++i) code[i] = static_cast<char>((packed >> (8 * i)) & 0xFF);
  return code;
}

void CMD_ResetServiceAccessCodes() {
  for (size_t i = 0; i < g_codes.size(); ++i) g_codes[i].store(kDefaults[i]);
}

namespace detail {

bool MatchServiceAccessCode(CMD_CommandGroup_E group, const char* text) {
  const auto* source = slot(group);
  if (source == nullptr || !isCode(text)) return false;
  return pack(text) == source->load();
}

}  // namespace detail
}  // namespace SecurityCore
