/*
 * Turns the stored transfer record into a settings struct: Read fetches it into a heap buffer and
 * FromBytes takes the fields from fixed byte offsets.
 */
#include "balance/publish/transfer/PUB_TransferSettings.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_MemStorageMngr.h"

namespace BalanceBusiness {
namespace {

constexpr uint16_t kTransferSettings = 60241;

// Copied by memcpy because a byte buffer promises no int32_t alignment; the value takes the
// machine's own byte order.
int32_t I32(const uint8_t* bytes, size_t at) {
  int32_t value = 0;
  std::memcpy(&value, bytes + at, sizeof value);
  return value;
}

}  // namespace

PUB_TransferSettings_ST PUB_TransferSettings_ST::FromBytes(const uint8_t* b) {
  PUB_TransferSettings_ST s;
  s.transferOn = b[0] != 0;
  s.continuousStarted = b[1] != 0;
  s.updatesPerSecond = b[2];
  s.continuousFormat = I32(b, 4);
  s.service = I32(b, 8);
  s.sampleId = b[12] != 0;
  // Bytes 13, 14 and 15, so n = 2 reads b[15].
  for (size_t n = 0; n < 3; ++n) s.descriptionId[n] = b[13 + n] != 0;
  s.date = b[16] != 0;
  s.time = b[17] != 0;
  s.signAlways = b[20] != 0;
  s.weightStatus = b[21] != 0;
  s.netIndicator = b[22] != 0;
  s.unit = b[23] != 0;
  s.decimalDelimiter = I32(b, 24);
  s.fieldDelimiter = I32(b, 28);
  s.endOfLine = I32(b, 32);
  s.outputMode = I32(b, 36);
  return s;
}

bool PUB_TransferSettings_ST::Read(PUB_TransferSettings_ST& settings) {
  auto value = std::make_unique<BALTypes>();
  if (SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kTransferSettings, value.get()) != 1) {
    // Replaces whatever the caller passed in, so transferOn is false after a failed read.
    settings = PUB_TransferSettings_ST{};
    return false;
  }
  settings = FromBytes(value->bytes);
  return true;
}

}  // namespace BalanceBusiness
