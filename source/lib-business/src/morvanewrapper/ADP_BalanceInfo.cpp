#include "morvanewrapper/ADP_BalanceInfo.h"

#include <algorithm>
#include <cstring>

#include "device/storage/DEV_NVMemoryStorage.h"

namespace BalanceBusiness {
namespace {
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// A text parameter read by its type text ("s18": up to 18 characters).
bool ReadText(uint16_t id, const char* type, size_t maxLength, std::string& text) {
  std::string buffer(maxLength + 1, '\0');
  if (Storage::ReadNVSystemData(id, buffer.data(), 0, type) != 0) {
    text.clear();
    return false;
  }
  text.assign(buffer.c_str(), strnlen(buffer.c_str(), maxLength));
  return true;
}
}  // namespace

bool ADP_BalanceInfo_I::GetBalanceId(std::string& text) {
  char buffer[kBalanceIdLength + 1] = {};
  if (Storage::ReadNVSystemData(40001, buffer, kBalanceIdLength, nullptr) == 0 && buffer[0] != '\0') {
    text.assign(buffer, strnlen(buffer, kBalanceIdLength));
  } else {
    (void)GetDefaultBalancetId(text);
  }
  return !text.empty();
}

bool ADP_BalanceInfo_I::SetBalanceId(const std::string& text) {
  char buffer[kBalanceIdLength] = {};
  std::memcpy(buffer, text.data(), std::min(text.size(), kBalanceIdLength));
  return Storage::WriteNVSystemData(40001, buffer, kBalanceIdLength, nullptr) == 0;
}

bool ADP_BalanceInfo_I::GetDefaultBalancetId(std::string& text) {
  std::string type;
  std::string serial;
  (void)GetBalanceType(type);
  text = type.substr(0, type.find('/'));
  if (GetSerialNumber(serial) && !serial.empty()) text += "-" + serial;
  if (text.size() > kBalanceIdLength) text.resize(kBalanceIdLength);
  return !text.empty();
}

bool ADP_BalanceInfo_I::GetBalanceType(std::string& text) { return ReadText(301, "s18", 18, text); }

bool ADP_BalanceInfo_I::GetSerialNumber(std::string& text) { return ReadText(304, "s12", 12, text); }

}  // namespace BalanceBusiness
