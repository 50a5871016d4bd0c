// Feeds arbitrary bytes to the two parsers of what a plugged serial adapter says about
// itself: the reply to the printer query (the bytes of one read, matched within what
// was read) and the property list walked for the adapter's serial number.
//
// Input: byte 0 even: the rest is one read of the printer reply (at most 32 bytes, as
// the query reads). Byte 0 odd: the rest is a property list, one "NAME=VALUE" a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "balance/system/device/SYS_DeviceAttribute.h"
#include "balance/system/device/SYS_DeviceObjects.h"

namespace {

using BalanceBusiness::SYS_DeviceAttribute_C;
using BalanceBusiness::SYS_DevicePrinter_C;
using BalanceBusiness::SYS_UdevPropertySource_I;

class ListSource : public SYS_UdevPropertySource_I {
 public:
  Result Read(const std::string&, Properties& properties) override {
    properties = list;
    return Result::kOk;
  }
  Properties list;
};

ListSource g_source;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  SYS_DeviceAttribute_C::SetPropertySource(&g_source);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0) {
    const size_t read = rest.size() < SYS_DevicePrinter_C::kReplySize ? rest.size() : SYS_DevicePrinter_C::kReplySize;
    // The read buffer exactly: anything past it is a fault the sanitizer sees.
    std::string reply(rest.substr(0, read));
    int32_t model = 0;
    const bool matched = SYS_DevicePrinter_C::MatchPrinterReply(reply.data(), reply.size(), model);
    if (matched && (model < 1 || model > 3)) std::abort();
    if (!matched && model != 0) std::abort();
    if (matched && reply.size() >= SYS_DevicePrinter_C::kReplySize) std::abort();
    return 0;
  }
  g_source.list.clear();
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('\n', start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view line = rest.substr(start, end - start);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      g_source.list.emplace_back(std::string(line), std::string());
    else
      g_source.list.emplace_back(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    start = end + 1;
  }
  std::string serial = "unset";
  const bool found = SYS_DeviceAttribute_C::getUSBRS232SerialNumber("/sys/fuzz", serial);
  if (found && serial.empty()) std::abort();
  if (!found && serial != "unset") std::abort();
  return 0;
}
