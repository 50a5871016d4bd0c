/*
 * Answers the XD commands of a host. The weight, text and flag queries build one reply line and
 * send it through SendLine. A weight query takes the last weight, converts it to the unit its kind
 * asks for and hands the rounded result to Line, which refuses it or lays out the fields. The
 * adjustment query instead checks that the balance is free, picks the internal or external
 * adjustment and passes it the connection and command word for a later answer. The XD12 flag is
 * shared by all threads, so it is atomic.
 */
#include "balance/usercommands/CMD_XDBalanceCommands.h"

#include <atomic>
#include <cstring>
#include <memory>

#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/usercommands/CHT_HostUnits.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "CMD_XDBalanceCommands.cpp";
using namespace SecurityCore;

std::atomic<bool> g_xd12Flag{false};

// The manufacturer text XP0332 reads and writes too.
const PlatformCore::CMD_NVValueRow_ST kXD6Row{
    "XD6", 332, "s18", nullptr, PlatformCore::CMD_NVForm_E::kPlain, PlatformCore::kCMD_ManufacturerDefault};

int SendLine(CMD_CommandBase_C& command, const std::string& text) {
  command.FormatString(text.c_str());
  command.ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

}  // namespace

// Modes 2, 5, 8, 11, 14 and 17 give 1, 10, 100 and so on up to 100000; mode 1 gives -1 and other
// modes 0. An unapproved balance reports -1 for kinds 3, 6 and 8 before the mode is looked at, so
// kind 6 in mode 5 gives -1 there and 10 on an approved one.
int CMD_XDWeight_C::ApprovalValue(bool approved, uint32_t valueKind, int32_t lftMode) {
  if (!approved && (valueKind == 3 || valueKind == 6 || valueKind == 8)) return -1;
  switch (lftMode) {
    case 1:
      return -1;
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
    case 17:
      return 100000;
    default:
      return 0;
  }
}

// Goes from the running application's type to its settings record, takes the unit word out of the
// stored bytes and translates it. A step that finds nothing ends in 0, which QueryData then passes
// on as the unit.
uint32_t CMD_XDWeight_C::ApplicationUnit() {
  constexpr size_t kApplicationUnit = 96;  // the unit word of an application's settings
  auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
  if (!application) return 0;
  const uint16_t id = CHT_ApplicationRecord(static_cast<uint32_t>(application->GetApplicationType()));
  // Only the record id is needed from here on, so the application is let go before the store is
  // read.
  application.reset();
  if (id == 0) return 0;
  auto record = std::make_unique<BALTypes>();
  if (!CHT_ApplicationStore_I::Current().Read(id, *record)) return 0;
  uint32_t business = 0;
  std::memcpy(&business, record->bytes + kApplicationUnit, sizeof business);
  uint32_t platform = 0;
  return CHT_HostUnits_C::ToPlatform(business, platform) ? platform : 0;
}

// The stability test comes first, so an unstable XD2 or XD4 is refused even with a status of 1 to
// 4, while XD3 and XD5 still answer with + or -. A stable 12.34 g with two decimals, step 1,
// approved, mode 0 and kind 0 gives XD5 S 12.34 g 2 1 0 0.
CMD_XDWeightLine_ST CMD_XDWeight_C::Line(const char* word, Kind kind,
                                         const Utilities::WP_WEIGHT_tRoundedWeight& rounded,
                                         const std::string& weightText, const std::string& unitText, int step,
                                         bool approved, int32_t lftMode) {
  const bool stable = rounded.stable != 0;
  if ((kind == Kind::kUnit2 || kind == Kind::kStable) && !stable) return {true, {}};
  const std::string name = word;
  if (rounded.status == 3 || rounded.status == 4) return {false, name + " +"};
  if (rounded.status == 1 || rounded.status == 2) return {false, name + " -"};
  const bool dynamicAllowed = kind == Kind::kApplication || kind == Kind::kAny;
  const char* status = stable || !dynamicAllowed ? "S" : "D";
  // Kinds 2 and 3 are reported as they are and others as 0, but ApprovalValue gets the unreduced
  // kind: kind 6 on an unapproved balance sends -1 and then 0.
  const int valueKind = rounded.weightKind == 2 ? 2 : rounded.weightKind == 3 ? 3 : 0;
  return {false, name + " " + status + " " + weightText + " " + unitText + " " + std::to_string(rounded.decimalPlaces) +
                     " " + std::to_string(step) + " " +
                     std::to_string(ApprovalValue(approved, rounded.weightKind, lftMode)) + " " +
                     std::to_string(valueKind)};
}

int CMD_XDWeight_C::QueryData() {
  const Utilities::WP_WEIGHT_tWeight weight = SYS_WeightMngr_C::Instance()->GetLastWeight();
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  auto* manager = PlatformCore::WP_WeightMngr_C::Instance();
  // kStable and kAny share the default conversion and differ only in how Line treats an unstable
  // weight.
  switch (m_kind) {
    case Kind::kUnit2:
      manager->ConvertToActualUnit(&weight, &rounded, 2, 1);
      break;
    case Kind::kApplication:
      manager->ConvertToUnit(&weight, &rounded, static_cast<Utilities::WP_UNIT_tUnit>(ApplicationUnit()), 1);
      break;
    default:
      manager->ConvertToActualUnit(&weight, &rounded, 1, 1);
      break;
  }
  char text[16]{};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, text, sizeof text, false);
  const char* unit = PlatformCore::WP_WeighingUnit_I::GetUnitText(rounded.unit);
  const auto line = Line(GetCommandName(), m_kind, rounded, text, unit != nullptr ? unit : "",
                         PlatformCore::WP_WeighingUnit_I::GetUserStepFactor(), ADP_SystemParameter_I::IsApproved(),
                         PlatformCore::WP_BalanceMngr_C::Instance()->GetBalanceLFTMode());
  if (line.refused) return CMD_REPLY_I;
  return SendLine(*this, line.text);
}

int CMD_XDAdjust_C::QueryData() {
  constexpr uint16_t kHostAdjustment = 61156;
  constexpr uint32_t kHostStart = 10;
  constexpr uint32_t kExternalAdjustment = 40;
  constexpr uint32_t kStartEvent = 13;
  auto* owner = UTL_DataOwner_C::Instance();
  uint8_t setting = 0;
  if (!owner->GetUserDataAs(kHostAdjustment, setting)) setting = 0;
  auto* application = SYS_BusinessPorts::Application();
  // A setting of 0, which also stands for one that cannot be read, switches the command off. The
  // other tests keep a host from starting an adjustment over running work.
  if (setting == 0 || !owner->IsInWorkScreen() || (application != nullptr && application->IsProcessing()) ||
      SYS_BalanceProcedureMngr_C::Instance()->IsProcedureInProgress()) {
    return CMD_REPLY_I;
  }
  const bool internal = ADP_SystemParameter_I::IsInternalAdjustmentSelectable();
  const bool external = ADP_SystemParameter_I::IsExternalAdjustmentSelectable();
  const int connection = m_connection.load();
  const std::string word = GetCommandName();  // the adjustment outlives this object
  // With both adjustments selectable, setting 2 means external and another nonzero setting
  // internal. With one selectable the setting does not matter: internal alone is started even for
  // setting 2.
  if ((internal && external && setting != 2) || (internal && !external)) {
    const auto trigger = SYS_InternalAdjustmentTrigger_C::ExistingTriggerClassPoint();
    if (!trigger) return CMD_REPLY_I;
    // The start is tried first, so a refused one is not handed a connection and word to answer.
    if (!trigger->Init(kHostStart)) return CMD_REPLY_I;
    trigger->setCommandId(connection, word);
    return CMD_REPLY_NONE;
  }
  if (!external || application == nullptr) return CMD_REPLY_I;
  uint32_t type = 0;
  // An external adjustment that is already the running application is initialised again in place;
  // otherwise it has to be activated first.
  if (application->GetRunningType(type) && type == kExternalAdjustment) {
    application->setCommandId(connection, word);
    application->Init(kHostStart);
  } else {
    if (!application->ActivateApplication(kExternalAdjustment, kHostStart)) return CMD_REPLY_I;
    application->setCommandId(connection, word);
  }
  // Sent last in both branches, when the application already knows whom to answer.
  application->ExecuteProcessingEvent(kStartEvent);
  return CMD_REPLY_NONE;
}

int CMD_XDAdjust_C::WriteData() { return CMD_REPLY_ES; }

CMD_XD6_C::CMD_XD6_C() : CMD_NVValueCommand_C("XD6") { m_row = &kXD6Row; }

int CMD_XD9_C::QueryData() { return SendLine(*this, "XD9 A \"Balance\""); }
int CMD_XD9_C::WriteData() { return CMD_REPLY_ES; }

int CMD_XD10_C::QueryData() {
  std::string version;
  // An unreadable version is sent as an empty pair of quotes, and a long one is cut to 19
  // characters.
  if (!ADP_BalanceInfo_I::GetSwVersion(version)) version.clear();
  if (version.size() > 19) version.resize(19);
  return SendLine(*this, "XD10 A \"" + version + "\"");
}

int CMD_XD11_C::QueryData() { return CMD_REPLY_NONE; }

bool CMD_XD12_C::Flag() { return g_xd12Flag.load(); }
void CMD_XD12_C::SetFlag(bool on) { g_xd12Flag.store(on); }

int CMD_XD12_C::QueryData() { return SendLine(*this, std::string("XD12 A ") + (Flag() ? "1" : "0")); }

int CMD_XD12_C::WriteData() {
  alignas(8) uint8_t value[16]{};
  // A parameter that does not parse leaves the flag as it was.
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k1 0", value) != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "param parse fail.");
    return CMD_REPLY_L;
  }
  SetFlag(value[0] != 0);
  return CMD_REPLY_A;
}

}  // namespace BalanceBusiness
