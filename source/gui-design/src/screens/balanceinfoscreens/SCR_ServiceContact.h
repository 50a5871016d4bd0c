#pragma once
// The service-support contact as the service information shows it: the 8 stored lines
// of 161 bytes (set by a host command, so anything), which of them are a mail or a
// web address, and the text of the service-request code. Plain C++ on the raw record,
// so a fuzzer takes it alone; no state, any thread. No function reads a line past its
// 161 bytes, terminated or not.

#include <cstddef>
#include <string>
#include <vector>

namespace HMI {

constexpr size_t kContactLines = 8;
constexpr size_t kContactLineSize = 161;
using SCR_ContactLines_T = char[kContactLines][kContactLineSize];

// The room of the code text, its terminator included.
constexpr size_t kServiceRequestTextSize = 2048;

[[nodiscard]] bool SCR_IsMailAddress(const char* line, size_t size = kContactLineSize);
[[nodiscard]] bool SCR_IsWebAddress(const char* line, size_t size = kContactLineSize);

// Lines 1 to the last non-empty one, empty ones between included; ["---"] when all
// lines are empty.
std::vector<std::string> SCR_SupportContactList(const SCR_ContactLines_T& lines);
// The first line that is a mail (web) address, or empty.
std::string SCR_FirstMailAddress(const SCR_ContactLines_T& lines);
std::string SCR_FirstWebAddress(const SCR_ContactLines_T& lines);

// Every byte outside the unreserved set as "%XX"; keep lists further bytes left as
// they are.
std::string SCR_PercentEncode(const std::string& value, const char* keep = "");

struct SCR_ServiceRequestValues_ST {
  std::string mailAddress;
  std::string webAddress;
  std::string defaultWebAddress;
  std::string balanceType;
  std::string serialNumber;
  std::string tdnr;
  std::string softwareVersion;
  std::string lastServiceDate;
  std::string operatingHours;
  std::string totalLoad;
};

// The mailto link with every value percent-encoded when there is a mail address, else
// the web address, else the default one; at most kServiceRequestTextSize - 1 bytes,
// cut before an escape or a character it would split.
std::string SCR_ServiceRequestText(const SCR_ServiceRequestValues_ST& values);

}  // namespace HMI
