#pragma once
// The main-system software update from a bundle on the USB stick: Init picks the
// bundle and remembers the host connection that asked, Start installs it on the
// worker thread "UpdateMainSystem" through the firmware-update client. A failure is
// raised as balance event 616 and, for a host-started job, answered "XM0066 E 4" on
// its connection; a completed installation stores a software-history record, raises
// event 615 and, for a host-started job, restarts the balance.
//
// Progress arrives on the client's notification thread; the job's data are guarded
// by one mutex. The bundle name comes from the stick: it is only joined to the
// stick's folder (never holding a "/"), never put on a command line.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace BalanceInterface {

class IMP_MaintenanceUpdateSom_C {
 public:
  static constexpr int kNoChannel = 0;  // started from the screen, or by a test command

  static IMP_MaintenanceUpdateSom_C* Instance();

  // The names of the bundle files ("raucb") in the stick's folder, in name order;
  // false without a stick or when none is there.
  bool GetUpdateFileNameList(std::vector<std::string>& names);
  // The stick's folder as the device sees it ("/media/..."); false without a stick.
  static bool GetUSBPath(std::string& path);
  bool Init(const std::string& fileName, int channel);
  // install false (the analysis) is not built: only the installation runs.
  void Start(bool install);
  // Waits for the worker thread of the last Start (tests, shut-down).
  void Join();

  // The firmware-update client's report (its observer forwards it here).
  void OnUpdateStatusChanged(int result, int percent, const std::string& message);

  // Whether this start booted another slot than the last one: not known yet, no.
  static bool isBootChanged() { return false; }

 private:
  IMP_MaintenanceUpdateSom_C() = default;
  void run();
  bool UpdateMainSystem();
  void Failed();
  void Completed();

  std::mutex m_threadMutex;
  std::thread m_thread;
  std::atomic<bool> m_running{false};

  std::mutex m_mutex;  // the job's data below
  std::string m_fileName;
  int m_channel{kNoChannel};
  bool m_failed{false};
  bool m_done{false};
  std::string m_previousMessage;
  std::string m_appVersion;
  std::string m_weighingVersion;
  std::string m_levelingVersion;
};

}  // namespace BalanceInterface
