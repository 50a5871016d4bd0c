#pragma once
// What the generated interface bindings share: the reply callback of a two-way
// procedure, the proxy base with the one-way and two-way call, and the reply
// packages of a stub handler.
//
// Threads: a two-way call runs on its caller's thread and waits; the answer comes
// on the node's dispatching thread through OnTwoWayResponse. The two meet in a
// promise filed under the call's sequence number. The peer's exception travels in
// the promise as a value (std::variant) beside the reply: libstdc++'s exception_ptr
// is invisible to the thread sanitizer, which then reports its reference count as
// a race.

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"
#include "qzrpc/Proxy.h"
#include "qzrpc/RequestResult.h"
#include "qzrpc/Sequence.h"
#include "qzrpc/common/Mutex.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgData.h"
#include "qzrpc/data/RoutablePkgExcpData.h"
#include "qzrpc/data/RoutablePkgProcData.h"

namespace PlatformCore {

// Where the callbacks' warnings come from ("No request found for sequence number").
void QZ_LogNoRequest(const char* callbackText, unsigned char seqNum);
// A reply that could not be decoded: logged as the receive path logs the reader's
// exception, "QZ-RPC OutOfBoundsException : " and its text.
void QZ_LogBadReply(const char* reason);

// The reply callback of one two-way procedure whose reply value is T (void: none).
template <typename T>
class QZ_TwoWayCallback : public ovet::lib::qzrpc::TwoWayResponseI {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  using Outcome = std::variant<Value, ovet::lib::qzrpc::RequestResult>;
  static constexpr std::size_t kMaxPending = 16;

  // Files the promise under the next sequence number (0 to 15, wrapping) and returns
  // the number. A promise left behind 16 calls earlier under that number is broken.
  [[nodiscard]] unsigned char SetPromise(std::promise<Outcome> promise) {
    ovet::lib::common::Guard guard(m_lock);
    const unsigned char seqNum = m_sequence.GetAndIncrement();
    m_pending.insert_or_assign(seqNum, std::move(promise));
    return seqNum;
  }

  void OnTwoWayResponse(std::unique_ptr<ovet::lib::qzrpc::data::DataI> package) final {
    using ovet::lib::qzrpc::RequestResult;
    using ovet::lib::qzrpc::data::DataI;
    ovet::lib::common::Guard guard(m_lock);
    if (package->GetType() == DataI::kRoutablePkgExcp) {
      const auto& exception = static_cast<const ovet::lib::qzrpc::data::RoutablePkgExcpData&>(*package);
      const auto found = m_pending.find(exception.GetSeqNum());
      if (found == m_pending.end()) return;
      found->second.set_value(Outcome(std::in_place_index<1>, RequestResult::kException, exception.GetExcpId()));
      m_pending.erase(found);
      return;
    }
    if (package->GetType() != DataI::kRoutablePkgProc) return;
    const auto& reply = static_cast<const ovet::lib::qzrpc::data::RoutablePkgProcData&>(*package);
    const unsigned char seqNum = reply.GetSeqNum();
    const auto found = m_pending.find(seqNum);
    try {
      ovet::lib::qzrpc::ProcArgsDeserializer reader(reply.GetProcArgs());
      Value value = Decode(reader);
      if (found == m_pending.end()) {
        QZ_LogNoRequest(m_logText, seqNum);
        return;
      }
      found->second.set_value(Outcome(std::in_place_index<0>, std::move(value)));
    } catch (const ovet::lib::qzrpc::ProcArgsDeserializer::OutOfBoundsException& e) {
      // A reply too short for its value: the waiting caller learns of the failure
      // now instead of after its time-out; the line is the receive path's.
      QZ_LogBadReply(e.what());
      if (found == m_pending.end()) return;
      found->second.set_value(Outcome(std::in_place_index<1>, RequestResult::kFailure, 0));
    }
    m_pending.erase(found);
  }

  // Promises still filed: waiting or left behind by a failed or timed-out call.
  [[nodiscard]] std::size_t GetPendingCount() const {
    ovet::lib::common::Guard guard(m_lock);
    return m_pending.size();
  }

 protected:
  // logText: the class's own text of the "No request found" warning.
  explicit QZ_TwoWayCallback(const char* logText) : m_logText(logText) { m_pending.reserve(kMaxPending); }
  ~QZ_TwoWayCallback() override = default;

  // Reads the reply value; too few bytes throw OutOfBoundsException.
  virtual Value Decode(ovet::lib::qzrpc::ProcArgsDeserializer& reader) const = 0;

 private:
  const char* const m_logText;
  mutable ovet::lib::common::Mutex m_lock;
  std::unordered_map<unsigned char, std::promise<Outcome>> m_pending;
  ovet::lib::qzrpc::Sequence m_sequence;
};

// The sequence counter of a one-way procedure. Any thread may call any one-way
// procedure, so the counter is atomic; 2^32 is a multiple of 16, so wrapping keeps
// the order 0 to 15.
class QZ_OneWaySequence {
 public:
  [[nodiscard]] unsigned char GetAndIncrement() {
    return static_cast<unsigned char>(m_count.fetch_add(1, std::memory_order_relaxed) % 16);
  }

 private:
  std::atomic<unsigned int> m_count{0};
};

class QZ_ProxyBase : public ovet::lib::qzrpc::ProxyBase {
 public:
  ~QZ_ProxyBase() override;

 protected:
  QZ_ProxyBase(unsigned char peerNodeId, unsigned short intfId);

  // An empty procedure package of the message type with these argument bytes.
  [[nodiscard]] std::unique_ptr<ovet::lib::qzrpc::data::DataI> MakePackage(
      ovet::lib::qzrpc::data::DataI::MsgTypeEnum msgType, const ovet::lib::qzrpc::data::Bytes& args) const;
  // Nothing is reported: a package that was not sent is dropped, its number used up.
  void SendOneWay(QZ_OneWaySequence& sequence, unsigned char procIdx, const ovet::lib::qzrpc::data::Bytes& args);

  // The two-way call: success writes *reply (if given); a package not sent gives type 1
  // at once; no answer within the response time-out gives type 2, id 1; the peer's
  // exception gives type 2 with its id; a broken promise type 1.
  template <typename T>
  [[nodiscard]] ovet::lib::qzrpc::RequestResult CallTwoWay(ovet::lib::common::MutexI& callMutex,
                                                           QZ_TwoWayCallback<T>& callback, unsigned char procIdx,
                                                           const ovet::lib::qzrpc::data::Bytes& args,
                                                           typename QZ_TwoWayCallback<T>::Value* reply) {
    using ovet::lib::qzrpc::RequestResult;
    using Outcome = typename QZ_TwoWayCallback<T>::Outcome;
    ovet::lib::common::Guard call(callMutex);
    auto package = MakePackage(ovet::lib::qzrpc::data::DataI::kTwoWay, args);
    std::promise<Outcome> promise;
    std::future<Outcome> future = promise.get_future();
    const unsigned char seqNum = callback.SetPromise(std::move(promise));
    if (!SendData(seqNum, procIdx, std::move(package))) return RequestResult(RequestResult::kFailure, 0);
    if (future.wait_for(GetResponseTimeout()) != std::future_status::ready)
      return RequestResult(RequestResult::kException, RequestResult::kTimeoutId);
    try {
      Outcome outcome = future.get();
      if (outcome.index() == 1) return std::get<1>(std::move(outcome));
      if (reply != nullptr) *reply = std::get<0>(std::move(outcome));
      return RequestResult(RequestResult::kSuccess, 0);
    } catch (const std::future_error&) {
      return RequestResult(RequestResult::kFailure, 0);
    }
  }
};

// A byte array holding a text: sent as its bytes before the first zero byte (all N
// when it holds none), so a short text does not cost the whole array on the line.
template <std::size_t N>
void QZ_WriteCountedPrefix(ovet::lib::qzrpc::ProcArgsSerializer& writer, const std::array<unsigned char, N>& bytes) {
  const auto end = std::find(bytes.begin(), bytes.end(), static_cast<unsigned char>(0));
  writer.WritePrefix(bytes, static_cast<std::size_t>(end - bytes.begin()));
}

// The response to request, with its sequence number, the interface id and the
// procedure index, carrying the argument bytes.
[[nodiscard]] std::unique_ptr<ovet::lib::qzrpc::data::DataI> QZ_MakeResponse(
    const ovet::lib::qzrpc::data::RoutablePkgData& request, unsigned short intfId, unsigned char procIdx,
    const ovet::lib::qzrpc::data::Bytes& args);
// The exception package answering request with the exception id.
[[nodiscard]] std::unique_ptr<ovet::lib::qzrpc::data::DataI> QZ_MakeException(
    const ovet::lib::qzrpc::data::RoutablePkgData& request, unsigned short intfId, unsigned char procIdx,
    unsigned short excpId);

}  // namespace PlatformCore
