// The weight requests of the common command manager: the records of the connections,
// the replies served from each new weight, the repeat task of the fast repeated
// replies and the stored update rates.

#include <chrono>
#include <cmath>
#include <cstring>
#include <tuple>

#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace PlatformCore {
namespace {

using namespace SecurityCore;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::WP_WEIGHT_tRoundedWeight;
using Utilities::WP_WEIGHT_tWeight;
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/command/CMD_WeightRequests";

// The storage calls below use this item id with the connection number as record index, so each
// connection has its own record.
constexpr uint16_t kUpdateRateItem = 40004;
constexpr double kDefaultRate = 1.0;

// One record of item 40004.
struct StoredRate {
  uint16_t connection;
  // Fills bytes 2 to 7, so that rate starts at offset 8 without hidden padding; the StoredRate{}
  // initialisers zero these bytes before a record is written.
  uint8_t reserved[6];
  double rate;
};
// 2 + 6 + 8 bytes. This size is handed to the storage as the record size, so a changed layout
// would no longer match the records already written.
static_assert(sizeof(StoredRate) == 16);

// Whole seconds of the steady clock, so setting the time of day neither ends nor prolongs a
// request timeout.
int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Milliseconds cut to 16 bits, which wrap every 65536 ms. Only differences cast back to uint16_t
// are meaningful: from 65500 to 100 gives 136. The longest repeat interval, 56360 ms, still fits.
uint16_t NowMilliseconds() {
  return static_cast<uint16_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Status 5 and 6 are the ones that carry a value; the replies for the others consist of a status
// alone.
bool IsValid(uint32_t status) { return status == 5 || status == 6; }
bool IsStable(const WP_WEIGHT_tWeight& weight) { return WP_WeightMngr_C::IsWgtSigStable(&weight); }
bool Leveling() { return CMD_CommandMngr_C::Instance()->getLevelingStates(); }
int32_t OperatingState() { return WP_BalanceMngr_C::Instance()->GetBalanceOperatingState(); }
bool ProcedureRunning() {
  const int32_t state = OperatingState();
  return state == 2 || state == 3;
}

// The comparison is strict and in whole seconds: with a timeout of 10 a request still waits at a
// difference of 10 and has timed out at 11. It is evaluated only when a weight arrives, so without
// weights no timeout reply is sent.
bool TimedOut(const CMD_WeightRequestRecord_ST& record) {
  return NowSeconds() - record.startTime > static_cast<int64_t>(WP_BalanceMngr_C::Instance()->GetWeigtRequestTimeout());
}

// The status field: "S S " / "S D " before a weight, "S -", "S +", "S I" alone.
std::string StatusField(const WP_WEIGHT_tWeight& weight) {
  switch (weight.status) {
    case 5:
    case 6:
      return IsStable(weight) ? "S S " : "S D ";
    case 1:
    case 2:
      return "S -";
    case 3:
    case 4:
      return "S +";
    default:
      return "S I";
  }
}

// Text as long as the width or longer is returned whole, never cut. The test also keeps width -
// length from wrapping round, since both are unsigned.
std::string RightAligned(const char* text, size_t width) {
  const size_t length = std::strlen(text);
  return length >= width ? std::string(text) : std::string(width - length, ' ') + text;
}

// The value of the selection in the unit of the selection, right-aligned in 10 columns.
std::string ValueField(const WP_WEIGHT_tRoundedWeight& rounded, size_t limit) {
  char text[32] = {};
  const unsigned length = WP_WeightMngr_C::GetWeightStr(&rounded, text, static_cast<unsigned>(limit + 1), false);
  // The returned length is bounded before it serves as an index: 32 or more ends the text at index
  // 31. The callers pass a limit of 10 or 14, well inside the buffer.
  text[length < sizeof text ? length : sizeof text - 1] = '\0';
  return RightAligned(text, 10);
}

std::string UnitText(const WP_WEIGHT_tRoundedWeight& rounded) {
  const char* unit = WP_WeighingUnit_I::GetUnitText(rounded.unit);
  return unit != nullptr ? unit : "";
}

WP_WEIGHT_tRoundedWeight Converted(const WP_WEIGHT_tWeight& weight, bool definitionUnit, uint32_t value = 1) {
  WP_WEIGHT_tRoundedWeight rounded{};
  WP_WeightMngr_C::Instance()->ConvertToActualUnit(&weight, &rounded, definitionUnit ? 0 : 1, value);
  return rounded;
}

// The SNR and SR thresholds are compared in the definition unit, so changing the displayed unit
// moves neither the reference nor the threshold.
double DefinitionValue(const WP_WEIGHT_tWeight& weight) {
  WP_WEIGHT_tRoundedWeight rounded{};
  WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &rounded, WP_WeighingUnit_I::GetDefinitionUnit(), 1);
  return rounded.value;
}

// These requests answer in the definition unit, the others in the actual unit. The repeat task
// makes the same choice by itself with its test for CMD_REQUEST_SIR.
bool DefinitionUnitRequest(uint32_t request) {
  return request == CMD_REQUEST_S || request == CMD_REQUEST_SI || request == CMD_REQUEST_SIR ||
         request == CMD_REQUEST_SNR || request == CMD_REQUEST_SR;
}

// The requests served by the repeat task instead of ServeLocked. The cases in SetWeightRequest
// that start the task have to match this list: a request missing here would be skipped by the task
// and would not keep it alive in Stop_SendWeightCommand.
bool Repeating(uint32_t request) {
  return request == CMD_REQUEST_SIR || request == CMD_REQUEST_SIRU || request == CMD_REQUEST_SXIR;
}

weighingvuko::Proxy& ModuleProxy() { return RPCSetup::Instance()->GetWeighingVukoProxy(); }

}  // namespace

CMD_CommonCommandMngr_C::CMD_CommonCommandMngr_C() {
  // Each record carries its own index, because ServeLocked and the repeat task address their
  // replies by record.connection.
  for (int i = 0; i < kConnections; ++i) m_requests[static_cast<size_t>(i)].connection = i;
}

// A reply for an invalid connection, or one sent while there is no channel manager, is dropped
// without a message.
void CMD_CommonCommandMngr_C::SendReply(int connection, const std::string& text) {
  if (!CMD_IsValidConnection(connection)) return;
  if (auto* channel = CMD_CommandMngr_C::Instance()->GetCommandChannelManager()) {
    channel->SendCommandDataAndEOL(connection, text);
  }
}

// Called with the request mutex released, so a slow channel holds up nobody who needs the records.
// The clear matters to the repeat task, which reuses one outbox and would otherwise send old
// replies again.
void CMD_CommonCommandMngr_C::Send(Outbox& out) {
  for (const auto& [connection, text] : out) SendReply(connection, text);
  out.clear();
}

// In an LFT mode above 1, a valid weight at least half a resolution step below zero gets status 2
// and is therefore answered with "S -". With a base resolution of 1, a gross weight of -0.5 is
// changed and -0.4 is not. The caller's weight stays as it is.
WP_WEIGHT_tWeight CMD_CommonCommandMngr_C::CorrectedWeight(const WP_WEIGHT_tWeight& weight) {
  WP_WEIGHT_tWeight copy = weight;
  if (WP_BalanceMngr_C::Instance()->GetBalanceLFTMode() > 1 && IsValid(copy.status) &&
      copy.grossWeight <= -0.5 * WP_WeighingUnit_I::GetBaseResolution()) {
    copy.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(2);
  }
  return copy;
}

std::string CMD_CommonCommandMngr_C::WeightReply(const WP_WEIGHT_tWeight& weight, bool definitionUnit, bool sium) {
  std::string status;
  if (sium && weight.status == 6) {
    status = IsStable(weight) ? "S M " : "S N";
  } else if (sium && weight.status == 5) {
    status = IsStable(weight) ? "S S " : "S D";
  } else {
    status = StatusField(weight);
  }
  // With sium, status 1 to 4 also answers "S I", where the other requests get "S -" or "S +".
  if (!IsValid(weight.status)) return sium ? "S I" : status;
  const WP_WEIGHT_tRoundedWeight rounded = Converted(weight, definitionUnit);
  // The value is padded to 10 columns: "12.34" gets five leading spaces, then one space and the
  // unit follow.
  return status + ValueField(rounded, 14) + " " + UnitText(rounded);
}

std::string CMD_CommonCommandMngr_C::SXIRReply(const WP_WEIGHT_tWeight& weight) {
  switch (weight.status) {
    case 5:
    case 6:
      break;
    case 1:
    case 2:
      return "SX -";
    case 3:
    case 4:
      return "SX +";
    default:
      return "SX I";
  }
  // One call converts all three values from the same weight into the same unit, so the G, N and T
  // parts of a line belong together.
  WP_WEIGHT_tRoundedWeight gross{}, net{}, tare{};
  WP_WeightMngr_C::Instance()->ConvertGrossNetTare(&weight, &gross, &net, &tare, WP_WeighingUnit_I::GetActiveUnit(1));
  std::string line = IsStable(weight) ? "SX S" : "SX D";
  line += " G" + ValueField(gross, 10) + " " + UnitText(gross);
  line += "    N" + ValueField(net, 10) + " " + UnitText(net);
  line += "    T" + ValueField(tare, 10) + " " + UnitText(tare);
  return line;
}

// Expects a valid, stable weight, which ServeLocked checks first; any status other than 6 is
// written as "S S ".
std::string CMD_CommonCommandMngr_C::SUMReply(const WP_WEIGHT_tWeight& weight) {
  const WP_WEIGHT_tRoundedWeight rounded = Converted(weight, false);
  return std::string(weight.status == 6 ? "S M " : "S S ") + ValueField(rounded, 10) + " " + UnitText(rounded);
}

// The caller holds m_requestMutex. The rate counts replies per second: 4 gives 250 ms, 3 gives 333
// ms, and 0.01 would give 100000 ms and is held at 65535 to fit the field. A rate of zero or below
// falls back to 1.0, which also avoids the division by zero.
void CMD_CommonCommandMngr_C::ResetPeriodLocked(CMD_WeightRequestRecord_ST& record) {
  const double rate = record.updateRate > 0 ? record.updateRate : kDefaultRate;
  const double period = std::fabs(1000.0 / rate);
  record.period = static_cast<uint16_t>(period > 65535 ? 65535 : period);
  // A full period counts as already elapsed, so the first pass of the repeat task replies at once.
  record.elapsed = record.period;
  record.jitter = 0;
}

bool CMD_CommonCommandMngr_C::AnyRepeatingLocked() const {
  for (const auto& record : m_requests) {
    if (Repeating(record.request)) return true;
  }
  return false;
}

// Replaces whatever the connection had requested before; CMD_REQUEST_NONE cancels it. The
// threshold, reference and srPhase are left alone, so presets made before this call hold for the
// new request.
void CMD_CommonCommandMngr_C::SetWeightRequest(CMD_CommandRequest_E request, uint16_t countdown, int connection,
                                               CMD_CommandSet_E commandSet) {
  if (connection < 0 || connection >= kConnections) return;
  double rate = kDefaultRate;
  {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    auto& record = m_requests[static_cast<size_t>(connection)];
    // The counter moves only between none and some request. Replacing SI by SIR leaves it
    // unchanged, and so it stays equal to the number of records in use.
    if (record.request == CMD_REQUEST_NONE && request != CMD_REQUEST_NONE) ++m_pendingRequests;
    if (record.request != CMD_REQUEST_NONE && request == CMD_REQUEST_NONE) --m_pendingRequests;
    record.connection = connection;
    record.request = request;
    record.countdown = countdown;
    record.commandSet = static_cast<uint32_t>(commandSet);
    ResetPeriodLocked(record);
    // Starts the clock for the requests that ServeLocked checks with TimedOut. The range test
    // depends on the enumerator values between SNR and SRU, so an enumerator inserted there would
    // be included.
    if (request == CMD_REQUEST_S || request == CMD_REQUEST_SU || request == CMD_REQUEST_SUM ||
        (request >= CMD_REQUEST_SNR && request <= CMD_REQUEST_SRU)) {
      record.startTime = NowSeconds();
    }
    rate = record.updateRate;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "UPD_divisor *** %d,%lf ", connection, rate);
  // The request mutex is released by now, and has to be: Start_SendWeightCommand and
  // Stop_SendWeightCommand both lock it, and the stop also joins a task that needs it.
  switch (request) {
    case CMD_REQUEST_NONE:
    case CMD_REQUEST_SI:
    case CMD_REQUEST_SIU:
    case CMD_REQUEST_S:
    case CMD_REQUEST_SNR:
    case CMD_REQUEST_SNRU:
    case CMD_REQUEST_SR:
    case CMD_REQUEST_SRU:
      Stop_SendWeightCommand();
      break;
    case CMD_REQUEST_SIR:
    case CMD_REQUEST_SIRU:
    case CMD_REQUEST_SXIR:
      Start_SendWeightCommand(connection);
      break;
    default:
      // A connection that repeated and now asks for something else stops repeating.
      Stop_SendWeightCommand();
      break;
  }
}

CMD_WeightRequestRecord_ST CMD_CommonCommandMngr_C::GetWeightRequestRecord(int connection) {
  std::lock_guard<std::mutex> lock(m_requestMutex);
  if (connection < 0 || connection >= kConnections) return {};
  return m_requests[static_cast<size_t>(connection)];
}

bool CMD_CommonCommandMngr_C::IsWeightRequestProcessing() {
  std::lock_guard<std::mutex> lock(m_requestMutex);
  for (const auto& record : m_requests) {
    if (record.request != CMD_REQUEST_NONE) return true;
  }
  return false;
}

// The records and the counter are cleared under one lock so that they agree for the next weight.
// Update rates, thresholds and references are kept.
void CMD_CommonCommandMngr_C::StopAllWeightRequest() {
  {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    for (int i = 0; i < kConnections; ++i) {
      auto& record = m_requests[static_cast<size_t>(i)];
      record.connection = i;
      record.countdown = 0;
      record.request = CMD_REQUEST_NONE;
      record.commandSet = 0;
      ResetPeriodLocked(record);
    }
    m_pendingRequests.store(0);
  }
  Stop_SendWeightCommand();
}

// The order matters: first the host callback is taken away, then the requests and the repeat task
// end, and last the calls of HandleWeightRequest still running are waited for. Called from inside
// HandleWeightRequest it would wait for its own count and never return.
void CMD_CommonCommandMngr_C::StopWeightReplies() {
  WP_WeightMngr_C::SetHostWeightRequest(nullptr);
  StopAllWeightRequest();
  // wait() returns once the count differs from the value read, which need not be zero yet, so the
  // count is loaded and tested again.
  for (int calls = m_weightCalls.load(); calls != 0; calls = m_weightCalls.load()) m_weightCalls.wait(calls);
}

// Runs for each new weight. The replies are collected under the request mutex and sent after its
// release.
void CMD_CommonCommandMngr_C::HandleWeightRequest(const WP_WEIGHT_tWeight& weight) {
  m_weightCalls.fetch_add(1);
  // Counts the call out on every way out of the method, exceptions included. Only the last call to
  // leave notifies, since StopWeightReplies waits for zero.
  struct Leave {
    std::atomic<int>& calls;
    ~Leave() {
      if (calls.fetch_sub(1) == 1) calls.notify_all();
    }
  } leave{m_weightCalls};
  const WP_WEIGHT_tWeight copy = CorrectedWeight(weight);
  const bool stable = IsStable(copy);
  if (stable) {
    std::lock_guard<std::mutex> lock(m_weightMutex);
    m_lastStable = copy;
  }
  // Read without the request mutex, so the usual weight with no request open skips the walk over
  // the records. The net weight is still kept, because set_SR_SRU_PresetValue derives its
  // automatic threshold from it.
  if (m_pendingRequests.load() == 0) {
    if (stable) {
      std::lock_guard<std::mutex> lock(m_requestMutex);
      m_lastStableNet = copy.netWeight;
    }
    return;
  }
  Outbox out;
  {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    if (stable) m_lastStableNet = copy.netWeight;
    for (auto& record : m_requests) {
      if (record.request == CMD_REQUEST_NONE) continue;
      // A countdown of 3 skips two weights and serves the third. It then stays at 0, so a request
      // that is still open is served on each further weight, as is one that started with 0.
      if (record.countdown != 0) {
        --record.countdown;
        if (record.countdown != 0) continue;
      }
      ServeLocked(record, copy, out);
    }
  }
  Send(out);
}

// The caller holds m_requestMutex. Leaving through finish ends the request; a plain return keeps
// it open for the next weight. The repeating requests reach the default case and are left to the
// repeat task.
void CMD_CommonCommandMngr_C::ServeLocked(CMD_WeightRequestRecord_ST& record, const WP_WEIGHT_tWeight& weight,
                                          Outbox& out) {
  const int connection = record.connection;
  auto finish = [&](std::string text) {
    out.emplace_back(connection, std::move(text));
    record.request = CMD_REQUEST_NONE;
    --m_pendingRequests;
  };
  const bool stable = IsStable(weight);
  const bool definition = DefinitionUnitRequest(record.request);
  switch (record.request) {
    case CMD_REQUEST_S:
    case CMD_REQUEST_SU:
      if (Leveling() || OperatingState() == 4) return finish("S I");
      // After the timeout a valid but unstable weight answers "S I", while an invalid one still
      // tells "S -" or "S +". Before it, an invalid weight ends the request at once and an
      // unstable one keeps it waiting.
      if (TimedOut(record)) return finish(IsValid(weight.status) ? "S I" : StatusField(weight));
      if (!IsValid(weight.status)) return finish(StatusField(weight));
      if (!stable) return;
      return finish(WeightReply(weight, definition, false));
    case CMD_REQUEST_SI:
    case CMD_REQUEST_SIU:
      if (Leveling()) return finish("S I");
      if (record.request == CMD_REQUEST_SIU && ProcedureRunning()) return finish("S I");
      return finish(WeightReply(weight, definition, false));
    case CMD_REQUEST_SIUM:
      if (Leveling()) return finish("S I");
      return finish(WeightReply(weight, false, true));
    case CMD_REQUEST_SUM:
      if (weight.status == 1 || weight.status == 2) return finish("S -");
      if (weight.status == 3 || weight.status == 4) return finish("S +");
      // Unlike S, a weight of a status outside 1 to 6 does not end SUM at once; the request waits
      // on until a stable valid weight or the timeout.
      if (TimedOut(record)) return finish("S I");
      if (IsValid(weight.status) && stable) return finish(SUMReply(weight));
      return;
    case CMD_REQUEST_SNR:
    case CMD_REQUEST_SNRU: {
      // The timeout does not end the request. It sends one "S I" and restarts the clock, so with a
      // timeout of 10 an unstable load gives about one "S I" every 11 seconds.
      if (TimedOut(record) && !stable) {
        out.emplace_back(connection, "S I");
        record.startTime = NowSeconds();
        return;
      }
      const double value = DefinitionValue(weight);
      // Nothing is sent until the weight has moved from the reference by the threshold. With
      // reference 100 and threshold 5, a stable 103 is passed over; a stable 106 is sent and
      // becomes the new reference.
      if (!Utilities::UTL_CompGE(std::fabs(value - record.reference), record.threshold)) return;
      if (ProcedureRunning()) {
        out.emplace_back(connection, "S I");
      } else if (!IsValid(weight.status)) {
        out.emplace_back(connection, StatusField(weight));
      } else if (stable) {
        out.emplace_back(connection, WeightReply(weight, definition, false));
        record.startTime = NowSeconds();
      }
      if (stable) record.reference = value;
      return;
    }
    case CMD_REQUEST_SR:
    case CMD_REQUEST_SRU: {
      if (Leveling()) return finish("S I");
      if (TimedOut(record) && !stable) {
        out.emplace_back(connection, "S I");
        record.startTime = NowSeconds();
        return;
      }
      // After a stable weight srPhase is 1, so the next sufficient change is reported even while
      // unstable. That reply sets it to 0, and then only a stable weight is reported. From a
      // stable 100 with threshold 5, an unstable 150 gives one "S D" reply, further unstable
      // weights give none, and a stable 200 gives "S S" and sets reference 200 and phase 1.
      const double value = DefinitionValue(weight);
      if (!Utilities::UTL_CompGE(std::fabs(value - record.reference), record.threshold)) return;
      if (m_srAutomatic && ProcedureRunning()) return;
      if (!IsValid(weight.status)) {
        out.emplace_back(connection, StatusField(weight));
      } else if (record.srPhase == 1 || stable) {
        out.emplace_back(connection, WeightReply(weight, definition, false));
        record.srPhase = 0;
      }
      if (m_srAutomatic) {
        // The automatic threshold follows the load: an eighth of the net weight, but at least 30
        // resolution steps. With a resolution of 0.1, a net weight of 200 gives 25 and a net
        // weight of 10 gives 3.
        record.threshold = std::fmax(30 * WP_WeighingUnit_I::GetBaseResolution(), 0.125 * std::fabs(weight.netWeight));
      }
      if (stable) {
        record.reference = value;
        record.srPhase = 1;
        record.startTime = NowSeconds();
      }
      return;
    }
    default:
      return;
  }
}

// m_repeatControl is held throughout, so a start and a stop never overlap. A running task is only
// ever made faster here; the interval goes back up when the last repeating request has ended and
// the task is stopped.
void CMD_CommonCommandMngr_C::Start_SendWeightCommand(int connection) {
  std::lock_guard<std::mutex> control(m_repeatControl);
  uint16_t period = 1000;
  {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    period = m_requests[static_cast<size_t>(connection)].period;
  }
  std::lock_guard<std::mutex> lock(m_repeatMutex);
  const bool running = m_repeatRunning.load();
  if (!running || period < m_repeatInterval.load()) {
    // The task runs a little faster than the shortest period: 1000 ms gives 860 ms, 250 ms gives
    // 215 ms. A result of 0 becomes 1, because the task uses the interval as a divisor.
    const auto interval = static_cast<uint16_t>(period * 0.86);
    m_repeatInterval.store(interval == 0 ? 1 : interval);
    ModuleProxy().SetImmediateWeightUpdateRate(
        std::make_tuple(true, static_cast<unsigned short>(m_repeatInterval.load())));
  }
  if (!running) {
    // Set before the thread starts, or its loop could end on the first test. The old thread is
    // already joined at this point, which the assignment needs: assigning to a joinable
    // std::thread terminates the program.
    m_repeatRunning.store(true);
    m_repeatTask = std::thread([this] { On_SendWeightCommand(); });
  }
}

void CMD_CommonCommandMngr_C::Stop_SendWeightCommand() {
  std::lock_guard<std::mutex> control(m_repeatControl);
  {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    // Another connection still repeats, so the shared task goes on at its present interval.
    if (AnyRepeatingLocked()) return;
  }
  if (!m_repeatRunning.load()) return;
  {
    std::lock_guard<std::mutex> lock(m_repeatMutex);
    // Changed under the mutex of the condition, so the task cannot miss the notification between
    // testing the flag and falling asleep.
    m_repeatRunning.store(false);
    m_repeatCondition.notify_all();
  }
  ModuleProxy().SetImmediateWeightUpdateRate(std::make_tuple(false, static_cast<unsigned short>(0)));
  // The task takes neither this control lock nor the command core's mutex.
  if (m_repeatTask.joinable()) m_repeatTask.join();
  m_repeatInterval.store(1000);
}

// One thread serves the repeating requests of all connections. Each pass takes one immediate
// weight, adds up the time per record and replies to those whose period is over. The loop ends
// only through Stop_SendWeightCommand, even if no repeating request is left.
void CMD_CommonCommandMngr_C::On_SendWeightCommand() {
  uint16_t previous = NowMilliseconds();
  Outbox out;
  while (m_repeatRunning.load()) {
    const WP_WEIGHT_tWeight weight = CorrectedWeight(WP_WeightMngr_C::Instance()->CopyImmediateWeight());
    const uint16_t now = NowMilliseconds();
    const auto d = static_cast<uint16_t>(now - previous);
    previous = now;
    const uint16_t interval = m_repeatInterval.load();
    {
      std::lock_guard<std::mutex> lock(m_requestMutex);
      for (auto& record : m_requests) {
        if (!Repeating(record.request)) continue;
        bool reply = false;
        if (record.elapsed >= record.period) {
          // The jitter lets a record be served slightly before its period is over, instead of a
          // whole pass late.
          reply = true;
        } else if (static_cast<uint16_t>(record.elapsed + record.jitter) >= record.period) {
          reply = true;
          record.jitter = 0;
        }
        if (reply) {
          record.elapsed = static_cast<uint16_t>(record.elapsed % interval + d);
          if (record.request == CMD_REQUEST_SXIR) {
            out.emplace_back(record.connection, SXIRReply(weight));
          } else if (Leveling()) {
            // Leveling ends the request, whereas a running procedure only answers "S I" for this
            // pass. The task does not stop itself here, since the stop joins this very thread.
            out.emplace_back(record.connection, "S I");
            record.request = CMD_REQUEST_NONE;
            --m_pendingRequests;
          } else if (ProcedureRunning()) {
            out.emplace_back(record.connection, "S I");
          } else {
            out.emplace_back(record.connection, WeightReply(weight, record.request == CMD_REQUEST_SIR, false));
          }
        } else {
          // Each pass without a reply adds a sixteenth of its length, 53 for a pass of 860 ms, and
          // the remainder keeps the jitter below one pass. A pass of 0 ms is left out because a
          // remainder by zero is undefined.
          if (d != 0) record.jitter = static_cast<uint16_t>((record.jitter + d / 16) % d);
          record.elapsed = static_cast<uint16_t>(record.elapsed + d);
        }
      }
    }
    Send(out);
    std::unique_lock<std::mutex> lock(m_repeatMutex);
    // The predicate covers spurious wake-ups and lets a stop end the wait early. A shorter
    // interval stored during the wait counts from the next pass.
    m_repeatCondition.wait_until(lock, std::chrono::steady_clock::now() + std::chrono::milliseconds(interval),
                                 [&] { return !m_repeatRunning.load(); });
  }
}

// Belongs before SetWeightRequest, or weights arriving in between are judged by the old threshold.
// The reference starts at the lower limit of the range, with 0 standing in if the call leaves
// lower untouched.
void CMD_CommonCommandMngr_C::set_SNR_SNRU_PresetValue(int connection, double threshold) {
  if (connection < 0 || connection >= kConnections) return;
  double lower = 0;
  (void)WP_WeightMngr_C::GetWtRangeLowerLimit(lower, 0);
  std::lock_guard<std::mutex> lock(m_requestMutex);
  auto& record = m_requests[static_cast<size_t>(connection)];
  record.threshold = threshold;
  record.reference = lower;
  record.srPhase = 0;
}

void CMD_CommonCommandMngr_C::set_SR_SRU_PresetValue(bool automatic, int connection, double threshold) {
  if (connection < 0 || connection >= kConnections) return;
  double lower = 0;
  (void)WP_WeightMngr_C::GetWtRangeLowerLimit(lower, 0);
  std::lock_guard<std::mutex> lock(m_requestMutex);
  m_srAutomatic = automatic;
  auto& record = m_requests[static_cast<size_t>(connection)];
  if (automatic) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_lastWeight*** %lf", m_lastStableNet);
    // In automatic mode the passed threshold is replaced, using the last stable net weight;
    // ServeLocked recalculates it by the same formula as weights are processed.
    threshold = std::fmax(30 * WP_WeighingUnit_I::GetBaseResolution(), 0.125 * std::fabs(m_lastStableNet));
  }
  record.threshold = threshold;
  record.reference = lower;
  record.srPhase = 0;
}

void CMD_CommonCommandMngr_C::set_Transfer_Function(int connection, bool flag) {
  if (connection < 0 || connection >= kConnections) return;
  std::lock_guard<std::mutex> lock(m_requestMutex);
  m_requests[static_cast<size_t>(connection)].transfer = flag ? 1 : 0;
}

void CMD_CommonCommandMngr_C::ReplyCommandRequest_ST(int connection) {
  if (connection < 0 || connection >= kConnections) return;
  uint8_t transfer = 0;
  {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    transfer = m_requests[static_cast<size_t>(connection)].transfer;
  }
  SendReply(connection, transfer ? "ST A 1" : "ST A 0");
}

// The new rate reaches the period only when ResetPeriodLocked runs again, so a repetition in
// progress keeps its speed until the next SetWeightRequest. The record is set before storing, so
// the rate applies even if the write fails.
void CMD_CommonCommandMngr_C::set_UPD_Divisor(int connection, double rate) {
  if (connection < 0 || connection >= kConnections) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "divisor *** %d, %lf ", connection, rate);
  {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    m_requests[static_cast<size_t>(connection)].updateRate = rate;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "set_UPD_Divisor *** %d ,%lf", connection, rate);
  StoredRate stored{};
  stored.connection = static_cast<uint16_t>(connection);
  stored.rate = rate;
  const NVMEM_tError result = DEV_NVMemoryStorage_I::WriteNVUserData(
      kUpdateRateItem, &stored, static_cast<uint16_t>(connection), 1, sizeof(StoredRate), kConnections);
  if (result != NVMEM_OK) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "result = %d", static_cast<int>(result));
}

// Returns each connection to the default rate. A stored 5.0 is overwritten with 1.0; if that write
// fails, 5.0 is used, so that memory and storage still agree. An item not found is no error and
// simply means the default.
void CMD_CommonCommandMngr_C::InitConnection_UPD() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "InitConnection_UPD");
  for (int i = 0; i < kConnections; ++i) {
    StoredRate stored{};
    double rate = kDefaultRate;
    const NVMEM_tError result = DEV_NVMemoryStorage_I::ReadNVUserData(kUpdateRateItem, &stored,
                                                                      static_cast<uint16_t>(i), 1, sizeof(StoredRate));
    if (result != NVMEM_OK) {
      if (result != NVMEM_ERR_NOT_FOUND) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "result(%d) *** %d ", static_cast<int>(result), i);
      }
    } else if (stored.rate != kDefaultRate) {
      StoredRate reset{};
      reset.connection = static_cast<uint16_t>(i);
      reset.rate = kDefaultRate;
      if (DEV_NVMemoryStorage_I::WriteNVUserData(kUpdateRateItem, &reset, static_cast<uint16_t>(i), 1,
                                                 sizeof(StoredRate), kConnections) != NVMEM_OK) {
        rate = stored.rate;
      }
    }
    {
      std::lock_guard<std::mutex> lock(m_requestMutex);
      m_requests[static_cast<size_t>(i)].updateRate = rate;
    }
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "InitConnection_UPD(%d) = %f ", i, rate);
  }
}

// Answers from the storage, not from the record, and brings the record into line with it. If the
// read fails, the default rate is both set and reported.
void CMD_CommonCommandMngr_C::ReplyCommandRequest_UPD(int connection) {
  if (connection < 0 || connection >= kConnections) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "connection *** %d ", connection);
  StoredRate stored{};
  double rate = kDefaultRate;
  const NVMEM_tError result = DEV_NVMemoryStorage_I::ReadNVUserData(
      kUpdateRateItem, &stored, static_cast<uint16_t>(connection), 1, sizeof(StoredRate));
  if (result != NVMEM_OK) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "result *** %d ", static_cast<int>(result));
  } else {
    rate = stored.rate;
  }
  // Only the requested connection is set; the id stored in the record is never an index.
  {
    std::lock_guard<std::mutex> lock(m_requestMutex);
    m_requests[static_cast<size_t>(connection)].updateRate = rate;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "divisor *** %d ,%lf", connection, rate);
  char text[48] = {};
  (void)Utilities::UTL_FORMAT_Double(text, 1, sizeof text, rate);
  SendReply(connection, std::string("UPD A ") + text);
}

}  // namespace PlatformCore
