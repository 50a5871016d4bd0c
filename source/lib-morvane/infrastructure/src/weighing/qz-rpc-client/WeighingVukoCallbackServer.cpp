/*
 * Receives the weighing module's callbacks and passes them on to the terminal's targets, which
 * RPC_Targets looks up at each use. Parameter handlers store a value and then its validity; weight
 * handlers check the size, convert the record and forward it. Time handling depends on the order
 * of calls: the first timestamp sets the system time by command, later ones go through the clock
 * target or are answered with the terminal's own time. Besides that first-call flag, the handlers
 * keep a countdown that thins out the weight log.
 */
#include "weighing/qz-rpc-client/WeighingVukoCallbackServer.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "qz-rpc/srv/RPC_Setup.h"
#include "qz-rpc/srv/RPC_Targets.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace PlatformCore::weighingvukocallback {
namespace {

constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/qz-rpc-client/WeighingVukoCallbackServer";

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_RECD;
using Utilities::SYS_DEBUG_WARN;

// Posted together with the detail below when the first timestamp is out of range.
constexpr unsigned kInvalidTimestampException = 64;
constexpr unsigned kInvalidTimestampDetail = 1;
// The last year taken from the module: 2037 passes, 2038 is refused. DateCommandLine and
// SynchronizeTimestamp both use this limit, so the first and the later timestamps agree on it.
constexpr unsigned kLastClockYear = 2037;

// The 100 value bytes, as the data-parameter manager takes them.
std::vector<unsigned char> ValueBytes(const std::array<unsigned char, 100>& value) {
  // The copy belongs to the calling handler, so the pointer taken from it is valid only until that
  // handler returns.
  return std::vector<unsigned char>(value.begin(), value.end());
}

// Copies field by field without checking ranges or converting the time zone. TimestampOf is the
// inverse, so a new field has to be added to both.
RPC_Clock_ST ClockOf(const SensorTimestamp& timestamp) {
  RPC_Clock_ST clock;
  clock.day = timestamp.day;
  clock.month = timestamp.month;
  clock.year = timestamp.year;
  clock.hour = timestamp.hour;
  clock.minute = timestamp.minute;
  clock.second = timestamp.second;
  clock.hundredths = timestamp.hundredths;
  return clock;
}

SensorTimestamp TimestampOf(const RPC_Clock_ST& clock) {
  SensorTimestamp timestamp;
  timestamp.year = clock.year;
  timestamp.month = clock.month;
  timestamp.day = clock.day;
  timestamp.hour = clock.hour;
  timestamp.minute = clock.minute;
  timestamp.second = clock.second;
  timestamp.hundredths = clock.hundredths;
  return timestamp;
}

// The terminal's clock as UTC.
SensorTimestamp TerminalClockUtc() {
  RPC_ClockTarget_I& clock = RPC_Targets::Clock();
  RPC_Clock_ST local;
  RPC_Clock_ST utc;
  (void)clock.GetActualClock(local);  // a lost clock reads as its fixed default
  // The module is sent UTC, so the local reading must be converted before it becomes a timestamp.
  clock.ConvertSYSToGTMClock(local, utc);
  return TimestampOf(utc);
}

}  // namespace

// The weight in this call is dropped and only the error is logged; weights reach the targets
// through OnWeightDataUpdate and OnImmediateWeightUpdate.
void Server::OnWeightUpdate(const std::tuple<RawWeightValue, std::array<unsigned char, 7>, unsigned int>&) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Weight module version error - Deprecated RPC I/F !!!");
}

void Server::OnKORBStateChanged(const KORBStatus&) {}

// Copies the additional data into the target's own structure by name, so a field added to the
// callback's data gets through only if it is copied here as well.
void Server::OnBalanceStateChanged(const BalanceStateResult& args) {
  WP_AdditionalStateData_ST additional;
  additional.abortCode = args.additional.abortCode;
  additional.errorState = args.additional.errorState;
  additional.requestWeight = args.additional.requestWeight;
  additional.internalWeight = args.additional.internalWeight;
  additional.verificationFactor = args.additional.verificationFactor;
  RPC_Targets::Weighing().HandleBalanceStateChange(args.state, additional);
}

// Passes all 100 value bytes without a length; the Ex variant also hands over the length sent by
// the module.
void Server::SynchronizeSimpleWeighingParam(
    const std::tuple<unsigned short, std::array<unsigned char, 100>, bool>& args) {
  const auto& [ident, value, valid] = args;
  const auto bytes = ValueBytes(value);
  RPC_DataParameterTarget_I& parameters = RPC_Targets::DataParameter();
  parameters.SynchronizeSimpleParameter(ident, bytes.data());
  // Set after the value: the other way round, the parameter could be marked valid while still
  // holding its old value. The other parameter handlers keep the same order.
  parameters.SetParameterValid(ident, valid);
}

void Server::SynchronizeOneDArrayWeighingParam(
    const std::tuple<unsigned short, std::array<unsigned char, 100>, bool, unsigned char>& args) {
  const auto& [ident, value, valid, index] = args;
  const auto bytes = ValueBytes(value);
  RPC_DataParameterTarget_I& parameters = RPC_Targets::DataParameter();
  // The index arrives as one byte, so it covers 0 to 255, and is widened to the type the target
  // takes.
  parameters.Synchronize1DArrayParameter(ident, bytes.data(), static_cast<unsigned short>(index));
  parameters.SetParameterValid(ident, valid);
}

void Server::SynchronizeTwoDArrayWeighingParam(
    const std::tuple<unsigned short, std::array<unsigned char, 100>, bool, unsigned char, unsigned char>& args) {
  const auto& [ident, value, valid, first, second] = args;
  const auto bytes = ValueBytes(value);
  RPC_DataParameterTarget_I& parameters = RPC_Targets::DataParameter();
  // The two indices are passed in the order in which they arrive; swapping them would address
  // another element.
  parameters.Synchronize2DArrayParameter(ident, bytes.data(), static_cast<unsigned short>(first),
                                         static_cast<unsigned short>(second));
  parameters.SetParameterValid(ident, valid);
}

// Only logs the start; the process is told nothing until SynchronizeWeighingParamDone.
void Server::StartToSynchronizeWeighingParam() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Synchronize weighing param with weighing module started!");
}

void Server::SynchronizeWeighingParamDone() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Synchronize weighing param with weighing module done!");
  RPC_Targets::Process().SynchronizeWeighingParameterDone();
}

// Builds the command that sets the system time, or returns an empty text when a part is out of
// range, which the caller takes as the refusal. The hundredths are neither checked nor used.
std::string Server::DateCommandLine(const SensorTimestamp& t) {
  const bool inRange = t.year >= 2010 && t.year <= kLastClockYear && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                       t.day <= 31 && t.hour <= 23 && t.minute <= 59 && t.second <= 59;
  if (!inRange) return {};
  // Every part is a number formatted here, so the line holds only digits, the
  // separators and the fixed words.
  char line[64];
  // The fixed "20" is right because the check above admits only 2010 to 2037. 5 March 2024,
  // 07:08:09 gives date -s "7:8:9 2024-3-5 UTC". The longest line has 33 characters, so the buffer
  // never cuts it.
  std::snprintf(line, sizeof line, "date -s \"%u:%u:%u 20%02u-%u-%u UTC\"", unsigned{t.hour}, unsigned{t.minute},
                unsigned{t.second}, unsigned{t.year} % 100u, unsigned{t.month}, unsigned{t.day});
  return line;
}

// Sends the terminal's time to the module, the reverse of the usual direction.
void Server::SendClockToModule() { RPCSetup::Instance()->GetWeighingVukoProxy().SetTimestamp(TerminalClockUtc()); }

// The first timestamp takes its own path and returns early, without asking whether network time is
// enabled. Both paths end by reporting SynchronizeTimestampDone to the process, and a new path has
// to do so too.
void Server::SynchronizeTimestamp(const SensorTimestamp& args) {
  if (m_firstTimestamp) {
    const std::string line = DateCommandLine(args);
    if (line.empty()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "weigh module sync time is not valid warning.");
      (void)SYS_Exception_C::Instance()->PostException(kInvalidTimestampException, kInvalidTimestampDetail);
    } else {
      Utilities::CmdProcess(line, false);
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "weigh module sync first time:%s", line);
    }
    // Cleared even when the timestamp was refused, so the command path gets one attempt and the
    // next timestamp goes to the clock target.
    m_firstTimestamp = false;
    RPC_Targets::Process().SynchronizeTimestampDone();
    return;
  }
  RPC_ClockTarget_I& clock = RPC_Targets::Clock();
  // Asked anew for each later timestamp, so a changed setting takes effect at the next one.
  if (clock.IsNTPSynchronizationEnable()) {
    // With network time the terminal's clock wins.
    SendClockToModule();
  } else {
    // Read before the clock is set, otherwise the "system time" line below would show the new time
    // instead of the old one.
    RPC_Clock_ST before;
    (void)clock.GetActualClock(before);
    const RPC_Clock_ST wanted = ClockOf(args);
    (void)clock.SetActualClockToSys(wanted);  // refusals are logged by the clock
    // Holds the time the module ends up with, for the log. It starts as the module's own timestamp
    // and is replaced only if the terminal's clock is sent back.
    SensorTimestamp module = args;
    // For a timestamp in 2040 the module is sent the terminal's time; the log then shows that time
    // as the module's and 2040 as the "new clock set time".
    if (args.year > kLastClockYear) {
      // A date the clock refuses: the module gets the terminal's clock back.
      module = TerminalClockUtc();
      RPCSetup::Instance()->GetWeighingVukoProxy().SetTimestamp(module);
    }
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "system time:%d-%d-%d %d:%d:%d", before.year, before.month,
                      before.day, before.hour, before.minute, before.second);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "weigh module sync time:%d-%d-%d %d:%d:%d", module.year,
                      module.month, module.day, module.hour, module.minute, module.second);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "new clock set time:%d-%d-%d %d:%d:%d", wanted.year, wanted.month,
                      wanted.day, wanted.hour, wanted.minute, wanted.second);
  }
  RPC_Targets::Process().SynchronizeTimestampDone();
}

void Server::OnSignalPlantDataUpdate(const SignalPlantData& args) {
  RPC_Targets::Weighing().SetSignalPlantData(args.plantValue1, args.plantValue2, args.plantValue3);
}

// Only ever switches service mode on; a key press here never leaves it.
void Server::LFTKeyPressed() { RPC_Targets::BalanceState().SetEnterServiceMode(true); }

void Server::IsWaitingAutoTare(const bool& args) { RPC_Targets::Weighing().UpdateAutoTareStatus(args); }

// Code and detail are posted unchanged as the module sent them, so the module chooses which
// exception is raised.
void Server::LoadCellErrorInfo(const std::tuple<unsigned short, unsigned short>& args) {
  const auto& [code, detail] = args;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "LoadCell error information: %d - %d", code, detail);
  (void)SYS_Exception_C::Instance()->PostException(code, detail);
}

// A negative result is forwarded as well, so the process learns of a failed authentication through
// the same call.
void Server::AuthenticationDone(const bool& args) { RPC_Targets::Process().AuthenticationDone(args); }

void Server::SynchronizeSimpleWeighingParamEx(
    const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool>& args) {
  const auto& [ident, value, length, valid] = args;
  const auto bytes = ValueBytes(value);
  RPC_DataParameterTarget_I& parameters = RPC_Targets::DataParameter();
  // The length goes beside the bytes; the buffer itself still holds all 100, whatever the length
  // says.
  parameters.SynchronizeSimpleParameter(ident, bytes.data(), length);
  parameters.SetParameterValid(ident, valid);
}

void Server::SynchronizeOneDArrayWeighingParamEx(
    const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool, unsigned char>& args) {
  const auto& [ident, value, length, valid, index] = args;
  const auto bytes = ValueBytes(value);
  RPC_DataParameterTarget_I& parameters = RPC_Targets::DataParameter();
  // The length comes before the index here, whereas the call without a length has the index in
  // third place.
  parameters.Synchronize1DArrayParameter(ident, bytes.data(), length, static_cast<unsigned short>(index));
  parameters.SetParameterValid(ident, valid);
}

void Server::SynchronizeTwoDArrayWeighingParamEx(
    const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool, unsigned char, unsigned char>&
        args) {
  const auto& [ident, value, length, valid, first, second] = args;
  const auto bytes = ValueBytes(value);
  RPC_DataParameterTarget_I& parameters = RPC_Targets::DataParameter();
  // The order is length, first index, second index. Both indices are widened explicitly while the
  // length is passed as the byte it arrived as.
  parameters.Synchronize2DArrayParameter(ident, bytes.data(), length, static_cast<unsigned short>(first),
                                         static_cast<unsigned short>(second));
  parameters.SetParameterValid(ident, valid);
}

void Server::OnWeightDataUpdate(const std::tuple<std::array<unsigned char, 80>, unsigned char>& args) {
  const auto& [array, count] = args;
  // The array has 80 bytes but a main record fills 78, so the last two are never read. A record of
  // any other size is dropped whole: no weight, no levelling data and no step of the log
  // countdown.
  if (count != Utilities::WP_WEIGHT_kMainRecordSize) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Weight value stream size error!(%d!=%d)", count,
                      static_cast<int>(Utilities::WP_WEIGHT_kMainRecordSize));
    return;
  }
  // The conversion functions take a reference to an array of exactly 78 bytes, which the 80-byte
  // array cannot provide.
  unsigned char record[Utilities::WP_WEIGHT_kMainRecordSize];
  std::memcpy(record, array.data(), sizeof record);
  Utilities::WP_WEIGHT_tWeight weight = Utilities::WP_WEIGHT_FromMainRecord(record);
  // Logs one record in kWeightLogEvery: were that 3, the count would go 3, 2, 1, 0 and every third
  // record would be logged. The line is written before the CRC check, so a logged weight may still
  // turn out to be damaged.
  if (--m_weightLogCount <= 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "Weight value update(g/n-t:[%f/%f/%f])", weight.grossWeight,
                      weight.netWeight, weight.tareWeight);
    m_weightLogCount = kWeightLogEvery;
  }
  // The module's CRC must be checked before sealing, as a seal on a damaged record would make it
  // verify everywhere. Nothing may change the weight after this point.
  if (Utilities::WP_WEIGHT_CheckModuleCrc(record)) {
    Utilities::WP_WEIGHT_Seal(weight);
  } else {
    // Forwarded all the same, unsealed: every later holder sees it fail its check.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Weight data stream crc wrong: 0x%08XX",
                      Utilities::WP_WEIGHT_ModuleCrc(record));
  }
  RPC_WeighingTarget_I& weighing = RPC_Targets::Weighing();
  weighing.HandleWeightUpdate(weight);
  // The levelling bytes 67 to 73 are not part of the weight record and go to the target
  // separately, after the weight. They are passed on even when the CRC was wrong.
  unsigned char leveling[Utilities::WP_WEIGHT_kLevelingSize];
  std::memcpy(leveling, record + Utilities::WP_WEIGHT_kLevelingOffset, sizeof leveling);
  weighing.UpdateLevelingData(leveling);
}

void Server::OnImmediateWeightUpdate(const std::tuple<std::array<unsigned char, 40>, unsigned char>& args) {
  const auto& [array, count] = args;
  // Here 38 of the 40 bytes are used, and any other count drops the record.
  if (count != Utilities::WP_WEIGHT_kImmediateRecordSize) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Weight value stream size error!(%d!=%d)", count,
                      static_cast<int>(Utilities::WP_WEIGHT_kImmediateRecordSize));
    return;
  }
  unsigned char record[Utilities::WP_WEIGHT_kImmediateRecordSize];
  std::memcpy(record, array.data(), sizeof record);
  Utilities::WP_WEIGHT_tWeight weight = Utilities::WP_WEIGHT_FromImmediateRecord(record);
  // This record has no module CRC to check, so the weight is forwarded unsealed with checksum 0,
  // and WP_WEIGHT_VerifySeal returns false for it.
  RPC_Targets::Weighing().HandleImmediateWeightUpdate(weight);
}

}  // namespace PlatformCore::weighingvukocallback
