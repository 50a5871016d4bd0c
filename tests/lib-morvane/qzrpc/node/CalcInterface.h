/*
 * Carries two-way calls from CalcProxy to CalcStub and back, with the sequence number as the link
 * between them. Call files a promise under a number, sends the request and blocks on the future.
 * The stub's handler copies that number into its reply, and Callback uses it on the delivering
 * thread to find the promise and fulfil it with a value or an exception. The package must
 * therefore be delivered by a thread other than the blocked caller. A one-way Note files no
 * promise and gets no reply.
 */
#pragma once
// A small interface of the tests' own, bound by hand the way the generated bindings
// are: a stub whose handlers build their replies, and a proxy whose two-way calls
// file a promise with their reply callback and wait for it.
//   0 Add(u16, u16) -> u16         two-way
//   1 Note(u16)                    one-way
//   2 Slow() -> u16                two-way, answered once the test opens the gate
//   3 Short() -> u16               two-way, answered with a reply too short to decode
//   4 Fail() -> u16                two-way, answered with exception 1024
//   5 Echo(string) -> string       two-way

#include <future>
#include <optional>
#include <unordered_map>

#include "NodeTestSupport.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"
#include "qzrpc/Proxy.h"
#include "qzrpc/RequestResult.h"
#include "qzrpc/Sequence.h"
#include "qzrpc/Stub.h"

namespace qzrpc_test {

namespace qz = ovet::lib::qzrpc;

constexpr unsigned short kCalcIntf = 0x70;
enum CalcProc : unsigned char { kAdd = 0, kNote = 1, kSlow = 2, kShort = 3, kFail = 4, kEcho = 5 };

// A reply package for request, as the generated handlers build it.
inline DataPtr MakeReply(const data::DataI& request, const Bytes& args) {
  // The cast is unchecked, so request must be a routable package; its sequence number, interface
  // id and procedure index are what get copied.
  const auto& in = static_cast<const data::RoutablePkgData&>(request);
  // The body is 11 fixed bytes plus the arguments, so the one-byte reply of kShort takes 12.
  auto reply = data::DataFactory().CreateDataFromTypeBytes(data::DataI::kRoutablePkgProc, data::DataI::kResponse,
                                                           Bytes(11 + args.size()));
  auto& out = static_cast<data::RoutablePkgProcData&>(*reply);
  // The chain stops at the first setter that refuses its value. That marks the test as failed, but
  // the reply is still returned. The target, source and CRC that MakeProc fills in are not set
  // here.
  EXPECT_TRUE(out.SetSeqNum(in.GetSeqNum()) && out.SetIntfId(in.GetIntfId()) && out.SetProcIdx(in.GetProcIdx()) &&
              out.SetProcArgs(args));
  return reply;
}

inline DataPtr MakeExceptionReply(const data::DataI& request, unsigned short id) {
  const auto& in = static_cast<const data::RoutablePkgData&>(request);
  // The size is fixed, unlike in MakeReply, because this reply carries an id and no arguments.
  auto reply = data::DataFactory().CreateDataFromTypeBytes(data::DataI::kRoutablePkgExcp, data::DataI::kException,
                                                           Bytes(13));
  auto& out = static_cast<data::RoutablePkgExcpData&>(*reply);
  EXPECT_TRUE(out.SetSeqNum(in.GetSeqNum()) && out.SetIntfId(in.GetIntfId()) && out.SetProcIdx(in.GetProcIdx()) &&
              out.SetExcpId(id));
  return reply;
}

// The cast is unchecked here too, so an exception package must be ruled out first, as
// OnTwoWayResponse does.
inline qz::ProcArgsDeserializer ArgsOf(const data::DataI& package) {
  return qz::ProcArgsDeserializer(static_cast<const data::RoutablePkgProcData&>(package).GetProcArgs());
}

// Lets a lambda serve as a request handler. An empty optional means there is nothing to send back,
// as for the one-way kNote; the body runs on whichever thread calls HandleRequest.
class FunctionHandler : public qz::RequestHandlerI {
 public:
  using Body = std::function<std::optional<DataPtr>(DataPtr)>;
  explicit FunctionHandler(Body body) : body_(std::move(body)) {}
  std::optional<DataPtr> HandleRequest(DataPtr request) override { return body_(std::move(request)); }

 private:
  Body body_;
};

// The handlers are members whose lambdas mostly capture this, so they are valid just as long as
// the stub. They are mutable because the const GetRequestHandlers hands them out while
// HandleRequest is not const.
class CalcStub : public qz::StubI {
 public:
  CalcStub(unsigned short intfId = kCalcIntf) : intfId_(intfId) {}

  unsigned short GetIntfId() const override { return intfId_; }
  RequestHandlers GetRequestHandlers() const override {
    // A new procedure needs an entry here and, if it is two-way, one in
    // CalcProxy::GetTwoWayResponseCallbacks as well. kNote is absent there because no reply comes
    // back for it.
    return {{kAdd, add_}, {kNote, note_}, {kSlow, slow_}, {kShort, short_}, {kFail, fail_}, {kEcho, echo_}};
  }

  // The flag changes under the mutex, so a handler between its check and its sleep cannot miss the
  // wake-up. The gate does not close again: later Slow requests are answered at once.
  void OpenGate() {
    {
      std::lock_guard<std::mutex> lock(gateMutex_);
      gateOpen_ = true;
    }
    gate_.notify_all();
  }

  EventLog log;

 private:
  static Bytes U16(std::uint16_t value) {
    Bytes args;
    qz::ProcArgsSerializer writer(args);
    writer.Write(value);
    return args;
  }

  const unsigned short intfId_;
  std::mutex gateMutex_;
  std::condition_variable gate_;
  bool gateOpen_ = false;

  mutable FunctionHandler add_{[this](DataPtr request) -> std::optional<DataPtr> {
    auto reader = ArgsOf(*request);
    std::uint16_t a = 0, b = 0;
    // Arguments carry no names, so they must be read in the order CalcProxy::Add writes them.
    reader.Read(a);
    reader.Read(b);
    log.Add("add");
    // The sum is formed as an int and cut back to 16 bits: 65535 + 2 gives 65537, which is sent as
    // 1.
    return MakeReply(*request, U16(static_cast<std::uint16_t>(a + b)));
  }};
  mutable FunctionHandler note_{[this](DataPtr request) -> std::optional<DataPtr> {
    auto reader = ArgsOf(*request);
    std::uint16_t value = 0;
    reader.Read(value);
    log.Add("note " + std::to_string(value));
    return std::nullopt;
  }};
  mutable FunctionHandler slow_{[this](DataPtr request) -> std::optional<DataPtr> {
    // Logged before the wait, so a test can tell that the request is in hand while its reply is
    // still held back.
    log.Add("slow");
    std::unique_lock<std::mutex> lock(gateMutex_);
    // The result is ignored on purpose of the flow below: after kWait the handler answers 7 even
    // with the gate shut, so the calling thread is not held forever.
    gate_.wait_for(lock, kWait, [this] { return gateOpen_; });
    return MakeReply(*request, U16(7));
  }};
  mutable FunctionHandler short_{[](DataPtr request) -> std::optional<DataPtr> {
    // Decoding this single byte throws in Callback, no promise is fulfilled, and Short ends with
    // kTimeoutId once the response timeout has passed.
    return MakeReply(*request, {std::byte{0x0B}});
  }};
  mutable FunctionHandler fail_{[](DataPtr request) -> std::optional<DataPtr> {
    try {
      throw qz::RequestResult(qz::RequestResult::kException, 1024);
    } catch (const qz::RequestResult& result) {
      // The id 1024 travels in the exception reply, and Callback rebuilds a RequestResult from it,
      // so Fail returns kException with 1024.
      return MakeExceptionReply(*request, result.GetId());
    }
  }};
  mutable FunctionHandler echo_{[this](DataPtr request) -> std::optional<DataPtr> {
    auto reader = ArgsOf(*request);
    std::string text;
    reader.Read(text);  // a request without its string throws here
    // Logged after the read, so a request without its string leaves no echo event.
    log.Add("echo " + text);
    Bytes args;
    qz::ProcArgsSerializer writer(args);
    writer.Write(text);
    return MakeReply(*request, args);
  }};
};

// The reply callback of one two-way procedure.
template <typename T>
class Callback : public qz::TwoWayResponseI {
 public:
  using Decode = std::function<T(qz::ProcArgsDeserializer&)>;
  explicit Callback(Decode decode) : decode_(std::move(decode)) {}

  // Must run before the request is sent, or a quick reply would find no promise under its number.
  // A promise whose call timed out stays filed; a late reply still fulfils and removes it, though
  // nobody is waiting any more.
  unsigned char SetPromise(std::promise<T> promise) {
    std::lock_guard<std::mutex> lock(mutex_);
    const unsigned char seq = sequence_.GetAndIncrement();
    pending_[seq] = std::move(promise);
    return seq;
  }

  void OnTwoWayResponse(DataPtr package) override {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto& routable = static_cast<const data::RoutablePkgData&>(*package);
    const unsigned char seq = routable.GetSeqNum();
    // Handled before ArgsOf, since this package type has no procedure arguments to decode. The
    // stored exception comes out of future.get() in Call.
    if (package->GetType() == data::DataI::kRoutablePkgExcp) {
      if (auto it = pending_.find(seq); it != pending_.end()) {
        it->second.set_exception(std::make_exception_ptr(qz::RequestResult(
            qz::RequestResult::kException, static_cast<const data::RoutablePkgExcpData&>(*package).GetExcpId())));
        pending_.erase(it);
      }
      return;
    }
    auto reader = ArgsOf(*package);
    T value = decode_(reader);  // a short reply throws here; the promise stays filed
    // The entry goes with the first reply, so a repeated reply, or one with an unknown number, is
    // decoded and then ignored.
    if (auto it = pending_.find(seq); it != pending_.end()) {
      it->second.set_value(std::move(value));
      pending_.erase(it);
    }
  }

 private:
  Decode decode_;
  std::mutex mutex_;
  std::unordered_map<unsigned char, std::promise<T>> pending_;
  qz::Sequence sequence_;
};

class CalcProxy : public qz::ProxyBase {
 public:
  explicit CalcProxy(unsigned char peer, unsigned short intfId = kCalcIntf) : ProxyBase(peer, intfId), intfId_(intfId) {}

  unsigned short GetIntfId() const override { return intfId_; }
  TwoWayResponseCallbacks GetTwoWayResponseCallbacks() const override {
    return {{kAdd, add_}, {kSlow, slow_}, {kShort, short_}, {kFail, fail_}, {kEcho, echo_}};
  }

  qz::RequestResult Add(std::uint16_t a, std::uint16_t b, std::uint16_t& sum) {
    Bytes args;
    qz::ProcArgsSerializer writer(args);
    writer.Write(a);
    writer.Write(b);
    return Call(kAdd, add_, args, sum);
  }
  // Empty arguments make a request of just the 11 fixed bytes.
  qz::RequestResult Slow(std::uint16_t& value) { return Call(kSlow, slow_, {}, value); }
  qz::RequestResult Short(std::uint16_t& value) { return Call(kShort, short_, {}, value); }
  qz::RequestResult Fail(std::uint16_t& value) { return Call(kFail, fail_, {}, value); }
  qz::RequestResult Echo(const std::string& text, std::string& echo) {
    Bytes args;
    qz::ProcArgsSerializer writer(args);
    writer.Write(text);
    return Call(kEcho, echo_, args, echo);
  }
  // An Echo request without its argument.
  qz::RequestResult BrokenEcho(std::string& echo) { return Call(kEcho, echo_, {}, echo); }
  // Returns what SendData answers, which does not tell whether the stub has handled the note. It
  // takes no callMutex_, so a note can go out while a two-way call is waiting.
  bool Note(std::uint16_t value) {
    Bytes args;
    qz::ProcArgsSerializer writer(args);
    writer.Write(value);
    return SendData(noteSequence_.GetAndIncrement(), kNote, Package(data::DataI::kOneWay, args));
  }
  using ProxyBase::SendData;

 private:
  // Fills in the arguments alone; the sequence number and procedure index are passed to SendData
  // beside the package.
  static DataPtr Package(data::DataI::MsgTypeEnum type, const Bytes& args) {
    auto package = data::DataFactory().CreateDataFromTypeBytes(data::DataI::kRoutablePkgProc, type,
                                                               Bytes(11 + args.size()));
    EXPECT_TRUE(static_cast<data::RoutablePkgProcData&>(*package).SetProcArgs(args));
    return package;
  }

  // Runs one two-way call at a time per proxy, whatever the procedure, since callMutex_ is held
  // through the wait. A refused send gives kFailure, silence gives kTimeoutId, and an exception
  // reply comes back with its own id. The output argument is written just on success.
  template <typename T>
  qz::RequestResult Call(unsigned char procIdx, Callback<T>& callback, const Bytes& args, T& out) {
    std::lock_guard<std::mutex> call(callMutex_);
    std::promise<T> promise;
    // The future has to be taken before the promise is moved into the callback.
    std::future<T> future = promise.get_future();
    const unsigned char seq = callback.SetPromise(std::move(promise));
    if (!SendData(seq, procIdx, Package(data::DataI::kTwoWay, args)))
      return qz::RequestResult(qz::RequestResult::kFailure, 0);
    if (future.wait_for(GetResponseTimeout()) != std::future_status::ready)
      return qz::RequestResult(qz::RequestResult::kException, qz::RequestResult::kTimeoutId);
    try {
      out = future.get();
      return qz::RequestResult(qz::RequestResult::kSuccess, 0);
    } catch (const qz::RequestResult& result) {
      return result;
    } catch (...) {
      return qz::RequestResult(qz::RequestResult::kFailure, 0);
    }
  }

  static std::uint16_t ReadU16(qz::ProcArgsDeserializer& reader) {
    std::uint16_t value = 0;
    reader.Read(value);
    return value;
  }
  static std::string ReadText(qz::ProcArgsDeserializer& reader) {
    std::string text;
    reader.Read(text);
    return text;
  }

  const unsigned short intfId_;
  std::mutex callMutex_;
  qz::Sequence noteSequence_;
  mutable Callback<std::uint16_t> add_{ReadU16};
  mutable Callback<std::uint16_t> slow_{ReadU16};
  mutable Callback<std::uint16_t> short_{ReadU16};
  mutable Callback<std::uint16_t> fail_{ReadU16};
  mutable Callback<std::string> echo_{ReadText};
};

}  // namespace qzrpc_test
