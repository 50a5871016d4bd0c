#include "screens/balanceinfoscreens/SCR_ServiceContact.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace HMI {

namespace {

std::string LineText(const char* line, size_t size) { return std::string(line, ::strnlen(line, size)); }

bool Unreserved(unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~'; }

// The longest prefix of at most limit bytes that ends neither inside a "%XX" escape nor
// inside a UTF-8 sequence.
size_t CutPoint(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text.size();
  size_t cut = limit;
  // An escape starts at most two bytes before the cut.
  for (size_t back = 1; back <= 2 && back <= cut; ++back) {
    if (text[cut - back] == '%') {
      cut -= back;
      break;
    }
  }
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

}  // namespace

bool SCR_IsMailAddress(const char* line, size_t size) {
  const std::string s = LineText(line, size);
  if (s.size() < 5) return false;
  const size_t at = s.find('@');
  if (at == std::string::npos || at == 0) return false;
  const size_t dot = s.rfind('.');
  return dot != std::string::npos && dot > at + 1 && dot != s.size() - 1;
}

bool SCR_IsWebAddress(const char* line, size_t size) {
  std::string s = LineText(line, std::min(size, kContactLineSize - 1));
  if (s.size() < 10) return false;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  size_t scheme = s.find("http://");
  if (scheme == std::string::npos) scheme = s.find("https://");
  if (scheme == std::string::npos) return false;
  const size_t dot = s.rfind('.');
  return dot != std::string::npos && dot > scheme;
}

std::vector<std::string> SCR_SupportContactList(const SCR_ContactLines_T& lines) {
  size_t last = kContactLines;
  while (last > 0 && lines[last - 1][0] == '\0') --last;
  if (last == 0) return {"---"};
  std::vector<std::string> list;
  for (size_t i = 0; i < last; ++i) list.push_back(LineText(lines[i], kContactLineSize));
  return list;
}

std::string SCR_FirstMailAddress(const SCR_ContactLines_T& lines) {
  for (const auto& line : lines) {
    if (SCR_IsMailAddress(line)) return LineText(line, kContactLineSize);
  }
  return {};
}

std::string SCR_FirstWebAddress(const SCR_ContactLines_T& lines) {
  for (const auto& line : lines) {
    if (SCR_IsWebAddress(line)) return LineText(line, kContactLineSize);
  }
  return {};
}

std::string SCR_PercentEncode(const std::string& value, const char* keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c) || (c != '\0' && std::strchr(keep, ch) != nullptr)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string SCR_ServiceRequestText(const SCR_ServiceRequestValues_ST& v) {
  std::string text;
  if (!v.mailAddress.empty()) {
    // The address keeps its "@" and "+": mail programs take the address as written.
    text = "mailto:" + SCR_PercentEncode(v.mailAddress, "@+") +
           "?subject=Service request&body=Balance type : " + SCR_PercentEncode(v.balanceType) +
           "%0ASerial number : " + SCR_PercentEncode(v.serialNumber) + "%0ATDNR : " + SCR_PercentEncode(v.tdnr) +
           "%0ASoftware version : " + SCR_PercentEncode(v.softwareVersion) +
           "%0ALast service date : " + SCR_PercentEncode(v.lastServiceDate) +
           "%0AOperating hours : " + SCR_PercentEncode(v.operatingHours) +
           "%0ATotal load : " + SCR_PercentEncode(v.totalLoad) + "%0A";
  } else if (!v.webAddress.empty()) {
    text = v.webAddress;
  } else {
    text = v.defaultWebAddress;
  }
  text.resize(CutPoint(text, kServiceRequestTextSize - 1));
  return text;
}

}  // namespace HMI
