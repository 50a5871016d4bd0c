// The PC RPC server under concurrent use for a few seconds: a PC registering again
// and again and let go 20 ms after each registration, the PC-connection manager
// stopping and starting the service, a second registration reported from outside,
// and four threads notifying. Nothing may deadlock (every thread ends in time) or
// race (ThreadSanitizer), and the work must really have interleaved.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "PcServerFixture.h"
#include "balance/qz-rpc-server/RPC_Discover.h"
#include "balance/qz-rpc-server/RPC_ServiceLink.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"

namespace PcRpcTest {
namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;

constexpr auto kRun = 3s;

class PcServerThreads : public PcServerFixture {
 protected:
  void SetUp() override {
    PcServerFixture::SetUp();
    RPCServer::SetLivenessTimeout(20);
    RPCDiscover::SetUdpPort(0);
    RPC_ServiceLink::Install();
  }
  void TearDown() override {
    RPC_ServiceLink::Shutdown();
    RPCDiscover::SetUdpPort(RPCDiscover::kUdpPort);
    PcServerFixture::TearDown();
  }
};

// Runs the bodies side by side until the run time is over; false when a thread did
// not end within a generous limit after that (a deadlock: the process is left then).
bool RunTogether(const std::vector<std::function<void(const std::atomic<bool>&)>>& bodies) {
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable ended;
  size_t done = 0;
  std::vector<std::thread> threads;
  for (const auto& body : bodies)
    threads.emplace_back([&, body] {
      body(stop);
      std::lock_guard<std::mutex> lock(mutex);
      ++done;
      ended.notify_all();
    });
  std::this_thread::sleep_for(kRun);  // the run time itself, not a synchronisation
  stop = true;
  std::unique_lock<std::mutex> lock(mutex);
  if (!ended.wait_for(lock, 60s, [&] { return done == bodies.size(); })) {
    for (auto& t : threads) t.detach();
    return false;
  }
  lock.unlock();
  for (auto& t : threads) t.join();
  return true;
}

TEST_F(PcServerThreads, RegistrationLossRestartsAndNotificationsRunSideBySide) {
  auto* manager = SYS_TrovanelleNetMngr_C::Instance();
  ASSERT_TRUE(manager->StartServer(9100, kConnection));
  std::atomic<unsigned> cycles{0}, notifications{0};
  const Bytes registration = qz::data::DataFactory().CreateBytesFromData(
      *qzrpc_test::MakePacket(qz::data::DataI::kRegNodeReq, qzrpc_test::B({1, 20})));
  const auto notifier = [&](std::function<void()> notify) {
    return [&, notify](const std::atomic<bool>& stop) {
      while (!stop) {
        notify();
        ++notifications;
        std::this_thread::yield();
      }
    };
  };
  const bool ended = RunTogether({
      [&](const std::atomic<bool>& stop) {
        while (!stop) {
          manager->StopServer();
          (void)manager->StartServer(9100, kConnection);
          ++cycles;
        }
      },
      [&](const std::atomic<bool>& stop) {
        while (!stop) {
          link->Send(registration);
          // Longer than the liveness time: the PC is let go before it registers again.
          std::this_thread::sleep_for(25ms);
        }
      },
      [&](const std::atomic<bool>& stop) {
        while (!stop) {
          server()->HandleRPCNodeRegister(std::byte{21});
          server()->HandleRPCNodeDisconnect(std::byte{21});
          std::this_thread::yield();
        }
      },
      notifier([&] { (void)server()->ChangeCurrentApplication(APP_TYPE_DENSITY); }),
      notifier([&] { (void)server()->ChangeBalanceUser(true, "Anna"); }),
      notifier([&] { (void)server()->SendApplicationResultData(APP_TYPE_WEIGHING, "<result/>", 1, 1); }),
      notifier([&] { (void)server()->ChangeServiceStatus(); }),
  });
  if (!ended) {
    ADD_FAILURE() << "a thread hung: deadlock";
    std::_Exit(1);  // the hung threads cannot be joined
  }
  EXPECT_GT(cycles.load(), 1u);
  EXPECT_GT(notifications.load(), 100u);
  EXPECT_GT(link->RegistrationReplies(), 2u);
  EXPECT_GT(link->Routables(), 0u) << "no notification reached a registered PC";
  manager->StopServer();
  EXPECT_FALSE(server()->IsRunning());
  EXPECT_FALSE(server()->IsRPCNodeRegisted());
}

}  // namespace
}  // namespace PcRpcTest
