/*
 * Converts the weighing module's packed byte records into the aligned 96-byte weight record and
 * guards both forms with a CRC-32. A main record is converted and its module CRC checked
 * separately; the caller seals the result only after that check. Sealing and verifying both
 * compute over an image whose checksum field is zero, so they must treat that field alike.
 */
#include "weighing/qz-rpc-client/WP_Weight.h"

#include <cstring>
#include <type_traits>

#include "util/UTL_Olgorithm.h"

namespace Utilities {
namespace {

// Image copies the record with memcpy, which is defined only for trivially copyable types.
static_assert(std::is_trivially_copyable_v<WP_WEIGHT_tWeight>);

// Goes through memcpy because the packed records put values at unaligned offsets, such as a double
// at byte 53. The offset is not checked: offset plus the size of T must stay within N.
template <typename T, std::size_t N>
T Take(const unsigned char (&record)[N], std::size_t offset) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// The record's 96 bytes; the caller's copy is never touched.
struct Image {
  explicit Image(const WP_WEIGHT_tWeight& weight) { std::memcpy(bytes, &weight, sizeof bytes); }
  unsigned char bytes[sizeof(WP_WEIGHT_tWeight)];
};

}  // namespace

WP_WEIGHT_tWeight WP_WEIGHT_FromMainRecord(const unsigned char (&record)[WP_WEIGHT_kMainRecordSize]) {
  // Starting from zeros keeps the reserved fields and the checksum at 0, which the seal relies on.
  WP_WEIGHT_tWeight weight{};
  weight.rawValue = Take<double>(record, 0);
  weight.temperature = Take<double>(record, 8);
  weight.grossWeight = Take<double>(record, 16);
  weight.grossRange = Take<std::uint16_t>(record, 24);
  weight.grossRangeAlt = Take<std::uint16_t>(record, 26);
  // Source offsets are those of the packed record, not of the struct: netWeight comes from byte 28
  // but lies at byte 32 of the struct.
  weight.netWeight = Take<double>(record, 28);
  weight.netRange = Take<std::uint16_t>(record, 36);
  weight.netRangeAlt = Take<std::uint16_t>(record, 38);
  weight.tareWeight = Take<double>(record, 40);
  weight.tareRange = Take<std::uint16_t>(record, 48);
  weight.tareRangeAlt = Take<std::uint16_t>(record, 50);
  // One byte widened to 32 bits, as are status and statusAlt below; reading four bytes here would
  // run into stabilityValue at 53.
  weight.tareMode = record[52];
  weight.stabilityValue = Take<double>(record, 53);
  weight.stable = Take<std::uint32_t>(record, 61);
  weight.status = static_cast<WP_WEIGHT_tWgtStatus>(record[65]);
  weight.statusAlt = record[66];
  return weight;
}

WP_WEIGHT_tWeight WP_WEIGHT_FromImmediateRecord(const unsigned char (&record)[WP_WEIGHT_kImmediateRecordSize]) {
  // Fields that the short record lacks, such as the ranges, rawValue and temperature, stay 0.
  WP_WEIGHT_tWeight weight{};
  weight.grossWeight = Take<double>(record, 0);
  weight.netWeight = Take<double>(record, 8);
  weight.tareWeight = Take<double>(record, 16);
  weight.tareMode = record[24];
  weight.stabilityValue = Take<double>(record, 25);
  weight.stable = Take<std::uint32_t>(record, 33);
  weight.status = static_cast<WP_WEIGHT_tWgtStatus>(record[37]);
  return weight;
}

std::uint32_t WP_WEIGHT_ModuleCrc(const unsigned char (&record)[WP_WEIGHT_kMainRecordSize]) {
  return Take<std::uint32_t>(record, WP_WEIGHT_kModuleCrcOffset);
}

bool WP_WEIGHT_CheckModuleCrc(const unsigned char (&record)[WP_WEIGHT_kMainRecordSize]) {
  unsigned char copy[WP_WEIGHT_kMainRecordSize];
  std::memcpy(copy, record, sizeof copy);
  // Only the copy is blanked; the expected CRC is still read from the untouched record.
  std::memset(copy + WP_WEIGHT_kModuleCrcOffset, 0, 4);
  return SecurityCore::UTL_Olgorithm_I::VerifyDataChecksum(copy, sizeof copy, WP_WEIGHT_ModuleCrc(record));
}

// The one place where a weight record is sealed.
void WP_WEIGHT_Seal(WP_WEIGHT_tWeight& weight) {
  // Cleared first so that sealing a record again gives the same value. Set all other fields before
  // this call, as a later change breaks the seal.
  weight.checksum = 0;
  const Image image(weight);
  weight.checksum = SecurityCore::UTL_Olgorithm_I::CalculateDataChecksum(image.bytes, sizeof image.bytes);
}

bool WP_WEIGHT_VerifySeal(const WP_WEIGHT_tWeight& weight) {
  if (weight.checksum == 0) return false;
  // Works on a copy, so the stored checksum remains available for the comparison.
  WP_WEIGHT_tWeight copy = weight;
  copy.checksum = 0;
  const Image image(copy);
  return SecurityCore::UTL_Olgorithm_I::VerifyDataChecksum(image.bytes, sizeof image.bytes, weight.checksum);
}

}  // namespace Utilities
