#include "balance/usercommands/CHT_HistoryCommands.h"

#include <cstdio>
#include <regex>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/usercommands/CHT_LineTransfer.h"
#include "balance/usercommands/CHT_RecordFields.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Base64.h"
#include "common/UTL_Type.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/usercommands/CHT_HistoryCommands";

using namespace SecurityCore;
using CHT_RecordFields::Text;
using CHT_RecordFields::U32;

// Software-update record.
constexpr size_t kSwDate = 4;
constexpr size_t kSwTime = 8;
constexpr size_t kSwVersion = 12;
constexpr size_t kSwVersionLength = 20;
constexpr size_t kSwBundle = 181;
constexpr size_t kSwBundleLength = 128;
// Routine-test record.
constexpr size_t kTestKind = 0;
constexpr size_t kTestResult = 136;
// Error-log record.
constexpr size_t kErrorKind = 0;
constexpr size_t kErrorCode = 12;
constexpr size_t kErrorSource = 108;
constexpr size_t kErrorEvent = 112;

constexpr unsigned int kRoutineTests = 0;
constexpr unsigned int kErrorFails = 17;
constexpr unsigned int kErrorHardware = 18;

std::vector<CFG_HistoryUnions_U> Load(uint32_t kind) {
  std::vector<CFG_HistoryUnions_U> list;
  if (UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(list, kind) != 1) list.clear();
  return list;
}

bool IsFailKind(uint32_t kind) { return kind >= 1 && kind <= 3; }

const char* TestName(uint32_t kind) {
  switch (kind) {
    case 0:
      return "Sensitivity test";
    case 1:
      return "Eccentricity test";
    case 2:
      return "Repeatability test";
    default:
      return nullptr;
  }
}

const char* TestOutcome(uint32_t result) {
  switch (result) {
    case 0:
      return "Passed";
    case 1:
      return "Passed (Warning)";
    case 2:
    case 4:
      return "Failed";
    case 3:
      return "Cancelled";
    default:
      return nullptr;
  }
}

const char* FailText(uint32_t code) {
  switch (code) {
    case 11:
      return "Export failed \xE2\x80\x93 Not enough free memory";
    case 12:
      return "Export failed \xE2\x80\x93 USB storage are possibly write protected";
    case 13:
      return "Export failed \xE2\x80\x93 File serve are possibly write protected";
    case 14:
      return "Export failed - Generic problem: Export to USB failed";
    case 15:
      return "Export failed - Generic problem: Export to File server failed";
    case 16:
      return "Transfer failed - Transfer data to Drop to cursor failed";
    case 17:
      return "Transfer failed - Transfer data to QZ-KVEL failed";
    case 18:
      return "Transfer failed - Transfer data to QTV failed";
    case 19:
      return "Print failed - Print to printer failed";
    case 20:
      return "Print failed - Print to network printer failed";
    default:
      return nullptr;
  }
}

const char* HardwareText(uint32_t code) {
  switch (code) {
    case 1:
      return "Unexpected failed - Communication with weighing bridge not possible";
    case 2:
      return "Unexpected failed - Communication with leveling sensor not possible";
    case 3:
      return "Unexpected failed - Unexpected software exception";
    case 4:
      return "Unexpected failed - Leveling sensor error";
    case 6:
      return "Unexpected failed - Data memory defect";
    case 7:
      return "Unexpected failed - Program memory defect";
    case 8:
      return "Unexpected failed - Wrong cell data";
    case 9:
      return "Unexpected failed - Clock related errors";
    case 10:
      return "Unexpected failed - Shield not mounted correctly in relation to the connectors";
    case 24:
      return "Unexpected failed - Wrong load cell brand";
    case 25:
      return "Unexpected failed - Wrong type data set";
    case 26:
      return "Unexpected failed - No standard calibration";
    case 27:
      return "Unexpected failed - Temperature sensor defect";
    case 28:
      return "Unexpected failed - Wrong legally relevant authentication";
    case 29:
      return "Unexpected failed - Communication with weighing bridge is not possible";
    case 30:
      return "Unexpected failed - Communication with draft shield is not possible";
    default:
      return nullptr;
  }
}

std::string SourceEvent(const char* format, const CFG_HistoryUnions_U& record) {
  char text[100];
  std::snprintf(text, sizeof text, format, static_cast<int>(U32(record, kErrorSource)),
                static_cast<int>(U32(record, kErrorEvent)));
  return text;
}

}  // namespace

// XM0006

CHT_CmdXM0006_C::CHT_CmdXM0006_C() : CMD_CommandBase_C("XM0006"), m_list(Load(CFG_HISTORY_SOFTWARE)) {}

std::string CHT_CmdXM0006_C::SoftwareHistoryText(const CFG_HistoryUnions_U& record) {
  // Bundles are named <prefix><serial>_<product>_<version>: the first group takes all
  // up to the second-to-last "_".
  static const std::regex kBundle("(.*)_(.*)_(.*)", std::regex::ECMAScript);
  const std::string bundle = Text(record, kSwBundle, kSwBundleLength);
  std::smatch match;
  const bool matched = std::regex_match(bundle, match, kBundle);
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "regex_match size:%d",
                    static_cast<int>(matched ? match.size() : 0));
  std::string serial;
  std::string product;
  if (matched) {
    product = match[2].str();
    const std::string first = match[1].str();
    if (first.size() > 2) serial = first.substr(2);
  }
  const auto date = CHT_RecordFields::At<Utilities::SYS_Date_ST>(record, kSwDate);
  const auto time = CHT_RecordFields::At<Utilities::SYS_Time_ST>(record, kSwTime);
  std::string dateText;
  std::string timeText;
  PUB_DateTimeFormat_C::FormatDateToString(dateText, date, BAL_DATE_DD_MM_YYYY);
  PUB_DateTimeFormat_C::FormatTimeToString(timeText, time, BAL_TIME_24H_COLON, false);
  std::string text;
  text.reserve(product.size() + serial.size() + kSwVersionLength + dateText.size() + timeText.size() + 4);
  text += product;
  text += ' ';
  text += serial;
  text += ' ';
  text += Text(record, kSwVersion, kSwVersionLength - 1);
  text += ' ';
  text += dateText;
  text += ' ';
  text += timeText;
  return text;
}

void CHT_CmdXM0006_C::sendSoftwareHistoryPack(const CFG_HistoryUnions_U& record) {
  std::string line(GetCommandName());
  line += " B \"";
  line += SoftwareHistoryText(record);
  line += '"';
  ReplyCommandStringEOL(line.c_str());
}

void CHT_CmdXM0006_C::SendClosing() {
  std::string line(GetCommandName());
  line += " A \"\"";
  ReplyCommandStringEOL(line.c_str());
}

int CHT_CmdXM0006_C::QueryData() {
  if (m_list.empty()) return CMD_REPLY_A;
  for (const auto& record : m_list) sendSoftwareHistoryPack(record);
  SendClosing();
  return CMD_REPLY_NONE;
}

int CHT_CmdXM0006_C::WriteData() {
  uint16_t count = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n500", &count) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "param parse fail.");
    return CMD_REPLY_L;
  }
  if (count > m_list.size()) return CMD_REPLY_L;
  for (size_t i = 0; i < count; ++i) sendSoftwareHistoryPack(m_list[i]);
  SendClosing();
  return CMD_REPLY_NONE;
}

// XM0063

CHT_CmdXM0063_C::CHT_CmdXM0063_C() {
  m_commandName = "XM0063";
  m_firstIndex = 0;
  m_lastIndex = 18;
}

int CHT_CmdXM0063_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  const char* name = nullptr;
  bool has = false;
  if (index == kRoutineTests) {
    name = "Routine test history";
    CFG_HistoryNumberData_ST info{};
    has = UTL_HistoryMngr_C::Instance()->GetHistoryInfo(CFG_HISTORY_ROUTINE_TEST, info) == 1 && info.count > 0;
  } else if (index == kErrorFails || index == kErrorHardware) {
    name = index == kErrorFails ? "Error Log Fails" : "Error Log HW errors";
    // Entries 17 and 18 of one listing share one copy.
    if (!m_errorLogLoaded) {
      m_errorLog = Load(CFG_HISTORY_ERROR);
      m_errorLogLoaded = true;
    }
    for (const auto& record : m_errorLog) {
      const uint32_t kind = U32(record, kErrorKind);
      if (index == kErrorFails ? IsFailKind(kind) : kind == 4) {
        has = true;
        break;
      }
    }
  } else {
    return isLast ? CMD_REPLY_ES : CMD_REPLY_NONE;
  }
  std::string line(GetCommandName());
  line += isLast ? " A " : " B ";
  line += std::to_string(index);
  line += " \"";
  line += name;
  line += "\" ";
  line += has ? '1' : '0';
  line += " \"TXT\"";
  ReplyCommandStringEOL(line.c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdXM0063_C::Write_SubCommand_Data(unsigned int, const char*) { return CMD_REPLY_ES; }

// XM0064

std::vector<std::string> CHT_CmdXM0064_C::ContentLines(unsigned int content,
                                                       const std::vector<CFG_HistoryUnions_U>& list) {
  std::vector<std::string> lines;
  for (const auto& record : list) {
    if (content == kRoutineTests) {
      const char* test = TestName(U32(record, kTestKind));
      const char* outcome = TestOutcome(U32(record, kTestResult));
      if (test != nullptr && outcome != nullptr) lines.push_back(std::string(test) + " \xE2\x80\x93 " + outcome);
      continue;
    }
    const uint32_t kind = U32(record, kErrorKind);
    const uint32_t code = U32(record, kErrorCode);
    if (content == kErrorFails && IsFailKind(kind)) {
      const char* text = FailText(code);
      lines.push_back(text != nullptr ? std::string(text) : SourceEvent("Source %d, Event %d", record));
    } else if (content == kErrorHardware && kind == 4) {
      const char* text = HardwareText(code);
      lines.push_back(text != nullptr ? std::string(text)
                                      : SourceEvent("Unexpected failed - Source %d, Event %d", record));
    }
  }
  return lines;
}

int CHT_CmdXM0064_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdXM0064_C::WriteData() {
  uint8_t content = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k18 0", &content) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "param parse fail.");
    return CMD_REPLY_L;
  }
  if (content != kRoutineTests && content != kErrorFails && content != kErrorHardware) return CMD_REPLY_L;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "ContentID (%d)", static_cast<int>(content));
  const auto lines =
      ContentLines(content, Load(content == kRoutineTests ? CFG_HISTORY_ROUTINE_TEST : CFG_HISTORY_ERROR));
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "getHistoryNumber (%d)", static_cast<int>(lines.size()));

  std::vector<std::string> encoded;
  encoded.reserve(lines.size());
  std::string all;
  uint16_t total = 0;  // the peer's field is 16 bits wide: it wraps
  for (const auto& line : lines) {
    char text[301];
    uint32_t length = 0;
    if (Utilities::UTL_BASE64_Encode(text, reinterpret_cast<const uint8_t*>(line.data()), sizeof text,
                                     static_cast<uint32_t>(line.size()), &length) != 1)
      length = 0;
    encoded.emplace_back(text, length);
    total = static_cast<uint16_t>(total + length);
    all += encoded.back();
  }
  const std::string prefix = std::to_string(content) + " ";
  CHT_LineTransfer_C transfer(*this);
  transfer.Header(" " + std::to_string(total));
  if (encoded.empty()) transfer.Line(prefix, "");
  for (const auto& text : encoded) transfer.Line(prefix, text);
  transfer.Trailer(" " + CHT_LineTransfer_C::Digest(all, false));
  return CMD_REPLY_NONE;
}

}  // namespace BalanceBusiness
