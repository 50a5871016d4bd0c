/*
 * Builds the packages that the proxies and stub handlers send, and logs replies that cannot be
 * matched or decoded. Calls and responses both go through ProcPackage, which sizes a blank package
 * for its arguments and fills them in. One-way calls then hand it to SendData with a fresh
 * sequence number, while replies copy the number of the request they answer.
 */
#include "weighing/qz-rpc-client/QZ_Binding.h"

#include <typeinfo>

#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {

constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/qz-rpc-client/QZ_Binding";

using ovet::lib::qzrpc::data::Bytes;
using ovet::lib::qzrpc::data::DataFactory;
using ovet::lib::qzrpc::data::DataI;
using ovet::lib::qzrpc::data::RoutablePkgData;
using ovet::lib::qzrpc::data::RoutablePkgExcpData;
using ovet::lib::qzrpc::data::RoutablePkgProcData;

// The factory keeps no state, so one serves every thread.
const DataFactory& Factory() {
  static const DataFactory factory;
  return factory;
}

// A zero-filled procedure package of 11 + n body bytes carrying args.
std::unique_ptr<DataI> ProcPackage(DataI::MsgTypeEnum msgType, const Bytes& args) {
  // The body size must be fixed here, before the arguments go in: 3 argument bytes need a body of
  // 14, none need 11.
  auto package = Factory().CreateDataFromTypeBytes(DataI::kRoutablePkgProc, msgType, Bytes(11 + args.size()));
  auto& proc = dynamic_cast<RoutablePkgProcData&>(*package);
  if (!proc.SetProcArgs(args)) throw std::bad_cast();  // the template was made for exactly these bytes
  return package;
}

}  // namespace

void QZ_LogNoRequest(const char* callbackText, unsigned char seqNum) {
  auto& logger = *Utilities::Logger<Utilities::SYS_DEBUG_WARN>::instance();
  logger << callbackText << "No request found for sequence number " << seqNum;
}

void QZ_LogBadReply(const char* reason) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "QZ-RPC OutOfBoundsException : %s", reason);
}

QZ_ProxyBase::QZ_ProxyBase(unsigned char peerNodeId, unsigned short intfId) : ProxyBase(peerNodeId, intfId) {}

QZ_ProxyBase::~QZ_ProxyBase() = default;

std::unique_ptr<DataI> QZ_ProxyBase::MakePackage(DataI::MsgTypeEnum msgType, const Bytes& args) const {
  return ProcPackage(msgType, args);
}

void QZ_ProxyBase::SendOneWay(QZ_OneWaySequence& sequence, unsigned char procIdx, const Bytes& args) {
  // Built before the sequence number is drawn, so a throw while building uses up no number.
  auto package = MakePackage(DataI::kOneWay, args);
  (void)SendData(sequence.GetAndIncrement(), procIdx, std::move(package));  // one-way calls report nothing
}

std::unique_ptr<DataI> QZ_MakeResponse(const RoutablePkgData& request, unsigned short intfId, unsigned char procIdx,
                                       const Bytes& args) {
  auto reply = ProcPackage(DataI::kResponse, args);
  // The static cast holds because ProcPackage has already proved the type with its dynamic_cast.
  auto& proc = static_cast<RoutablePkgProcData&>(*reply);
  (void)proc.SetSeqNum(request.GetSeqNum());  // fields of a fresh template: these cannot fail
  (void)proc.SetIntfId(intfId);
  (void)proc.SetProcIdx(procIdx);
  return reply;
}

std::unique_ptr<DataI> QZ_MakeException(const RoutablePkgData& request, unsigned short intfId, unsigned char procIdx,
                                        unsigned short excpId) {
  // An exception carries an id instead of arguments, so its body has a fixed 13 bytes. The
  // reference cast below throws std::bad_cast if the factory returns another type.
  auto reply = Factory().CreateDataFromTypeBytes(DataI::kRoutablePkgExcp, DataI::kException, Bytes(13));
  auto& exception = dynamic_cast<RoutablePkgExcpData&>(*reply);
  (void)exception.SetSeqNum(request.GetSeqNum());
  (void)exception.SetIntfId(intfId);
  (void)exception.SetProcIdx(procIdx);
  (void)exception.SetExcpId(excpId);
  return reply;
}

}  // namespace PlatformCore
