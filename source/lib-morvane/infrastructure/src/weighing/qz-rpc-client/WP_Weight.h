#pragma once
// The system's weight record and its conversion from the weighing module's records.
//
// The record is a fixed 96-byte little-endian image: the seal (checksum) is a CRC-32
// over the whole image, so every byte is a named field and the reserved ones stay 0.
// A holder that shows, prints or sends a weight checks WP_WEIGHT_VerifySeal first: a
// record whose module CRC failed, and an immediate weight, carry checksum 0 and
// never verify.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Utilities {

// 0 no weight, 1 and 2 underload, 3 and 4 overload, 5 and 6 a valid weight.
enum WP_WEIGHT_tWgtStatus : std::uint32_t {};

struct WP_WEIGHT_tWeight {
  double rawValue{};
  double temperature{};
  double grossWeight{};
  std::uint16_t grossRange{};
  std::uint16_t grossRangeAlt{};
  std::uint32_t reserved28{};
  double netWeight{};
  std::uint16_t netRange{};
  std::uint16_t netRangeAlt{};
  std::uint32_t reserved44{};
  double tareWeight{};
  std::uint16_t tareRange{};
  std::uint16_t tareRangeAlt{};
  std::uint32_t tareMode{};
  double stabilityValue{};
  std::uint32_t stable{};
  std::uint32_t reserved76{};
  WP_WEIGHT_tWgtStatus status{};
  std::uint32_t statusAlt{};
  std::uint32_t checksum{};
  std::uint32_t reserved92{};

  bool operator==(const WP_WEIGHT_tWeight&) const = default;
};

static_assert(std::endian::native == std::endian::little, "the record's image is little-endian");
static_assert(sizeof(WP_WEIGHT_tWeight) == 96);
static_assert(offsetof(WP_WEIGHT_tWeight, grossWeight) == 16 && offsetof(WP_WEIGHT_tWeight, grossRange) == 24 &&
              offsetof(WP_WEIGHT_tWeight, grossRangeAlt) == 26 && offsetof(WP_WEIGHT_tWeight, netWeight) == 32 &&
              offsetof(WP_WEIGHT_tWeight, netRange) == 40 && offsetof(WP_WEIGHT_tWeight, netRangeAlt) == 42 &&
              offsetof(WP_WEIGHT_tWeight, tareWeight) == 48 && offsetof(WP_WEIGHT_tWeight, tareRange) == 56 &&
              offsetof(WP_WEIGHT_tWeight, tareRangeAlt) == 58 && offsetof(WP_WEIGHT_tWeight, tareMode) == 60 &&
              offsetof(WP_WEIGHT_tWeight, stabilityValue) == 64 && offsetof(WP_WEIGHT_tWeight, stable) == 72 &&
              offsetof(WP_WEIGHT_tWeight, status) == 80 && offsetof(WP_WEIGHT_tWeight, statusAlt) == 84 &&
              offsetof(WP_WEIGHT_tWeight, checksum) == 88 && offsetof(WP_WEIGHT_tWeight, reserved92) == 92);

// The module's main record (78 bytes, its CRC-32 in bytes 74 to 77) and immediate
// record (38 bytes), and where the seven levelling bytes of the main record lie.
inline constexpr std::size_t WP_WEIGHT_kMainRecordSize = 78;
inline constexpr std::size_t WP_WEIGHT_kImmediateRecordSize = 38;
inline constexpr std::size_t WP_WEIGHT_kLevelingOffset = 67;
inline constexpr std::size_t WP_WEIGHT_kLevelingSize = 7;
inline constexpr std::size_t WP_WEIGHT_kModuleCrcOffset = 74;

// The record of a main record's fields; checksum 0 (not sealed yet).
[[nodiscard]] WP_WEIGHT_tWeight WP_WEIGHT_FromMainRecord(const unsigned char (&record)[WP_WEIGHT_kMainRecordSize]);
// The record of an immediate record's fields; never sealed.
[[nodiscard]] WP_WEIGHT_tWeight WP_WEIGHT_FromImmediateRecord(
    const unsigned char (&record)[WP_WEIGHT_kImmediateRecordSize]);
// The CRC-32 the module put into bytes 74 to 77.
[[nodiscard]] std::uint32_t WP_WEIGHT_ModuleCrc(const unsigned char (&record)[WP_WEIGHT_kMainRecordSize]);
// True when that CRC matches the record's bytes with the CRC field taken as zero.
[[nodiscard]] bool WP_WEIGHT_CheckModuleCrc(const unsigned char (&record)[WP_WEIGHT_kMainRecordSize]);

// Sets checksum to the CRC-32 of the image computed with checksum 0.
void WP_WEIGHT_Seal(WP_WEIGHT_tWeight& weight);
// True when checksum is that CRC-32. A checksum of 0 marks a record that was never
// sealed and does not verify, even in the rare case that its image's CRC is 0.
[[nodiscard]] bool WP_WEIGHT_VerifySeal(const WP_WEIGHT_tWeight& weight);

}  // namespace Utilities
