#pragma once
// The PC-software channel on the document fixture: the transfer settings naming the PC
// software, the PC-software service on the network or a serial interface, the real PC
// link over a recording RPC server that can hold a piece on a latch, the service's
// connection on a pseudo-terminal whose peer keeps every byte, and the channel's
// reports of being done.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "QtvFixture.h"
#include "balance/publish/transfer/PUB_TrovanelleProxy.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_UARTDevice.h"
#include "printer/PrinterFixture.h"

namespace BusinessTest {

using namespace std::chrono_literals;

// The PC RPC server as the link uses it: running and registered unless told, every
// piece recorded; with the latch closed the first piece waits until it opens.
class RecordingRpcServer final : public BalanceBusiness::SYS_PcRpcServer_I {
 public:
  struct Piece {
    uint32_t type;
    std::string text;
    uint16_t index;
    uint16_t count;
  };
  bool Start(int32_t) override { return true; }
  void Stop() override {}
  bool IsRunning() override { return true; }
  bool IsRPCNodeRegisted() override { return true; }
  bool DiscoverStart(uint16_t) override { return true; }
  void DiscoverStop() override {}
  void SendApplicationResultData(uint32_t type, const std::string& chunk, uint16_t index, uint16_t count) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pieces.push_back({type, chunk, index, count});
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return !m_latched; });
  }
  void ChangeCurrentApplication(uint32_t) override {}
  void ChangeLastAdjustemntStatus() override {}
  void ChangeServiceStatus() override {}
  void ChangeBalanceUser(bool, const std::string&) override {}

  void Latch() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_latched = true;
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_latched = false;
    m_changed.notify_all();
  }
  bool WaitForPieces(size_t count, std::chrono::milliseconds limit = 10000ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_pieces.size() >= count; });
  }
  std::vector<Piece> Pieces() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pieces;
  }
  // The pieces of one document joined, from the first of index 1 on.
  std::string Joined() {
    std::string text;
    for (const Piece& piece : Pieces()) text += piece.text;
    return text;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Piece> m_pieces;
  bool m_latched{false};
};

// The service's serial line; a flush of its output is counted, not done (on a
// pseudo-terminal it would drop what the peer has not read yet).
class PcLine final : public PlatformCore::DEV_UARTDevice_C {
 public:
  using DEV_UARTDevice_C::DEV_UARTDevice_C;
  bool FlushWriteBuffer() override {
    ++flushes;
    return true;
  }
  bool FlushAllBuffer() override { return FlushReadBuffer(); }
  std::atomic<int> flushes{0};
};

class QtvChannelFixture : public QtvFixture {
 protected:
  static constexpr const char* kNode = "/dev/ttyGS0";
  static constexpr int32_t kNetwork = 2;
  static constexpr int32_t kUsb = 0;

  void SetUp() override {
    QtvFixture::SetUp();
    if (HasFatalFailure()) return;
    BasicSettings();
    StoreAdjustmentAt(1, At(2025, 3, 1, 8, 30, 15));
    Transfer(true);
    Service(kNetwork);
    BalanceBusiness::SYS_TrovanelleNetMngr_C::SetServer(&server);
    BalanceBusiness::SYS_TrovanelleNetMngr_C::SetChunkPause(0ms);
    link()->Init();
    ASSERT_TRUE(link()->StartServer(8001, 5));
    link()->UpdateRegisterToSendResult(true);
    proxy =
        std::make_unique<BalanceBusiness::PUB_TrovanelleProxy_C>([this](PlatformCore::QZ_DEVICE_LogicalType_E type) {
          {
            std::lock_guard<std::mutex> lock(m_doneMutex);
            m_done.push_back(static_cast<int>(type));
          }
          m_doneChanged.notify_all();
        });
    proxy->Init();
  }
  void TearDown() override {
    server.Release();
    if (proxy) proxy->Shutdown();
    proxy.reset();
    Disconnect();
    link()->UpdateRegisterToSendResult(false);
    link()->Uninit();
    BalanceBusiness::SYS_TrovanelleNetMngr_C::SetServer(nullptr);
    BalanceBusiness::SYS_TrovanelleNetMngr_C::SetChunkPause(
        std::chrono::milliseconds(BalanceBusiness::SYS_TrovanelleNetMngr_C::kChunkPauseMs));
    BalanceBusiness::SYS_ConnectionMngr_C::DestroyInstance();
    m_peer.reset();
    QtvFixture::TearDown();
  }

  static BalanceBusiness::SYS_TrovanelleNetMngr_C* link() {
    return BalanceBusiness::SYS_TrovanelleNetMngr_C::Instance();
  }
  // 60241: transfer on or off, to the PC software; written through, as the channel
  // reads it from the store.
  static void Transfer(bool on) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60241, *record, length);
    record->bytes[0] = on ? 1 : 0;
    const int32_t target = 2;
    std::memcpy(record->bytes + 8, &target, sizeof target);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(60241, record.get()), 1);
    ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
  }
  // 50110: the PC-software service on an interface.
  static void Service(int32_t interface) {
    uint8_t services[620] = {};
    services[572] = 1;
    std::memcpy(services + 576, &interface, sizeof interface);
    CacheItem(50110, services, sizeof services);
  }
  // The service's connection on a pseudo-terminal, told to the channel.
  void Connect() {
    m_peer = std::make_unique<PrinterTest::Peer>(m_root->path(kNode));
    line = std::make_shared<PcLine>(kNode);
    auto* connections = BalanceBusiness::SYS_ConnectionMngr_C::Instance();
    id = connections->createConnection(PlatformCore::QZ_DEVICE_TYPE_SERIAL, kNode,
                                       PlatformCore::QZ_DEVICE_LOGICAL_PC_DIRECT, line);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(
        connections->connectConnection(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
    proxy->On_ProxyCreated(id, PlatformCore::QZ_DEVICE_TYPE_SERIAL);
    proxy->On_ProxyConnected();
  }
  void Disconnect() {
    if (id < 0) return;
    if (proxy) proxy->On_ProxyDestroyed();
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->destroyConnection(id);
    id = -1;
  }
  bool Publish(BalanceBusiness::PUB_PublishType_E type, const BalanceBusiness::PUB_FormatUnion& record) {
    return proxy->PublishData(type, record);
  }
  // Waits until the channel has reported itself done count times.
  bool WaitForDone(size_t count, std::chrono::milliseconds limit = 10000ms) {
    std::unique_lock<std::mutex> lock(m_doneMutex);
    return m_doneChanged.wait_for(lock, limit, [&] { return m_done.size() >= count; });
  }
  std::vector<int> Done() {
    std::lock_guard<std::mutex> lock(m_doneMutex);
    return m_done;
  }
  std::string PeerBytes() { return m_peer ? m_peer->Bytes() : std::string(); }
  bool WaitForPeer(size_t size) { return m_peer && m_peer->WaitForSize(size); }

  RecordingRpcServer server;
  std::unique_ptr<BalanceBusiness::PUB_TrovanelleProxy_C> proxy;
  std::shared_ptr<PcLine> line;
  int id{-1};

 private:
  std::unique_ptr<PrinterTest::Peer> m_peer;
  std::mutex m_doneMutex;
  std::condition_variable m_doneChanged;
  std::vector<int> m_done;
};

}  // namespace BusinessTest
