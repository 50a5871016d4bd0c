#include "balance/usercommands/CHT_ServiceResetCommands.h"

#include <atomic>
#include <string>
#include <vector>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "device/storage/DEV_StorageTypes.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "CHT_ServiceResetCommands.cpp";

class DeviceStorage final : public CHT_ServiceStorage_I {
  using Storage = PlatformCore::DEV_NVMemoryStorage_I;

 public:
  uint16_t DeviceCount() override { return Storage::NVMEM_GetNumOfDevices(); }
  uint16_t DeviceIdent(uint16_t index) override { return Storage::NVMEM_GetDeviceIdent(index); }
  bool IsValid(uint16_t index) override { return Storage::NVMEM_IsValid(index); }
  int ErasePartition(uint16_t index) override { return Storage::ErasePartition(index); }
  int EraseParameter(uint16_t id) override {
    const auto status = Storage::EraseParameter(id);
    return status == PlatformCore::NVMEM_ERR_NOT_FOUND ? 0 : status;  // nothing stored: nothing to erase
  }
};

std::atomic<CHT_ServiceStorage_I*> g_storage{nullptr};

CHT_ServiceStorage_I& Devices() {
  CHT_ServiceStorage_I* storage = g_storage.load();
  return storage != nullptr ? *storage : CHT_DeviceServiceStorage();
}

// Partitions 3 to 30 have a bit (identifier - 1); the others are never touched.
uint32_t BitOf(uint16_t ident) { return ident >= 3 && ident <= 30 ? 1u << (ident - 1) : 0u; }

int SendLine(CMD_CommandBase_C& command, const std::string& text) {
  command.FormatString(text.c_str());
  command.ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

// After a reset the balance starts again; in production mode it only says who it is.
int FinishReset(CMD_CommandBase_C& command) {
  if (PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false) != Utilities::WP_OPERATING_PRODUCTION) {
    BalanceInterface::IMP_BalanceAccess_C::Instance()->restartBalance(false);
    return CMD_REPLY_NONE;
  }
  std::string serial;
  if (!ADP_BalanceInfo_I::GetSerialNumber(serial)) serial.clear();
  if (serial.size() > 19) serial.resize(19);
  command.ReplyI4(serial.c_str());
  command.ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

constexpr uint16_t kSettings[] = {61102, 61300, 61104, 61302, 61100, 61301, 61109, 61303, 61108, 61304, 61107, 61305,
                                  61111, 61306, 61308, 61103, 61307, 61600, 61603, 61601, 61608, 61607, 61606, 61609,
                                  61602, 61617, 61615, 61618, 61611, 61612, 61000, 61113, 51700, 61114, 51702, 61115,
                                  51704, 61116, 61117, 61156, 61157, 61200, 61202, 61201, 61204, 61205, 61206, 61207};
static_assert(std::size(kSettings) == 48);

UTL_HistoryMngr_C* History() { return UTL_HistoryMngr_C::Instance(); }

bool HasRecords(uint32_t kind) {
  CFG_HistoryNumberData_ST info{};
  return History()->GetHistoryInfo(kind, info) == 1 && info.count != 0;
}

// The categories (first field) of the history's records.
std::vector<uint32_t> Categories(uint32_t kind) {
  std::vector<CFG_HistoryUnions_U> list;
  std::vector<uint32_t> categories;
  if (History()->LoadAllHistoryList(list, kind) != 1) return categories;
  categories.reserve(list.size());
  for (const auto& record : list) categories.push_back(record.adjustment.category);
  return categories;
}

bool Has(const std::vector<uint32_t>& categories, std::initializer_list<uint32_t> wanted) {
  for (uint32_t category : categories)
    for (uint32_t w : wanted)
      if (category == w) return true;
  return false;
}

bool ResetAgreement() {
  const uint8_t zero = 0;
  return UTL_DataOwner_C::Instance()->SetUserDataAs(60127, zero);
}

void EraseQuietly(uint16_t id) { (void)Devices().EraseParameter(id); }

bool ClearCounter(uint16_t id) {
  const uint32_t zero = 0;
  const uint16_t status = SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(id, &zero, 0, "m0");
  if (status == 0) return true;
  if (id == 11016) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to clear counter on time! Error state is %d", status);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to clear count for key press!");
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to clear operating backlight time! Error state is %d",
                      status);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to clear operating backlight time!");
  }
  return false;
}

}  // namespace

void CHT_SetServiceStorage(CHT_ServiceStorage_I* storage) { g_storage.store(storage); }

CHT_ServiceStorage_I& CHT_DeviceServiceStorage() {
  static DeviceStorage own;
  return own;
}

int CHT_CmdXA0001_C::QueryData() {
  auto& devices = Devices();
  uint32_t present = 0;
  uint32_t invalid = 0;
  for (uint16_t index = 0; index < devices.DeviceCount(); ++index) {
    const uint32_t bit = BitOf(devices.DeviceIdent(index));
    present |= bit;
    if (bit != 0 && !devices.IsValid(index)) invalid |= bit;
  }
  return SendLine(*this, "XA0001 A " + std::to_string(present) + " " + std::to_string(invalid));
}

int CHT_CmdXA0001_C::WriteData() {
  alignas(8) uint32_t mask = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "m", &mask) != 0) return CMD_REPLY_L;
  auto& devices = Devices();
  uint32_t failed = 0;
  for (uint16_t index = 0; index < devices.DeviceCount(); ++index) {
    const uint32_t bit = BitOf(devices.DeviceIdent(index));
    if ((bit & mask) != 0 && devices.ErasePartition(index) != 0) failed |= bit;
  }
  if (failed != 0) {
    (void)SendLine(*this, "XA0001 E " + std::to_string(failed));
    return CMD_REPLY_E;
  }
  return FinishReset(*this);
}

int CHT_CmdXA0002_C::QueryData() {
  auto& devices = Devices();
  for (uint16_t id : kSettings) {
    if (devices.EraseParameter(id) != 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to format ident %d.", id);
      return CMD_REPLY_E;
    }
  }
  for (uint16_t index = 11; index <= 19; ++index) {
    if (devices.ErasePartition(index) != 0) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to erase table %d.", index);
      return CMD_REPLY_E;
    }
  }
  return FinishReset(*this);
}

int CHT_CmdXA0002_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdXA0005_C::QueryData() {
  m_flags = 0;
  if (HasRecords(CFG_HISTORY_SOFTWARE)) m_flags |= 1;
  const auto adjustments = Categories(CFG_HISTORY_ADJUSTMENT);
  if (Has(adjustments, {3})) m_flags |= 8;
  if (Has(adjustments, {1, 2})) m_flags |= 16;
  if (HasRecords(CFG_HISTORY_ACTIVITY)) m_flags |= 2048;
  if (HasRecords(CFG_HISTORY_SERVICE)) m_flags |= 4096;
  const auto tests = Categories(CFG_HISTORY_ROUTINE_TEST);
  if (Has(tests, {0})) m_flags |= 8192;
  if (Has(tests, {2})) m_flags |= 16384;
  if (Has(tests, {1})) m_flags |= 32768;
  const auto errors = Categories(CFG_HISTORY_ERROR);
  if (Has(errors, {1, 2, 3})) m_flags |= 131072;
  if (Has(errors, {4})) m_flags |= 262144;
  return SendLine(*this, "XA0005 A " + std::to_string(m_flags));
}

int CHT_CmdXA0005_C::WriteData() {
  alignas(8) int32_t code = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "l524287 -1", &code) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "param parse fail.");
    return CMD_REPLY_L;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "get set(%d)", code);
  auto* history = History();
  const auto done = [](int result) { return result == 1 ? CMD_REPLY_A : CMD_REPLY_I; };
  switch (code) {
    case -1: {
      if (history->ClearHistory(CFG_HISTORY_ROUTINE_TEST) != 1) return CMD_REPLY_I;
      EraseQuietly(51701);
      EraseQuietly(51703);
      EraseQuietly(51705);
      if (history->ClearHistory(CFG_HISTORY_ADJUSTMENT) != 1) return CMD_REPLY_I;
      EraseQuietly(51706);
      if (history->ClearHistory(CFG_HISTORY_SERVICE) != 1) return CMD_REPLY_I;
      if (history->ClearHistory(CFG_HISTORY_SOFTWARE) != 1) return CMD_REPLY_I;
      if (!ResetAgreement()) return CMD_REPLY_I;
      if (history->ClearHistory(CFG_HISTORY_ACTIVITY) != 1) return CMD_REPLY_I;
      return done(history->ClearHistory(CFG_HISTORY_ERROR));
    }
    case 1:
      if (ResetAgreement()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                          "Reset end user license agreement after firmare history reset.");
      } else {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                          "end user license agreement storage failed after firmare history reset.");
      }
      // A failed clear is reported as such, here and below, as for the adjustment and
      // error logs.
      return done(history->ClearHistory(CFG_HISTORY_SOFTWARE));
    case 8:
      return done(history->ClearServiceAdjustmentHistory());
    case 16:
      return done(history->ClearUserAdjustmentHistory());
    case 2048:
      return done(history->ClearHistory(CFG_HISTORY_ACTIVITY));
    case 4096:
      return done(history->ClearHistory(CFG_HISTORY_SERVICE));
    case 8192: {
      const int result = history->ClearRoutineTestHistory(0);
      EraseQuietly(51701);
      return done(result);
    }
    case 16384: {
      const int result = history->ClearRoutineTestHistory(2);
      EraseQuietly(51705);
      return done(result);
    }
    case 32768: {
      const int result = history->ClearRoutineTestHistory(1);
      EraseQuietly(51703);
      return done(result);
    }
    case 131072:
      return done(history->ClearPrintoutsExportsTransferErrorLog());
    case 262144:
      return done(history->ClearUnexpectedErrorLog());
    default:
      return CMD_REPLY_I;
  }
}

int CHT_CmdXA0006_C::QueryData() { return SendLine(*this, "XA0006 A 63"); }

int CHT_CmdXA0006_C::WriteData() {
  alignas(8) int8_t mask = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "j63 -1", &mask) != 0) return CMD_REPLY_L;
  if (mask == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "An invailed number!");
    return CMD_REPLY_L;
  }
  bool counters[4]{};
  if (mask == -1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Clear all counters!  ");
    if (!ClearCounter(11016)) return CMD_REPLY_I;
    for (bool& counter : counters) counter = true;
  } else {
    if ((mask & 1) != 0 && !ClearCounter(11016)) return CMD_REPLY_I;
    for (int bit = 1; bit <= 4; ++bit) counters[bit - 1] = (mask & (1 << bit)) != 0;
    if ((mask & 32) != 0 && !ClearCounter(11021)) return CMD_REPLY_I;
  }
  if (!PlatformCore::WP_BalanceMngr_C::Instance()->ExecuteXA0006WriteCmd(counters[0], counters[1], counters[2],
                                                                         counters[3])) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Failed to excute XA00006 command!");
    return CMD_REPLY_L;
  }
  if (mask == -1 && !ClearCounter(11021)) return CMD_REPLY_I;
  return SendLine(*this, "XA0006 A ");
}

}  // namespace BalanceBusiness
