/*
 * Runs one weighing procedure at a time and tells whoever asked for it how it started and ended. A
 * request only asks the platform; the procedure object is created when the platform reports
 * operating state 2 to 6, and it ends through BalanceProcedure_Finished. That method chooses the
 * audience: the registered observer, the key control, or the running application with a reply line
 * to the host connection. State is changed inside a Section, which holds the recursive mutex,
 * while outgoing calls are queued as notes and made after the outermost Section has closed. Init
 * subscribes to the event sources and Release undoes it.
 */
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"

#include <cstdio>
#include <cstring>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/system/device/SYS_DeviceStandIns.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "command/CMD_CommandMngr.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "system/timer/SYS_Timer.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/balanceprocedures/SYS_BalanceProcedureMngr";
constexpr uint16_t kGeneralSettings = 60027;

PlatformCore::WP_BalanceMngr_C* Platform() { return PlatformCore::WP_BalanceMngr_C::Instance(); }

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

// Gate for a new adjustment request only. When a procedure is already running,
// ExecuteCalibrationProcess joins it without asking this list.
bool AdjustableByRequest(int32_t method) {
  switch (method) {
    case 2:
    case 30:
    case 34:
    case 35:
    case 44:
    case 46:
    case 47:
    case 48:
    case 49:
    case 51:
    case 56:
    case 60:
      return true;
    default:
      return false;
  }
}

// The command word of a host line: leading blanks skipped, up to the next blank.
std::string Word(const char* line) {
  if (line == nullptr) return {};
  const char* start = line;
  while (*start == ' ') ++start;
  const char* end = start;
  while (*end != '\0' && *end != ' ' && *end != '\r' && *end != '\n') ++end;
  return std::string(start, static_cast<size_t>(end - start));
}

SYS_ProcedureEndData_ST PlatformEndData() {
  auto* platform = Platform();
  return {platform->GetBalanceAbortCode(), platform->GetVerificationFactor(), platform->GetBalanceInternalWeight(),
          platform->GetBalanceWeighingRequestState()};
}

// The end being told on this thread, while its call runs.
thread_local const SYS_ProcedureEndData_ST* t_telling = nullptr;

// Makes the end data of one note visible to EndData on this thread for the length of a single
// observer call. It keeps a pointer, not a copy, so the note must outlive it; the previous pointer
// is put back on leaving, also when the call throws.
class Telling {
 public:
  explicit Telling(const SYS_ProcedureEndData_ST& end) : m_previous(t_telling) { t_telling = &end; }
  ~Telling() { t_telling = m_previous; }
  Telling(const Telling&) = delete;
  Telling& operator=(const Telling&) = delete;

 private:
  const SYS_ProcedureEndData_ST* m_previous;
};

// Unlike Word, the whole line must be the word. For " @ \r\n" the tail is cut to " @", the first
// non-blank is at 1 and "@" matches, while "@ 1" does not. A null or blank line finds no start and
// gives false.
bool OnlyWord(const char* line, const std::string& word) {
  std::string text(line == nullptr ? "" : line);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
  const size_t start = text.find_first_not_of(' ');
  return start != std::string::npos && text.substr(start) == word;
}
}  // namespace

SYS_BalanceProcedureMngr_C* SYS_BalanceProcedureMngr_C::Instance() {
  // Never destroyed: platform threads may call in at exit.
  static SYS_BalanceProcedureMngr_C* const instance = new SYS_BalanceProcedureMngr_C();
  return instance;
}

SYS_BalanceProcedureMngr_C::SYS_BalanceProcedureMngr_C()
    : m_timer(std::make_unique<PlatformCore::SYS_Timer_C>(&m_tap)) {}

// The depth is changed only with the mutex held, so it counts the nested Sections of the one
// thread that owns the mutex.
SYS_BalanceProcedureMngr_C::Section::Section(SYS_BalanceProcedureMngr_C& manager) : m_manager(manager) {
  m_manager.m_mutex.lock();
  ++m_manager.m_depth;
}

SYS_BalanceProcedureMngr_C::Section::~Section() {
  // The depth must be read before the unlock, since another thread may change it right after.
  // Delivery follows the unlock, so observers are called without the mutex and can enter the
  // manager from any thread. An inner Section delivers nothing, because its caller still holds the
  // mutex.
  const bool outermost = --m_manager.m_depth == 0;
  m_manager.m_mutex.unlock();
  if (outermost) m_manager.Deliver();
}

void SYS_BalanceProcedureMngr_C::Init() {
  // The exchange lets a second call return without subscribing twice. Release flips the flag back,
  // so Init can be used again afterwards.
  if (m_initialised.exchange(true)) return;
  SYS_MemStorageMngr_C::Instance()->Subscribe(static_cast<SYS_NVDataObserver_I*>(this));
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->Subscribe(
      static_cast<PlatformCore::PLX_BalanceStateObserver_I*>(this));
  SYS_KVELCommandMngr_C::Instance()->Subscribe(static_cast<SYS_KVELCommandObserver_I*>(this));
  Platform()->Subscribe(static_cast<PlatformCore::WP_BalanceStateObserver_I*>(this));
  SYS_WeightMngr_C::Instance()->Subscribe(&m_tap);
}

void SYS_BalanceProcedureMngr_C::Release() {
  if (!m_initialised.exchange(false)) return;
  // Subscriptions go first, so that no new procedure is created from a platform callback once the
  // current one has been taken out below.
  Platform()->Unsubscribe(static_cast<PlatformCore::WP_BalanceStateObserver_I*>(this));
  SYS_KVELCommandMngr_C::Instance()->Unsubscribe(static_cast<SYS_KVELCommandObserver_I*>(this));
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->Unsubscribe(
      static_cast<PlatformCore::PLX_BalanceStateObserver_I*>(this));
  SYS_MemStorageMngr_C::Instance()->Unsubscribe(static_cast<SYS_NVDataObserver_I*>(this));
  SYS_WeightMngr_C::Instance()->Unsubscribe(&m_tap);
  std::unique_ptr<SYS_BalanceProcedure_C> doomed;
  {
    Section section(*this);
    // Only moved out here and deleted after the Section: Leave may wait for a delivery on the
    // weighing thread, and that delivery may itself be waiting for this mutex.
    doomed = std::move(m_current);
    m_observer = nullptr;
    m_byKey = false;
    m_connection.store(0);
    m_timer->Stop();
  }
  if (doomed) doomed->Leave();
  doomed.reset();
  std::lock_guard<std::mutex> lock(m_outMutex);
  // Drops notes still queued behind a delivery that another thread is making.
  m_notes.clear();
}

// The platform's operating state (weighing thread).
void SYS_BalanceProcedureMngr_C::On_BalanceOperatingStateChanged(int32_t state) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "On_BalanceOperatingStateChanged, newOperatingState = %d", state);
  std::unique_ptr<SYS_BalanceProcedure_C> doomed;
  {
    Section section(*this);
    // States 2 to 6 each begin a new procedure and state 1 retires the current one. Any other
    // value leaves the current procedure untouched.
    if (state >= 2 && state <= 6) {
      if (m_current) {
        // Finished while it is still the current one, since a procedure does nothing once it is
        // not. Its finish note is thereby queued ahead of the start note of its successor.
        m_current->FinishBalanceProcedure();
        doomed = std::move(m_current);
      }
      std::unique_ptr<SYS_BalanceProcedure_C> procedure;
      if (state == 4) {
        procedure = std::make_unique<SYS_BalanceProcedureDoJustification_C>(*this);
        // The method comes from the platform and not from m_method, because the module may be
        // adjusting without a request made through this manager.
        procedure->SetBalanceProcedureType(4, Platform()->GetAdjustmentMethod());
      } else if (state == 6) {
        procedure = std::make_unique<SYS_BalanceProcedureDoWFS_C>(*this);
        procedure->SetBalanceProcedureType(6, 0);
      } else {
        procedure = std::make_unique<SYS_BalanceProcedureDoZeroTare_C>(*this);
        procedure->SetBalanceProcedureType(state, 0);
      }
      // Must be in place before the start, as a procedure ignores entries while it is not the
      // manager's current one.
      m_current = std::move(procedure);
      StartBalanceProcedure();
    } else if (state == 1) {
      // State 1 only retires the procedure and shows the user interface a record of type 1 with
      // everything else zero. The outcome is reported by the procedure's finish, not here.
      doomed = std::move(m_current);
      const SYS_LoadCellState_ST weighing{1, 0, 0, 0, 0, {}, 0, 0, 0};
      BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_BalanceOperatingStateChanged(weighing);
    }
  }
  // Deleted without the mutex: its clean-up may wait for a delivery on another thread.
  if (doomed) doomed->Leave();
  doomed.reset();
}

// Called with the mutex held and m_current set. The start goes to the observer if there is one,
// otherwise to the application; a start by key without an observer posts nothing here, since the
// key control was told when the request was accepted.
void SYS_BalanceProcedureMngr_C::StartBalanceProcedure() {
  m_current->Start();
  const int32_t type = m_current->GetType();
  if (m_observer != nullptr) {
    Post({Note::kObserverStart, m_observer, type, 0, {}});
  } else if (!m_byKey) {
    Post({Note::kApplicationStart, nullptr, type, 0, {}});
  }
}

void SYS_BalanceProcedureMngr_C::On_EnterServiceMode() { SYS_CallRecorder::Record("enterServiceMode"); }

// Compares addresses only and never dereferences the argument, so a pointer to a procedure that
// has been replaced may be passed. The caller holds the mutex.
bool SYS_BalanceProcedureMngr_C::IsCurrent(const SYS_BalanceProcedure_C* procedure) const {
  return procedure != nullptr && m_current.get() == procedure;
}

// Zero from the platform means the request was taken, not that the procedure has begun. The
// procedure object appears only with the operating-state callback.
bool SYS_BalanceProcedureMngr_C::Accepted(int result, const char* what) {
  if (result == 0) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s refused: %d", what, result);
  return false;
}

// Function is 0 for adjustment, 1 for tare and 2 for zero. Process 0 is posted when a zero or tare
// is accepted, 1 when a procedure ends as done and 2 when it is refused or ends in any other way.
void SYS_BalanceProcedureMngr_C::ReportKey(int32_t process, int32_t function) {
  Post({Note::kKeyControl, nullptr, process, function, {}});
}

bool SYS_BalanceProcedureMngr_C::ExecuteZeroProcess(SYS_BalanceProcedureObserver_I* observer, bool byKey) {
  Section section(*this);
  bool ok = false;
  if (CanStart()) {
    // Observer and key flag are set before the platform is asked: a state callback made on this
    // thread during the call passes the recursive mutex and already needs them to address its
    // start note. A callback on another thread waits until this method has left its Section.
    m_observer = observer;
    m_byKey = byKey;
    ok = Accepted(Platform()->DoZero(), "DoZero");
    if (!ok) m_observer = nullptr;
  }
  if (byKey) {
    ReportKey(ok ? 0 : 2, 2);
    m_byKey = ok;
  }
  return ok;
}

bool SYS_BalanceProcedureMngr_C::ExecuteTareProcess(SYS_BalanceProcedureObserver_I* observer, bool byKey) {
  Section section(*this);
  bool ok = false;
  if (CanStart()) {
    m_observer = observer;
    m_byKey = byKey;
    ok = Accepted(Platform()->DoTare(), "DoTare");
    if (!ok) m_observer = nullptr;
  }
  if (byKey) {
    ReportKey(ok ? 0 : 2, 1);
    m_byKey = ok;
  }
  return ok;
}

bool SYS_BalanceProcedureMngr_C::ExecuteWaitingForStability(SYS_BalanceProcedureObserver_I* observer) {
  Section section(*this);
  if (m_observer != nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_pProcedureObserver");
    return false;
  }
  if (m_current) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "nullptr != m_pCurrentBalanceProcedure");
    return false;
  }
  m_observer = observer;
  m_byKey = false;
  const bool ok = Accepted(Platform()->DoWaitingForStability(), "DoWaitingForStability");
  if (!ok) m_observer = nullptr;
  m_byKey = ok;
  return ok;
}

bool SYS_BalanceProcedureMngr_C::ExecuteInitialZero(SYS_BalanceProcedureObserver_I* observer) {
  Section section(*this);
  if (!CanStart()) return false;
  m_observer = observer;
  m_byKey = false;
  const bool ok = Accepted(Platform()->DoInitZero(), "DoInitZero");
  if (!ok) m_observer = nullptr;
  return ok;
}

bool SYS_BalanceProcedureMngr_C::ExecuteCalibrationProcess(Utilities::WP_STATE_tBalAdjustMethod method, double weight,
                                                           SYS_BalanceProcedureObserver_I* observer, bool byKey) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "ExecuteCalibrationProcess weight = %f",
                               weight);
  Section section(*this);
  if (m_observer != nullptr) return false;
  bool ok = false;
  m_method = method;
  m_weight = weight;
  if (m_current) {
    // Joins the procedure the module runs already.
    m_observer = observer;
    ok = true;
  } else if (AdjustableByRequest(method)) {
    m_observer = observer;
    m_byKey = byKey;
    // The observer is registered ahead of the call for the same reason as in ExecuteZeroProcess,
    // and taken back on refusal so that it does not block the next request.
    ok = Accepted(Platform()->DoAdjustment(method, weight), "DoAdjustment");
    if (!ok) m_observer = nullptr;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "~~~DoJustification %d.", ok ? 1 : 0);
  if (byKey) {
    ReportKey(0, 0);
    m_byKey = ok;
  }
  return ok;
}

bool SYS_BalanceProcedureMngr_C::ExecuteInternalAdjustmentProcess(double weight1, double weight2,
                                                                  PlatformCore::intAdjustProcess step,
                                                                  SYS_BalanceProcedureObserver_I* observer,
                                                                  bool byKey) {
  Section section(*this);
  bool ok = false;
  if (CanStart()) {
    m_observer = observer;
    m_byKey = byKey;
    ok = Accepted(Platform()->DoInternalAdjustment(weight1, weight2, step), "DoInternalAdjustment");
    if (!ok) m_observer = nullptr;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "~~~DoJustification %d.", ok ? 1 : 0);
  if (byKey) {
    ReportKey(0, 0);
    m_byKey = ok;
  }
  return ok;
}

// Answers a key press with process 2 without asking the platform. It stays silent while an
// observer is registered.
void SYS_BalanceProcedureMngr_C::ExecuteInoperableZeroProcess(bool byKey) {
  Section section(*this);
  if (m_observer == nullptr && byKey) ReportKey(2, 2);
}

void SYS_BalanceProcedureMngr_C::ExecuteInoperableTareProcess(bool byKey) {
  Section section(*this);
  if (m_observer == nullptr && byKey) ReportKey(2, 1);
}

void SYS_BalanceProcedureMngr_C::ExecuteImmediateZero() { Section section(*this); }

// This and the following Do methods register no observer and set no key flag. With both clear, the
// start and finish go to the running application, and a zero or tare also answers the host
// connection. They refuse while a procedure object exists, even a finished one.
bool SYS_BalanceProcedureMngr_C::DoZero() {
  Section section(*this);
  return !m_current && Accepted(Platform()->DoZero(), "DoZero");
}
bool SYS_BalanceProcedureMngr_C::DoTare() {
  Section section(*this);
  return !m_current && Accepted(Platform()->DoTare(), "DoTare");
}
bool SYS_BalanceProcedureMngr_C::DoInitZero() {
  Section section(*this);
  return !m_current && Accepted(Platform()->DoInitZero(), "DoInitZero");
}
bool SYS_BalanceProcedureMngr_C::DoWFS() {
  Section section(*this);
  return !m_current && Accepted(Platform()->DoWaitingForStability(), "DoWaitingForStability");
}
bool SYS_BalanceProcedureMngr_C::DoJustification(Utilities::WP_STATE_tBalAdjustMethod method, double weight) {
  Section section(*this);
  return !m_current && Accepted(Platform()->DoAdjustment(method, weight), "DoAdjustment");
}
bool SYS_BalanceProcedureMngr_C::DoInternalJustification(double weight1, double weight2,
                                                         PlatformCore::intAdjustProcess step) {
  Section section(*this);
  return !m_current && Accepted(Platform()->DoInternalAdjustment(weight1, weight2, step), "DoInternalAdjustment");
}

void SYS_BalanceProcedureMngr_C::DoCancel() {
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "SYS_BalanceProcedureMngr_C::DoCancel");
  Section section(*this);
  if (m_current) {
    // The record with step 18 is sent before Cancel, so the user interface gets it ahead of
    // anything the cancelling procedure reports.
    m_current->SetProgressStep(18);
    m_current->SendState();
    m_current->Cancel();
  } else {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "null, do BalanceProcedure_Finished");
    // Releases an observer whose request was accepted but whose procedure has not begun: it hears
    // a finish with type 0 and status FAILED, and its slot becomes free.
    BalanceProcedure_Finished(nullptr);
  }
}

void SYS_BalanceProcedureMngr_C::AbortBalanceProcedure() {
  Section section(*this);
  // Finishes the procedure but leaves it as the current one; the object goes with the next
  // operating state from 1 to 6 or with Release.
  if (m_current) m_current->FinishBalanceProcedure();
}

void SYS_BalanceProcedureMngr_C::StopBalanceProcedureObserver(SYS_BalanceProcedureObserver_I* observer) {
  {
    Section section(*this);
    if (observer != nullptr && m_observer == observer) m_observer = nullptr;
  }
  // Nothing still queued reaches a forgotten observer, and a call under way ends first.
  std::unique_lock<std::mutex> lock(m_outMutex);
  for (auto it = m_notes.begin(); it != m_notes.end();) {
    it = it->observer == observer ? m_notes.erase(it) : it + 1;
  }
  // Waits out a call to this observer on another thread, after which the caller may destroy it.
  // The thread test lets an observer remove itself from inside its own callback, where waiting
  // would never end. Do not call this while holding the manager's mutex, because the awaited
  // callback may need it.
  m_delivered.wait(lock, [&] { return m_calling != observer || m_deliverer == std::this_thread::get_id(); });
}

SYS_BalanceProcedure_C* SYS_BalanceProcedureMngr_C::GetCurrentProcedure() {
  Section section(*this);
  // The manager keeps ownership. The pointer is good only until the next operating-state change or
  // Release deletes the procedure, so compare it or use it at once and do not store it.
  return m_current.get();
}

bool SYS_BalanceProcedureMngr_C::GetCurrentLoadCellState(SYS_LoadCellState_ST& record) {
  Section section(*this);
  if (!m_current) return false;
  record = m_current->GetLoadCellState();
  return true;
}

bool SYS_BalanceProcedureMngr_C::IsProcedureInProgress() {
  Section section(*this);
  // A finished procedure remains current until the platform reports its next state, hence the
  // second test.
  return m_current && !m_current->IsFinished();
}

bool SYS_BalanceProcedureMngr_C::isTriggeredByKey() {
  Section section(*this);
  return m_byKey;
}

bool SYS_BalanceProcedureMngr_C::isProcedureObserverNull() {
  Section section(*this);
  return m_observer == nullptr;
}

void SYS_BalanceProcedureMngr_C::IncreaseServiceCounter() {
  uint16_t counter = ADP_WeighingParameter_I::GetServiceCounter();
  // Runs from 0 to 9999 and then starts over: 9998 becomes 9999, and 9999 becomes 0.
  counter = counter >= 9999 ? 0 : static_cast<uint16_t>(counter + 1);
  (void)ADP_WeighingParameter_I::SetServiceCounterData(counter);
}

// Inside an observer's finish call this gives the data saved with that note, even if the platform
// has moved on to the next word. Anywhere else it reads the platform's present values.
SYS_ProcedureEndData_ST SYS_BalanceProcedureMngr_C::EndData() {
  return t_telling != nullptr ? *t_telling : PlatformEndData();
}

// Mutex held (called by a procedure's finish or by DoCancel).
void SYS_BalanceProcedureMngr_C::BalanceProcedure_Finished(SYS_BalanceProcedure_C* procedure) {
  m_method = 0;
  m_cfaReset.store(false);
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "!!!!!!!!!BalanceProcedure_Finished");
  const int32_t type = procedure != nullptr ? procedure->GetType() : 0;
  const SYS_BalanceProcedureState_E status =
      procedure != nullptr ? procedure->GetReturnStatus() : SYS_PROCEDURE_STATE_FAILED;
  if (procedure != nullptr && m_byKey) {
    // Turns the procedure type into the key function: a tare (2) that is done reports process 1,
    // function 1. Initial zero (5) and waiting for stability (6) map to -1 and report no key.
    const int32_t function = type == 2 ? 1 : type == 3 ? 2 : type == 4 ? 0 : -1;
    if (function >= 0) ReportKey(status == SYS_PROCEDURE_STATE_DONE ? 1 : 2, function);
    // A procedure run by key without an observer ends here, so neither the application nor the
    // host connection hears of it. With an observer the code goes on, and both the key control and
    // the observer are told.
    if (m_observer == nullptr) {
      m_byKey = false;
      return;
    }
  }
  if (m_observer != nullptr) {
    // Here, on the thread that ends it, the platform holds the data of the word that ended
    // it (or, for an end without a word, the last word's). The note may be delivered by
    // another thread after the next word replaced them.
    Post({Note::kObserverFinish, m_observer, type, static_cast<int32_t>(status), {}, PlatformEndData()});
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "Force to set m_pProcedureObserver to null when procedure has finished.");
    // Cleared while the mutex is still held, after the note has taken its own copy of the pointer.
    // The slot is therefore already free when the observer is called.
    m_observer = nullptr;
  } else if (!m_byKey) {
    Post({Note::kApplicationFinish, nullptr, type, static_cast<int32_t>(status), {}});
    const int connection = m_connection.load();
    // Only tare and zero have a reply line. A cancel without a procedure arrives with type 0 and
    // so sends none.
    if (connection > 0 && (type == 2 || type == 3)) {
      Post({Note::kReply, nullptr, connection, 0, ReplyLine(type, status)});
    }
  }
  m_byKey = false;
}

// A tare above range gives "T +", a cancelled zero "Z I" and a completed zero "Z A". Only a
// completed tare goes on to read a weight.
std::string SYS_BalanceProcedureMngr_C::ReplyLine(int32_t type, SYS_BalanceProcedureState_E status) {
  const std::string letter = type == 2 ? "T" : "Z";
  if (status == SYS_PROCEDURE_STATE_ABOVE_RANGE) return letter + " +";
  if (status == SYS_PROCEDURE_STATE_BELOW_RANGE) return letter + " -";
  if (status == SYS_PROCEDURE_STATE_DONE && type == 3) return letter + " A";
  if (status != SYS_PROCEDURE_STATE_DONE) return letter + " I";
  // The tare just taken is the gross of the last stable weight.
  const Utilities::WP_WEIGHT_tWeight stable = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToActualUnit(&stable, &rounded, 0, 2);
  // Zeroed because the result of the conversion is ignored: if nothing is written, the field is
  // ten blanks.
  char value[16] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, value, sizeof value, false);
  const char* unit = PlatformCore::WP_WeighingUnit_I::GetUnitText(rounded.unit);
  char line[64];
  // The value is right-aligned to ten characters, so "12.34" is preceded by five blanks of
  // padding. A longer value widens the line instead of being cut.
  std::snprintf(line, sizeof line, "%s S %10s %s", letter.c_str(), value, unit != nullptr ? unit : "");
  return line;
}

// Takes whole seconds and gives the timer milliseconds, 5 becoming 5000. The timer fires once for
// each start.
void SYS_BalanceProcedureMngr_C::StartWaitingTimer(unsigned seconds) { m_timer->Start(seconds * 1000u, false); }

void SYS_BalanceProcedureMngr_C::StopWaitingTimer() { m_timer->Stop(); }

void SYS_BalanceProcedureMngr_C::WaitingTap::On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  // Most weights come while nobody waits: no lock for them.
  if (m_manager.m_waiting.load() == nullptr) return;
  Section section(m_manager);
  // Read again under the mutex, since the waiting procedure may have ended between the first look
  // and the lock. IsCurrent then rules out one that is no longer the manager's.
  SYS_BalanceProcedureDoWFS_C* waiting = m_manager.m_waiting.load();
  if (waiting != nullptr && m_manager.IsCurrent(waiting)) waiting->On_StableWeight(weight);
}

void SYS_BalanceProcedureMngr_C::WaitingTap::On_Timer(const PlatformCore::SYS_Timer_C*) {
  Section section(m_manager);
  // A one-shot timer is stopped before its callback: running again means a later start.
  if (m_manager.m_timer->IsRunning()) return;
  SYS_BalanceProcedureDoWFS_C* waiting = m_manager.m_waiting.load();
  if (waiting != nullptr && m_manager.IsCurrent(waiting)) waiting->On_Timer();
}

// Returns true only when a TST2 or TST3 was turned away with "I" because a process is going on. A
// lone "@" cancels, even with no procedure running, and returns false like every other line.
bool SYS_BalanceProcedureMngr_C::On_BeforeKVELCommand(int connection, const char* line) {
  if (OnlyWord(line, "@")) {
    DoCancel();
    return false;
  }
  const std::string word = Word(line);
  if (word == "TST2" || word == "TST3") {
    BalanceInterface::OngoingProcessType_E kind{};
    if (BalanceInterface::IMP_BalanceAccess_C::Instance()->GetOngoingProcessInfo(kind)) {
      SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStatusWithEOL(connection, word.c_str(), 'I');
      return true;
    }
    return false;
  }
  if (word == "XD11" && SYS_DeviceSecondDisplay_C::GetSecondDispalyOnOff()) {
    BALTypes settings{};
    uint32_t length = 0;
    // An item never stored reads as its defaults, with a failure the first time.
    const int read = UTL_DataOwner_C::Instance()->GetUserData(kGeneralSettings, settings, length);
    // Both parts must hold: a read that counts and a nonzero byte 12 in the settings. A result
    // other than 1 with length 0 switches publishing off whatever the buffer holds.
    const bool publish = (read == 1 || length > 0) && reinterpret_cast<const unsigned char*>(&settings)[12] != 0;
    const bool user = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) == 0;
    auto* xd11 = CMD_XD11_process_C::Instance();
    if (user && publish) {
      xd11->XD11ProcessSetConnect(connection);
      xd11->StartProcess();
      xd11->StartTimer();
    } else {
      SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(connection, "ES");
      xd11->StopProcess();
    }
  }
  return false;
}

// Only queues, and needs just the queue's own mutex, so it may be called with the manager's mutex
// held. Post from inside a Section: its closing is what triggers the delivery.
void SYS_BalanceProcedureMngr_C::Post(Note note) {
  std::lock_guard<std::mutex> lock(m_outMutex);
  m_notes.push_back(std::move(note));
}

// Empties the queue on the calling thread. A Section closed inside one of the calls below comes
// back here, finds a delivery running and returns at once; its notes are taken by the loop already
// under way, after the present call.
void SYS_BalanceProcedureMngr_C::Deliver() {
  {
    std::lock_guard<std::mutex> lock(m_outMutex);
    // One deliverer at a time keeps the order; it takes what others post meanwhile.
    if (m_delivering || m_notes.empty()) return;
    m_delivering = true;
  }
  for (;;) {
    Note note;
    {
      std::lock_guard<std::mutex> lock(m_outMutex);
      // The previous call has returned, so anyone waiting in StopBalanceProcedureObserver for that
      // observer is woken before the next note is taken.
      m_calling = nullptr;
      m_delivered.notify_all();
      if (m_notes.empty()) {
        // Cleared under the same lock that found the queue empty. A note posted just afterwards
        // then meets no active deliverer, and its own Section delivers it.
        m_delivering = false;
        m_deliverer = std::thread::id();
        return;
      }
      note = std::move(m_notes.front());
      m_notes.pop_front();
      // Set in the same locked step that removes the note, so StopBalanceProcedureObserver finds
      // it either in the queue or as the call under way, never in neither place.
      m_calling = note.observer;
      m_deliverer = std::this_thread::get_id();
    }
    Run(note);
  }
}

// Runs with neither mutex held. The meaning of a and b depends on the kind: procedure type and
// status for starts and finishes, the connection in a for a reply, process and function for the
// key control.
void SYS_BalanceProcedureMngr_C::Run(const Note& note) {
  const auto type = static_cast<Utilities::WP_STATE_tBalOperatingState>(note.a);
  switch (note.kind) {
    case Note::kObserverStart:
      note.observer->On_BalanceProcedureStart(type);
      break;
    case Note::kObserverFinish: {
      // Must live across the observer call, as EndData looks here for the values that belong to
      // this finish.
      const Telling telling(note.end);
      note.observer->On_BalanceProcedureFinish(type, static_cast<SYS_BalanceProcedureState_E>(note.b));
      break;
    }
    case Note::kApplicationStart: {
      uint32_t running = 0;
      // Only a running application hears of it (the initial zero comes before any).
      if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication())
        application->On_BalanceProcedureByCommandStart(type);
      if (SYS_BusinessPorts::RunningApplication(running))
        SYS_CallRecorder::Record("On_BalanceProcedureByCommandStart", note.a);
      break;
    }
    case Note::kApplicationFinish: {
      uint32_t running = 0;
      if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication())
        application->On_BalanceProcedureByCommandFinish(type, static_cast<SYS_BalanceProcedureState_E>(note.b));
      if (SYS_BusinessPorts::RunningApplication(running))
        SYS_CallRecorder::Record("On_BalanceProcedureByCommandFinish", note.a, note.b);
      break;
    }
    case Note::kReply:
      (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(note.a, note.text);
      break;
    case Note::kKeyControl:
      SYS_KeyControlMngr_C::GetInstance()->On_FunctionProcess(note.a, note.b, -1);
      break;
  }
}

}  // namespace BalanceBusiness
