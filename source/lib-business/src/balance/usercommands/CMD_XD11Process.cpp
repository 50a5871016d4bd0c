#include "balance/usercommands/CMD_XD11Process.h"

#include <cstring>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

#define SYS_LOG(level, ...) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::level, __VA_ARGS__)

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "CMD_XD11Process.cpp";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

int KindCode(uint32_t kind) {
  static constexpr int kCodes[] = {0, 0, 2, 3, 1, 1, 1, 4, 5};
  return kind < std::size(kCodes) ? kCodes[kind] : 0;
}

}  // namespace

CMD_XD11_process_C* CMD_XD11_process_C::Instance() {
  static CMD_XD11_process_C instance;
  return &instance;
}

CMD_XD11_process_C::CMD_XD11_process_C() : runnable("XD11 Process") { m_thread.setThreadObj(this); }

CMD_XD11_process_C::~CMD_XD11_process_C() { StopProcess(); }

int CMD_XD11_process_C::LFT_OutputValue(int32_t mode) {
  switch (mode) {
    case 2:
      return 1;
    case 5:
      return 10;
    case 8:
      return 100;
    case 11:
      return 1000;
    case 14:
      return 10000;
    default:
      return 0;
  }
}

void CMD_XD11_process_C::StartProcess() {
  std::lock_guard<std::mutex> lock(m_lifeMutex);
  if (m_thread.GetState() != PlatformCore::COR_Thread_C::kFinished) return;
  SYS_LOG(SYS_DEBUG_INFO, "Start XD11 process task ...");
  PlatformCore::ThreadAttributes_ST attributes{};  // the creator's level, the default 100 ms
  if (m_thread.Start(attributes)) {
    m_level.store(static_cast<int>(m_thread.GetPriority()));
  } else {
    SYS_LOG(SYS_DEBUG_WARN, "XD11 use: thread start failed");
  }
}

void CMD_XD11_process_C::StartTimer() {
  std::lock_guard<std::mutex> lock(m_lifeMutex);
  if (!m_timer) m_timer = std::make_unique<PlatformCore::SYS_Timer_C>(this);
  m_timer->Stop();
  m_timer->Start(kWindowMs, false);
}

void CMD_XD11_process_C::StopThread() {
  if (m_thread.GetState() != PlatformCore::COR_Thread_C::kFinished) (void)m_thread.Stop();
}

void CMD_XD11_process_C::StopProcess() {
  // The target goes first: a run in progress sends its last line and no more.
  m_connection.store(-1);
  std::lock_guard<std::mutex> lock(m_lifeMutex);
  if (m_timer) m_timer->Stop();
  StopThread();
  ++m_stops;
}

void CMD_XD11_process_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  std::lock_guard<std::mutex> lock(m_lifeMutex);
  if (timer != m_timer.get()) return;
  m_timer->Stop();
  StopThread();
}

int CMD_XD11_process_C::run(void*) {
  const int connection = m_connection.load();
  if (connection == -1) return 0;
  const std::string response = Compose(Gather());
  std::memset(m_buffer, 0, sizeof m_buffer);
  std::strncpy(m_buffer, response.c_str(), sizeof m_buffer - 1);
  // One call: both lines reach the wire whole, between the connection's other replies.
  if (auto* channel = SecurityCore::CMD_CommandMngr_C::Instance()->GetCommandChannelManager()) {
    channel->SendCommandDataAndEOL(connection, m_buffer);
  }
  return 0;
}

XD11_Inputs_ST CMD_XD11_process_C::Gather() {
  XD11_Inputs_ST in;
  auto* owner = UTL_DataOwner_C::Instance();
  in.recalled = owner->IsRecallWeightFor2ndDisplay();
  in.workScreen = owner->IsInWorkScreen();
  in.popup = owner->IsPopupScreenShow();
  in.systemState = static_cast<uint32_t>(SYS_StateMachine_C::Instance()->GetSystemState());
  auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  in.operatingState = balance->GetBalanceOperatingState();
  in.lftMode = balance->GetBalanceLFTMode();

  const Utilities::WP_WEIGHT_tWeight weight = SYS_WeightMngr_C::Instance()->GetLastWeight();
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, 1, 1);
  in.weightState = static_cast<uint32_t>(rounded.status);
  in.stable = rounded.stable != 0;
  in.valueKind = rounded.weightKind;
  if (in.recalled) {
    const APP_RecallWeight_ST recall = owner->GetRecallDataFor2ndDisplay();
    in.weight.assign(reinterpret_cast<const char*>(recall.first),
                     strnlen(reinterpret_cast<const char*>(recall.first), sizeof recall.first));
    in.unit.assign(reinterpret_cast<const char*>(recall.second),
                   strnlen(reinterpret_cast<const char*>(recall.second), sizeof recall.second));
    in.recallNet = recall.flag != 0;
  }
  // Formulation shows its own weight and unit texts; every application has a weighing
  // number.
  APP_WeighingInfo_ST info{};
  bool formulation = false;
  if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication()) {
    info = application->getWeighingInfo(in.weighingNumber);
    formulation = application->GetApplicationType() == APP_TYPE_FORMULATION;
  }
  if (!in.recalled && formulation) {
    in.weight.assign(info.mainValue, strnlen(info.mainValue, sizeof info.mainValue));
    in.unit.assign(info.mainUnit, strnlen(info.mainUnit, sizeof info.mainUnit));
  } else if (!in.recalled) {
    char text[32]{};
    (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, text, sizeof text, false);
    in.weight = text;
    if (const char* unit = PlatformCore::WP_WeighingUnit_I::GetUnitText(rounded.unit)) in.unit = unit;
  }
  return in;
}

std::string CMD_XD11_process_C::Compose(const XD11_Inputs_ST& in) {
  const bool shown = in.recalled || in.workScreen;
  const bool blocked = in.systemState == 3 || in.systemState == 7 || in.systemState == 8;
  if (!shown || blocked || in.popup) return "XD11 I";

  const int lft = LFT_OutputValue(in.lftMode);
  long flags = in.recalled ? 1 : 0;
  if (lft == 10) flags += 67108864;
  if (lft == 100) flags += 134217728;
  if (lft == 1000) flags += 268435456;
  std::string text =
      "XD11 B 1 0 \"\" \"\" " + std::to_string(flags) + " " + std::to_string(in.recalled ? 65536 : 0) + "\r\n";

  const int32_t state = in.operatingState;
  if (state != 0 && state != 1 && state != 6) return text + "XD11 A 3 I \"\" \"\" 0 0";
  if (!in.recalled && (in.weightState == 3 || in.weightState == 4)) return text + "XD11 A 3 + \"\" \"\" 0 0";
  if (!in.recalled && (in.weightState == 1 || in.weightState == 2)) return text + "XD11 A 3 - \"\" \"\" 0 0";
  const char* status = (in.recalled || in.stable) ? "S" : "D";
  const int digit = in.weighingNumber > 99 ? 10 : lft;
  const int kind = in.recalled ? (in.recallNet ? 2 : 0) : KindCode(in.valueKind);
  text += std::string("XD11 A 3 ") + status + " " + Quoted(in.weight) + " ";
  if (state != 6) text += Quoted(in.unit);
  text += " " + std::to_string(digit) + " " + std::to_string(kind);
  return text;
}

}  // namespace BalanceBusiness
