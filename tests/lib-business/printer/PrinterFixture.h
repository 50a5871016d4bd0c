#pragma once
// The printer channel end to end: the publish manager with the real printer proxy
// (over a stub printout table), the printer sender on a recording clock, and a serial
// printer device on a pseudo-terminal whose peer keeps every byte. The device can be
// made unreachable (its state leaves 3) without closing the connection.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BusinessFixture.h"
#include "balance/publish/PUB_PrinterSend.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/printer/PUB_PrinterPrintouts.h"
#include "balance/publish/printer/PUB_PrinterProxy.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_PrinterDevice.h"
#include "device/communication/DEV_UARTDevice.h"
#include "publish/PublishFixture.h"

namespace PrinterTest {

using namespace std::chrono_literals;
using BalanceBusiness::PUB_PrinterProxy_C;
using BalanceBusiness::PUB_PrinterSend_C;
using BalanceBusiness::PUB_PublishManage_C;
using BalanceBusiness::PUB_PublishType_E;
using Lines = std::vector<std::string>;

// Generous: a raster printout under ThreadSanitizer with twice as many tests as cores
// took longer than 10 s.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return condition();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// The printer's side of the line: keeps every byte.
class Peer {
 public:
  explicit Peer(const std::string& link) {
    char name[128] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
    termios raw{};
    ::tcgetattr(m_master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_master, TCSANOW, &raw);
    std::filesystem::create_directories(std::filesystem::path(link).parent_path());
    std::filesystem::remove(link);
    std::filesystem::create_symlink(name, link);
    m_link = link;
    m_thread = std::thread([this] { Run(); });
  }
  ~Peer() {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (!m_link.empty()) std::filesystem::remove(m_link, ignored);
    m_stop.store(true);
    if (m_thread.joinable()) m_thread.join();
    if (m_master >= 0) ::close(m_master);
    if (m_slave >= 0) ::close(m_slave);
  }
  std::string Bytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
  }
  size_t Size() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes.size();
  }
  bool WaitForSize(size_t size, std::chrono::milliseconds limit = 30000ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_grown.wait_for(lock, limit, [&] { return m_bytes.size() >= size; });
  }
  bool WaitForBytes(const std::string& bytes, std::chrono::milliseconds limit = 30000ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_grown.wait_for(lock, limit, [&] { return m_bytes.size() >= bytes.size(); }) && m_bytes == bytes;
  }

 private:
  void Run() {
    while (!m_stop.load()) {
      pollfd p{m_master, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::read(m_master, buffer, sizeof buffer);
      if (n <= 0) continue;
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes.append(buffer, static_cast<size_t>(n));
      }
      m_grown.notify_all();
    }
  }
  std::string m_link;
  int m_master{-1};
  int m_slave{-1};
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::condition_variable m_grown;
  std::string m_bytes;
  std::thread m_thread;
};

// A serial printer whose reachability the test switches. On a real line the flush
// after each line finds the output drained and drops only what the printer sent; on a
// pseudo-terminal flushing the output would drop what the peer has not read yet, so
// only the input is flushed.
class SwitchablePrinter : public PlatformCore::DEV_PrinterDevice_C {
 public:
  using DEV_PrinterDevice_C::DEV_PrinterDevice_C;
  int GetCurrentState() override { return away.load() ? 1 : DEV_PrinterDevice_C::GetCurrentState(); }
  bool FlushAllBuffer() override { return FlushReadBuffer(); }
  std::atomic<bool> away{false};
};

// The sender's time: each pause is recorded with the bytes the peer had by then, and
// moves the clock instead of waiting. Past the limit the clock stands still and each
// pause waits 20 ms for real, so an unreachable printer is retried slowly.
class RecordingClock : public BalanceBusiness::PUB_PrinterClock_I {
 public:
  struct Paused {
    int64_t ms;
    size_t bytes;
    bool operator==(const Paused&) const = default;
  };
  int64_t NowMs() override { return m_now.load(); }
  int64_t Pause(int64_t ms) override {
    std::function<void(size_t)> hook;
    std::vector<size_t> syncTo;
    size_t index = 0;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      hook = onPause;
      syncTo = m_syncTo;
      index = m_pauses.size();
    }
    // Every byte written before this pause reaches the peer before it is counted.
    if (peer != nullptr && index < syncTo.size()) (void)peer->WaitForSize(syncTo[index]);
    const size_t bytes = peer != nullptr ? peer->Size() : 0;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_pauses.push_back({ms, bytes});
    }
    if (hook) hook(index);
    if (realWait.load() > 0) return realWait.load();
    if (m_now.load() + ms > limit.load()) {
      ++frozen;
      return 20;
    }
    m_now += ms;
    return 0;
  }
  std::vector<Paused> Pauses() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pauses;
  }
  void SyncTo(std::vector<size_t> counts) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_syncTo = std::move(counts);
  }
  void OnPause(std::function<void(size_t)> hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    onPause = std::move(hook);
  }
  Peer* peer{nullptr};
  std::atomic<int64_t> limit{std::numeric_limits<int64_t>::max() / 2};
  std::atomic<int> frozen{0};
  std::atomic<int64_t> realWait{0};  // > 0: every pause waits that long for real

 private:
  std::atomic<int64_t> m_now{1000000};
  std::mutex m_mutex;
  std::vector<Paused> m_pauses;
  std::vector<size_t> m_syncTo;
  std::function<void(size_t)> onPause;
};

class PrinterFixture : public BusinessTest::BusinessFixture {
 protected:
  static constexpr const char* kNode = "/dev/ttyUSB0";

  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    BalanceBusiness::SYS_CurrentUser_C::SetOperatingMode(0);
    SetCJK(false);
    if (WritesPublishingSettings()) SetByte(60240, 0, 1);  // printout on
    SetByte(60241, 1, 0);
    ConfigurePrinter(true);
    Settle();
    BalanceBusiness::SYS_CallRecorder::Set(&sequence);
    PUB_PublishManage_C::SetSinks(&sequence);
    PUB_PrinterSend_C::SetClock(&clock);
    PUB_PrinterSend_C::SetPublishShown([this] { return shown.load(); });
    PUB_PublishManage_C::SetProxyFactory([this](PlatformCore::QZ_DEVICE_LogicalType_E type) {
      std::shared_ptr<BalanceBusiness::PUB_BaseProxy_C> proxy;
      if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER)
        proxy = std::make_shared<PUB_PrinterProxy_C>(
            [this](PUB_PublishType_E t, const BalanceBusiness::PUB_FormatUnion&, Lines& lines) { Format(t, lines); });
      return proxy;
    });
    PUB_PublishManage_C::Instance()->Init();
  }
  // False: the publishing settings stay as a new balance has them, never written.
  virtual bool WritesPublishingSettings() const { return true; }
  void TearDown() override {
    Disconnect();
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    PUB_PublishManage_C::SetSinks(nullptr);
    PUB_PrinterSend_C::Instance()->clearQueue();
    PUB_PrinterSend_C::SetClock(nullptr);
    PUB_PrinterSend_C::SetPublishShown({});
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    BalanceBusiness::SYS_ConnectionMngr_C::DestroyInstance();
    BalanceBusiness::SYS_DeviceManager_C::DestroyInstance();
    m_peer.reset();
    BusinessFixture::TearDown();
  }

  static void Settle() { ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush()); }
  // The balance language (Japanese or English), with the host services on and user
  // management off.
  static void SetCJK(bool cjk) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60023, *value, length);
    const int32_t language = cjk ? 17 : 0;
    std::memcpy(value->bytes + 12, &language, sizeof language);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(60023, value.get()), 1);
    SetByte(60027, 12, 1);
    SetByte(60027, 13, 0);
  }
  static void ConfigurePrinter(bool present) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60025, *value, length);
    uint8_t* entry = value->bytes + 8;
    std::memset(entry, 0, sizeof(BalanceBusiness::CFG_DeviceInfo_ST));
    const auto put = [&](size_t at, uint32_t v) { std::memcpy(entry + at, &v, 4); };
    entry[0] = present ? 1 : 0;
    put(4, BalanceBusiness::CFG_INTERFACE_USB_RS232);
    put(8, BalanceBusiness::CFG_DEVICE_PRINTER);
    put(16, BalanceBusiness::CFG_PRINTER_MODEL_RX20);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(60025, value.get()), 1);
    (void)BalanceBusiness::SYS_DeviceManager_C::Instance()->updateDeviceSettings();
  }

  // Opens the printer of the type on the pseudo-terminal; the proxy is told.
  void Connect(PlatformCore::DEV_PrinterType_E type,
               PlatformCore::QZ_DEVICE_EOL_E eol = PlatformCore::QZ_DEVICE_EOL_CRLF, bool away = false) {
    m_peer = std::make_unique<Peer>(m_root->path(kNode));
    clock.peer = m_peer.get();
    printer = std::make_shared<SwitchablePrinter>(kNode);
    printer->away.store(away);
    (void)printer->setPrinterType(type);
    // Selected before the line opens: the peer gets no selection bytes.
    (void)printer->setCharacterSet(type == PlatformCore::DEV_PRINTER_TYPE_RX10
                                       ? PlatformCore::DEV_PRINTER_CHARSET_ANSI
                                       : PlatformCore::DEV_PRINTER_CHARSET_UTF8);
    auto* connections = BalanceBusiness::SYS_ConnectionMngr_C::Instance();
    id = connections->createConnection(PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, kNode,
                                       PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, printer);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(connections->connectConnection(id, eol, SecurityCore::CMD_COMMANDSET_KVEL));
  }
  void Disconnect() {
    if (id < 0) return;
    BalanceBusiness::SYS_ConnectionMngr_C::Instance()->destroyConnection(id);
    id = -1;
  }

  void Publish(PUB_PublishType_E type) {
    BalanceBusiness::PUB_FormatUnion record;
    PUB_PublishManage_C::Instance()->PublishFormatResultData(type, record);
  }
  void SetLines(Lines lines) {
    std::lock_guard<std::mutex> lock(m_formatMutex);
    m_lines = std::move(lines);
  }
  void Format(PUB_PublishType_E type, Lines& lines) {
    std::function<void(PUB_PublishType_E)> hook;
    {
      std::lock_guard<std::mutex> lock(m_formatMutex);
      lines = m_lines;
      hook = onFormat;
      formatted.push_back(type);
    }
    if (realPrintouts.load()) {
      lines.clear();
      BalanceBusiness::PUB_PrinterPrintout(type, nullptr, 0, lines);
    }
    if (hook) hook(type);
  }
  // What the manager did outside publishing since the last call, all of it.
  Lines Seen() {
    for (auto& line : sequence.Take()) m_seen.push_back(std::move(line));
    return m_seen;
  }
  bool WaitForSeen(const std::string& what, int count = 1) {
    const bool seen = WaitFor([&] {
      const Lines seen = Seen();
      return std::count(seen.begin(), seen.end(), what) >= count;
    });
    if (!seen) ADD_FAILURE() << what << " not seen in " << testing::PrintToString(Seen());
    return seen;
  }
  static PUB_PrinterSend_C* Sender() { return PUB_PrinterSend_C::Instance(); }
  static void SetByte(uint16_t item, size_t offset, uint8_t value) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(item, *record, length);
    record->bytes[offset] = value;
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(item, record.get()), 1);
  }
  std::vector<PUB_PublishType_E> Formatted() {
    std::lock_guard<std::mutex> lock(m_formatMutex);
    return formatted;
  }

  PublishTest::Sequence sequence;
  RecordingClock clock;
  std::atomic<bool> shown{false};
  std::atomic<bool> realPrintouts{false};  // the printout table instead of the stub lines
  std::shared_ptr<SwitchablePrinter> printer;
  int id{-1};
  std::vector<PUB_PublishType_E> formatted;  // under m_formatMutex
  std::function<void(PUB_PublishType_E)> onFormat;
  std::mutex m_formatMutex;
  std::unique_ptr<Peer> m_peer;

 private:
  Lines m_lines{"Result", "End"};
  Lines m_seen;
};

}  // namespace PrinterTest
