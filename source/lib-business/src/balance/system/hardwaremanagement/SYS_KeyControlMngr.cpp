/*
 * Decides whether a key event may run its function and sends the matching "K" report lines to the
 * host's connection. A key event is looked up in one fixed table; in mode 4 IsProcessExecutable
 * marks the row's function as activated, and On_FunctionProcess then reports that function's begin
 * and end and drops the mark. The public methods that touch the state take m_mutex, which is not
 * recursive, and the Locked helpers count on it being held.
 */
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/hardwaremanagement/SYS_KeyControlMngr";
constexpr int32_t kNone = -1;
constexpr int32_t kEndEvent = 45;

struct KeyRow {
  int32_t event;
  char kind;  // 'C'; a kind of 1 would be 'R'
  int32_t mode3Key;
  int32_t mode4Function;
  int32_t mode4Key;
};

// Event 23 reports "K C 2" in mode 3; in mode 4 it activates function 1, whose begin is reported
// as "K B 2". The kEndEvent row must stay last, because the loops over the table stop there.
constexpr KeyRow kKeys[] = {
    {28, 'C', 1, 9, 9},          {23, 'C', 2, 1, 2},          {29, 'C', 2, 1, 2},
    {24, 'C', 3, 2, 3},          {30, 'C', 3, 2, 3},          {31, 'C', 4, kNone, kNone},
    {9, 'C', 5, 3, 3},           {11, 'C', kNone, 0, 0},      {12, 'C', kNone, 0, 0},
    {kNone, 'C', kNone, 4, 4},   {kNone, 'C', kNone, 5, 5},   {kNone, 'C', kNone, 5, 6},
    {kNone, 'C', kNone, 7, 7},   {kNone, 'C', kNone, 8, 8},   {kNone, 'C', kNone, 10, 10},
    {kNone, 'C', kNone, 11, 11}, {kNone, 'C', kNone, 12, 12}, {kEndEvent, 'C', kNone, kNone, kNone},
};

// The row of a key event, stopping at the end marker; nullptr when none.
const KeyRow* RowOfEvent(int32_t event) {
  for (const KeyRow& row : kKeys) {
    // Tested before the match, so asking for event 45 gives nullptr and not the marker row.
    if (row.event == kEndEvent) return nullptr;
    if (row.event == event) return &row;
  }
  return nullptr;
}

void Event(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }
}  // namespace

SYS_KeyControlMngr_C* SYS_KeyControlMngr_C::GetInstance() {
  static SYS_KeyControlMngr_C instance;
  return &instance;
}

bool SYS_KeyControlMngr_C::SetMode(int32_t mode) {
  if (mode < 1 || mode > 4) return false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mode = mode;
  }
  // Raised after the inner block has released the mutex, so a listener can call GetMode without
  // deadlocking.
  Event(mode == 1 || mode == 4 ? kEventModeExecutable : kEventModeReported);
  return true;
}

int32_t SYS_KeyControlMngr_C::GetMode() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mode;
}

void SYS_KeyControlMngr_C::ResetMode() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "[key control]>reset key mode: 1");
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mode = 1;
  }
  Event(kEventModeExecutable);
}

void SYS_KeyControlMngr_C::SetConnection(int32_t id) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_connection = id;
}

int32_t SYS_KeyControlMngr_C::GetConnection() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connection;
}

bool SYS_KeyControlMngr_C::IsModeExecutable() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mode == 1 || m_mode == 4;
}

// Has side effects besides the answer: mode 3 refuses the key but sends its report, and mode 4
// activates the row's function. Event 0 in mode 4 is allowed and leaves the earlier activation in
// place.
bool SYS_KeyControlMngr_C::IsProcessExecutable(int32_t event) {
  std::lock_guard<std::mutex> lock(m_mutex);
  switch (m_mode) {
    case 1:
      return true;
    case 3:
      SendKMode3ResponseLocked(event);
      return false;
    case 4:
      if (event != 0) ActivateLocked(event);
      return true;
    default:
      return false;
  }
}

void SYS_KeyControlMngr_C::ActivateKmode4ProcessEvent(int32_t event) {
  std::lock_guard<std::mutex> lock(m_mutex);
  ActivateLocked(event);
}

// An event without a row leaves the activation as it was, while event 31, whose function is kNone,
// clears it.
void SYS_KeyControlMngr_C::ActivateLocked(int32_t event) {
  if (const KeyRow* row = RowOfEvent(event)) m_activated = row->mode4Function;
}

bool SYS_KeyControlMngr_C::IsActivatedKmode4FunctionType(int32_t function) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_activated != kNone && m_activated == function;
}

void SYS_KeyControlMngr_C::ResetActivatedKmode4FunctionType() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_activated = kNone;
}

// Reports progress of the activated function and ignores the others. After event 23 a begin of
// function 1 sends "K B 2" and keeps the activation; its done sends "K A 2" and clears it, so a
// second done is ignored.
void SYS_KeyControlMngr_C::On_FunctionProcess(int32_t process, int32_t function, int32_t) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (function == kNone || function != m_activated) return;
  const bool beginOpen = m_lastProcess == K_PROCESS_BEGIN;
  if (function == m_lastFunction) {
    if (beginOpen && process == K_PROCESS_BEGIN) {
      // A second begin: the open one did not finish.
      SendKMode4ResponseLocked(K_PROCESS_NOT_DONE, m_lastFunction);
      SendKMode4ResponseLocked(process, function);
      return;
    }
    SendKMode4ResponseLocked(process, function);
    m_lastProcess = process;
    if (process != K_PROCESS_BEGIN || beginOpen) m_activated = kNone;
    return;
  }
  // A done whose begin was not the last one reported ends the activation without a line.
  if (process == K_PROCESS_DONE) {
    m_activated = kNone;
    return;
  }
  // With function 1 still open, a begin of activated function 2 sends "K I 2" and then "K B 3".
  if (beginOpen) SendKMode4ResponseLocked(K_PROCESS_NOT_DONE, m_lastFunction);
  SendKMode4ResponseLocked(process, function);
  m_lastProcess = process;
  m_lastFunction = function;
  if (process != K_PROCESS_BEGIN) m_activated = kNone;
}

void SYS_KeyControlMngr_C::SendResponse(int32_t process, int32_t function, int32_t) {
  std::lock_guard<std::mutex> lock(m_mutex);
  SendKMode4ResponseLocked(process, function);
}

void SYS_KeyControlMngr_C::SendResponseData(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  SendLocked(text);
}

void SYS_KeyControlMngr_C::SendKMode3ResponseLocked(int32_t event) {
  const KeyRow* row = RowOfEvent(event);
  if (row == nullptr || row->mode3Key == kNone) return;
  SendLocked(std::string("K ") + row->kind + " " + std::to_string(row->mode3Key));
}

void SYS_KeyControlMngr_C::SendKMode4ResponseLocked(int32_t process, int32_t function) {
  if (m_mode != 4) return;
  const char* prefix = nullptr;
  switch (process) {
    case K_PROCESS_BEGIN:
      prefix = "K B ";
      break;
    case K_PROCESS_DONE:
    case K_PROCESS_FINISHED:
      prefix = "K A ";
      break;
    case K_PROCESS_NOT_DONE:
      prefix = "K I ";
      break;
    default:
      return;
  }
  for (const KeyRow& row : kKeys) {
    if (row.event == kEndEvent) break;
    // The first matching row decides: function 1 stands in the rows of events 23 and 29, and both
    // give key 2.
    if (row.mode4Function != kNone && row.mode4Function == function) {
      if (row.mode4Key == kNone) return;
      SendLocked(prefix + std::to_string(row.mode4Key));
      return;
    }
  }
}

// Runs with m_mutex held, so the lines of one notice go out in order and together. A failed send
// is logged and not passed back to the caller.
void SYS_KeyControlMngr_C::SendLocked(const std::string& text) {
  if (!PlatformCore::DEV_CommDeviceMngr_C::IsValidConnection(m_connection)) return;
  auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  if (!devices->SendDataAndEOL(m_connection, text))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "key report not sent: %s", text.c_str());
}

}  // namespace BalanceBusiness
