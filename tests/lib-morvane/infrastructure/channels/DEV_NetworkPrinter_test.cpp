#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>

#include "LoopbackPeer.h"
#include "device/communication/DEV_NetworkPrinterDevice.h"

using namespace ChannelTest;
using namespace std::chrono_literals;
using PlatformCore::DEV_NetworkPrinterDevice_C;

namespace {

class CountingObserver : public PlatformCore::device::DEV_NetworkPrinterObserver_I {
 public:
  void OnNetWorkPrinterStatusChanged(bool connected) override {
    std::lock_guard<std::mutex> lock(mutex);
    if (connected) ++reports;
    changed.notify_all();
  }
  bool waitFor(int count) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, 10s, [&] { return reports.load() >= count; });
  }
  std::atomic<int> reports{0};
  std::mutex mutex;
  std::condition_variable changed;
};

}  // namespace

TEST(NetworkPrinter, UnreachableNeverReportsAndSendsNothing) {
  const unsigned short port = freePort();
  CountingObserver observer;
  DEV_NetworkPrinterDevice_C printer(&observer, "printer", "127.0.0.1", port);
  ASSERT_TRUE(printer.Init());
  EXPECT_TRUE(printer.OpenDevice());
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(observer.reports.load(), 0);
  EXPECT_FALSE(printer.SendData("PRINT\r\n"));
  // A refused connect waits before the next try, and a close does not wait for it.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(printer.CloseDevice());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
}

TEST(NetworkPrinter, ReportsOncePerConnection) {
  const unsigned short port = freePort();
  int listener = listenOn(port);
  ASSERT_GE(listener, 0);
  CountingObserver observer;
  DEV_NetworkPrinterDevice_C printer(&observer, "printer", "127.0.0.1", port);
  printer.setPrinterType(PlatformCore::DEV_PRINTER_TYPE_RX20);
  PlatformCore::DEV_PrinterCharSet_E set{};
  EXPECT_TRUE(printer.getCharacterSet(set));
  EXPECT_EQ(set, PlatformCore::DEV_PRINTER_CHARSET_UTF8);

  ASSERT_TRUE(printer.Init());
  EXPECT_TRUE(printer.OpenDevice());
  int peer = ::accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  ASSERT_TRUE(observer.waitFor(1));
  // The manager asks again while connected: no second report.
  printer.ConnectDevice();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(observer.reports.load(), 1);
  EXPECT_TRUE(printer.SendData("PRINT\r\n"));
  EXPECT_EQ(readUntil(peer, "\r\n"), "PRINT\r\n");

  // A new connection is a new report.
  EXPECT_TRUE(printer.CloseDevice());
  ::close(peer);
  ASSERT_TRUE(printer.Init());
  EXPECT_TRUE(printer.OpenDevice());
  peer = ::accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  ASSERT_TRUE(observer.waitFor(2));
  EXPECT_EQ(observer.reports.load(), 2);
  EXPECT_TRUE(printer.CloseDevice());
  ::close(peer);
  ::close(listener);
}
