// Argument bytes of a received package as every generated handler and reply
// callback reads them: the 19 handlers of the module-callback interface, the five
// of the node interface and the 22 reply callbacks of the module and node proxies.
// A reply with a filed number always answers its caller, with the value or the
// failure result.

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>

#include "QuietLog.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgProcData.h"
#include "weighing/qz-rpc-client/NodeServer.h"
#include "weighing/qz-rpc-client/WeighingVukoCallbackInterface.h"
#include "weighing/qz-rpc-client/WeighingVukoInterface.h"

namespace {

namespace cb = PlatformCore::weighingvukocallback;
namespace wv = PlatformCore::weighingvuko;
namespace nd = PlatformCore::node;
using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::data::Bytes;
using ovet::lib::qzrpc::data::DataFactory;
using ovet::lib::qzrpc::data::DataI;
using ovet::lib::qzrpc::data::RoutablePkgProcData;

// Takes every call and does nothing with it.
class NullServer final : public cb::ServerI {
 public:
  void OnWeightUpdate(
      const std::tuple<PlatformCore::RawWeightValue, std::array<unsigned char, 7>, unsigned>&) override {}
  void OnKORBStateChanged(const PlatformCore::KORBStatus&) override {}
  void OnBalanceStateChanged(const PlatformCore::BalanceStateResult&) override {}
  void SynchronizeSimpleWeighingParam(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, bool>&) override {}
  void SynchronizeOneDArrayWeighingParam(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, bool, unsigned char>&) override {}
  void SynchronizeTwoDArrayWeighingParam(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, bool, unsigned char, unsigned char>&) override {}
  void StartToSynchronizeWeighingParam() override {}
  void SynchronizeWeighingParamDone() override {}
  void SynchronizeTimestamp(const PlatformCore::SensorTimestamp&) override {}
  void OnSignalPlantDataUpdate(const PlatformCore::SignalPlantData&) override {}
  void LFTKeyPressed() override {}
  void IsWaitingAutoTare(const bool&) override {}
  void LoadCellErrorInfo(const std::tuple<unsigned short, unsigned short>&) override {}
  void AuthenticationDone(const bool&) override {}
  void SynchronizeSimpleWeighingParamEx(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool>&) override {}
  void SynchronizeOneDArrayWeighingParamEx(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool, unsigned char>&) override {}
  void SynchronizeTwoDArrayWeighingParamEx(
      const std::tuple<unsigned short, std::array<unsigned char, 100>, unsigned char, bool, unsigned char,
                       unsigned char>&) override {}
  void OnWeightDataUpdate(const std::tuple<std::array<unsigned char, 80>, unsigned char>&) override {}
  void OnImmediateWeightUpdate(const std::tuple<std::array<unsigned char, 40>, unsigned char>&) override {}
};

// Builds a package the way a receiver would hold it. A setter that refuses its value traps, so a
// package that could not be built is never mistaken for a handler's or callback's own failure.
std::unique_ptr<DataI> Package(DataI::MsgTypeEnum type, unsigned short intf, unsigned char proc, unsigned char seq,
                               const Bytes& args) {
  // The buffer is 11 bytes larger than the arguments: 4 argument bytes make a package of 15.
  auto package = DataFactory().CreateDataFromTypeBytes(DataI::kRoutablePkgProc, type, Bytes(11 + args.size()));
  // The cast is unchecked and relies on the factory making a RoutablePkgProcData for
  // kRoutablePkgProc. Change the two together.
  auto& proc_package = static_cast<RoutablePkgProcData&>(*package);
  if (!proc_package.SetProcArgs(args) || !proc_package.SetSeqNum(seq) || !proc_package.SetIntfId(intf) ||
      !proc_package.SetProcIdx(proc))
    __builtin_trap();
  return package;
}

// Runs the handler at position pick in the stub's handler map. The position is only a counter; the
// procedure index put in the package is the map's own key, so gaps between the keys do no harm. A
// pick beyond the last handler runs nothing.
void Handle(const ovet::lib::qzrpc::StubI& stub, unsigned short intf, unsigned pick, const Bytes& args) {
  unsigned i = 0;
  for (const auto& [index, handler] : stub.GetRequestHandlers()) {
    if (i++ != pick) continue;
    // Running out of argument bytes is an accepted outcome for arbitrary input. An exception of
    // another type is not caught here and ends the run as a finding.
    try {
      (void)handler.get().HandleRequest(Package(DataI::kTwoWay, intf, index, 5, args));
    } catch (const ProcArgsDeserializer::OutOfBoundsException&) {
    }
  }
}

// Plays one request and its reply without a peer: files a promise, hands the callback a response
// with the filed number, then expects the outcome to be there already.
template <typename Callback>
void Answer(const Bytes& args) {
  Callback callback;
  std::promise<typename Callback::Outcome> promise;
  // The future has to be taken before the promise is moved into the callback, because a moved-from
  // promise has no shared state left.
  auto future = promise.get_future();
  // The returned number is what ties the response to this promise, so the package below must carry
  // it; its interface and procedure are simply 0.
  const unsigned char seq = callback.SetPromise(std::move(promise));
  callback.OnTwoWayResponse(Package(DataI::kResponse, 0, 0, seq, args));
  // A zero wait only asks whether the result is there. Without this test an unanswered promise
  // would make get() block, and the run would hang instead of trapping.
  if (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) __builtin_trap();
  auto outcome = future.get();
  // Alternative 1 carries a result code, and here it must be a failure. A success code in it would
  // tell the caller that the call worked without giving a value.
  if (outcome.index() == 1 && std::get<1>(outcome).Success()) __builtin_trap();
  // The answered entry must also be gone from the pending ones, or its number would stay taken.
  if (callback.GetPendingCount() != 0) __builtin_trap();
}

using Answerer = void (*)(const Bytes&);
// The position in this table is part of the input format, because the first input byte selects it.
// Reordering entries, or adding one, changes what stored inputs exercise.
constexpr Answerer kCallbacks[] = {
    Answer<wv::StartTareCallback>,
    Answer<wv::StartZeroCallback>,
    Answer<wv::StartInitZeroCallback>,
    Answer<wv::StartInternalAdjustmentCallback>,
    Answer<wv::GetTotalOperatingHoursCallback>,
    Answer<wv::GetTotalLoadweighedCallback>,
    Answer<wv::GetLoadCellSWVersionCallback>,
    Answer<wv::GetLevelingSWVersionCallback>,
    Answer<wv::SetXA0006ValueCallback>,
    Answer<wv::GetLevelingProductionInfoCallback>,
    Answer<wv::GetCurrentWeightDataCallback>,
    Answer<wv::GetSignalProcessingInputValuesCallback>,
    Answer<wv::GetCommandValueCallback>,
    Answer<wv::ClearTareAndWaitReplyCallback>,
    Answer<wv::GetSolvaneParamValueCallback>,
    Answer<wv::GetSolvaneParamFloatValueCallback>,
    Answer<wv::WaitTareSetReplyCallback>,
    Answer<nd::GetMtuCallback>,
    Answer<nd::GetInterfaceEntriesCallback>,
    Answer<nd::GetNodeInformationCallback>,
    Answer<nd::RestartCallback>,
    Answer<nd::GetEchoStringCallback>,
};
// Taken from the table itself, so a new entry enters the selection below without another edit.
constexpr unsigned kCallbackCount = sizeof kCallbacks / sizeof kCallbacks[0];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  // The selector byte is required, and size - 1 would wrap around for an empty input.
  if (size == 0) return 0;
  // Built once and kept for all inputs. Each server comes before the stub that is constructed from
  // it.
  static NullServer server;
  static const cb::Stub callbackStub(server);
  static nd::Server nodeServer;
  static const nd::Stub nodeStub(nodeServer);
  Bytes args(size - 1);
  for (size_t i = 1; i < size; ++i) args[i - 1] = static_cast<std::byte>(input[i]);
  // The range is 19 + 5 + 22 = 46. Byte 20 selects position 1 of the node handlers, and byte 70
  // leaves 24, the first callback. The 19 and the 5 have to match the handler counts of the stubs:
  // with a larger stub the last handlers are never reached, with a smaller one some picks do
  // nothing.
  const unsigned pick = input[0] % (19 + 5 + kCallbackCount);
  if (pick < 19)
    Handle(callbackStub, cb::kIntfId, pick, args);
  else if (pick < 24)
    Handle(nodeStub, nd::kIntfId, pick - 19, args);
  else
    kCallbacks[pick - 24](args);
  return 0;
}
