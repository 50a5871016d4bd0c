// Arbitrary bytes as a weight record, a single-sample record and the transfer settings
// through the host channel's weight lines and the keyboard output's texts: the lines
// hold no control character but their own line end, the Dazudorez records are exactly
// 16 and 22 bytes, and a typed text is a field without controls, the field delimiter
// or the end of line.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/transfer/PUB_DropToCursorFormatApplication.h"
#include "balance/publish/transfer/PUB_QZKVELForamtter.h"
#include "balance/publish/transfer/PUB_TransferSettings.h"

using namespace BalanceBusiness;

namespace {

bool Plain(const std::string& text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

bool Record(const std::string& text, size_t size) {
  return text.size() == size && text.compare(size - 2, 2, "\r\n") == 0 && Plain(text.substr(0, size - 2));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = input[0];
  ++input;
  --size;
  static PUB_SingleSample_ST sample;
  std::memset(static_cast<void*>(&sample), 0, sizeof sample);
  const size_t taken = size < sizeof sample ? size : sizeof sample;
  std::memcpy(static_cast<void*>(&sample), input, taken);
  uint8_t settingBytes[40] = {};
  if (size > taken) std::memcpy(settingBytes, input + taken, size - taken < 40 ? size - taken : 40);

  const bool valid = (flags & 1) != 0;
  const bool marker = (flags & 2) != 0;
  std::string line;
  PUB_QZKVELForamtter_C::ConvertSingleWeightToQZString(sample.weight, valid, line, marker);
  if (!Plain(line) || line.empty()) __builtin_trap();
  PUB_QZKVELForamtter_C::ConvertWeightToFormatOneString(sample.weight, valid, line);
  if (!Plain(line) || line.empty()) __builtin_trap();
  PUB_QZKVELForamtter_C::ConvertWeightToFormatTwoString(sample.weight, valid, line);
  if (!Plain(line) || line.empty()) __builtin_trap();
  line.clear();
  PUB_QZKVELForamtter_C::ConvertWeightToSART16String(sample.weight, line);
  if (!Record(line, 16)) __builtin_trap();
  line.clear();
  PUB_QZKVELForamtter_C::ConvertWeightToSART22String(sample.weight, line);
  if (!Record(line, 22)) __builtin_trap();

  const PUB_TransferSettings_ST settings = PUB_TransferSettings_ST::FromBytes(settingBytes);
  const std::string delimiter = PUB_DropToCursorFormatApplication_C::getPublishFieldDelimiter(settings.fieldDelimiter);
  const std::string end = PUB_DropToCursorFormatApplication_C::getPublishEndOfCharacter(settings.endOfLine);
  PUB_DropToCursorFormatApplication_C::Lines texts;
  PUB_DropToCursorFormatApplication_C::PrintingNormalWeight(sample, settings, texts);
  for (const std::string& text : texts) {
    if (text.empty()) __builtin_trap();
    if (text != delimiter && text != end && !Plain(text)) __builtin_trap();
  }
  return 0;
}
