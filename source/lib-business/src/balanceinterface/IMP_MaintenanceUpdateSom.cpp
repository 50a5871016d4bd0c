/*
 * Checks whether a software bundle on the USB stick fits this balance and installs it. Init
 * chooses the bundle and gives its path to the update client; Start then runs one job on its own
 * thread, an analysis or an installation. During an installation the client reports progress to
 * OnUpdateStatusChanged, which ends the job through ReportFailure or Completed, and outcomes leave
 * as balance events. The job, the bundle's versions and the slot file are shared between threads,
 * each group under its own mutex, while m_running admits one job at a time. The slot file records
 * which root file system slot the next start should boot, and isBootChanged compares against it.
 */
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/usercommands/CHT_BuildConstants.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_BundleFields.h"
#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SettingAccessPorts.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "update/FW_UpdateSom_C.h"
#include "util/UTL_Olgorithm.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceInterface {
namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_MaintenanceUpdateSom";
constexpr BalanceEvent_E kJobStarts = 637;
constexpr BalanceEvent_E kAnalysisPassed = 634;
constexpr BalanceEvent_E kNoModuleVersions = 635;
constexpr BalanceEvent_E kNotForThisBalance = 636;
constexpr BalanceEvent_E kUpdateFailed = 616;
constexpr BalanceEvent_E kUpdateFinished = 615;
constexpr uint16_t kUpgradeFlag = 60126;  // set: the new software migrates configuration and history
constexpr uint16_t kCountryCode = 969;
constexpr uint16_t kChina = 156;
// Time Completed waits between storing the history and raising the finished event.
constexpr std::chrono::milliseconds kFinishPause{4000};
constexpr uint16_t kStickChecks = 1000;  // 999 polls of 1 ms
// Searched for in the installer's messages, case-sensitively: "Failed" with a capital does not
// match.
constexpr const char* kFailedText = "failed";
// Line sent to the host's channel when a job that a host command started fails.
constexpr const char* kHostFailure = "XM0066 E 4";

// Callers pass std::string straight to %s, so the formatter below must go by argument type; a
// C-style variadic call could not take them.
template <typename... Args>
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}

void Event(BalanceEvent_E event) { IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// At most the field's size; a text that fills the field leaves its terminator to the
// byte after it, which the cleared record holds.
void CutInto(char* field, size_t size, const std::string& text) {
  // Clearing first gives a shorter text its terminator: 5 characters in a field of 8 leave three
  // zero bytes. Callers that pass sizeof - 1 also keep the last byte zero for longer texts.
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size));
}

// A status query that fails counts as no stick.
bool StickConnected() {
  BalanceBusiness::CFG_DeviceStatus_E status{};
  return BalanceBusiness::SYS_DeviceManager_C::Instance()->getDeviceStatus(BalanceBusiness::CFG_DEVICE_USB_STORAGE,
                                                                           status) &&
         status == BalanceBusiness::CFG_DEVICE_STATUS_CONNECTED;
}

std::mutex g_waiterMutex;
IMP_MaintenanceUpdateSom_C::Waiter g_waiter;

// The waiter is copied under the lock and called outside it, so a long wait does not block
// SetWaiter. With no waiter set the thread really sleeps.
void Pause(std::chrono::milliseconds time) {
  IMP_MaintenanceUpdateSom_C::Waiter waiter;
  {
    std::lock_guard<std::mutex> lock(g_waiterMutex);
    waiter = g_waiter;
  }
  if (waiter) {
    waiter(time);
  } else {
    std::this_thread::sleep_for(time);
  }
}

// The update-information file: written by this class only, under this lock.
std::mutex g_fileMutex;

QString InfoFile() { return QString::fromStdString(Utilities::root_path(IMP_MaintenanceUpdateSom_C::kUpdateInfoFile)); }

// The client's result is not looked at: a name it does not fill in stays empty, which
// isBootChanged and KeepBootedSlot take as an unknown slot.
std::string BootedSlot() {
  std::string name;
  PlatformCore::device::FW_UpdateSom_C::Instance()->GetActiveSlotName(name);
  return name;
}

// QSettings holds changes back and writes them later, so a write error shows in status() only
// after sync() has forced the file out.
bool Synced(QSettings& settings) {
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  Log(__LINE__, SYS_DEBUG_FAIL, "Failed to write file: %s", settings.fileName().toStdString());
  return false;
}

}  // namespace

// The client's observer: the client calls it on its notification thread.
class IMP_MaintenanceUpdateSom_C::Reports final : public PlatformCore::device::FW_UpdateObserver_I {
 public:
  explicit Reports(IMP_MaintenanceUpdateSom_C& update) : m_update(update) {}
  void OnUpdateStatusChanged(int code, int percent, std::string message) override {
    m_update.OnUpdateStatusChanged(code, percent, std::move(message));
  }

 private:
  // A plain reference is enough because the object from Instance is never deleted.
  IMP_MaintenanceUpdateSom_C& m_update;
};

IMP_MaintenanceUpdateSom_C* IMP_MaintenanceUpdateSom_C::Instance() {
  // Never destroyed: the client's notification thread may report to it up to the end.
  static IMP_MaintenanceUpdateSom_C* const instance = new IMP_MaintenanceUpdateSom_C();
  return instance;
}

IMP_MaintenanceUpdateSom_C::IMP_MaintenanceUpdateSom_C() : runnable("UpdateMainSystem"), m_thread(this) {}

void IMP_MaintenanceUpdateSom_C::SetWaiter(Waiter waiter) {
  std::lock_guard<std::mutex> lock(g_waiterMutex);
  g_waiter = std::move(waiter);
}

void IMP_MaintenanceUpdateSom_C::Release() {
  // The job thread has to end first, or it could fill in the fields again after they are cleared
  // below.
  Stop();
  {
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    for (std::string* text :
         {&m_bundleName, &m_appVersion, &m_weighingVersion, &m_levelingVersion, &m_coolingVersion, &m_reliability})
      *text = " ";
    // With no analysed file on record, the next installation reads the bundle's fields again.
    m_analysedFile.clear();
  }
  std::lock_guard<std::mutex> lock(m_jobMutex);
  m_job = Job{};
  m_previousMessage.clear();
  m_failed = false;
  m_completed = false;
}

// Waits for the job's end rather than breaking it off: m_stop is looked at in WaitUSBDiskCheck
// alone, so a running analysis or installation goes on to its own end. The flag is set before the
// wait, otherwise the stick check would use up its full time first.
void IMP_MaintenanceUpdateSom_C::Stop() {
  m_stop.store(true);
  std::lock_guard<std::mutex> lock(m_threadMutex);
  (void)m_thread.Stop();
}

// Unlike Stop, leaves m_stop alone, so the job also finishes its wait for the stick.
void IMP_MaintenanceUpdateSom_C::Join() {
  std::lock_guard<std::mutex> lock(m_threadMutex);
  (void)m_thread.Stop();  // the body runs once: this waits for its end
}

// Returns a copy, so that the caller works on one consistent job without holding the lock.
IMP_MaintenanceUpdateSom_C::Job IMP_MaintenanceUpdateSom_C::CurrentJob() {
  std::lock_guard<std::mutex> lock(m_jobMutex);
  return m_job;
}

bool IMP_MaintenanceUpdateSom_C::GetUSBPath(std::string& path) {
  path.clear();
  // An empty path is a failure even when the device manager reports success.
  if (!BalanceBusiness::SYS_DeviceManager_C::Instance()->getUSBStoragePath(path) || path.empty()) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to get USB stick path!");
    return false;
  }
  return true;
}

// True means at least one bundle name. Without a stick or its path the caller's list stays as it
// was, since it is cleared only once there is a folder to read.
bool IMP_MaintenanceUpdateSom_C::GetUpdateFileNameList(std::vector<std::string>& names) {
  if (!StickConnected()) {
    Log(__LINE__, SYS_DEBUG_FAIL, "USB stick is not exist!");
    return false;
  }
  std::string path;
  if (!GetUSBPath(path)) return false;
  names.clear();
  Log(__LINE__, SYS_DEBUG_INFO, "get file path: %s", path);
  if (!Utilities::getFileNameList(IMP_DiskPath(path), "raucb", names)) {
    Log(__LINE__, SYS_DEBUG_FAIL, "get file name list error!");
    return false;
  }
  // A folder lists in no particular order: name order makes "the first" well defined.
  std::sort(names.begin(), names.end());
  Log(__LINE__, SYS_DEBUG_INFO, "get file number: %d", static_cast<int>(names.size()));
  if (names.empty()) {
    Log(__LINE__, SYS_DEBUG_WARN, "No available file exist!");
    return false;
  }
  return true;
}

// Has to succeed before Start, which takes no file name itself. A refusal during a running job
// returns false without an event, because a failure event could be taken for the end of that job.
bool IMP_MaintenanceUpdateSom_C::Init(const std::string& fileName, int channel) {
  if (m_running.load()) {
    // The running job keeps its bundle, its channel and its file name.
    Log(__LINE__, SYS_DEBUG_WARN, "An update is running, %s is not taken", fileName);
    return false;
  }
  std::vector<std::string> names;
  // A failed listing does not return at once: the channel is still stored, and the request then
  // ends in one of the checks below with its failure event.
  const bool listed = GetUpdateFileNameList(names);
  {
    std::lock_guard<std::mutex> lock(m_jobMutex);
    m_job.channel = channel;
  }
  if (fileName.empty()) {
    Log(__LINE__, SYS_DEBUG_FAIL, "File name is empty!");
    Event(kUpdateFailed);
    return false;
  }
  std::string usb;
  if (!GetUSBPath(usb)) {
    Event(kUpdateFailed);
    return false;
  }
  // Only a bundle of the stick's own listing, as one plain name directly below it.
  const bool inListing = listed && std::find(names.begin(), names.end(), fileName) != names.end();
  std::string path;
  // The conditions run from left to right, so a name outside the listing is refused before a path
  // is built from it.
  if (!inListing || !Utilities::join_name(usb, fileName, path) || !Utilities::is_file(IMP_DiskPath(path))) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Don't find bundle file %s", fileName);
    Event(kUpdateFailed);
    return false;
  }
  Log(__LINE__, SYS_DEBUG_INFO, "The path of bundle is : %s", path);
  // The installer sees the file itself, below the sandbox root when there is one.
  std::string installPath = IMP_DiskPath(path);
  // GetBundleFileInfo and Install take no path, so both the analysis and the installation depend
  // on the one set here.
  PlatformCore::device::FW_UpdateSom_C::Instance()->SetPath(installPath);
  std::lock_guard<std::mutex> lock(m_jobMutex);
  // Stored last, after the checks and after the client has the path, so a file name in the job
  // belongs to a bundle that was found on the stick.
  m_job.fileName = fileName;
  return true;
}

void IMP_MaintenanceUpdateSom_C::Start(bool install) {
  bool idle = false;
  // Test and set in one atomic step: of two simultaneous callers one goes on and the other returns
  // without an event. From here each path has to give m_running back, or no later job could start.
  if (!m_running.compare_exchange_strong(idle, true)) return;
  {
    std::lock_guard<std::mutex> lock(m_threadMutex);
    (void)m_thread.Stop();  // the end of the last job's thread, if it is still on its way out
  }
  {
    std::lock_guard<std::mutex> lock(m_jobMutex);
    m_job.install = install;
    // Results of the previous job: a leftover m_failed or m_completed would make ReportFailure and
    // Completed ignore the new job's outcome.
    m_previousMessage.clear();
    m_failed = false;
    m_completed = false;
  }
  // A Stop meant for an earlier job would otherwise end this job's stick check at its first poll.
  m_stop.store(false);
  // Raised before the thread exists, so it precedes the outcome events of the same job.
  Event(kJobStarts);
  bool started = false;
  {
    std::lock_guard<std::mutex> lock(m_threadMutex);
    PlatformCore::ThreadAttributes_ST attributes;
    attributes.priority = PlatformCore::THREAD_PRIORITY_3;
    started = m_thread.Start(attributes);
  }
  if (!started) {
    // No thread will run to clear the flag, so it is given back here.
    m_running.store(false);
    Log(__LINE__, SYS_DEBUG_FAIL, "thread \"%s\" is not created.", "main system");
    Event(kUpdateFailed);
    return;
  }
  Log(__LINE__, SYS_DEBUG_INFO, "thread \"%s\" is created with init.", "main system");
}

// Body of the job thread. Exceptions are caught here because one leaving a thread's body would end
// the program, and the handlers release m_running so that another job can start.
int IMP_MaintenanceUpdateSom_C::run(void*) {
  try {
    const Job job = CurrentJob();
    if (job.install) {
      // Success raises no event here: the finished event comes from Completed, once the client has
      // reported code 0 at 100 percent.
      if (UpdateMainSystem()) {
        Log(__LINE__, SYS_DEBUG_INFO, "The system will be reboot after the upgrade is complete!");
        m_running.store(false);
      } else {
        Log(__LINE__, SYS_DEBUG_FAIL, "Failed to update main systyem via bundle!");
        m_running.store(false);
        ReportFailure();
      }
    } else {
      BundleFileAnalyze_Result_E result = BundleFileAnalyze_Passed;
      const bool passed = AnalyzeBundleFile(result);
      Log(__LINE__, passed ? SYS_DEBUG_INFO : SYS_DEBUG_FAIL,
          passed ? "analyze Bundle file complete!" : "Failed to analyze Bundle file!");
      WaitUSBDiskCheck();
      // The analysis switched the timers off when it began. For a host job they come back here
      // whether it passed or not.
      if (job.channel > kNoChannel) EnableTimersAfterHostJob();
      // Idle before the outcome: the screen may start the installation on it.
      m_running.store(false);
      if (passed) {
        Event(kAnalysisPassed);
      } else {
        // Both failures block the installation but differ in cause: the module versions could not
        // be read from the bundle, or they do not match this balance.
        Event(result == BundleFileAnalyze_NoModuleVersions ? kNoModuleVersions : kNotForThisBalance);
      }
    }
  } catch (const std::exception& e) {
    m_running.store(false);
    Log(__LINE__, SYS_DEBUG_FAIL, "update job ended by an exception: %s", e.what());
  } catch (...) {
    m_running.store(false);
    Log(__LINE__, SYS_DEBUG_FAIL, "update job ended by an exception");
  }
  return 1;  // once per Start
}

// Gives the stick a moment to disappear before the analysis result is announced. Removal, time-out
// and stop all return alike, so the caller goes on in each case.
void IMP_MaintenanceUpdateSom_C::WaitUSBDiskCheck() {
  // The count is lowered before it is tested: it runs from 999 down to 1 and the loop ends at 0,
  // so the unsigned value does not wrap.
  for (uint16_t count = kStickChecks; --count > 0;) {
    if (m_stop.load()) return;
    if (!StickConnected()) {
      Log(__LINE__, SYS_DEBUG_INFO, "get U disk out event!");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Log(__LINE__, SYS_DEBUG_INFO, "wait U disk out event time out!");
}

bool IMP_MaintenanceUpdateSom_C::GetCheckSumFromVersion(const std::string& version) {
  // Starts from the stored values, so a part the parser leaves untouched is written back
  // unchanged. Parsing itself runs without the lock.
  IMP_VersionField_ST field;
  {
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    field.application = m_appVersion;
    field.reliability = m_reliability;
  }
  const IMP_BundleField_E parsed = IMP_ParseVersionField(version, field);
  if (parsed == IMP_BundleField_E::kMissing) {
    Log(__LINE__, SYS_DEBUG_FAIL,
        "Bundle file is invalid for the version of checksum and version are not contained bundle file!");
    return false;
  }
  {
    // A malformed field still stores what the parser delivered before the method returns false; a
    // missing one has already returned and changes nothing.
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    m_appVersion = field.application;
    m_reliability = field.reliability;
  }
  if (parsed == IMP_BundleField_E::kMalformed) {
    Log(__LINE__, SYS_DEBUG_FAIL, "The version field of the bundle is malformed (%d characters)",
        static_cast<int>(version.size()));
    return false;
  }
  Log(__LINE__, SYS_DEBUG_INFO, "versionVS: %s", field.application);
  Log(__LINE__, SYS_DEBUG_INFO, "The new string after first processed is: %s", field.rest);
  Log(__LINE__, SYS_DEBUG_INFO, "versionCS: %s", field.reliability);
  return true;
}

// Works like GetCheckSumFromVersion for the three module versions, but here a false result makes
// ReadBundleFields, and with it the analysis, fail.
bool IMP_MaintenanceUpdateSom_C::GetSubModuleVersion(const std::string& description) {
  IMP_DescriptionField_ST field;
  {
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    field.weighing = m_weighingVersion;
    field.leveling = m_levelingVersion;
    field.cooling = m_coolingVersion;
  }
  const IMP_BundleField_E parsed = IMP_ParseDescriptionField(description, field);
  if (parsed == IMP_BundleField_E::kMissing) {
    Log(__LINE__, SYS_DEBUG_FAIL,
        "Bundle file is invalid for the version of submodules are not contained bundle file!");
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    m_weighingVersion = field.weighing;
    m_levelingVersion = field.leveling;
    m_coolingVersion = field.cooling;
  }
  if (parsed == IMP_BundleField_E::kMalformed) {
    Log(__LINE__, SYS_DEBUG_FAIL, "The description field of the bundle is malformed (%d characters)",
        static_cast<int>(description.size()));
    return false;
  }
  Log(__LINE__, SYS_DEBUG_INFO, "The new string after first processed is: %s", field.rest);
  return true;
}

// The data comes from the bundle at the client's path; fileName only marks whose fields are now
// stored. They are set to a blank first, so that versions of an earlier bundle cannot pass for
// this one's.
bool IMP_MaintenanceUpdateSom_C::ReadBundleFields(const std::string& fileName) {
  {
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    for (std::string* text :
         {&m_bundleName, &m_appVersion, &m_weighingVersion, &m_levelingVersion, &m_coolingVersion, &m_reliability})
      *text = " ";
    m_analysedFile = fileName;
  }
  std::string name, version, description;
  (void)PlatformCore::device::FW_UpdateSom_C::Instance()->GetBundleFileInfo(name, version, description);
  (void)GetCheckSumFromVersion(version);  // a missing library identity fails only where it is compared
  if (!GetSubModuleVersion(description)) return false;
  std::lock_guard<std::mutex> lock(m_bundleMutex);
  m_bundleName = name;
  return true;
}

// The bundle's fields must be readable in every mode. The version comparison then applies to
// approved balances outside production. Each false return sets the result that run turns into an
// event.
bool IMP_MaintenanceUpdateSom_C::AnalyzeBundleFile(BundleFileAnalyze_Result_E& result) {
  result = BundleFileAnalyze_Passed;
  (void)IMP_BalanceAccess_C::Instance()->DisableEnterSoftwareAndBackUp();  // always true
  if (!ReadBundleFields(CurrentJob().fileName)) {
    result = BundleFileAnalyze_NoModuleVersions;
    return false;
  }
  std::string weighing, leveling, identity;
  {
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    weighing = m_weighingVersion;
    leveling = m_levelingVersion;
    identity = m_reliability;
  }
  // In production any module and library version is accepted.
  if (PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) == Utilities::WP_OPERATING_PRODUCTION) {
    Log(__LINE__, SYS_DEBUG_INFO, "Upgrade som in production mode.");
    return true;
  }
  if (!BalanceBusiness::ADP_SystemParameter_I::IsApproved()) {
    Log(__LINE__, SYS_DEBUG_INFO, "Upgrade som of unapproved balance.");
    return true;
  }

  uint16_t country = 0;
  // Anything but 0 is a failed read; the balance then has to meet the stricter rule of full
  // equality.
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(kCountryCode, &country, 0, "n999") != 0) {
    Log(__LINE__, SYS_DEBUG_WARN, "Fail to read balance country code.");
    country = 0;  // counts as another country
  }
  Log(__LINE__, SYS_DEBUG_INFO, "Balance country code: %.3d", static_cast<int>(country));
  const bool china = country == kChina;
  if (china) Log(__LINE__, SYS_DEBUG_INFO, "Software update for China approved balances");

  // The installed module versions against the bundle's: equal, or in China equal up to
  // their last "." (a bug-fix release of the same module version).
  struct Module {
    // The texts are format strings for Log, so their placeholders have to fit the arguments passed
    // in the loop below.
    const char* missing;
    const char* bugFix;
    const char* differs;
    const char* passes;
    bool (*installed)(std::string&, bool);
    std::string bundle;
  };
  const Module modules[] = {
      {"Fail to get balance weighing module version.",
       "Check pass(china approved) - weighing module bug fixed upgrade(from %s.z to %s.z).",
       "Balance(china approved:%d) fail to check weighing module upgrade(from %s to %s).",
       "Check pass(china approved: %d) - weighing module upgrade(from %s to %s).",
       &BalanceBusiness::ADP_BalanceInfo_I::GetLoadCellSWVersion, weighing},
      {"Fail to get balance leveling module version.",
       "Check pass(china approved) - leveling module bug fixed upgrade(from %s.z to %s.z).",
       "Balance(china approved:%d) fail to check leveling module upgrade(from %s to %s).",
       "Check pass(china approved: %d) - leveling module upgrade(from %s to %s).",
       &BalanceBusiness::ADP_BalanceInfo_I::GetLevelingSWVersion, leveling},
  };
  // Weighing comes before levelling, and the first module that cannot be read or does not match
  // ends the analysis.
  for (const Module& module : modules) {
    std::string installed;
    if (!module.installed(installed, false)) {
      Log(__LINE__, SYS_DEBUG_FAIL, module.missing);
      result = BundleFileAnalyze_NotForThisBalance;
      return false;
    }
    std::string available = module.bundle;
    // Installed "1.4.2" against "1.4.7" in the bundle: in China both are cut to "1.4" and pass,
    // elsewhere they differ and the bundle is refused.
    if (china) {
      installed = IMP_CutAtLastDot(installed);
      available = IMP_CutAtLastDot(available);
      Log(__LINE__, SYS_DEBUG_INFO, module.bugFix, installed, available);
    }
    if (installed != available) {
      Log(__LINE__, SYS_DEBUG_FAIL, module.differs, china ? 1 : 0, installed, available);
      result = BundleFileAnalyze_NotForThisBalance;
      return false;
    }
    Log(__LINE__, SYS_DEBUG_INFO, module.passes, china ? 1 : 0, installed, available);
  }

  // Such a bundle identifies its library by a checksum instead of a number, so it is translated
  // before the comparison; in China "1.1.0" is then cut to "1.1" like the library's own version.
  if (identity == kLibraryChecksumOfVersion110) identity = "1.1.0";
  std::string library;
  (void)SecurityCore::UTL_Olgorithm_I::GetVersion(library);  // always true
  if (china) {
    identity = IMP_CutAtLastDot(identity);
    library = IMP_CutAtLastDot(library);
  }
  // A bundle without a version field arrives here with the blank from ReadBundleFields, and this
  // comparison is what refuses it.
  if (identity != library) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Fail to authenticate relibality version(%s)", identity);
    result = BundleFileAnalyze_NotForThisBalance;
    return false;
  }
  Log(__LINE__, SYS_DEBUG_INFO, "Pass compare relibality checksum(%s)", identity);
  return true;
}

bool IMP_MaintenanceUpdateSom_C::UpdateMainSystem() {
  (void)IMP_BalanceAccess_C::Instance()->DisableEnterSoftwareAndBackUp();  // always true
  const std::string fileName = CurrentJob().fileName;
  bool analysed = false;
  {
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    // After an analysis of the same file its stored fields are used again. An installation started
    // directly, or for another file, reads them now.
    analysed = !fileName.empty() && fileName == m_analysedFile;
  }
  // The history record names the versions of the bundle that is installed.
  if (!analysed) (void)ReadBundleFields(fileName);  // logged; the installer checks the bundle
  auto* updater = PlatformCore::device::FW_UpdateSom_C::Instance();
  // The observer has to be subscribed before Install, or early progress reports would be lost.
  updater->Init();
  {
    // Once per process: the client keeps one subscription per observer.
    static Reports* const reports = new Reports(*this);  // outlives the client's last report
    updater->Subscribe(reports);
  }
  if (updater->Install()) return true;
  Log(__LINE__, SYS_DEBUG_FAIL, "Failed to upgrade bundle!");
  return false;
}

void IMP_MaintenanceUpdateSom_C::EnableTimersAfterHostJob() {
  // Without the restart that ends a completed job, nothing else turns them on again.
  (void)IMP_BalanceAccess_C::Instance()->EnableLeaveSoftwareAndBackUp();  // always true
}

// Reached from the job thread when Install fails and from the client's thread through
// OnUpdateStatusChanged; the flags under the lock let the first one through. A failure reported
// after completion is dropped.
void IMP_MaintenanceUpdateSom_C::ReportFailure() {
  int channel = kNoChannel;
  {
    std::lock_guard<std::mutex> lock(m_jobMutex);
    // One failure per job, however many ways the installer reports it.
    if (m_failed || m_completed) return;
    m_failed = true;
    channel = m_job.channel;
  }
  Event(kUpdateFailed);
  // A job without a host channel ends with the event alone.
  if (channel <= kNoChannel) return;
  (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(channel, kHostFailure);
  EnableTimersAfterHostJob();
}

void IMP_MaintenanceUpdateSom_C::OnUpdateStatusChanged(int code, int percent, std::string message) {
  Log(__LINE__, SYS_DEBUG_INFO, "The process of updating is: %d", percent);
  Log(__LINE__, SYS_DEBUG_INFO, "The current meesages is: %s", message);
  bool newFailure = false;
  {
    std::lock_guard<std::mutex> lock(m_jobMutex);
    // The client may repeat a message with each progress step, so only a changed text is searched
    // for the failure word.
    if (message != m_previousMessage) {
      newFailure = message.find(kFailedText) != std::string::npos;
      m_previousMessage = message;
    }
  }
  // Code 1 until the installer completes, then its result: 0 done, any other a failure.
  if (newFailure || (code != 0 && code != 1)) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to update main system for some error happend during progress !");
    ReportFailure();
    return;
  }
  // Both conditions count: code 0 at 40 percent does nothing yet, and code 1 at 100 percent still
  // waits for the installer's result.
  if (percent == 100 && code == 0) Completed();
}

// Runs on the client's notification thread, once per job. The order matters: history and upgrade
// flag are stored first, then come the event and the slot file, and the restart is last because it
// ends the program's work.
void IMP_MaintenanceUpdateSom_C::Completed() {
  Job job;
  {
    std::lock_guard<std::mutex> lock(m_jobMutex);
    if (m_completed || m_failed) return;
    m_completed = true;
    job = m_job;
  }
  std::string application, weighing, leveling, cooling;
  {
    std::lock_guard<std::mutex> lock(m_bundleMutex);
    application = m_appVersion;
    weighing = m_weighingVersion;
    leveling = m_levelingVersion;
    cooling = m_coolingVersion;
  }
  auto* settings = IMP_SettingAccess_C::Instance();
  if (!job.fileName.empty()) {
    Log(__LINE__, SYS_DEBUG_INFO, "Store SW history begin=>");
    // Versions that cannot be compared give no value; then neither a history record nor the
    // upgrade flag is written.
    if (const std::optional<int> order = IMP_CompareVersions(application, BalanceBusiness::kCHT_ApplicationVersion)) {
      // Zeroed as a whole, so that fields not filled below stay empty and the file name's field is
      // followed by a zero byte.
      BalanceBusiness::CFG_SoftwareHistory_ST record{};
      (void)BalanceBusiness::SYS_ClockSource_C::GetActualClock(record.clock);
      CutInto(record.text, sizeof record.text, job.fileName);
      CutInto(record.versions[0], sizeof record.versions[0] - 1, application);
      CutInto(record.versions[1], sizeof record.versions[1] - 1, weighing);
      CutInto(record.versions[2], sizeof record.versions[2] - 1, leveling);
      // The cooling version is recorded for balances with five decimals; on others its field stays
      // empty.
      if (IMP_MaintenanceUpdate_C::Instance()->IsDigits5bitBalance())
        CutInto(record.versions[3], sizeof record.versions[3] - 1, cooling);
      if (BalanceBusiness::SYS_System_C::isUserManagementActived())
        CutInto(record.userName, sizeof record.userName - 1, BalanceBusiness::SYS_CurrentUser_C::GetCurrentUserName());
      const bool stored = BalanceBusiness::UTL_HistoryMngr_C::Instance()->StoreSoftwareHistory(record) == 1;
      // The same version again keeps configuration and history, as a higher one does.
      auto flag = std::make_unique<BalanceBusiness::BALTypes>();
      // With 1.1.0 running, a bundle of 1.2.0 or again 1.1.0 stores 1, and the new software
      // migrates the data; going back from 1.2.0 to 1.1.0 stores 0.
      flag->bytes[0] = *order >= 0 ? 1 : 0;
      const bool flagged = settings->SetUserSettingData(kUpgradeFlag, flag.get()) == 1;
      if (stored && flagged) {
        Log(__LINE__, SYS_DEBUG_INFO, "Store SW history and setting data successfully!");
      } else {
        Log(__LINE__, SYS_DEBUG_FAIL, "Failed to store SW history or setting data!");
      }
    }
  }
  Pause(kFinishPause);
  Event(kUpdateFinished);

  auto flag = std::make_unique<BalanceBusiness::BALTypes>();
  // Read back from the settings because the block above may have been skipped or may have failed
  // to store it. A failed read counts as no upgrade.
  const bool upgrade = settings->GetUserSettingData(kUpgradeFlag, *flag) == 1 && flag->bytes[0] != 0;
  // Going back to 1.1 removes the file; installing 1.1 over itself has the flag set and keeps it.
  if (!upgrade && IMP_IsVersionOneOne(application)) {
    (void)DeleteUpdateInfo();  // logged; software of 1.1 does not know the file
  } else {
    (void)WriteUpdateInfo();  // logged
  }
  // A host job restarts the balance itself; otherwise the finished event is the last step here.
  if (job.channel > kNoChannel) {
    Log(__LINE__, SYS_DEBUG_INFO, "The system will be reboot after the upgrade is complete!");
    (void)IMP_BalanceAccess_C::Instance()->restartBalance(false);  // always true
  }
}

bool IMP_MaintenanceUpdateSom_C::GetVersionSubFromBundle(std::string& weighing, std::string& leveling,
                                                         std::string& cooling) {
  // One lock for all three, so the versions returned belong to the same bundle.
  std::lock_guard<std::mutex> lock(m_bundleMutex);
  weighing = m_weighingVersion;
  leveling = m_levelingVersion;
  cooling = m_coolingVersion;
  Log(__LINE__, SYS_DEBUG_INFO, "Return version of submodule from bundle file!");
  return true;
}

bool IMP_MaintenanceUpdateSom_C::GetVersionAPPFromBundle(std::string& version) {
  std::lock_guard<std::mutex> lock(m_bundleMutex);
  version = m_appVersion;
  if (!version.empty()) return true;
  Log(__LINE__, SYS_DEBUG_WARN, "The string is NULL!");
  return false;
}

// The installation went to the slot that is not running, so the other one is expected next: booted
// from "rootfs.1", the file names "rootfs.0". With isFirstStartup false, isBootChanged compares
// against SlotName from now on.
bool IMP_MaintenanceUpdateSom_C::WriteUpdateInfo() {
  const std::string booted = BootedSlot();
  std::lock_guard<std::mutex> lock(g_fileMutex);
  QSettings settings(InfoFile(), QSettings::IniFormat);
  settings.setValue("isFirstStartup", false);
  settings.setValue("SlotName", booted == "rootfs.1" ? "rootfs.0" : "rootfs.1");
  return Synced(settings);
}

// A file that does not exist is reported as a failure too. After a removal, the next isBootChanged
// starts a new record with the slot booted then.
bool IMP_MaintenanceUpdateSom_C::DeleteUpdateInfo() {
  Log(__LINE__, SYS_DEBUG_INFO, "DeleteUpdateInfo");
  const std::string path = Utilities::root_path(kUpdateInfoFile);
  std::lock_guard<std::mutex> lock(g_fileMutex);
  if (std::remove(path.c_str()) != 0) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to remove file: %s, iRet: %d", path, errno);
    return false;
  }
  // Completed may restart the balance right after this, so the removal should not stay in a cache.
  Utilities::sync();
  return true;
}

// True when the system runs from another slot than the file expects. After an update from
// "rootfs.0" the file names "rootfs.1": a start from "rootfs.1" gives false, a fall back to
// "rootfs.0" gives true.
bool IMP_MaintenanceUpdateSom_C::isBootChanged() {
  const std::string booted = BootedSlot();
  if (booted.empty()) {
    // Recording an unknown slot as the first one would report every later start as changed.
    Log(__LINE__, SYS_DEBUG_WARN, "The booted slot is not known.");
    return false;
  }
  std::lock_guard<std::mutex> lock(g_fileMutex);
  QSettings settings(InfoFile(), QSettings::IniFormat);
  // No record yet: the current slot becomes the reference, and this first call reports no change.
  if (!settings.contains("isFirstStartup")) {
    settings.setValue("isFirstStartup", true);
    settings.setValue("FirstStartupSlotName", QString::fromStdString(booted));
    (void)Synced(settings);  // logged
    return false;
  }
  const bool first = settings.value("isFirstStartup").toBool();
  // Until an update has completed, the slot of the first start is the reference; afterwards it is
  // the one WriteUpdateInfo stored.
  const std::string expected = settings.value(first ? "FirstStartupSlotName" : "SlotName").toString().toStdString();
  return booted != expected;
}

// Accepts the running slot as the expected one. Both names are written, so isBootChanged gives
// false whichever of them it uses, and isFirstStartup is left as it is.
bool IMP_MaintenanceUpdateSom_C::KeepBootedSlot() {
  const std::string booted = BootedSlot();
  if (booted.empty()) {
    Log(__LINE__, SYS_DEBUG_WARN, "The booted slot is not known.");
    return false;
  }
  std::lock_guard<std::mutex> lock(g_fileMutex);
  QSettings settings(InfoFile(), QSettings::IniFormat);
  settings.setValue("FirstStartupSlotName", QString::fromStdString(booted));
  settings.setValue("SlotName", QString::fromStdString(booted));
  return Synced(settings);
}

}  // namespace BalanceInterface
