#include "balance/system/command/SYS_SARTCommandMngr.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/usercommands/CHT_IdentificationCommands.h"
#include "balance/usercommands/CHT_WeighingParamCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "common/UTL_Crc.h"
#include "common/UTL_Type.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BalanceBusiness {

namespace {
using namespace SecurityCore;

constexpr const char* kSrc = "SYS_SARTCommandMngr.cpp";
constexpr const char* kError22 = " Stat     Err        \r\n";
constexpr const char* kError16 = " Stat   Err    \r\n";
constexpr const char* kVersion = " v1.2.1";
constexpr size_t kIdentificationMax = 50;
constexpr size_t kParameterMax = 20;
constexpr uint16_t kAdjustmentMode = 61156;
constexpr uint16_t kLevelling = 60123;
constexpr uint32_t kInputEvent = 669;
constexpr uint8_t kInternal = 1;
constexpr uint8_t kExternal = 2;
constexpr APP_OperationEvent_E kStart = static_cast<APP_OperationEvent_E>(13);

// Clears a flag on every way out of the action that set it.
class FlagGuard {
 public:
  explicit FlagGuard(std::atomic<bool>& flag) : m_flag(flag) { m_flag.store(true); }
  ~FlagGuard() { m_flag.store(false); }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  std::atomic<bool>& m_flag;
};

bool ScreenRefuses() {
  auto* owner = UTL_DataOwner_C::Instance();
  return !owner->IsInWorkScreen() || owner->IsPopupScreenShow();
}

// Forced levelling without its override while the balance is off level.
bool LevellingRefuses() {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  const int read = UTL_DataOwner_C::Instance()->GetUserData(kLevelling, *record, length);
  if ((read != 1 && length == 0) || record->bytes[0] == 0 || record->bytes[1] != 0) return false;
  return SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() == 0;
}

uint8_t AdjustmentMode() {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  const int read = UTL_DataOwner_C::Instance()->GetUserData(kAdjustmentMode, *record, length);
  return (read == 1 || length > 0) ? record->bytes[0] : 0;
}

bool ApplicationOrProcedureBusy() {
  auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
  return (application && application->IsProcessing()) ||
         SYS_BalanceProcedureMngr_C::Instance()->IsProcedureInProgress();
}

bool Is(const std::string& word, std::initializer_list<const char*> words) {
  for (const char* candidate : words) {
    if (word == candidate) return true;
  }
  return false;
}
}  // namespace

SYS_SARTCommandMngr_C* SYS_SARTCommandMngr_C::Instance() {
  static SYS_SARTCommandMngr_C* const instance = new SYS_SARTCommandMngr_C();
  return instance;
}

void SYS_SARTCommandMngr_C::Init() {
  PlatformCore::CMD_DazudorezCommandMngr_C::Instance()->InstallUserCommandHandler(this);
  m_initialised.store(true);
}

void SYS_SARTCommandMngr_C::Release() {
  auto* platform = PlatformCore::CMD_DazudorezCommandMngr_C::Instance();
  platform->InstallUserCommandHandler(nullptr);
  m_initialised.store(false);
}

std::string SYS_SARTCommandMngr_C::GetInputText() {
  std::lock_guard<std::mutex> lock(m_inputMutex);
  return m_inputText;
}

void SYS_SARTCommandMngr_C::SetInputText(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_inputMutex);
  m_inputText = text;
}

bool SYS_SARTCommandMngr_C::RegulateParameter(const char* parameters, std::string& text) {
  text.assign(parameters != nullptr ? parameters : "");
  if (text.empty()) return false;
  const size_t cut = text.find('_');
  if (cut != std::string::npos) text.erase(cut);
  if (text.size() > kParameterMax) text.erase(kParameterMax);
  return !text.empty();
}

uint32_t SYS_SARTCommandMngr_C::CalculatePartitionLibraryChecksum() {
  std::ifstream file(Utilities::root_path(kLibraryPath), std::ios::binary);
  if (!file) return 0;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Utilities::UTL_CRC_Calculate(bytes.data(), 0, static_cast<uint32_t>(bytes.size()),
                                      &Utilities::UTL_CRC_32_IEEE802_3_CFG);
}

void SYS_SARTCommandMngr_C::ReplyError() {
  const int connection = m_connection.load();
  const bool narrow = m_set == PlatformCore::DEV_COMMANDSET_DAZUDOREZ_16 &&
                      SYS_ConnectionMngr_C::Instance()->findConnection(connection);
  ReplyCommandStringEOL(narrow ? kError16 : kError22);
}

void SYS_SARTCommandMngr_C::ReplyIdentification(const std::string& value) {
  ReplyCommandStringEOL(("    " + value.substr(0, kIdentificationMax)).c_str());
}

bool SYS_SARTCommandMngr_C::ProcessCommand(int connection, const char* word, const char* parameters,
                                           SecurityCore::CMD_CommandSet_E set) {
  if (word == nullptr) return false;
  m_connection.store(connection);
  m_set = set;
  return Dispatch(word, parameters != nullptr ? parameters : "");
}

bool SYS_SARTCommandMngr_C::Dispatch(const std::string& word, const char* parameters) {
  if (Is(word, {"T", "U", "f4", "f4_"})) {
    if (!m_busy.load() && !TareOrZero(false)) ReplyError();
    return true;
  }
  if (Is(word, {"V", "f3", "f3_"})) {
    if (!m_busy.load() && !TareOrZero(true)) ReplyError();
    return true;
  }
  if (Is(word, {"s3", "s3_"})) {
    SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
    return true;
  }
  if (Is(word, {"Z", "x0", "x0_"})) {
    InternalAdjustment();
    return true;
  }
  if (word == "W") {
    ExternalAdjustment();
    return true;
  }
  if (word == "K" || word == "L" || word == "M" || word == "N") {
    static constexpr const char* kValues[] = {"0", "1", "3", "4"};
    Environment(kValues[word[0] - 'K']);
    return true;
  }
  if (Is(word, {"x1", "x1_"})) {
    std::string type;
    if (!ADP_BalanceInfo_I::GetBalanceType(type) || type.empty()) {
      ReplyError();
      return false;
    }
    ReplyIdentification(type);
    return true;
  }
  if (Is(word, {"x2", "x2_"})) {
    std::string serial;
    if (!ADP_SystemParameter_I::GetSWSerialNum(serial)) {
      ReplyError();
      return false;
    }
    ReplyIdentification(serial);
    return true;
  }
  if (Is(word, {"x3", "x3_", "x4", "x4_"})) {
    ReplyCommandStringEOL(kVersion);
    return true;
  }
  if (Is(word, {"x5", "x5_"})) {
    std::string id;
    if (!ADP_BalanceInfo_I::GetBalanceId(id)) {
      ReplyError();
      return false;
    }
    ReplyIdentification(id);
    return true;
  }
  if (Is(word, {"P", "kP", "kP_"})) {
    Print();
    return true;
  }
  if (word == "S") {
    (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->restartBalance(false);
    return true;
  }
  if (word == "Q") {
    (void)SYS_PeripheralMngr_C::Instance()->beepOnTest();
    return true;
  }
  if (word == "O" || word == "R") {
    if (!KeyMode(word == "O" ? 2 : 1)) ReplyError();
    return true;
  }
  if (word == "t") {
    if (!InputText(parameters)) ReplyError();
    return true;
  }
  if (Is(word, {"z5", "z5_"})) return SetBalanceId(parameters);
  if (Is(word, {"z7", "z7_"})) return SetLotId(parameters);
  return false;
}

bool SYS_SARTCommandMngr_C::TareOrZero(bool zero) {
  FlagGuard busy(m_busy);
  if (ScreenRefuses() || LevellingRefuses()) return false;
  auto* balance = PlatformCore::WP_BalanceMngr_C::Instance();
  const int result = zero ? balance->DoZero() : balance->DoTare();
  if (result != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s refused: %d",
                                 zero ? "DoZero" : "DoTare", result);
    return false;
  }
  return true;
}

void SYS_SARTCommandMngr_C::Print() {
  if (m_printing.load() || m_busy.load()) return;
  FlagGuard printing(m_printing);
  if (auto application = APP_ApplicationManager_C::Instance()->GetCurrentApplication()) application->startCapture(true);
}

void SYS_SARTCommandMngr_C::Environment(const char* value) {
  // The environment command applies the mask, the module and the current profile.
  CHT_CmdM02_C command;
  const int result = command.Process(m_connection.load(), value);
  if (result != CMD_REPLY_A)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "environment %s not applied: %d", value,
                                 result);
}

void SYS_SARTCommandMngr_C::InternalAdjustment() {
  const int connection = m_connection.load();
  auto* service = MAN_PIVEConnection_C::Instance();
  if (service->GetPive3Connection() && service->GetPive3Channel() == connection) {
    (void)PlatformCore::DEV_LoadCellDevice_C::Instance()->SendCommand(connection, "C3", "C3");
    return;
  }
  if (AdjustmentMode() != kInternal || !ADP_SystemParameter_I::IsInternalAdjustmentSelectable() || ScreenRefuses()) {
    ReplyError();
    return;
  }
  auto* trigger = SYS_InternalAdjustmentTrigger_C::Existing();
  auto adjustment = trigger != nullptr ? trigger->getTriggerClassPoint() : nullptr;
  if (ApplicationOrProcedureBusy() || !adjustment || !adjustment->Init(static_cast<uint32_t>(APP_START_HOST_COMMAND)))
    ReplyError();
}

void SYS_SARTCommandMngr_C::ExternalAdjustment() {
  if (AdjustmentMode() != kExternal || ScreenRefuses() || !ADP_SystemParameter_I::IsExternalAdjustmentSelectable()) {
    ReplyError();
    return;
  }
  if (ApplicationOrProcedureBusy()) return;
  if (LevellingRefuses()) {
    ReplyError();
    return;
  }
  auto* manager = APP_ApplicationManager_C::Instance();
  auto current = manager->CurrentApplication();
  if (current && current->GetApplicationType() == APP_TYPE_EXTERNAL_ADJUSTMENT) {
    current->Init(APP_START_HOST_COMMAND);
    current->ExecuteProcessingEvent(kStart);
    return;
  }
  current.reset();
  manager->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_HOST_COMMAND);
  if (auto started = manager->CurrentApplication()) started->ExecuteProcessingEvent(kStart);
}

bool SYS_SARTCommandMngr_C::KeyMode(int32_t mode) {
  auto* keys = SYS_KeyControlMngr_C::GetInstance();
  if (!keys->SetMode(mode)) return false;
  keys->SetConnection(m_connection.load());
  return true;
}

bool SYS_SARTCommandMngr_C::InputText(const char* parameters) {
  std::string text;
  if (!RegulateParameter(parameters, text)) return false;
  SetInputText(text);
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(kInputEvent);
  return true;
}

bool SYS_SARTCommandMngr_C::SetBalanceId(const char* parameters) {
  std::string text;
  if (!RegulateParameter(parameters, text)) {
    ReplyError();
    return false;
  }
  const std::string quoted = "\"" + text + "\"";
  char parsed[24] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(quoted.c_str(), "s24", parsed) != 0 ||
      !ADP_BalanceInfo_I::SetBalanceId(std::string(parsed, strnlen(parsed, sizeof parsed)))) {
    ReplyError();
  }
  return true;
}

bool SYS_SARTCommandMngr_C::SetLotId(const char* parameters) {
  std::string text;
  if (!RegulateParameter(parameters, text)) {
    ReplyError();
    return false;
  }
  int result = 0;
  {
    auto command = std::make_unique<CHT_CmdA37_C>();
    result = command->Process(m_connection.load(), text.c_str());
  }
  if (result > CMD_REPLY_A) {
    ReplyError();
    return false;
  }
  return true;
}

}  // namespace BalanceBusiness
