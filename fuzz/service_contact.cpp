// Service-support contact records as a host command may store them (any bytes, lines
// without terminators) through the address rules, the contact list and the
// service-request text: no read past a line, and the text stays within its room, cut
// on an escape boundary.
//
// Input: up to 8 lines of 161 bytes back to back; a shorter input leaves the rest zero.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "screens/balanceinfoscreens/SCR_ServiceContact.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The record on the heap, exactly its size: any read past it is reported.
  auto record = std::make_unique<HMI::SCR_ContactLines_T[]>(1);
  std::memset(record.get(), 0, sizeof(HMI::SCR_ContactLines_T));
  std::memcpy(record.get(), data, std::min(size, sizeof(HMI::SCR_ContactLines_T)));
  const HMI::SCR_ContactLines_T& lines = record[0];

  for (size_t i = 0; i < HMI::kContactLines; ++i) {
    // Each line alone in a block of its own size.
    auto line = std::make_unique<char[]>(HMI::kContactLineSize);
    std::memcpy(line.get(), lines[i], HMI::kContactLineSize);
    (void)HMI::SCR_IsMailAddress(line.get());
    (void)HMI::SCR_IsWebAddress(line.get());
  }
  const auto list = HMI::SCR_SupportContactList(lines);
  if (list.empty() || list.size() > HMI::kContactLines) std::abort();
  for (const std::string& entry : list) {
    if (entry.size() > HMI::kContactLineSize) std::abort();
  }

  HMI::SCR_ServiceRequestValues_ST values;
  values.mailAddress = HMI::SCR_FirstMailAddress(lines);
  values.webAddress = HMI::SCR_FirstWebAddress(lines);
  values.defaultWebAddress = "https://www.zelvo.example/service";
  // The remaining lines stand in for the balance's own values, which are texts too.
  values.balanceType = list.front();
  values.serialNumber = list.back();
  values.tdnr = list.size() > 1 ? list[1] : "";
  values.softwareVersion = list.size() > 2 ? list[2] : "";
  values.lastServiceDate = list.size() > 3 ? list[3] : "";
  values.operatingHours = list.size() > 4 ? list[4] : "";
  values.totalLoad = "---";
  const std::string text = HMI::SCR_ServiceRequestText(values);
  if (text.size() >= HMI::kServiceRequestTextSize) std::abort();
  if (!values.mailAddress.empty()) {
    // An escape is whole: a "%" is followed by two more bytes.
    const size_t last = text.rfind('%');
    if (last != std::string::npos && last + 3 > text.size()) std::abort();
  }
  return 0;
}
