#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"

#include <memory>
#include <sstream>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_Utilities.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_MaintenanceStorage.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr unsigned short kHostServices = 50110;
constexpr size_t kFileShareOn = 36;
constexpr BalanceInterface::DateFormat_E kYearMonthDay = static_cast<BalanceInterface::DateFormat_E>(4);

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

}  // namespace

bool SCR_FileShareEnabled(BalanceInterface::UI_SettingAccess_I& settings) {
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  if (settings.GetUserSettingData(kHostServices, *record) == 0) return false;
  return record->bytes[kFileShareOn] != 0;
}

SCR_BackupNames_ST SCR_MakeBackupNames(BalanceInterface::UI_SettingAccess_I& settings, std::string serial,
                                       std::string type, const BalanceInterface::SystemDateTime_ST& now) {
  std::string timeText;
  (void)settings.FormatFullTimeString(timeText, now.clock.time);  // the parts tell
  const std::vector<std::string> time = Split(timeText, ' ');
  if (time.size() < 3) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "List is empty, fun: %s, size: %d, str: %s", "makeName",
                      static_cast<int>(time.size()), timeText);
    return {};
  }
  std::string dateText;
  (void)settings.FormatDateToString(dateText, now.clock.date, kYearMonthDay);
  const std::vector<std::string> date = Split(dateText, '-');
  if (date.size() < 3) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "List is empty, fun: %s, size: %d, str: %s", "makeName",
                      static_cast<int>(date.size()), dateText);
    return {};
  }
  const std::string stamp = date[0] + "-" + date[1] + "-" + date[2] + "T" + time[0] + time[1] + time[2];
  BalanceBusiness::UTL_Utilities_C::checkFileFormat(serial);
  BalanceBusiness::UTL_Utilities_C::checkFileFormat(type);
  SCR_BackupNames_ST names;
  for (const std::string* part : {&serial, &type}) {
    if (!part->empty()) names.folder += *part + "_";
  }
  names.folder += stamp;
  names.file = (serial.empty() ? std::string() : serial + "_") + stamp + ".vke";
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "fileName = %s", names.file);
  return names;
}

}  // namespace HMI
