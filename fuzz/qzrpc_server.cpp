// Packets from PC software, as a server node receives them on its host connection or
// its discovery datagrams: registration gate, discovery and dispatch to a stub whose
// handler reads its arguments. Input: packets of wire bytes, each led by its length.
// Whatever the node sends back must be a packet that can go on the wire.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "QuietLog.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ServerNode.h"
#include "qzrpc/Stub.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgProcData.h"
#include "qzrpc/discovery/DiscoveryResponse.h"

using namespace ovet::lib::qzrpc;

namespace {

class LoopPort : public port::PortI {
 public:
  bool SendData(std::unique_ptr<data::DataI> packet) override {
    if (data::DataFactory().CreateBytesFromData(*packet).empty()) __builtin_trap();
    return true;
  }
  bool Open() override { return true; }
  void Close() override { observer = nullptr; }
  bool IsOpen() override { return true; }
  void SetPortObserver(port::PortObserverI&) override {}
  port::PortObserverI* GetPortObserver() override { return nullptr; }
  void SetDataObserver(data::DataObserverI& o) override { observer = &o; }
  data::DataObserverI* GetDataObserver() override { return observer; }
  data::DataObserverI* observer = nullptr;
};

// Interface 0x70, procedure 0: reads a string and a 16-bit value, answers nothing.
class ReadingHandler : public RequestHandlerI {
 public:
  std::optional<std::unique_ptr<data::DataI>> HandleRequest(std::unique_ptr<data::DataI> request) override {
    ProcArgsDeserializer reader(static_cast<const data::RoutablePkgProcData&>(*request).GetProcArgs());
    std::string text;
    std::uint16_t value = 0;
    reader.Read(text);
    reader.Read(value);
    return std::nullopt;
  }
};

class ReadingStub : public StubI {
 public:
  unsigned short GetIntfId() const override { return 0x70; }
  RequestHandlers GetRequestHandlers() const override { return {{0, handler}}; }
  mutable ReadingHandler handler;
};

class Silent : public ServerNodeObserverI {
 public:
  void OnNodeRegister(std::byte) override {}
  void OnNodeDisconnect(std::byte) override {}
};

struct Fixture {
  Fixture() {
    auto owned = std::make_unique<LoopPort>();
    port = owned.get();
    node.SetPort(std::move(owned));
    node.AddStub(stub);
    (void)node.Start();
  }
  Silent observer;
  ReadingStub stub;
  ServerNode node{std::byte{1}, observer, 5000, "S1"};
  LoopPort* port = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  static Fixture* fixture = new Fixture;  // kept for the process: the node's timer thread may still run
  const data::DataFactory factory;
  size_t at = 0;
  while (at < size) {
    const size_t length = input[at++];
    const size_t take = length < size - at ? length : size - at;
    data::Bytes wire(reinterpret_cast<const std::byte*>(input + at),
                     reinterpret_cast<const std::byte*>(input + at + take));
    at += take;
    auto packet = factory.CreateDataFromBytes(wire);
    if (packet->GetType() == data::DataI::kNull) continue;
    // A handler's read past the arguments leaves the node: the receiving port drops the packet.
    try {
      fixture->port->observer->OnDataReceive(std::move(packet));
    } catch (const ProcArgsDeserializer::OutOfBoundsException&) {
    }
  }
  // A discovery response as PC software reads it.
  discovery::TcpIpDiscoveryResponse response;
  ProcArgsDeserializer reader(
      data::Bytes(reinterpret_cast<const std::byte*>(input), reinterpret_cast<const std::byte*>(input + size)));
  try {
    response.Deserialize(reader);
  } catch (const ProcArgsDeserializer::OutOfBoundsException&) {
  }
  return 0;
}
