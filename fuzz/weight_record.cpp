// The module's weight records as the module-callback server takes them: any 80 or
// 40 bytes with any valid-byte count. A record forwarded with a checksum verifies;
// converting a record back gives the module's bytes again.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "QuietLog.h"
#include "qz-rpc/srv/RPC_Targets.h"
#include "weighing/qz-rpc-client/WP_Weight.h"
#include "weighing/qz-rpc-client/WeighingVukoCallbackServer.h"

namespace {

using Utilities::WP_WEIGHT_tWeight;

// Stands in as the receiver of the server's records, so the checks run at the moment a record is
// handed over, inside the server call.
class Check final : public PlatformCore::RPC_WeighingTarget_I {
 public:
  void HandleWeightUpdate(WP_WEIGHT_tWeight& weight) override {
    // A checksum of 0 counts as "not sealed" and passes; any other value has to verify.
    if (weight.checksum != 0 && !Utilities::WP_WEIGHT_VerifySeal(weight)) __builtin_trap();
  }
  void HandleImmediateWeightUpdate(WP_WEIGHT_tWeight& weight) override {
    if (weight.checksum != 0 || weight.rawValue != 0 || weight.grossRange != 0) __builtin_trap();
  }
  void UpdateLevelingData(unsigned char*) override {}
  void HandleBalanceStateChange(unsigned short, PlatformCore::WP_AdditionalStateData_ST&) override {}
  void SetSignalPlantData(double, double, double) override {}
  void UpdateAutoTareStatus(bool) override {}
};

template <typename T>
void Put(unsigned char* out, size_t offset, T value) {
  // memcpy allows offsets that are not aligned for the type, such as 53. The number of bytes
  // written follows from the type of the field passed in.
  std::memcpy(out + offset, &value, sizeof value);
}

// The main record's bytes 0 to 66 as the record holds them.
void CheckRoundTrip(const unsigned char (&record)[78]) {
  const WP_WEIGHT_tWeight w = Utilities::WP_WEIGHT_FromMainRecord(record);
  // The array starts uninitialised, so the writes below have to cover bytes 0 to 66 without a gap.
  // Bytes 67 to 77 of the record are not compared.
  unsigned char back[67];
  Put(back, 0, w.rawValue);
  Put(back, 8, w.temperature);
  Put(back, 16, w.grossWeight);
  Put(back, 24, w.grossRange);
  Put(back, 26, w.grossRangeAlt);
  Put(back, 28, w.netWeight);
  Put(back, 36, w.netRange);
  Put(back, 38, w.netRangeAlt);
  Put(back, 40, w.tareWeight);
  Put(back, 48, w.tareRange);
  Put(back, 50, w.tareRangeAlt);
  back[52] = static_cast<unsigned char>(w.tareMode);
  Put(back, 53, w.stabilityValue);
  Put(back, 61, w.stable);
  back[65] = static_cast<unsigned char>(w.status);
  back[66] = static_cast<unsigned char>(w.statusAlt);
  // Comparing bytes instead of values also works for a NaN pattern, which would not equal itself
  // as a floating-point number.
  if (std::memcmp(back, record, sizeof back) != 0 || w.checksum != 0) __builtin_trap();
  WP_WEIGHT_tWeight sealed = w;
  Utilities::WP_WEIGHT_Seal(sealed);
  if (sealed.checksum != 0 && !Utilities::WP_WEIGHT_VerifySeal(sealed)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  // Both objects are static because the address of check stays registered after this run returns.
  static Check check;
  static PlatformCore::weighingvukocallback::Server server;
  PlatformCore::RPC_Targets::SetWeighing(&check);
  // A shorter input leaves the tail zero: with 10 input bytes, bytes 10 to 79 are 0.
  std::array<unsigned char, 80> main{};
  std::memcpy(main.data(), input, size < main.size() ? size : main.size());
  unsigned char record[78];
  std::memcpy(record, main.data(), sizeof record);
  CheckRoundTrip(record);
  // Byte 80, the first after the main record, is the valid-byte count and may be any value from 0
  // to 255. Without it the count is 78, the size of the record checked above.
  const unsigned char count = size > 80 ? input[80] : 78;
  server.OnWeightDataUpdate({main, count});
  std::array<unsigned char, 40> immediate{};
  std::memcpy(immediate.data(), main.data(), immediate.size());
  // The count 78 becomes 38 for the 40-byte record, two less than its array as with the main one.
  // Other counts pass unchanged, so 200 is also tried on 40 bytes.
  server.OnImmediateWeightUpdate({immediate, static_cast<unsigned char>(count == 78 ? 38 : count)});
  return 0;
}
