/*
 * Decides whether the balance has been left alone for the set number of minutes. Tick counts down
 * while Idle finds no activity, and any activity reloads the counter. Weights come in through
 * SetLastWeight under a mutex, while the counter and flags are atomic. IsActivity sorts out
 * command lines that are no sign of a user.
 */
#include "balance/system/standby/SYS_InactivityWatch.h"

#include <cstring>
#include <string_view>

#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Weight.h"
#include "command/CMD_CommonCommandMngr.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_WeighingParameter.h"

namespace BalanceBusiness {
namespace {
// A host streams weights (SIR and the other repeated replies) or waits for one.
bool IsWeightRequestProcessing() {
  return PlatformCore::CMD_CommonCommandMngr_C::Instance()->IsWeightRequestProcessing();
}

bool AdjustmentTriggerActive() {
  SYS_InternalAdjustmentTrigger_C* trigger = SYS_InternalAdjustmentTrigger_C::Existing();
  return trigger && trigger->checkIsInAutoTrigger();
}
}  // namespace

void SYS_InactivityWatch_C::SetLastWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  std::lock_guard<std::mutex> lock(m_weightMutex);
  m_last = weight;
  m_haveWeight = true;
}

void SYS_InactivityWatch_C::Reload() {
  // One count per Tick, so 10 minutes are 600 calls, which assumes one call a second.
  m_counter.store(m_minutes.load() * 60);
  m_key.store(false);
  m_command.store(false);
  std::lock_guard<std::mutex> lock(m_weightMutex);
  // The reference moves only here, so slow drift adds up against the weight at the last activity.
  m_reference = m_last.netWeight;
}

bool SYS_InactivityWatch_C::Idle() {
  if (m_key.load() || m_command.load()) return false;
  if (m_excluded(SYS_StateMachine_C::Instance()->GetSystemState())) return false;
  if (UTL_DataOwner_C::Instance()->IsInterruptiveErrorOccured()) return false;
  if (IsWeightRequestProcessing() || PUB_PublishManage_C::Instance()->IsInPublishing()) return false;
  // Comes before the weight tests, so they are skipped, but after the others, which still count as
  // activity.
  if (AdjustmentTriggerActive()) return true;  // its own loads neither move nor weigh
  Utilities::WP_WEIGHT_tWeight last{};
  double reference = 0;
  {
    std::lock_guard<std::mutex> lock(m_weightMutex);
    if (!m_haveWeight) return true;
    last = m_last;
    reference = m_reference;
  }
  if (UTL_Weight_C::HandleDynamicWeight(last, reference)) return false;
  double limit = 0;
  // Three percent of the range or more on the pan counts as use: with a limit of 200, from 6
  // gross. An unreadable or zero limit skips the test.
  if (ADP_WeighingParameter_I::GetWtRangeUpperLimit(limit, 0) && limit > 0 &&
      Utilities::UTL_CompGE(last.grossWeight, limit * 0.03))
    return false;
  return true;
}

bool SYS_InactivityWatch_C::Tick() {
  if (!m_enabled.load()) return false;
  if (!Idle()) {
    Reload();
    return false;
  }
  const uint32_t counter = m_counter.load();
  // The counter stays at 1, so every further idle tick returns true until something reloads it.
  // From 600, the 600th idle tick is the first to do so.
  if (counter <= 1) return true;
  m_counter.store(counter - 1);
  return false;
}

bool SYS_InactivityWatch_C::IsActivity(int connection, const char* line) {
  if (!line || line[0] == 0x02) return false;
  std::string_view text(line);
  const size_t end = text.find_first_of(" \r\n");
  const std::string_view word = text.substr(0, end);
  // These words must match whole. Coming from a printer they do not count as activity; from
  // another device they do.
  if (word == "I4" || word == "DAT" || word == "TIM") {
    return SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(connection) !=
           PlatformCore::QZ_DEVICE_LOGICAL_PRINTER;
  }
  // Only the first four characters are compared, so longer words starting this way are included.
  if (word.substr(0, 4) == "XD11")
    return SYS_ConnectionMngr_C::Instance()->getLogicTypeByConnectionId(connection) !=
           PlatformCore::QZ_DEVICE_LOGICAL_SECOND_DISPLAY;
  return true;
}

}  // namespace BalanceBusiness
