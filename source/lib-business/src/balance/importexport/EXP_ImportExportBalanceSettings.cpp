/*
 * Writes the balance's own settings as one XML group with six sections, and reads such a group
 * back into an import stage. The store keeps each settings item as a block of bytes, so both
 * directions go through Item and the offset constants. Export takes the present values from the
 * data owner. Import loads an item from the stage, changes fields from the file's elements and
 * stages the whole block again; nothing here writes to the store. Texts bound for configuration or
 * command lines are checked first. The one shared state is the user management flag, which has to
 * be set before importSettings runs.
 */
#include "balance/importexport/EXP_ImportExportBalanceSettings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportBalanceSettings";

using Handlers = EXP_ImportExportCommonHandlers_C;
using Utilities::UTL_Attribute_ST;
using Utilities::UTL_XmlNode_C;

// False until importUserManagementIsSelected is called. Atomic, so setting it and asking for it
// may happen on different threads.
std::atomic<bool> g_userManagementSelected{false};

// The items, at the layouts the store keeps them in.
constexpr uint16_t kPublishing = 60240;
// Offsets count bytes from the start of the item. A switch takes one byte, a value read through
// U16 two and one read through I32 four; a wrong width would read into the neighbouring field.
constexpr size_t kPrintout = 0;
constexpr size_t kExportFile = 1;
constexpr size_t kWorkflowResult = 2;
constexpr size_t kAdjustmentResult = 3;
constexpr size_t kTestResult = 4;
constexpr size_t kExportTo = 8;
constexpr size_t kFileType = 12;
constexpr size_t kApprovalBrackets = 16;
constexpr size_t kExportDelimiter = 20;
// Decides on export and on import alike whether the export file has a FieldDelimiter.
constexpr int32_t kFileTypeCsv = 2;

constexpr uint16_t kTransfer = 60241;
constexpr size_t kTransferOn = 0;
constexpr size_t kUpdates = 2;
constexpr size_t kFormat = 4;
constexpr size_t kTransferTo = 8;
// Bytes 12 to 17, in the order of the kTypes lists of the writer and the reader: Time is the
// sixth, at 12 + 5 = 17.
constexpr size_t kTypeOfData = 12;  // six switches
constexpr size_t kSign = 20;
constexpr size_t kWeightStatus = 21;
constexpr size_t kNetIndicator = 22;
constexpr size_t kUnit = 23;
constexpr size_t kDecimalDelimiter = 24;
constexpr size_t kFieldDelimiter = 28;
constexpr size_t kEndOfLine = 32;
constexpr size_t kOutputMode = 36;
// A limit, not a check: 8 in a file is stored as 5.
constexpr int32_t kMaxUpdates = 5;

constexpr uint16_t kSystem = 60024;
constexpr size_t kScreenBrightness = 0;
constexpr size_t kLightPercent = 1;  // the draft shield light, in percent (10 to 100 by 10)
constexpr size_t kSoundVolume = 4;
constexpr size_t kSoundOnStability = 8;
constexpr size_t kSoundOnFeedback = 9;
constexpr size_t kSoundOnKeyPress = 10;
constexpr size_t kStatusLightOn = 11;
constexpr size_t kStatusLightMode = 12;
constexpr size_t kStatusLightBrightness = 16;
constexpr int32_t kMaxStep = 9;  // brightness steps 0 to 9 are 10 % to 100 %

constexpr uint16_t kDateTime = 60023;
constexpr size_t kDateFormat = 0;
constexpr size_t kTimeFormat = 4;
constexpr size_t kShowDateTime = 8;
constexpr size_t kLanguage = 12;
constexpr size_t kTimeZoneOn = 16;
constexpr size_t kTimeSyncOn = 17;
// Byte 18 belongs to server 2, 19 to server 3 and 20 to server 4. Server 1 has no such switch.
constexpr size_t kServerSelected = 18;  // servers 2 to 4
constexpr size_t kTimeServers = 21;
// Four fields of this size start at 21, 54, 87 and 120 and end at 21 + 4 × 33 = 153, where the
// time zone begins.
constexpr size_t kTimeServerSize = 33;
constexpr size_t kTimeZone = 153;
constexpr size_t kTimeZoneSize = 32;

constexpr uint16_t kGeneral = 60027;
constexpr size_t kStandbyOn = 0;
constexpr size_t kStandbyMinutes = 1;
constexpr size_t kPowerSaveOn = 2;
// Bytes 3 to 6; the end of work follows directly at 7 to 10 in the same form.
constexpr size_t kStartWork = 3;  // hour, minute, second, a fourth byte
constexpr size_t kEndWork = 7;
constexpr size_t kWorkDays = 11;
constexpr size_t kCommunication = 12;
constexpr size_t kUserManagementOn = 13;

constexpr uint16_t kInterfaces = 60230;
constexpr size_t kEthernetOn = 0;
constexpr size_t kDhcp = 1;
constexpr size_t kIpAddress = 2;
constexpr size_t kSubnetMask = 18;
constexpr size_t kDnsServer = 34;
constexpr size_t kGateway = 50;
constexpr size_t kAddressSize = 16;
constexpr size_t kHostName = 66;
constexpr size_t kHostNameSize = 25;
constexpr size_t kDnsOn = 91;
constexpr size_t kBluetoothOn = 93;
constexpr size_t kBluetoothName = 94;
constexpr size_t kBluetoothNameSize = 25;

constexpr uint16_t kDevices = 60025;
constexpr size_t kDeviceTable = 8;
// Entries start at 8, 256, 504 and 752. DeviceBase does this sum.
constexpr size_t kDeviceEntrySize = 248;
constexpr size_t kDeviceEntries = 4;
// From here on the device offsets count from the start of an entry, not of the item, so they need
// DeviceBase added: the model of the first entry is at 8 + 16 = 24.
constexpr size_t kDeviceActive = 0;
constexpr size_t kDeviceInterface = 4;
constexpr size_t kDeviceType = 8;
constexpr size_t kDeviceModel = 16;
constexpr size_t kDeviceAddress = 20;
constexpr size_t kDevicePort = 36;
constexpr size_t kDeviceBaudrate = 40;
constexpr size_t kDeviceBitsParity = 44;
constexpr size_t kDeviceDataFlow = 48;
constexpr size_t kDeviceStopBit = 52;
// One numbering for the device entries, the command service and the Trovanelle service. The same
// numbers stand in the file, as kInterfaceComment lists them, so changing one would change the
// meaning of files already written.
constexpr int32_t kInterfaceUsb = 0;
constexpr int32_t kInterfaceUsbRs232 = 1;
constexpr int32_t kInterfaceNetwork = 2;
constexpr int32_t kInterfaceBluetooth = 3;
constexpr int32_t kPrinter = 1;

constexpr uint16_t kServices = 50110;
constexpr size_t kCommandOn = 0;
constexpr size_t kCommandPort = 2;
constexpr size_t kCommandInterface = 4;
constexpr size_t kCommandSet = 8;
constexpr size_t kCommandBaudrate = 12;
constexpr size_t kCommandBitsParity = 16;
constexpr size_t kCommandDataFlow = 20;
constexpr size_t kCommandStopBit = 24;
constexpr size_t kCommandLineEnd = 28;
// The file share block has no gaps: server 37 to 125, share name 126 to 303, the credentials
// switch at 304, then domain, user and password of 89 bytes each, up to 571.
constexpr size_t kShareOn = 36;
constexpr size_t kShareServer = 37;
constexpr size_t kShareServerSize = 89;
constexpr size_t kShareName = 126;
constexpr size_t kShareNameSize = 178;
constexpr size_t kCredentials = 304;
constexpr size_t kShareDomain = 305;
constexpr size_t kShareUser = 394;
constexpr size_t kShareLoginSize = 89;
constexpr size_t kSharePassword = 483;
constexpr size_t kTrovanelleOn = 572;
constexpr size_t kTrovanellePort = 574;
constexpr size_t kTrovanelleInterface = 576;
constexpr size_t kTrovanelleLineEnd = 596;
constexpr size_t kTrovanelleCharacterSet = 600;
constexpr size_t kDropToCursorOn = 612;
constexpr size_t kDropToCursorInterface = 616;
// The size of the password field is set by the common handlers, not here. The decoder writes
// through a bare pointer into this field, so the build has to fail if the sizes drift apart: 483 +
// 89 = 572. With a larger field the decoding could run into the Trovanelle switch.
static_assert(kSharePassword + Handlers::kPasswordFieldSize == kTrovanelleOn);

// The file format's comments, as every balance writes them.
constexpr const char* kModelComment = "Model 1:RX10; 2:RX20; 3:RX30/31";
// This text and the next two serve the serial printer as well as the command service, both through
// SerialChildren.
constexpr const char* kBitsParityComment = "BitsParity 0:8/No;1:7/No;2:7/Even;3:7/Odd";
constexpr const char* kDataFlowComment = "DataFlow 0:Xon/Xoff,1:RTS/CTS;2:None";
constexpr const char* kStopBitComment = "StopBit 0:1 bit;1:2 bit";
constexpr const char* kInterfaceComment = "Interface 0:USB; 1:USB-RS232 converter; 2:Network; 3:Bluetooth";
constexpr const char* kCommandSetComment = "CommandSet 0:QZ-KVEL;1:Dazudorez command";
constexpr const char* kLineEndComment = "LineEnd 0:CR LF;1:CR;2:LF;3:TAB";
constexpr const char* kCharacterSetComment = "CharacterSet 0:UTF-8; 1:ANSI_WIN";

// One user-data item as read for the export or through the stage for the import.
class Item {
 public:
  // The block is held on the heap, so the functions that have two items open at once do not put
  // two whole BALTypes on the stack.
  explicit Item(uint16_t id) : m_id(id), m_value(std::make_unique<BALTypes>()) {}
  // One block, one owner: a copy would be a second place with the password in clear.
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;
  // The share password is in there in clear.
  ~Item() { explicit_bzero(m_value->bytes, sizeof m_value->bytes); }

  // The store's value now; false when it cannot answer.
  [[nodiscard]] bool Current() {
    // The length is the sign of success, not the return value: the call is judged by whether it
    // reported any bytes.
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(m_id, *m_value, length);
    return length != 0;
  }
  // Takes the value from the stage and not from the store. Write puts it back there, so between
  // Read and Write the item is a private copy, and leaving a reader without Write drops its
  // changes.
  [[nodiscard]] bool Read(const EXP_ImportStage_C& stage) { return stage.GetUserData(m_id, *m_value); }
  void Write(EXP_ImportStage_C& stage) const { (void)stage.SetUserData(m_id, *m_value); }

  // None of the accessors tests a bound. The offset has to be a constant of the layout that
  // belongs to this item's id, and offset plus width has to lie within it. The pointer is valid as
  // long as the Item lives.
  uint8_t* At(size_t at) { return m_value->bytes + at; }
  uint8_t U8(size_t at) const { return m_value->bytes[at]; }
  bool On(size_t at) const { return m_value->bytes[at] != 0; }
  uint16_t U16(size_t at) const {
    // Copied byte by byte rather than through a cast pointer, so the offset needs no alignment and
    // the bytes are taken in the machine's own order. The same holds for I32 and the two writers.
    uint16_t value = 0;
    std::memcpy(&value, m_value->bytes + at, sizeof value);
    return value;
  }
  int32_t I32(size_t at) const {
    int32_t value = 0;
    std::memcpy(&value, m_value->bytes + at, sizeof value);
    return value;
  }
  void PutU8(size_t at, uint8_t value) { m_value->bytes[at] = value; }
  void PutU16(size_t at, uint16_t value) { std::memcpy(m_value->bytes + at, &value, sizeof value); }
  void PutI32(size_t at, int32_t value) { std::memcpy(m_value->bytes + at, &value, sizeof value); }
  std::string Text(size_t at, size_t size) const { return Handlers::fieldText(m_value->bytes + at, size); }
  // Stores without a check. Texts that must be of a certain kind go through ReadCheckedText
  // instead.
  void PutText(size_t at, size_t size, const std::string& text) { Handlers::copyText(m_value->bytes + at, size, text); }

 private:
  uint16_t m_id;
  std::unique_ptr<BALTypes> m_value;
};

std::string Bool(bool value) { return Handlers::boolValueToString(value); }

// The first attribute's value, whatever its name: the file's readers take it so.
bool FirstAttribute(const std::vector<UTL_Attribute_ST>& attributes, bool& value) {
  // Without attributes the caller's variable stays untouched, and the false result tells
  // ReadSwitch to keep the stored switch.
  if (attributes.empty()) return false;
  value = Handlers::stringValueToBool(attributes.front().value);
  return true;
}

// Sets a switch from an element's attribute, such as IsEnabled. What is stored is exactly 1 or 0;
// without an attribute the byte stays.
void ReadSwitch(const std::vector<UTL_Attribute_ST>& attributes, Item& item, size_t at) {
  bool on = false;
  if (FirstAttribute(attributes, on)) item.PutU8(at, on ? 1 : 0);
}

// An element that is missing keeps the stored switch. One that is present sets it to 1 or 0, as
// stringValueToBool judges its text.
void ReadBool(const UTL_XmlNode_C& node, const char* name, Item& item, size_t at) {
  std::string text;
  if (node.GetValueByName(name, text)) item.PutU8(at, Handlers::stringValueToBool(text) ? 1 : 0);
}

// An integer element within [low, high]; anything else counts as missing.
bool ReadInt(const UTL_XmlNode_C& node, const char* name, int32_t low, int32_t high, int32_t& value) {
  int32_t read = 0;
  // The caller's value is written only when all three tests pass, so a refused number leaves it
  // alone. Both ends of the range are allowed.
  if (!Handlers::readIntNode(node, name, read) || read < low || read > high) return false;
  value = read;
  return true;
}

// Takes any integer the element holds; a missing element or one that readIntNode cannot read keeps
// the stored number.
void ReadI32(const UTL_XmlNode_C& node, const char* name, Item& item, size_t at) {
  int32_t value = 0;
  if (Handlers::readIntNode(node, name, value)) item.PutI32(at, value);
}

void ReadU16(const UTL_XmlNode_C& node, const char* name, Item& item, size_t at) {
  int32_t value = 0;
  // The range is tested on the 32-bit number, before it is narrowed. A port of 70000 is refused
  // and the stored one stays; cut to 16 bits it would have become 4464.
  if (ReadInt(node, name, 0, UINT16_MAX, value)) item.PutU16(at, static_cast<uint16_t>(value));
}

// ---- the texts that become configuration or command lines ----

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, the bytes of a UTF-8 letter are negative and would all count as below
    // 0x20. The cast keeps such text acceptable: 0xC3 is 195, not -61.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// Compares with the ASCII ranges directly, so the answer does not depend on the locale, as that of
// isalnum would.
bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Labels of letters, digits and inner hyphens, joined by single dots.
bool IsHostName(std::string_view text) {
  if (text.empty()) return false;
  // label counts the characters of the current label, previous holds the character before. With
  // bal-1.lab the dot finds label 5 and previous 1, and the end finds label 3, so it passes. In
  // bal-.lab the dot finds a hyphen before it, and in a..b the second dot finds label 0; both are
  // refused.
  size_t label = 0;
  char previous = '.';
  for (const char c : text) {
    if (c == '.') {
      if (label == 0 || previous == '-') return false;
      label = 0;
    } else if (IsAsciiAlnum(c) || c == '-') {
      // A hyphen may not open a label. One that closes a label is caught at the next dot or at the
      // end.
      if (label == 0 && c == '-') return false;
      // 63 characters is the limit DNS sets for one label; the 64th refuses the whole name.
      if (++label > 63) return false;
    } else {
      return false;
    }
    previous = c;
  }
  // The last label has no dot after it, so its two rules are checked here. A name with a closing
  // dot, such as lab., ends with label 0 and is refused.
  return label != 0 && previous != '-';
}

// Four decimal parts of 0 to 255, nothing before or after.
bool IsIPv4(const std::string& text) {
  // inet_pton wants all four parts, whereas inet_aton would also take short forms such as 10.1.
  // The parsed address is thrown away, as only the verdict counts.
  in_addr address{};
  return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool IsIPv6(const std::string& text) {
  in6_addr address{};
  return ::inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

// A dotted IPv4 address already passes as a host name, since its labels are digits. The last test
// is what lets texts with colons in, such as fe80::1.
bool IsServer(const std::string& text) { return IsHostName(text) || IsIPv4(text) || IsIPv6(text); }

bool IsZoneName(std::string_view text) {
  // all_of is true for an empty text, which is how an empty zone gets through. Etc/GMT+1 shows why
  // the plus sign is in the set; a dot, a space or a quote refuses the name.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return IsAsciiAlnum(c) || c == '/' || c == '_' || c == '-' || c == '+'; });
}

// kPlain: any text without a control character (the file share's names and login,
// which go into the mount command and its credentials).
enum class TextKind { kHostName, kAddress, kServer, kZone, kPlain };

// Whether the text as it will be stored (cut to the field) is of its kind. An empty
// server, zone or address is none, which the settings know; an empty host name is no
// host name.
bool Acceptable(TextKind kind, const std::string& text, const std::string& stored) {
  // Looks at the whole text and not at the cut one, so a line break beyond the end of the field
  // refuses it too. It stands before the switch and thus holds for all kinds.
  if (HasControl(text)) return false;
  switch (kind) {
    case TextKind::kHostName:
      // Judged as cut: a long name whose cut falls right behind a hyphen is refused, although the
      // full name was valid.
      return IsHostName(stored);
    case TextKind::kAddress:
      // Not cut: a longer text is no address, and its first 15 characters may be another.
      return text.empty() || IsIPv4(text);
    case TextKind::kServer:
      return stored.empty() || IsServer(stored);
    case TextKind::kZone:
      return IsZoneName(stored);
    case TextKind::kPlain:
      return true;
  }
  // Reached only with a value that is none of the enumerators, and that is refused.
  return false;
}

// A checked text element into its field (the rest of the field zeroed); a refused one
// leaves the field and says so once.
void ReadCheckedText(const std::string& text, const char* element, TextKind kind, Item& item, size_t at, size_t size) {
  // A trial field of the same size, zeroed at the start. Writing the text in and reading it back
  // gives exactly what later readers of the item would see, and the item itself is not touched
  // until the check has passed.
  std::vector<uint8_t> field(size);
  Handlers::copyText(field.data(), size, text);
  const std::string stored = Handlers::fieldText(field.data(), size);
  if (!Acceptable(kind, text, stored)) {
    // Never the text itself: it may hold line breaks.
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s: %s refused, the stored value is kept",
                                 EXP_ImportExportBalanceSettings_C::kGroupName, element);
    return;
  }
  // Copies the full field and not just the text, so nothing of a longer earlier value is left
  // behind the new one.
  std::memcpy(item.At(at), field.data(), size);
}

void ReadCheckedChild(const UTL_XmlNode_C& node, const char* element, TextKind kind, Item& item, size_t at,
                      size_t size) {
  // A missing element changes nothing, but an empty one goes to the check. It clears a server, an
  // address or a plain text, while an empty host name is refused.
  std::string text;
  if (node.GetValueByName(element, text)) ReadCheckedText(text, element, kind, item, at, size);
}

// ---- value forms ----

// Brightness: step s is (s + 1) × 10 %; a percentage outside 10 to 100 % gives the
// nearest step.
int32_t PercentOfStep(uint8_t step) { return (static_cast<int32_t>(step) + 1) * 10; }

uint8_t StepOfPercent(int32_t percent) {
  // The division drops the remainder: 55 gives 55 / 10 - 1 = 4, which PercentOfStep turns back
  // into 50. 5 gives -1 and is raised to step 0, 250 gives 24 and is lowered to step 9. The clamp
  // has to come before the cast, or -1 would become 255.
  return static_cast<uint8_t>(std::clamp<int32_t>(percent / 10 - 1, 0, kMaxStep));
}

void ReadBrightness(const UTL_XmlNode_C& node, const char* name, Item& item, size_t at) {
  int32_t percent = 0;
  if (Handlers::readIntNode(node, name, percent)) item.PutU8(at, StepOfPercent(percent));
}

// "HH:MM" into a time of the general settings: seconds and the fourth byte become 0.
// A text without two parts, or with an hour or minute out of the day, keeps the time.
void ReadWorkTime(const UTL_XmlNode_C& node, const char* name, Item& item, size_t at) {
  // 08:30 gives the bytes 8, 30, 0, 0. More than two parts are allowed and the rest is ignored, so
  // 08:30:15 gives the same. 24:00 is refused, as the hours end at 23.
  std::string text;
  if (!node.GetValueByName(name, text)) return;
  const std::vector<std::string> parts = Handlers::splitstr(text, ':');
  int32_t hour = 0;
  int32_t minute = 0;
  if (parts.size() < 2 || !Handlers::stringValueToInt(parts[0], hour) ||
      !Handlers::stringValueToInt(parts[1], minute) || hour < 0 || hour > 23 || minute < 0 || minute > 59)
    return;
  // Put together first and copied at once, so hour and minute change as a pair or not at all.
  const uint8_t time[4] = {static_cast<uint8_t>(hour), static_cast<uint8_t>(minute), 0, 0};
  std::memcpy(item.At(at), time, sizeof time);
}

// The counterpart of ReadWorkTime: it sets hour and minute from the first two of the four bytes
// and leaves the seconds at 0. The format is the fixed value 0 and not the stored TimeFormat, so
// the text in the file does not follow the display setting.
std::string WorkTimeText(BalanceInterface::UI_SettingAccess_I& access, const Item& item, size_t at) {
  Utilities::SYS_Time_ST time{};
  time.hour = item.U8(at);
  time.minute = item.U8(at + 1);
  std::string text;
  (void)access.FormatTimeToString(text, time, static_cast<BalanceInterface::TimeFormat_E>(0), false);
  return text;
}

// Gives a reference without testing the pointer, so the interface provider has to have its setting
// access in place before an export starts.
BalanceInterface::UI_SettingAccess_I& Access() {
  return *BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

size_t DeviceBase(size_t entry) { return kDeviceTable + entry * kDeviceEntrySize; }

void CommentedInt(UTL_XmlNode_C& node, const char* comment, const char* name, int32_t value) {
  (void)node.BuildComment(comment);
  (void)node.BuildIntNode(name, value);
}

// The offsets are parameters because the two users differ in layout: a device entry has these
// values from 40 on, relative to its base, and the command service from 12 on. LineEnd is not
// among them, since only the service has it.
void SerialChildren(UTL_XmlNode_C& node, const Item& item, size_t baudrate, size_t bitsParity, size_t dataFlow,
                    size_t stopBit) {
  (void)node.BuildIntNode("Baudrate", item.I32(baudrate));
  CommentedInt(node, kBitsParityComment, "BitsParity", item.I32(bitsParity));
  CommentedInt(node, kDataFlowComment, "DataFlow", item.I32(dataFlow));
  CommentedInt(node, kStopBitComment, "StopBit", item.I32(stopBit));
}
}  // namespace

// Has to be called before importSettings to have an effect there, as the general settings reader
// asks for the flag while it runs. The value stays for later imports until it is set again.
void EXP_ImportExportBalanceSettings_C::importUserManagementIsSelected(bool selected) {
  g_userManagementSelected.store(selected);
}

bool EXP_ImportExportBalanceSettings_C::isUserManagementSelected() { return g_userManagementSelected.load(); }

// Returns 1 if the group node cannot be built, otherwise 0. A section whose items the store cannot
// supply leaves itself out, and that does not change the result.
int EXP_ImportExportBalanceSettings_C::exportSettings(UTL_XmlNode_C& root) {
  UTL_XmlNode_C group;
  if (!root.BuildEmptyNode(group, kGroupName)) return 1;
  createPublishingSettingsStructure(group);
  createSystemSettingsStructure(group);
  createGeneralSettingsStructure(group);
  createInterfacesSettingsStructure(group);
  createDevicesSettingsStructure(group);
  createServicesSettingsStructure(group);
  return 0;
}

// Returns 1 if the file has no such group, otherwise 0. Each section looks for its own element and
// returns quietly when it is missing, so a file with a single section changes just that one.
int EXP_ImportExportBalanceSettings_C::importSettings(const UTL_XmlNode_C& root, EXP_ImportStage_C& stage) {
  UTL_XmlNode_C group;
  if (!root.GetNodeByName(group, kGroupName)) return 1;
  readPublishingSettingsStructure(group, stage);
  readSystemSettingsStructure(group, stage);
  readGeneralSettingsStructure(group, stage);
  readInterfacesSettingsStructure(group, stage);
  readDevicesSettingsStructure(group, stage);
  readServicesSettingsStructure(group, stage);
  return 0;
}

// ---- Publishing ----

void EXP_ImportExportBalanceSettings_C::createPublishingSettingsStructure(UTL_XmlNode_C& group) {
  Item publishing(kPublishing);
  Item transfer(kTransfer);
  UTL_XmlNode_C node;
  // This section mixes two items. Both are fetched before the node is built, so if either is
  // unavailable the file gets no half-filled Publishing element.
  if (!publishing.Current() || !transfer.Current() || !group.BuildEmptyNode(node, "Publishing")) return;
  (void)node.BuildBoolNode("Printout", publishing.On(kPrintout));

  UTL_XmlNode_C exportFile;
  (void)node.BuildEmptyNodeWithSimpleAttribute(exportFile, "ExportFile", "IsEnabled", Bool(publishing.On(kExportFile)));
  CommentedInt(exportFile, "ExportTo: 0:USB Storage", "ExportTo", publishing.I32(kExportTo));
  CommentedInt(exportFile, "FileType: 0:pdf;1:xml/xsd;2:csv;3:txt", "FileType", publishing.I32(kFileType));
  // For the other file types the element is left out, and the reader does not look for it. The
  // FieldDelimiter further down belongs to the transfer item and is written in any case.
  if (publishing.I32(kFileType) == kFileTypeCsv)
    (void)exportFile.BuildIntNode("FieldDelimiter", publishing.I32(kExportDelimiter));

  UTL_XmlNode_C data;
  (void)node.BuildEmptyNodeWithSimpleAttribute(data, "TransferData", "IsEnabled", Bool(transfer.On(kTransferOn)));
  CommentedInt(data, "TransferTo: 0:Drop to cursor;1:QZ-KVEL service;2:Trovanelle Balance", "TransferTo",
               transfer.I32(kTransferTo));
  (void)data.BuildComment("OutputMode: 0:Single weights;1:Continuous");
  (void)data.BuildBoolNode("OutputMode", transfer.I32(kOutputMode) != 0);
  CommentedInt(data, "Updates: 2,5,6,10", "Updates", transfer.U8(kUpdates));
  CommentedInt(data, "Format: 0:QZ-KVEL;1:DV;2:LK/QZ", "Format", transfer.I32(kFormat));
  UTL_XmlNode_C types;
  (void)data.BuildEmptyNode(types, "TypeOfData");
  // The position in this list is the byte offset from kTypeOfData. The reader has the same list; a
  // name moved in one of them alone would swap two switches on import.
  static const char* const kTypes[] = {"SampleID",       "DescriptionID1", "DescriptionID2",
                                       "DescriptionID3", "Date",           "Time"};
  for (size_t i = 0; i < std::size(kTypes); ++i) (void)types.BuildBoolNode(kTypes[i], transfer.On(kTypeOfData + i));
  UTL_XmlNode_C fields;
  (void)data.BuildEmptyNode(fields, "FieldConfiguration");
  (void)fields.BuildBoolNode("WeightStatus", transfer.On(kWeightStatus));
  (void)fields.BuildBoolNode("Sign", transfer.On(kSign));
  CommentedInt(fields, "DecimalDelimiter: 0:'.';1:','", "DecimalDelimiter", transfer.I32(kDecimalDelimiter));
  (void)fields.BuildBoolNode("NetIndicator", transfer.On(kNetIndicator));
  (void)fields.BuildBoolNode("Unit", transfer.On(kUnit));
  CommentedInt(fields, "FieldDelimiter: 0:'None'; 1:'TAB'; 2:','; 3';'; 4:'SPACE'", "FieldDelimiter",
               transfer.I32(kFieldDelimiter));
  CommentedInt(fields, "EndOfLineCharacter: 0:'CRLF'; 1:'CR'; 2:'LF'; 3:'TAB'; 4:'Enter'; 5:'none'",
               "EndOfLineCharacter", transfer.I32(kEndOfLine));

  UTL_XmlNode_C options;
  (void)node.BuildEmptyNode(options, "OutputOptions");
  (void)options.BuildComment("Workflow/Adjustment/Test Results: 0:Manual;1:Automatic");
  (void)options.BuildBoolNode("WorkflowResult", publishing.On(kWorkflowResult));
  (void)options.BuildBoolNode("AdjustmentResult", publishing.On(kAdjustmentResult));
  (void)options.BuildBoolNode("TestResult", publishing.On(kTestResult));
  // The reader has the same condition, so a balance that is not approved neither writes this
  // switch nor takes it from the file of one that is.
  if (ADP_SystemParameter_I::IsApproved()) {
    (void)options.BuildComment("ApprovalBrackesShowInPrintout setting is only for the approval balance");
    (void)options.BuildBoolNode("ApprovalBrackesShowInPrintout", publishing.On(kApprovalBrackets));
  }
}

// Loads both items before the first change and stages them at different points: the transfer item
// once TransferData is done, the publishing item at the very end, because OutputOptions still
// changes it.
void EXP_ImportExportBalanceSettings_C::readPublishingSettingsStructure(const UTL_XmlNode_C& group,
                                                                        EXP_ImportStage_C& stage) {
  UTL_XmlNode_C node;
  if (!group.GetNodeByName(node, "Publishing")) return;
  Item publishing(kPublishing);
  Item transfer(kTransfer);
  if (!publishing.Read(stage) || !transfer.Read(stage)) return;
  ReadBool(node, "Printout", publishing, kPrintout);
  UTL_XmlNode_C exportFile;
  std::vector<UTL_Attribute_ST> attributes;
  if (node.GetNodeWithAttributeByName(exportFile, "ExportFile", attributes)) {
    ReadSwitch(attributes, publishing, kExportFile);
    ReadI32(exportFile, "ExportTo", publishing, kExportTo);
    ReadI32(exportFile, "FileType", publishing, kFileType);
    // Tests the type now in the item. If the file has no FileType, the stored type decides whether
    // the delimiter is read.
    if (publishing.I32(kFileType) == kFileTypeCsv) ReadI32(exportFile, "FieldDelimiter", publishing, kExportDelimiter);
  }

  UTL_XmlNode_C data;
  if (node.GetNodeWithAttributeByName(data, "TransferData", attributes)) {
    ReadSwitch(attributes, transfer, kTransferOn);
    ReadI32(data, "TransferTo", transfer, kTransferTo);
    ReadI32(data, "OutputMode", transfer, kOutputMode);
    // The lower limit 0 turns a negative number into a missing element, so the stored byte stays.
    // From 0 up, the number is cut at kMaxUpdates before it is narrowed: 3 stays 3, 300 becomes 5,
    // where a bare cast would have given 44.
    int32_t updates = 0;
    // One byte: more than five is five, a negative number is none.
    if (ReadInt(data, "Updates", 0, INT32_MAX, updates))
      transfer.PutU8(kUpdates, static_cast<uint8_t>(std::min(updates, kMaxUpdates)));
    ReadI32(data, "Format", transfer, kFormat);
    UTL_XmlNode_C types;
    if (data.GetNodeByName(types, "TypeOfData")) {
      static const char* const kTypes[] = {"SampleID",       "DescriptionID1", "DescriptionID2",
                                           "DescriptionID3", "Date",           "Time"};
      for (size_t i = 0; i < std::size(kTypes); ++i) ReadBool(types, kTypes[i], transfer, kTypeOfData + i);
    }
    UTL_XmlNode_C fields;
    if (data.GetNodeByName(fields, "FieldConfiguration")) {
      ReadBool(fields, "WeightStatus", transfer, kWeightStatus);
      ReadBool(fields, "Sign", transfer, kSign);
      ReadI32(fields, "DecimalDelimiter", transfer, kDecimalDelimiter);
      ReadBool(fields, "NetIndicator", transfer, kNetIndicator);
      ReadBool(fields, "Unit", transfer, kUnit);
      ReadI32(fields, "FieldDelimiter", transfer, kFieldDelimiter);
      ReadI32(fields, "EndOfLineCharacter", transfer, kEndOfLine);
    }
  }
  transfer.Write(stage);

  UTL_XmlNode_C options;
  if (node.GetNodeByName(options, "OutputOptions")) {
    ReadBool(options, "WorkflowResult", publishing, kWorkflowResult);
    ReadBool(options, "AdjustmentResult", publishing, kAdjustmentResult);
    ReadBool(options, "TestResult", publishing, kTestResult);
    // On other balances the stored value stays, whatever the file says.
    if (ADP_SystemParameter_I::IsApproved())
      ReadBool(options, "ApprovalBrackesShowInPrintout", publishing, kApprovalBrackets);
  }
  publishing.Write(stage);
}

// ---- SystemSettings ----

void EXP_ImportExportBalanceSettings_C::createSystemSettingsStructure(UTL_XmlNode_C& group) {
  Item system(kSystem);
  Item dateTime(kDateTime);
  UTL_XmlNode_C node;
  if (!system.Current() || !dateTime.Current() || !group.BuildEmptyNode(node, "SystemSettings")) return;
  // The item holds a step and the file a percentage: step 4 is written as 50.
  CommentedInt(node, "ScreenBrightness: Range:[10, 100]%", "ScreenBrightness",
               PercentOfStep(system.U8(kScreenBrightness)));
  // Stored in percent already.
  CommentedInt(node, "IndirectLightBrightness: Range:[0, 100]%; Only apply for 5 decimal places balance",
               "IndirectLightBrightness", system.U8(kLightPercent));
  CommentedInt(node, "SoundVolume: 0:Inactve;1:Low;2:Medium;3:High", "SoundVolume", system.I32(kSoundVolume));
  (void)node.BuildComment("0:Inactive;1:Active");
  (void)node.BuildBoolNode("SoundOnKeyPress", system.On(kSoundOnKeyPress));
  (void)node.BuildBoolNode("SoundOnFeedback", system.On(kSoundOnFeedback));
  (void)node.BuildBoolNode("SoundOnStability", system.On(kSoundOnStability));
  (void)node.BuildComment("Glimbar 0:Active;1:Active without green light");
  (void)node.BuildStringNodeWithSimpleAttribute("Glimbar", system.I32(kStatusLightMode) == 1 ? "1" : "0", "IsEnabled",
                                                Bool(system.On(kStatusLightOn)));
  CommentedInt(node, "Status light Brightness: Range:[0, 100]%", "GlimbarBrightness",
               PercentOfStep(system.U8(kStatusLightBrightness)));

  BalanceInterface::UI_SettingAccess_I& access = Access();
  // If the clock cannot be read, both texts stay empty and the Date and Time elements are written
  // empty. The formats are fixed numbers, so the file looks the same whatever date and time format
  // the balance displays.
  BalanceInterface::SystemDateTime_ST now{};
  std::string date;
  std::string time;
  if (access.GetSystemDateTime(now)) {
    (void)access.FormatDateToString(date, now.clock.date, static_cast<BalanceInterface::DateFormat_E>(4));
    (void)access.FormatTimeToString(time, now.clock.time, static_cast<BalanceInterface::TimeFormat_E>(0), false);
  }
  (void)node.BuildStringNode("Date", date);
  (void)node.BuildStringNode("Time", time);

  CommentedInt(node, Handlers::kLanguageComment, "Language", dateTime.I32(kLanguage));
  (void)node.BuildBoolNode("ShowDateTime", dateTime.On(kShowDateTime));
  CommentedInt(node,
               "DateFormat 0:DD.MM.YYYY;1:D.MMM.YYYY;2:MM/DD/YYYY;3:MMM D YYYY;4:YYYY-MM-DD;5:YYYY/MM/DD;"
               "6:YYYY年MM月DD日",
               "DateFormat", dateTime.U16(kDateFormat));
  CommentedInt(node, "TimeFormat 0:24:MM;1:12:MM;2:24.MM;3:12.MM", "TimeFormat", dateTime.U16(kTimeFormat));
  (void)node.BuildStringNodeWithSimpleAttribute("TimeZone", dateTime.Text(kTimeZone, kTimeZoneSize), "IsEnabled",
                                                Bool(dateTime.On(kTimeZoneOn)));
  UTL_XmlNode_C sync;
  (void)node.BuildEmptyNodeWithSimpleAttribute(sync, "TimeSynchronization", "IsEnabled",
                                               Bool(dateTime.On(kTimeSyncOn)));
  (void)sync.BuildStringNode("TimeServer1", dateTime.Text(kTimeServers, kTimeServerSize));
  // n counts from 1 for the second server. For n = 2 the element is TimeServer3, its text is at 21
  // + 2 × 33 = 87 and its switch at 18 + 2 - 1 = 19.
  for (size_t n = 1; n < 4; ++n) {
    (void)sync.BuildStringNodeWithSimpleAttribute("TimeServer" + std::to_string(n + 1),
                                                  dateTime.Text(kTimeServers + n * kTimeServerSize, kTimeServerSize),
                                                  "IsSelected", Bool(dateTime.On(kServerSelected + n - 1)));
  }
}

// Two items, read and staged one after the other and independent of each other: if the system item
// is not available, the date and time item is still imported.
void EXP_ImportExportBalanceSettings_C::readSystemSettingsStructure(const UTL_XmlNode_C& group,
                                                                    EXP_ImportStage_C& stage) {
  UTL_XmlNode_C node;
  if (!group.GetNodeByName(node, "SystemSettings")) return;
  Item system(kSystem);
  if (system.Read(stage)) {
    ReadBrightness(node, "ScreenBrightness", system, kScreenBrightness);
    // Through the steps and back to percent, which rounds down to a multiple of ten within 10 to
    // 100: 47 becomes step 3 and is stored as 40, and 0 is stored as 10.
    int32_t percent = 0;
    if (Handlers::readIntNode(node, "IndirectLightBrightness", percent))
      system.PutU8(kLightPercent, static_cast<uint8_t>(PercentOfStep(StepOfPercent(percent))));
    ReadI32(node, "SoundVolume", system, kSoundVolume);
    ReadBool(node, "SoundOnKeyPress", system, kSoundOnKeyPress);
    ReadBool(node, "SoundOnFeedback", system, kSoundOnFeedback);
    ReadBool(node, "SoundOnStability", system, kSoundOnStability);
    std::string text;
    std::vector<UTL_Attribute_ST> attributes;
    if (node.GetValueWithAttributeByName("Glimbar", text, attributes)) {
      ReadSwitch(attributes, system, kStatusLightOn);
      int32_t mode = 0;
      // The element's text is the mode and its attribute the switch, and they are taken
      // separately: a text that is no integer keeps the stored mode, while the switch is still
      // set.
      if (Handlers::stringValueToInt(text, mode)) system.PutI32(kStatusLightMode, mode);
    }
    ReadBrightness(node, "GlimbarBrightness", system, kStatusLightBrightness);
    system.Write(stage);
  }

  // Date and Time stay in the file: the clock is not set from a settings file.
  Item dateTime(kDateTime);
  if (!dateTime.Read(stage)) return;
  ReadI32(node, "Language", dateTime, kLanguage);
  ReadBool(node, "ShowDateTime", dateTime, kShowDateTime);
  // A number outside 0 to 65535 keeps the stored format; within that range it is stored as it
  // comes.
  ReadU16(node, "DateFormat", dateTime, kDateFormat);
  ReadU16(node, "TimeFormat", dateTime, kTimeFormat);
  std::string text;
  std::vector<UTL_Attribute_ST> attributes;
  if (node.GetValueWithAttributeByName("TimeZone", text, attributes)) {
    // A refused zone name does not stop the switch below: the attribute is applied, then with the
    // stored zone.
    ReadCheckedText(text, "TimeZone", TextKind::kZone, dateTime, kTimeZone, kTimeZoneSize);
    ReadSwitch(attributes, dateTime, kTimeZoneOn);
  }
  UTL_XmlNode_C sync;
  if (node.GetNodeWithAttributeByName(sync, "TimeSynchronization", attributes)) {
    ReadSwitch(attributes, dateTime, kTimeSyncOn);
    ReadCheckedChild(sync, "TimeServer1", TextKind::kServer, dateTime, kTimeServers, kTimeServerSize);
    for (size_t n = 1; n < 4; ++n) {
      // A named string and not a temporary, because its c_str() is handed on further down and has
      // to stay valid until then.
      const std::string name = "TimeServer" + std::to_string(n + 1);
      // A server that the file leaves out keeps its name and its switch, and the loop goes on with
      // the next one.
      if (!sync.GetValueWithAttributeByName(name, text, attributes)) continue;
      ReadCheckedText(text, name.c_str(), TextKind::kServer, dateTime, kTimeServers + n * kTimeServerSize,
                      kTimeServerSize);
      ReadSwitch(attributes, dateTime, kServerSelected + n - 1);
    }
  }
  dateTime.Write(stage);
}

// ---- GeneralSettings ----

void EXP_ImportExportBalanceSettings_C::createGeneralSettingsStructure(UTL_XmlNode_C& group) {
  Item general(kGeneral);
  UTL_XmlNode_C node;
  if (!general.Current() || !group.BuildEmptyNode(node, "GeneralSettings")) return;
  BalanceInterface::UI_SettingAccess_I& access = Access();
  char id[BalanceInterface::UI_SettingAccess_I::kBalanceIdSize] = {};
  // Emptied by hand on failure, so the element is empty even if the call left something in the
  // buffer. The reader has no line for BalanceID: the identity of a balance is not taken from a
  // file.
  if (!access.GetBalanceId(id, sizeof id)) id[0] = '\0';
  (void)node.BuildStringNode("BalanceID", Handlers::fieldText(id, sizeof id));
  (void)node.BuildComment("Wait time in minutes range:[1,60]");
  (void)node.BuildStringNodeWithSimpleAttribute("Standby", std::to_string(general.U8(kStandbyMinutes)), "IsEnabled",
                                                Bool(general.On(kStandbyOn)));
  UTL_XmlNode_C powerSave;
  (void)node.BuildEmptyNodeWithSimpleAttribute(powerSave, "PowerSaveMode", "IsEnabled", Bool(general.On(kPowerSaveOn)));
  (void)powerSave.BuildStringNode("StartWork", WorkTimeText(access, general, kStartWork));
  (void)powerSave.BuildStringNode("EndWork", WorkTimeText(access, general, kEndWork));
  UTL_XmlNode_C days;
  // One byte holds all the work days. The handler unfolds it into child elements here, and
  // getWeekDayList folds them up again on import.
  if (powerSave.BuildEmptyNode(days, "WorkDays")) (void)Handlers::decomposeWeekDayList(general.U8(kWorkDays), days);
  (void)node.BuildBoolNode("Communication", general.On(kCommunication));
}

// Changes one copy of the item and stages it at the end, so the standby, the power save mode and
// the communication switch arrive together.
void EXP_ImportExportBalanceSettings_C::readGeneralSettingsStructure(const UTL_XmlNode_C& group,
                                                                     EXP_ImportStage_C& stage) {
  UTL_XmlNode_C node;
  if (!group.GetNodeByName(node, "GeneralSettings")) return;
  Item general(kGeneral);
  if (!general.Read(stage)) return;
  std::string text;
  std::vector<UTL_Attribute_ST> attributes;
  if (node.GetValueWithAttributeByName("Standby", text, attributes)) {
    // 300 is refused and the stored minutes stay, where a cast would have made 44 of it. The
    // switch below is set from the attribute in either case.
    int32_t minutes = 0;
    // One byte: a number beyond it is no wait time.
    if (Handlers::stringValueToInt(text, minutes) && minutes >= 0 && minutes <= UINT8_MAX)
      general.PutU8(kStandbyMinutes, static_cast<uint8_t>(minutes));
    ReadSwitch(attributes, general, kStandbyOn);
  }
  UTL_XmlNode_C powerSave;
  if (node.GetNodeWithAttributeByName(powerSave, "PowerSaveMode", attributes)) {
    ReadSwitch(attributes, general, kPowerSaveOn);
    ReadWorkTime(powerSave, "StartWork", general, kStartWork);
    ReadWorkTime(powerSave, "EndWork", general, kEndWork);
    UTL_XmlNode_C days;
    // A WorkDays element replaces the whole byte and is not merged with the stored days. Without
    // the element they stay.
    if (powerSave.GetNodeByName(days, "WorkDays")) general.PutU8(kWorkDays, Handlers::getWeekDayList(days));
  }
  ReadBool(node, "Communication", general, kCommunication);
  // Never from this group: the stored switch stays unless the user management, read
  // next, brings its own.
  if (!isUserManagementSelected()) {
    Item stored(kGeneral);
    if (stored.Read(stage)) general.PutU8(kUserManagementOn, stored.U8(kUserManagementOn));
  }
  general.Write(stage);
}

// ---- Interfaces ----

void EXP_ImportExportBalanceSettings_C::createInterfacesSettingsStructure(UTL_XmlNode_C& group) {
  Item interfaces(kInterfaces);
  UTL_XmlNode_C node;
  if (!interfaces.Current() || !group.BuildEmptyNode(node, "Interfaces")) return;
  UTL_XmlNode_C ethernet;
  (void)node.BuildEmptyNodeWithSimpleAttribute(ethernet, "Ethernet", "IsEnabled", Bool(interfaces.On(kEthernetOn)));
  (void)ethernet.BuildStringNode("HostName", interfaces.Text(kHostName, kHostNameSize));
  (void)ethernet.BuildComment("NetworkConfiguration 0:Manual 1:DHCP");
  (void)ethernet.BuildBoolNode("NetworkConfiguration", interfaces.On(kDhcp));
  // Under DHCP the file carries no addresses, and the reader does not look for them either. Writer
  // and reader have to keep the same condition.
  if (!interfaces.On(kDhcp)) {
    (void)ethernet.BuildStringNode("IPAddress", interfaces.Text(kIpAddress, kAddressSize));
    (void)ethernet.BuildStringNode("SubnetMask", interfaces.Text(kSubnetMask, kAddressSize));
    (void)ethernet.BuildStringNodeWithSimpleAttribute("DNSServer", interfaces.Text(kDnsServer, kAddressSize),
                                                      "IsEnabled", Bool(interfaces.On(kDnsOn)));
    (void)ethernet.BuildStringNode("StandardGateway", interfaces.Text(kGateway, kAddressSize));
  }
  UTL_XmlNode_C bluetooth;
  (void)node.BuildEmptyNodeWithSimpleAttribute(bluetooth, "Bluetooth", "IsEnabled", Bool(interfaces.On(kBluetoothOn)));
  (void)bluetooth.BuildStringNode("BluetoothName", interfaces.Text(kBluetoothName, kBluetoothNameSize));
}

// Host name and addresses are checked one by one, and a refused one keeps its stored value without
// stopping the rest. An import can therefore end with new and old addresses side by side.
void EXP_ImportExportBalanceSettings_C::readInterfacesSettingsStructure(const UTL_XmlNode_C& group,
                                                                        EXP_ImportStage_C& stage) {
  UTL_XmlNode_C node;
  if (!group.GetNodeByName(node, "Interfaces")) return;
  Item interfaces(kInterfaces);
  if (!interfaces.Read(stage)) return;
  UTL_XmlNode_C ethernet;
  std::vector<UTL_Attribute_ST> attributes;
  if (node.GetNodeWithAttributeByName(ethernet, "Ethernet", attributes)) {
    ReadSwitch(attributes, interfaces, kEthernetOn);
    ReadCheckedChild(ethernet, "HostName", TextKind::kHostName, interfaces, kHostName, kHostNameSize);
    // Has to come before the addresses, as the next test looks at the value now in the item. If
    // the file lacks the element, the stored mode decides. With DHCP on, addresses in the file are
    // passed over and the stored manual ones remain.
    ReadBool(ethernet, "NetworkConfiguration", interfaces, kDhcp);
    if (!interfaces.On(kDhcp)) {
      ReadCheckedChild(ethernet, "IPAddress", TextKind::kAddress, interfaces, kIpAddress, kAddressSize);
      ReadCheckedChild(ethernet, "SubnetMask", TextKind::kAddress, interfaces, kSubnetMask, kAddressSize);
      std::string text;
      if (ethernet.GetValueWithAttributeByName("DNSServer", text, attributes)) {
        // An empty DNS server is skipped here, because the address check would accept it and clear
        // the field. For the other three addresses an empty element does clear the stored one.
        if (!text.empty()) ReadCheckedText(text, "DNSServer", TextKind::kAddress, interfaces, kDnsServer, kAddressSize);
        // Set from the attribute even when the address was empty or refused.
        ReadSwitch(attributes, interfaces, kDnsOn);
      }
      ReadCheckedChild(ethernet, "StandardGateway", TextKind::kAddress, interfaces, kGateway, kAddressSize);
    }
  }
  UTL_XmlNode_C bluetooth;
  if (node.GetNodeWithAttributeByName(bluetooth, "Bluetooth", attributes)) {
    ReadSwitch(attributes, interfaces, kBluetoothOn);
    // 24 characters and the zero that ends them.
    std::string name;
    if (bluetooth.GetValueByName("BluetoothName", name)) interfaces.PutText(kBluetoothName, kBluetoothNameSize, name);
  }
  interfaces.Write(stage);
}

// ---- Devices ----

void EXP_ImportExportBalanceSettings_C::createDevicesSettingsStructure(UTL_XmlNode_C& group) {
  Item devices(kDevices);
  UTL_XmlNode_C node;
  if (!devices.Current() || !group.BuildEmptyNode(node, "Devices")) return;
  for (size_t entry = 0; entry < kDeviceEntries; ++entry) {
    const size_t base = DeviceBase(entry);
    // The fields of an inactive entry may still hold an earlier device, so they are not exported.
    if (!devices.On(base + kDeviceActive)) continue;
    const int32_t interface = devices.I32(base + kDeviceInterface);
    UTL_XmlNode_C printer;
    // The USB-RS232 converter can carry other devices too, so the type is asked for here; on the
    // network and Bluetooth branches the interface alone decides. An entry on plain USB matches no
    // branch and writes nothing.
    if (interface == kInterfaceUsbRs232 && devices.I32(base + kDeviceType) == kPrinter) {
      (void)node.BuildEmptyNode(printer, "USBRS232Printer");
      CommentedInt(printer, kModelComment, "Model", devices.I32(base + kDeviceModel));
      SerialChildren(printer, devices, base + kDeviceBaudrate, base + kDeviceBitsParity, base + kDeviceDataFlow,
                     base + kDeviceStopBit);
    } else if (interface == kInterfaceNetwork) {
      (void)node.BuildEmptyNode(printer, "EthernetPrinter");
      CommentedInt(printer, kModelComment, "Model", devices.I32(base + kDeviceModel));
      (void)printer.BuildStringNode("IPAddress", devices.Text(base + kDeviceAddress, kAddressSize));
      (void)printer.BuildIntNode("Port", devices.U16(base + kDevicePort));
    } else if (interface == kInterfaceBluetooth) {
      (void)node.BuildEmptyNode(printer, "BluetoothPrinter");
      CommentedInt(printer, kModelComment, "Model", devices.I32(base + kDeviceModel));
    }
  }
}

// Replaces the device list rather than merging it: all four entries are switched off first, then
// one printer from the file is put in the first entry. Switching off changes just the active byte,
// so the other fields keep their old contents until they are overwritten.
void EXP_ImportExportBalanceSettings_C::readDevicesSettingsStructure(const UTL_XmlNode_C& group,
                                                                     EXP_ImportStage_C& stage) {
  UTL_XmlNode_C node;
  if (!group.GetNodeByName(node, "Devices")) return;
  Item devices(kDevices);
  if (!devices.Read(stage)) return;
  UTL_XmlNode_C usb;
  UTL_XmlNode_C ethernet;
  UTL_XmlNode_C bluetooth;
  const bool hasUsb = node.GetNodeByName(usb, "USBRS232Printer");
  const bool hasEthernet = node.GetNodeByName(ethernet, "EthernetPrinter");
  const bool hasBluetooth = node.GetNodeByName(bluetooth, "BluetoothPrinter");
  // Sticks, barcode readers and foot switches come back when they are plugged in.
  for (size_t entry = 0; entry < kDeviceEntries; ++entry) devices.PutU8(DeviceBase(entry) + kDeviceActive, 0);
  // At most one printer, always the first entry.
  const size_t base = DeviceBase(0);
  // If a file names several printers, the order is serial, then network, then Bluetooth, and the
  // others are ignored. The choice of the interface number below repeats this order, and the two
  // have to agree.
  const UTL_XmlNode_C* printer = hasUsb ? &usb : hasEthernet ? &ethernet : hasBluetooth ? &bluetooth : nullptr;
  // Without a printer in the file this block is skipped, but the emptied table is still staged: an
  // empty Devices element removes the printer.
  if (printer != nullptr) {
    const int32_t interface = hasUsb ? kInterfaceUsbRs232 : hasEthernet ? kInterfaceNetwork : kInterfaceBluetooth;
    devices.PutU8(base + kDeviceActive, 1);
    devices.PutI32(base + kDeviceInterface, interface);
    devices.PutI32(base + kDeviceType, kPrinter);
    // If the file has no Model, the number that was in the first entry before stays, even if it
    // came from another kind of device.
    ReadI32(*printer, "Model", devices, base + kDeviceModel);
    if (hasUsb) {
      ReadI32(usb, "Baudrate", devices, base + kDeviceBaudrate);
      ReadI32(usb, "BitsParity", devices, base + kDeviceBitsParity);
      ReadI32(usb, "DataFlow", devices, base + kDeviceDataFlow);
      ReadI32(usb, "StopBit", devices, base + kDeviceStopBit);
    } else if (hasEthernet) {
      std::string address;
      if (ethernet.GetValueByName("IPAddress", address)) devices.PutText(base + kDeviceAddress, kAddressSize, address);
      // The address lies in 16 bytes at 20 and the port directly behind it at 36, both relative to
      // the entry.
      ReadU16(ethernet, "Port", devices, base + kDevicePort);
    }
  }
  devices.Write(stage);
}

// ---- Services ----

void EXP_ImportExportBalanceSettings_C::createServicesSettingsStructure(UTL_XmlNode_C& group) {
  Item services(kServices);
  UTL_XmlNode_C node;
  if (!services.Current() || !group.BuildEmptyNode(node, "Services")) return;

  UTL_XmlNode_C command;
  (void)node.BuildEmptyNodeWithSimpleAttribute(command, "QZKVELService", "IsEnabled", Bool(services.On(kCommandOn)));
  const int32_t commandInterface = services.I32(kCommandInterface);
  // With any other interface, Bluetooth for instance, the element has just its IsEnabled
  // attribute. The port belongs to the network, and the serial values and the line end to the
  // converter.
  if (commandInterface == kInterfaceNetwork || commandInterface == kInterfaceUsb ||
      commandInterface == kInterfaceUsbRs232) {
    CommentedInt(command, kInterfaceComment, "Interface", commandInterface);
    CommentedInt(command, kCommandSetComment, "CommandSet", services.I32(kCommandSet));
    if (commandInterface == kInterfaceNetwork) (void)command.BuildIntNode("Port", services.U16(kCommandPort));
    if (commandInterface == kInterfaceUsbRs232) {
      SerialChildren(command, services, kCommandBaudrate, kCommandBitsParity, kCommandDataFlow, kCommandStopBit);
      CommentedInt(command, kLineEndComment, "LineEnd", services.I32(kCommandLineEnd));
    }
  }

  UTL_XmlNode_C trovanelle;
  (void)node.BuildEmptyNodeWithSimpleAttribute(trovanelle, "TrovanelleBalance", "IsEnabled",
                                               Bool(services.On(kTrovanelleOn)));
  // Two interfaces have details here: the network a port, USB a line end and a character set. For
  // others neither the interface number nor anything else is written.
  const int32_t trovanelleInterface = services.I32(kTrovanelleInterface);
  if (trovanelleInterface == kInterfaceNetwork) {
    CommentedInt(trovanelle, kInterfaceComment, "Interface", trovanelleInterface);
    (void)trovanelle.BuildIntNode("Port", services.U16(kTrovanellePort));
  } else if (trovanelleInterface == kInterfaceUsb) {
    CommentedInt(trovanelle, kInterfaceComment, "Interface", trovanelleInterface);
    CommentedInt(trovanelle, kLineEndComment, "LineEnd", services.I32(kTrovanelleLineEnd));
    CommentedInt(trovanelle, kCharacterSetComment, "CharacterSet", services.I32(kTrovanelleCharacterSet));
  }

  UTL_XmlNode_C drop;
  (void)node.BuildEmptyNodeWithSimpleAttribute(drop, "DropToCursor", "IsEnabled", Bool(services.On(kDropToCursorOn)));
  (void)drop.BuildIntNode("Interface", services.I32(kDropToCursorInterface));

  UTL_XmlNode_C share;
  (void)node.BuildEmptyNodeWithSimpleAttribute(share, "FileServer", "IsEnabled", Bool(services.On(kShareOn)));
  (void)share.BuildStringNode("ServerName", services.Text(kShareServer, kShareServerSize));
  (void)share.BuildStringNode("ShareName", services.Text(kShareName, kShareNameSize));
  (void)share.BuildComment("Credentials, 1: On; 0: Off");
  (void)share.BuildBoolNode("Credentials", services.On(kCredentials));
  (void)share.BuildStringNode("DomainName", services.Text(kShareDomain, kShareLoginSize));
  (void)share.BuildStringNode("UserName", services.Text(kShareUser, kShareLoginSize));
  // The password leaves the item only in its encoded form. If the encoding fails, the buffer is
  // emptied and an empty Password element is written, so nothing half-done gets into the file.
  char code[Handlers::kEncryptedCodeSize] = {};
  if (!Handlers::generateEncryptedCode(services.At(kSharePassword), code, sizeof code)) code[0] = '\0';
  (void)share.BuildStringNode("Password", code);
}

// Handles the services one after the other on one copy of the item. A service the file lacks keeps
// its stored values, and child is used again for each service found.
void EXP_ImportExportBalanceSettings_C::readServicesSettingsStructure(const UTL_XmlNode_C& group,
                                                                      EXP_ImportStage_C& stage) {
  UTL_XmlNode_C node;
  if (!group.GetNodeByName(node, "Services")) return;
  Item services(kServices);
  if (!services.Read(stage)) return;
  UTL_XmlNode_C child;
  std::vector<UTL_Attribute_ST> attributes;
  if (node.GetNodeWithAttributeByName(child, "QZKVELService", attributes)) {
    ReadSwitch(attributes, services, kCommandOn);
    ReadI32(child, "Interface", services, kCommandInterface);
    // Taken from the item and not from the file, so a file without an Interface element is read
    // according to the stored interface. The number has to be stored before the tests below look
    // at it.
    const int32_t interface = services.I32(kCommandInterface);
    if (interface == kInterfaceNetwork || interface == kInterfaceUsb || interface == kInterfaceUsbRs232)
      ReadI32(child, "CommandSet", services, kCommandSet);
    if (interface == kInterfaceNetwork) ReadU16(child, "Port", services, kCommandPort);
    // The same condition as on export. For another interface these elements are passed over, and
    // the stored serial values are there again if the converter is chosen later.
    if (interface == kInterfaceUsbRs232) {
      ReadI32(child, "Baudrate", services, kCommandBaudrate);
      ReadI32(child, "BitsParity", services, kCommandBitsParity);
      ReadI32(child, "DataFlow", services, kCommandDataFlow);
      ReadI32(child, "StopBit", services, kCommandStopBit);
      ReadI32(child, "LineEnd", services, kCommandLineEnd);
    }
  }
  if (node.GetNodeWithAttributeByName(child, "TrovanelleBalance", attributes)) {
    ReadSwitch(attributes, services, kTrovanelleOn);
    ReadI32(child, "Interface", services, kTrovanelleInterface);
    const int32_t interface = services.I32(kTrovanelleInterface);
    // Port or line end and character set, never both: what belongs to the interface not in use
    // keeps its stored value.
    if (interface == kInterfaceNetwork) {
      ReadU16(child, "Port", services, kTrovanellePort);
    } else if (interface == kInterfaceUsb) {
      ReadI32(child, "LineEnd", services, kTrovanelleLineEnd);
      ReadI32(child, "CharacterSet", services, kTrovanelleCharacterSet);
    }
  }
  if (node.GetNodeWithAttributeByName(child, "DropToCursor", attributes)) {
    ReadSwitch(attributes, services, kDropToCursorOn);
    // Read without a condition, as the export writes this number for whatever interface is stored.
    ReadI32(child, "Interface", services, kDropToCursorInterface);
  }
  if (node.GetNodeWithAttributeByName(child, "FileServer", attributes)) {
    ReadSwitch(attributes, services, kShareOn);
    // The server name must be a host name, an address or empty. The share, domain and user names
    // may hold anything but control characters, so names with spaces or accents pass.
    ReadCheckedChild(child, "ServerName", TextKind::kServer, services, kShareServer, kShareServerSize);
    ReadCheckedChild(child, "ShareName", TextKind::kPlain, services, kShareName, kShareNameSize);
    // Switches the use of the login on or off. Domain, user and password are read either way, so a
    // login can be brought in while it is switched off.
    ReadBool(child, "Credentials", services, kCredentials);
    ReadCheckedChild(child, "DomainName", TextKind::kPlain, services, kShareDomain, kShareLoginSize);
    ReadCheckedChild(child, "UserName", TextKind::kPlain, services, kShareUser, kShareLoginSize);
    std::string code;
    // Without the element the stored password stays. Otherwise the decoded bytes go straight into
    // the field of the item, so this function makes no second copy in clear, and the item wipes
    // its block when it goes out of scope.
    if (child.GetValueByName("Password", code)) {
      // What the decoding gives, an empty password for a text it cannot read.
      (void)Handlers::generateDecryptedCode(code.c_str(), services.At(kSharePassword));
    }
  }
  // One write for all the services, after the last of them, so the stage receives the item once
  // with all changes in it.
  services.Write(stage);
}

}  // namespace BalanceBusiness
