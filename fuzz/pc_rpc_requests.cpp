// Argument bytes of a package from the PC as every served handler of the four PC
// interfaces reads them, as the reply callbacks of the two calling proxies read
// them, and as every record of the PC connection reads itself. The first byte picks
// the reader. A reader either throws the argument reader's out-of-bounds exception
// or finishes; a handler's reply answers the request; a record read whole writes
// itself back in as many bytes as it was read from and reads back the same;
// a reply with a filed number always answers its caller.

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>

#include "QuietLog.h"
#include "balance/qz-rpc-server/bindings/ApplicationCallbackInterface.h"
#include "balance/qz-rpc-server/bindings/ApplicationInterface.h"
#include "balance/qz-rpc-server/bindings/BalanceInformationProviderCallbackInterface.h"
#include "balance/qz-rpc-server/bindings/BalanceInformationProviderInterface.h"
#include "balance/qz-rpc-server/implemented/applicationcallback_server.h"
#include "balance/qz-rpc-server/implemented/balanceinformationprovidercallback_server.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgProcData.h"

namespace {

namespace app = PlatformCore::application;
namespace bip = PlatformCore::balanceinformationprovider;
using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;
using ovet::lib::qzrpc::data::Bytes;
using ovet::lib::qzrpc::data::DataFactory;
using ovet::lib::qzrpc::data::DataI;
using ovet::lib::qzrpc::data::RoutablePkgData;
using ovet::lib::qzrpc::data::RoutablePkgProcData;

// Answers with fixed values; what it is handed has been read in whole.
class FixedApplication final : public app::ServerI {
 public:
  std::array<unsigned short, 15> GetApplications() override { return {1, 2, 3}; }
  PlatformCore::Applications GetCurrentApplication() override { return PlatformCore::Applications_Density; }
  bool RegisterSendResult(const bool& on) override { return on; }
  std::tuple<std::array<unsigned char, 180>, unsigned short, unsigned short> GetISOLogs() override { return {}; }
};

class FixedInformation final : public bip::ServerI {
 public:
  PlatformCore::BalanceInformation GetBalanceInformation() override {
    PlatformCore::BalanceInformation info;
    info.serialNumber = "1234";
    info.protocolInfo.version = 257;
    return info;
  }
  PlatformCore::BalanceUsageInformation GetBalanceUsageInformation() override { return {}; }
  PlatformCore::BalanceUserInformation GetBalanceUserInformation() override { return {}; }
  PlatformCore::BalanceLastAdjustmentInformation GetBalanceLastAdjustmentInformation() override { return {}; }
  bool SetDateTime(const PlatformCore::QidlDateTime& dateTime) override { return dateTime.date.month <= 12; }
  unsigned int GetServiceInterval() override { return 1000; }
  PlatformCore::ServiceStatus GetServiceStatus() override { return PlatformCore::ServiceStatus_Due; }
};

std::unique_ptr<DataI> Package(DataI::MsgTypeEnum type, unsigned short intf, unsigned char proc, unsigned char seq,
                               const Bytes& args) {
  auto package = DataFactory().CreateDataFromTypeBytes(DataI::kRoutablePkgProc, type, Bytes(11 + args.size()));
  auto& procPackage = static_cast<RoutablePkgProcData&>(*package);
  if (!procPackage.SetProcArgs(args) || !procPackage.SetSeqNum(seq) || !procPackage.SetIntfId(intf) ||
      !procPackage.SetProcIdx(proc))
    __builtin_trap();
  return package;
}

// The handler at position pick of the stub; false when the stub has fewer.
bool Handle(const ovet::lib::qzrpc::StubI& stub, unsigned pick, DataI::MsgTypeEnum type, const Bytes& args) {
  unsigned i = 0;
  for (const auto& [index, handler] : stub.GetRequestHandlers()) {
    if (i++ != pick) continue;
    try {
      auto reply = handler.get().HandleRequest(Package(type, stub.GetIntfId(), index, 6, args));
      if (type == DataI::kOneWay && reply) __builtin_trap();
      if (type == DataI::kTwoWay) {
        if (!reply || !*reply) __builtin_trap();
        const auto& answer = static_cast<const RoutablePkgData&>(**reply);
        if (answer.GetMsgType() != DataI::kResponse || answer.GetSeqNum() != 6 ||
            answer.GetIntfId() != stub.GetIntfId() || answer.GetProcIdx() != index)
          __builtin_trap();
      }
    } catch (const ProcArgsDeserializer::OutOfBoundsException&) {
    }
    return true;
  }
  return false;
}

template <typename R>
void ReadRecord(const Bytes& args) {
  ProcArgsDeserializer reader(args);
  R record;
  try {
    record.Deserialize(reader);
  } catch (const ProcArgsDeserializer::OutOfBoundsException&) {
    return;
  }
  Bytes written;
  ProcArgsSerializer writer(written);
  record.Serialize(writer);
  // Tags and headers are read unseen, so only the length is the input's.
  if (written.size() != reader.GetPosition()) __builtin_trap();
  // Compared as bytes: a double read back may be a NaN.
  ProcArgsDeserializer again(written);
  R back;
  back.Deserialize(again);
  Bytes rewritten;
  ProcArgsSerializer rewriter(rewritten);
  back.Serialize(rewriter);
  if (rewritten != written) __builtin_trap();
}

template <typename Callback>
void Answer(const Bytes& args) {
  Callback callback;
  std::promise<typename Callback::Outcome> promise;
  auto future = promise.get_future();
  const unsigned char seq = callback.SetPromise(std::move(promise));
  callback.OnTwoWayResponse(Package(DataI::kResponse, 0, 0, seq, args));
  if (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) __builtin_trap();
  auto outcome = future.get();
  if (outcome.index() == 1 && std::get<1>(outcome).Success()) __builtin_trap();
  if (callback.GetPendingCount() != 0) __builtin_trap();
}

using Reader = void (*)(const Bytes&);
constexpr Reader kReaders[] = {
    ReadRecord<PlatformCore::ProtocolInfo>,
    ReadRecord<PlatformCore::BalanceInformation>,
    ReadRecord<PlatformCore::BalanceUsageInformation>,
    ReadRecord<PlatformCore::BalanceUserInformation>,
    ReadRecord<PlatformCore::BalanceLastAdjustmentInformation>,
    ReadRecord<PlatformCore::QidlDateTime>,
    Answer<app::GetApplicationsCallback>,
    Answer<app::GetCurrentApplicationCallback>,
    Answer<app::RegisterSendResultCallback>,
    Answer<app::GetISOLogsCallback>,
    Answer<bip::GetBalanceInformationCallback>,
    Answer<bip::GetBalanceUsageInformationCallback>,
    Answer<bip::GetBalanceUserInformationCallback>,
    Answer<bip::GetBalanceLastAdjustmentInformationCallback>,
    Answer<bip::SetDateTimeCallback>,
    Answer<bip::GetServiceIntervalCallback>,
    Answer<bip::GetServiceStatusCallback>,
};
constexpr unsigned kReaderCount = sizeof kReaders / sizeof kReaders[0];
// Handlers: application 4, balanceinformationprovider 7 (two-way); the two callback
// interfaces 2 and 3 (one-way).
constexpr unsigned kHandlerCount = 4 + 7 + 2 + 3;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  if (size == 0) return 0;
  static FixedApplication application;
  static FixedInformation information;
  static BalanceBusiness::applicationcallback::Server applicationCallback;
  static BalanceBusiness::balanceinformationprovidercallback::Server informationCallback;
  static const app::Stub applicationStub(application);
  static const bip::Stub informationStub(information);
  static const PlatformCore::applicationcallback::Stub applicationCallbackStub(applicationCallback);
  static const PlatformCore::balanceinformationprovidercallback::Stub informationCallbackStub(informationCallback);
  Bytes args(size - 1);
  for (size_t i = 1; i < size; ++i) args[i - 1] = static_cast<std::byte>(input[i]);
  unsigned pick = input[0] % (kHandlerCount + kReaderCount);
  bool handled = false;
  if (pick < 4) {
    handled = Handle(applicationStub, pick, DataI::kTwoWay, args);
  } else if (pick < 11) {
    handled = Handle(informationStub, pick - 4, DataI::kTwoWay, args);
  } else if (pick < 13) {
    handled = Handle(applicationCallbackStub, pick - 11, DataI::kOneWay, args);
  } else if (pick < kHandlerCount) {
    handled = Handle(informationCallbackStub, pick - 13, DataI::kOneWay, args);
  } else {
    kReaders[pick - kHandlerCount](args);
    handled = true;
  }
  if (!handled) __builtin_trap();
  return 0;
}
