#include "qz-rpc/srv/RPCPortObservers.h"

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/common/Base64.h"
#include "qzrpc/data/DataFactory.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {

using ovet::lib::qzrpc::data::DataObserverI;
using ovet::lib::qzrpc::port::PortObserverI;

void RPCPortObservers::SetPortObserver(PortObserverI* observer) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_portObserver = observer;
}

PortObserverI* RPCPortObservers::GetPortObserver() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_portObserver;
}

void RPCPortObservers::SetDataObserver(DataObserverI* observer) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_dataObserver = observer;
}

DataObserverI* RPCPortObservers::GetDataObserver() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_dataObserver;
}

void RPCPortObservers::Clear() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_portObserver = nullptr;
  m_dataObserver = nullptr;
}

bool RPCPortObservers::Deliver(std::unique_ptr<ovet::lib::qzrpc::data::DataI> packet) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (m_dataObserver == nullptr) return false;
  m_dataObserver->OnDataReceive(std::move(packet));
  return true;
}

bool RPCPortObservers::DeliverReceived(std::unique_ptr<ovet::lib::qzrpc::data::DataI> packet,
                                       const std::string& decoded) {
  static constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/qz-rpc/srv/RPCPortObservers";
  try {
    return Deliver(std::move(packet));
  } catch (const ovet::lib::qzrpc::ProcArgsDeserializer::OutOfBoundsException& e) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "QZ-RPC OutOfBoundsException : %s",
                                 e.what());
  } catch (...) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "QZ-RPC Exception : %s", decoded);
  }
  return true;
}

std::string RPC_MakeLine(const ovet::lib::qzrpc::data::DataI& packet) {
  const ovet::lib::qzrpc::data::DataFactory factory;
  const auto bytes = factory.CreateBytesFromData(packet);
  const std::string raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return "RPC " + ovet::lib::common::Base64::Encode(raw);
}

}  // namespace PlatformCore
