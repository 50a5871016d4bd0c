#include "balanceinterface/IMP_MaintenanceUpdateSom.h"

#include <algorithm>
#include <cstring>
#include <regex>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "update/FW_UpdateSom_C.h"

namespace BalanceInterface {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_MaintenanceUpdateSom";
constexpr BalanceEvent_E kJobStarts = 637;
constexpr BalanceEvent_E kUpdateFailed = 616;
constexpr BalanceEvent_E kUpdateFinished = 615;

template <typename... Args>
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

void Event(BalanceEvent_E event) { IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// The text after marker up to the next ";" (or the end); empty without the marker.
std::string Field(const std::string& text, const char* marker) {
  const size_t at = text.find(marker);
  if (at == std::string::npos) return {};
  const size_t start = at + std::strlen(marker);
  return text.substr(start, text.find(';', start) - start);
}

void CopyText(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

class Reports final : public PlatformCore::device::FW_UpdateObserver_I {
 public:
  void OnUpdateStatusChanged(int result, int percent, std::string message) override {
    IMP_MaintenanceUpdateSom_C::Instance()->OnUpdateStatusChanged(result, percent, message);
  }
};

}  // namespace

IMP_MaintenanceUpdateSom_C* IMP_MaintenanceUpdateSom_C::Instance() {
  // Never destroyed: the client's notification thread may report to it up to the end.
  static IMP_MaintenanceUpdateSom_C* const instance = new IMP_MaintenanceUpdateSom_C();
  return instance;
}

bool IMP_MaintenanceUpdateSom_C::GetUSBPath(std::string& path) {
  path.clear();
  if (!BalanceBusiness::SYS_DeviceManager_C::Instance()->getUSBStoragePath(path) || path.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to get USB stick path!");
    return false;
  }
  return true;
}

bool IMP_MaintenanceUpdateSom_C::GetUpdateFileNameList(std::vector<std::string>& names) {
  std::string path;
  if (!GetUSBPath(path)) return false;
  names.clear();
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "get file path: %s", path);
  if (!Utilities::getFileNameList(Utilities::root_path(path), "raucb", names)) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "get file name list error!");
    return false;
  }
  // A folder lists in no particular order: name order makes "the first" well defined.
  std::sort(names.begin(), names.end());
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "get file number: %d", static_cast<int>(names.size()));
  if (names.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "No available file exist!");
    return false;
  }
  return true;
}

bool IMP_MaintenanceUpdateSom_C::Init(const std::string& fileName, int channel) {
  std::vector<std::string> names;
  (void)GetUpdateFileNameList(names);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_channel = channel;
  }
  if (fileName.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "File name is empty!");
    Event(kUpdateFailed);
    return false;
  }
  std::string usb;
  if (!GetUSBPath(usb)) return false;
  std::string path = usb + "/" + fileName;
  // A plain file name in the stick's own folder, nothing else.
  const bool plain = fileName.find('/') == std::string::npos && fileName != "." && fileName != "..";
  if (!plain || !Utilities::is_file(Utilities::root_path(path))) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Don't find bundle file %s", fileName);
    Event(kUpdateFailed);
    return false;
  }
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "The path of bundle is : %s", path);
  // The installer runs outside the sandbox's view: it gets the path of the file itself.
  std::string installPath = Utilities::root_path(path);
  PlatformCore::device::FW_UpdateSom_C::Instance()->SetPath(installPath);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_fileName = fileName;
  return true;
}

void IMP_MaintenanceUpdateSom_C::Start(bool install) {
  if (!install) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "bundle analysis not available");
    return;
  }
  std::lock_guard<std::mutex> lock(m_threadMutex);
  if (m_running.load()) return;
  if (m_thread.joinable()) m_thread.join();
  {
    std::lock_guard<std::mutex> job(m_mutex);
    m_failed = false;
    m_done = false;
    m_previousMessage.clear();
  }
  m_running.store(true);
  Event(kJobStarts);
  m_thread = std::thread([this] {
    run();
    m_running.store(false);
  });
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "thread \"%s\" is created with init.", "main system");
}

void IMP_MaintenanceUpdateSom_C::Join() {
  std::lock_guard<std::mutex> lock(m_threadMutex);
  if (m_thread.joinable()) m_thread.join();
}

void IMP_MaintenanceUpdateSom_C::run() {
  if (UpdateMainSystem()) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "The system will be reboot after the upgrade is complete!");
  } else {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to update main systyem via bundle!");
    Failed();
  }
}

bool IMP_MaintenanceUpdateSom_C::UpdateMainSystem() {
  BalanceBusiness::SYS_PendingCalls::DisableAutoSleep();
  BalanceBusiness::SYS_PendingCalls::DisableAutoLogout();
  BalanceBusiness::SYS_PendingCalls::setPauseTrigger(true);
  BalanceBusiness::SYS_PendingCalls::DisablePowerSaveModeByForce();
  auto* updater = PlatformCore::device::FW_UpdateSom_C::Instance();
  updater->Init();
  // The versions the history record will carry, from the bundle's own fields.
  std::string name, version, description;
  (void)updater->GetBundleFileInfo(name, version, description);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_appVersion = version.find("VS:") != std::string::npos ? Field(version, "VS:") : version;
    m_weighingVersion = Field(description, "WM:V");
    m_levelingVersion = Field(description, "LM:V");
    // Once per job: the driver keeps one subscription per observer.
    static Reports* const reports = new Reports();  // outlives the client's last report
    updater->Subscribe(reports);
  }
  if (updater->Install()) return true;
  Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to upgrade bundle!");
  return false;
}

void IMP_MaintenanceUpdateSom_C::Failed() {
  int channel = kNoChannel;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // One failure answer per job, however many ways the installer reports it.
    if (m_failed || m_done) return;
    m_failed = true;
    channel = m_channel;
  }
  Event(kUpdateFailed);
  if (channel > kNoChannel) (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(channel, "XM0066 E 4");
}

void IMP_MaintenanceUpdateSom_C::OnUpdateStatusChanged(int result, int percent, const std::string& message) {
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "The process of updating is: %d", percent);
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "The current meesages is: %s", message);
  bool newFailure = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (message != m_previousMessage) {
      newFailure = message.find("failed") != std::string::npos;
      m_previousMessage = message;
    }
  }
  // 1: still running, 0: done; anything else is the installer's error.
  if (newFailure || (result != 0 && result != 1)) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to update main system for some error happend during progress !");
    Failed();
    return;
  }
  if (percent == 100 && result == 0) Completed();
}

void IMP_MaintenanceUpdateSom_C::Completed() {
  BalanceBusiness::CFG_SoftwareHistory_ST record{};
  int channel = kNoChannel;
  bool store = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_done || m_failed) return;
    m_done = true;
    channel = m_channel;
    static const std::regex kVersion(R"((\d*)[.](\d*)[.](\d*))");
    store = !m_fileName.empty() && std::regex_match(m_appVersion, kVersion);
    CopyText(record.text, sizeof record.text, m_fileName);
    CopyText(record.versions[0], sizeof record.versions[0], m_appVersion);
    CopyText(record.versions[1], sizeof record.versions[1], m_weighingVersion);
    CopyText(record.versions[2], sizeof record.versions[2], m_levelingVersion);
  }
  if (store) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Store SW history begin=>");
    (void)BalanceBusiness::SYS_ClockSource_C::GetActualClock(record.clock);
    CopyText(record.userName, sizeof record.userName, BalanceBusiness::SYS_PendingCalls::LoggedInUser());
    if (BalanceBusiness::UTL_HistoryMngr_C::Instance()->StoreSoftwareHistory(record) == 1) {
      Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Store SW history and setting data successfully!");
    }
  }
  Event(kUpdateFinished);
  if (channel > kNoChannel) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "The system will be reboot after the upgrade is complete!");
    (void)IMP_BalanceAccess_C::Instance()->restartBalance(false);
  }
}

}  // namespace BalanceInterface
