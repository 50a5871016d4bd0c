#include "utilities/PLX_SRecordCheck.h"

#include <cstdint>
#include <vector>

namespace PlatformCore::utilities {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Address bytes of each record type; 0 for S4, which is reserved.
constexpr int kAddressBytes[10] = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

bool isData(int type) { return type >= 1 && type <= 3; }
bool isTermination(int type) { return type >= 7; }
// The termination record that belongs to a data record type: S1-S9, S2-S8, S3-S7.
int terminationFor(int dataType) { return 10 - dataType; }

// The record type, or a reason why the line is no sound record.
std::optional<std::string> checkRecord(std::string_view line, int& type) {
  if (line.size() < 4 || line[0] != 'S') return "not an S-record";
  if (line[1] < '0' || line[1] > '9') return "unknown record type";
  type = line[1] - '0';
  if (kAddressBytes[type] == 0) return "unknown record type";
  const std::string_view hex = line.substr(2);
  for (char c : hex)
    if (hexValue(c) < 0) return "not a hexadecimal digit";
  if (hex.size() % 2 != 0) return "odd number of hexadecimal digits";
  std::vector<uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(hexValue(hex[i]) * 16 + hexValue(hex[i + 1])));
  if (bytes[0] != bytes.size() - 1) return "byte count does not match the line";
  const size_t address = static_cast<size_t>(kAddressBytes[type]);
  if (bytes.size() < 1 + address + 1) return "record too short for its address";
  const bool carriesData = type <= 3;
  if (!carriesData && bytes.size() != 1 + address + 1) return "record carries data it must not have";
  unsigned sum = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i) sum += bytes[i];
  if (static_cast<uint8_t>(~sum & 0xFF) != bytes.back()) return "checksum does not match";
  return std::nullopt;
}

}  // namespace

std::optional<PLX_SRecordProblem> PLX_CheckSRecordFile(std::string_view text, size_t maxLineLength) {
  size_t lineNumber = 0;
  size_t records = 0;
  int dataType = 0;
  bool terminated = false;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.size() > maxLineLength) return PLX_SRecordProblem{lineNumber, "line too long"};
    int type = 0;
    if (auto reason = checkRecord(line, type)) return PLX_SRecordProblem{lineNumber, *reason};
    if (terminated) return PLX_SRecordProblem{lineNumber, "record after the termination record"};
    if (type == 0 && records != 0) return PLX_SRecordProblem{lineNumber, "header record not at the start"};
    if (isData(type)) {
      if (dataType != 0 && type != dataType) return PLX_SRecordProblem{lineNumber, "mixed address widths"};
      dataType = type;
    }
    if (isTermination(type)) {
      if (dataType == 0) return PLX_SRecordProblem{lineNumber, "no data record"};
      if (type != terminationFor(dataType))
        return PLX_SRecordProblem{lineNumber, "termination record does not match the address width"};
      terminated = true;
    }
    ++records;
  }
  if (!terminated) return PLX_SRecordProblem{lineNumber, dataType == 0 ? "no data record" : "no termination record"};
  return std::nullopt;
}

}  // namespace PlatformCore::utilities
