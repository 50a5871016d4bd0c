// The keyboard output channel: what it takes, what it types on its connection, the
// error while the keyboard is away and that a publisher never waits for the typing.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "TransferFixture.h"
#include "balance/publish/transfer/PUB_DropToCursorProxy.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Typed = std::vector<std::pair<int, std::string>>;

constexpr auto kWait = 30s;

// The keyboard device: notes every text with its connection; can be held.
class Keyboard {
 public:
  bool Send(int connection, const std::string& text) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_typed.emplace_back(connection, text);
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return !held; });
    return true;
  }
  bool WaitFor(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, kWait, [&] { return m_typed.size() >= count; });
  }
  Typed typed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_typed;
  }
  void Hold(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    held = on;
    m_changed.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Typed m_typed;
  bool held{false};
};

class DropToCursorProxy : public TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    Set<uint8_t>(60241, 0, 1);   // transfer on
    Set<int32_t>(60241, 8, 0);   // to the keyboard
    Set<uint8_t>(60241, 12, 1);  // sample ID
    Set<uint8_t>(60241, 23, 1);  // unit
    Set<int32_t>(60241, 28, 1);  // TAB
    Set<int32_t>(60241, 32, 4);  // Enter
  }
  void TearDown() override {
    m_proxy.reset();
    TransferFixture::TearDown();
  }
  void Make() {
    m_proxy = std::make_unique<PUB_DropToCursorProxy_C>(
        [this](int connection, const std::string& text) { return m_keyboard.Send(connection, text); },
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) {
          std::lock_guard<std::mutex> lock(m_doneMutex);
          m_done.push_back(type);
          m_doneChanged.notify_all();
        });
    m_proxy->Init();
  }
  void Connect(int id = 5) {
    m_proxy->On_ProxyCreated(id, PlatformCore::QZ_DEVICE_TYPE_USB_KEYBOARD);
    m_proxy->On_ProxyConnected();
  }
  bool WaitDone(size_t count) {
    std::unique_lock<std::mutex> lock(m_doneMutex);
    return m_doneChanged.wait_for(lock, kWait, [&] { return m_done.size() >= count; });
  }
  static PUB_FormatUnion Record(const std::string& sampleId, double net = 1.5) {
    PUB_FormatUnion record{};
    auto& sample = record.singleSample;
    sample.weight = Weight(net);
    auto& id = sample.identifications.entries[3];
    std::memcpy(id.value, sampleId.data(), sampleId.size());
    id.enabled = 1;
    id.type = 1;
    return record;
  }
  bool Publish(uint32_t type, const PUB_FormatUnion& record) {
    return m_proxy->PublishData(static_cast<PUB_PublishType_E>(type), record);
  }

  Keyboard m_keyboard;
  std::unique_ptr<PUB_DropToCursorProxy_C> m_proxy;
  std::mutex m_doneMutex;
  std::condition_variable m_doneChanged;
  std::vector<PlatformCore::QZ_DEVICE_LogicalType_E> m_done;
};

TEST_F(DropToCursorProxy, TypesEachTextOnItsConnection) {
  Make();
  Connect(5);
  // A line feed set into the sample ID over a host line is no Enter key.
  ASSERT_TRUE(Publish(22, Record("A\n17")));
  ASSERT_TRUE(m_keyboard.WaitFor(5));
  ASSERT_TRUE(WaitDone(1));
  EXPECT_EQ(m_keyboard.typed(), (Typed{{5, "A17"}, {5, "\t"}, {5, "1.500"}, {5, "\t"}, {5, "g"}, {5, "\n"}}));
  EXPECT_EQ(m_done.front(), PlatformCore::QZ_DEVICE_LOGICAL_DROP_TO_CURSOR);
  EXPECT_EQ(m_proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}

TEST_F(DropToCursorProxy, Refusals) {
  struct Case {
    const char* name;
    uint32_t type;
    int32_t target;
    uint32_t services;
  };
  const Case cases[] = {
      {"sample to the keyboard is taken", 22, 0, 0xFF},
      {"host command service is the target", 22, 1, 0xFF},
      {"PC software is the target", 24, 2, 0xFF},
      {"no keyboard service", 22, 0, 0xFF & ~(1u << 1)},
      {"a result is not typed", 36, 0, 0xFF},
      {"type 0", 0, 0, 0xFF},
      {"type 55", 55, 0, 0xFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set<int32_t>(60241, 8, c.target);
    m_standIns.services.store(c.services);
    Make();
    EXPECT_EQ(Publish(c.type, Record("S1")), c.type == 22 && c.target == 0 && c.services == 0xFF);
    m_proxy.reset();
  }
}

TEST_F(DropToCursorProxy, WaitingWhileDisconnectedIsErrorSix) {
  Make();
  ASSERT_TRUE(Publish(23, Record("S1")));
  EXPECT_EQ(m_proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_DROP_TO_CURSOR);
  (void)takeExceptions();
  EXPECT_TRUE(m_proxy->CleanErrorCode());
  EXPECT_EQ(takeExceptions(), (std::vector<std::pair<unsigned, unsigned>>{{15, 1}}));
  EXPECT_EQ(m_proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
  // Nothing was left to type once the keyboard came.
  Connect();
  ASSERT_TRUE(Publish(22, Record("S2")));
  ASSERT_TRUE(m_keyboard.WaitFor(5));
  EXPECT_EQ(m_keyboard.typed().front().second, "S2");
}

TEST_F(DropToCursorProxy, ConnectDropsWhatWaited) {
  Make();
  ASSERT_TRUE(Publish(22, Record("old")));
  (void)takeExceptions();
  Connect();
  EXPECT_EQ(takeExceptions(), (std::vector<std::pair<unsigned, unsigned>>{{15, 1}}));
  ASSERT_TRUE(Publish(22, Record("new")));
  ASSERT_TRUE(m_keyboard.WaitFor(5));
  EXPECT_EQ(m_keyboard.typed().front().second, "new");
}

// Typing takes 20 to 70 ms a character: a sample offered meanwhile is queued at once.
TEST_F(DropToCursorProxy, PublisherDoesNotWaitForTyping) {
  Make();
  Connect();
  m_keyboard.Hold(true);
  ASSERT_TRUE(Publish(22, Record("first")));
  ASSERT_TRUE(m_keyboard.WaitFor(1));  // the worker is inside the first text
  auto second = std::async(std::launch::async, [&] { return Publish(22, Record("second")); });
  const bool returned = second.wait_for(kWait) == std::future_status::ready;
  m_keyboard.Hold(false);
  ASSERT_TRUE(returned);
  EXPECT_TRUE(second.get());
  ASSERT_TRUE(m_keyboard.WaitFor(12));
  EXPECT_EQ(m_keyboard.typed()[6].second, "second");
}

}  // namespace
}  // namespace BusinessTest
