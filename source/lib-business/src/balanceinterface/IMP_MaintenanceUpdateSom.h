#pragma once
// The main-system software update from a bundle on the USB stick, in two jobs of the
// worker thread "UpdateMainSystem": the analysis of the chosen bundle (event 637, then
// 634 passed, 635 or 636 failed) and its installation into the other root-file-system
// slot through the firmware-update client (637, then 615 when it completes or 616 when
// it fails). A job started for a host channel is answered "XM0066 E 4" there when it
// fails and restarts the balance when it completes. The bundle is installed only by
// the firmware-update service, which checks it; nothing from the stick is run here.
//
// Also the one writer of the update-information file, through which the program tells
// after a start whether it booted from the slot it expected.
//
// Any thread may call Init and Start; the singleton owns the worker, runs one job at a
// time and joins it in Release. Progress reaches OnUpdateStatusChanged on the client's
// notification thread. No lock is held while an event is raised or a host line is
// sent. Failures are log lines and events, never exceptions.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace BalanceInterface {

enum BundleFileAnalyze_Result_E : int {
  BundleFileAnalyze_Passed = 0,
  BundleFileAnalyze_NoModuleVersions = 1,   // the bundle does not carry the module versions
  BundleFileAnalyze_NotForThisBalance = 2,  // it does not suit this approved balance
};

class IMP_MaintenanceUpdateSom_C final : public PlatformCore::runnable {
 public:
  static constexpr int kNoChannel = 0;  // started from the screen, or by a test command
  static constexpr const char* kUpdateInfoFile = "/mnt/data/app-data/updateInfoConfig.ini";
  // The reliability identity a bundle carries for library version "1.1.0", which
  // identified itself by this checksum of its file instead of its version.
  static constexpr const char* kLibraryChecksumOfVersion110 = "8a41d3";
  // The pause between a completed installation and event 615; tests replace it.
  using Waiter = std::function<void(std::chrono::milliseconds)>;

  static IMP_MaintenanceUpdateSom_C* Instance();
  // Stops the worker and joins it and forgets the bundle: nothing runs afterwards
  // until the next Init and Start.
  void Release();

  // The names of the bundle files ("raucb") in the stick's folder, in name order;
  // false without a stick or when none is there.
  bool GetUpdateFileNameList(std::vector<std::string>& names);
  // The stick's folder as the device sees it ("/media/..."); false without a stick.
  static bool GetUSBPath(std::string& path);
  // Takes the bundle for the next job. The name must be one of the stick's bundle
  // listing and a plain file name; otherwise, or without a stick, event 616 and false.
  bool Init(const std::string& fileName, int channel);
  // Starts the analysis (false) or the installation (true) of the bundle of the last
  // Init; ignored while a job runs.
  void Start(bool install);
  // Ends the wait of a running job early and joins the worker.
  void Stop();
  // Waits for the job that runs (tests, shut-down); returns at once when none does.
  void Join();
  [[nodiscard]] bool IsRunning() const { return m_running.load(); }

  // The versions of the last analysed bundle; false when it had no application version.
  bool GetVersionSubFromBundle(std::string& weighing, std::string& leveling, std::string& cooling);
  bool GetVersionAPPFromBundle(std::string& version);

  // The steps of a job, each on the calling thread.
  bool AnalyzeBundleFile(BundleFileAnalyze_Result_E& result);
  bool GetSubModuleVersion(const std::string& description);
  bool GetCheckSumFromVersion(const std::string& version);
  bool UpdateMainSystem();
  void WaitUSBDiskCheck();

  // The firmware-update client's report (its observer forwards it here), on the
  // client's notification thread.
  void OnUpdateStatusChanged(int code, int percent, std::string message);

  // The update-information file ("isFirstStartup", "FirstStartupSlotName",
  // "SlotName"). WriteUpdateInfo names the other slot as the next one; it goes before
  // every switch to the other slot.
  static bool WriteUpdateInfo();
  bool DeleteUpdateInfo();
  // Whether this start booted another slot than the file expects; the first call with
  // no file creates it and answers false, as does a start whose slot is not known.
  static bool isBootChanged();
  // The operator kept the software that runs: the booted slot becomes both the first
  // and the expected one.
  static bool KeepBootedSlot();

  static bool checkSwUpgradeTestPrecondition() { return false; }
  static bool IsSwUpgradeTimesAvailable(bool) { return false; }

  // nullptr: the real pause.
  static void SetWaiter(Waiter waiter);

  int run(void* argument) override;

 private:
  class Reports;

  IMP_MaintenanceUpdateSom_C();
  ~IMP_MaintenanceUpdateSom_C() override = default;

  struct Job {
    std::string fileName;
    int channel{kNoChannel};
    bool install{false};
  };
  Job CurrentJob();
  // One 616 per job (and, for a host job, one "XM0066 E 4" and the timers back on).
  void ReportFailure();
  void EnableTimersAfterHostJob();
  // The bundle texts from the fields of the bundle of the last Init, blanks first;
  // false when the description does not carry the module versions.
  bool ReadBundleFields(const std::string& fileName);
  void Completed();

  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_running{false};
  PlatformCore::COR_Thread_C m_thread;
  std::mutex m_threadMutex;  // Start, Stop and Join on the worker

  std::mutex m_bundleMutex;  // the bundle texts below
  std::string m_appVersion{" "};
  std::string m_weighingVersion{" "};
  std::string m_levelingVersion{" "};
  std::string m_coolingVersion{" "};
  std::string m_bundleName{" "};
  std::string m_reliability{" "};
  std::string m_analysedFile;  // the file the texts were read from

  std::mutex m_jobMutex;  // the job and its progress below
  Job m_job;
  std::string m_previousMessage;
  bool m_failed{false};
  bool m_completed{false};
};

}  // namespace BalanceInterface
