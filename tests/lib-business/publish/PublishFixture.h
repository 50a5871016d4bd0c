/*
 * Surrounds the publish manager with scripted parts and collects its outside effects in one
 * ordered transcript. SetUp registers the sequence as call recorder and sink, installs a factory
 * that builds a fake for each logical type it is asked for, and only then runs Init. A request
 * reaches a fake's PublishData, which answers from its atomics, and what the manager reports
 * afterwards lands in the sequence. Tests script the fakes through the proxies map and drain the
 * transcript with Take. TearDown releases the manager before it takes the global hooks away.
 */
#pragma once
// The publish manager over scripted proxies: each fake takes or refuses, holds an
// error code and counts what it was offered; a recorder notes the balance events, the
// key reports, the beeps and the application's PublishFinish in one sequence.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"

namespace PublishTest {

using BalanceBusiness::PUB_FormatUnion;
using BalanceBusiness::PUB_PublishType_E;
using BalanceBusiness::PUB_RecordOwner;
using PlatformCore::QZ_DEVICE_LogicalType_E;
using PlatformCore::QZ_Publish_ErrorCode_E;
using Lines = std::vector<std::string>;

// One sequence of what the manager did outside publishing.
class Sequence final : public BalanceBusiness::SYS_CallRecorder_I, public BalanceBusiness::PUB_PublishSinks_I {
 public:
  // Keeps only calls that begin with "OnBalanceEvent ", which is 15 characters long, so
  // "OnBalanceEvent 132" is stored as "event 132"; other calls are dropped.
  void Record(const std::string& call) override {
    if (call.rfind("OnBalanceEvent ", 0) == 0) Add("event " + call.substr(15));
  }
  void KeyReport(int32_t process) override { Add("report " + std::to_string(process)); }
  void Beep() override { Add("beep"); }
  void PublishFinish() override { Add("finish"); }
  // Moves the lines out and leaves the list empty, so a second call returns only what was recorded
  // since the first.
  Lines Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_lines, {});
  }
  // Called with each line before it is recorded, on the thread that makes it.
  std::function<void(const std::string&)> beforeLine;

 private:
  // The hook runs before the mutex is taken, so it may start and join a thread that records lines
  // itself. Such lines then stand before this one.
  void Add(std::string line) {
    if (beforeLine) beforeLine(line);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(std::move(line));
  }
  std::mutex m_mutex;
  Lines m_lines;
};

class FakeProxy : public BalanceBusiness::PUB_BaseProxy_C {
 public:
  explicit FakeProxy(QZ_DEVICE_LogicalType_E type) : m_type(type) {}

  void On_NVDataChange(uint16_t) override {}
  QZ_DEVICE_LogicalType_E GetLogicType() const override { return m_type; }
  void EmptyQueue() override { ++emptied; }
  void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) override {
    SetConnection(id, type);
    SetState(BalanceBusiness::PUB_ProxyState_E_Created);
  }
  void On_ProxyConnected() override { SetState(BalanceBusiness::PUB_ProxyState_E_Connected); }
  void On_ProxyDestroyed() override {
    // The id returns to -1 while the connection type stays at its last value.
    SetState(BalanceBusiness::PUB_ProxyState_E_Initialised);
    SetConnection(-1, GetConnectionType());
  }
  bool CanPublish() override { return accepts.load(); }
  bool IsPublishing() override { return false; }
  bool IsValidProxy() override { return GetState() == BalanceBusiness::PUB_ProxyState_E_Connected; }
  QZ_Publish_ErrorCode_E GetErrorCode() override { return error.load(); }
  bool CleanErrorCode() override {
    ++cleaned;
    error.store(PlatformCore::QZ_PUBLISH_ERROR_NONE);
    return true;
  }
  // Counts the offer and notes its type and first byte before deciding, so refused requests show
  // up as well. The answer is read after onOffer, which can therefore still change it.
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override {
    ++offers;
    if (onOffer) onOffer();
    lastType.store(type);
    lastNumber.store(record.bytes[0]);
    if (!CheckPublishType(type)) return false;
    const bool taken = accepts.load();
    if (taken && onAccept) onAccept(type, record, std::move(owner));
    return taken;
  }
  void UpdateBehavior() override {}
  void Release() override {
    if (onRelease) onRelease();
  }

  // Refuses by default: a test names the channels that take a request, and the others still count
  // their offers.
  std::atomic<bool> accepts{false};
  std::atomic<QZ_Publish_ErrorCode_E> error{PlatformCore::QZ_PUBLISH_ERROR_NONE};
  std::atomic<int> offers{0};
  std::atomic<int> emptied{0};
  std::atomic<int> cleaned{0};
  std::atomic<uint32_t> lastType{0};
  std::atomic<uint8_t> lastNumber{0};
  // Runs inside PublishData when the proxy takes the request, before it returns.
  std::function<void(PUB_PublishType_E, const PUB_FormatUnion&, PUB_RecordOwner)> onAccept;
  std::function<void()> onRelease;
  // Runs first in every PublishData, taken or not.
  std::function<void()> onOffer;

 private:
  const QZ_DEVICE_LogicalType_E m_type;
};

class PublishFixture : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so it has to be checked here
    // before going on.
    if (HasFatalFailure()) return;
    SetByte(60027, 12, 1);  // communication on
    // Continuous output off; the row that cancels the host channel with it on writes 1 here.
    SetByte(60241, 1, 0);
    BalanceBusiness::SYS_CallRecorder::Set(&sequence);
    BalanceBusiness::PUB_PublishManage_C::SetSinks(&sequence);
    BalanceBusiness::PUB_PublishManage_C::SetProxyFactory([this](QZ_DEVICE_LogicalType_E type) {
      auto proxy = std::make_shared<FakeProxy>(type);
      // The map shares ownership with the manager, so a test can script the fake after Init.
      proxies[type] = proxy;
      return proxy;
    });
    Manager()->Init();
    (void)sequence.Take();
  }
  void TearDown() override {
    // Release comes first, while recorder and sinks are still registered. The hooks are then
    // cleared because they point into this fixture, which ends with the test.
    Manager()->Release();
    BalanceBusiness::PUB_PublishManage_C::SetProxyFactory({});
    BalanceBusiness::PUB_PublishManage_C::SetSinks(nullptr);
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    proxies.clear();
    BusinessFixture::TearDown();
  }
  static BalanceBusiness::PUB_PublishManage_C* Manager() { return BalanceBusiness::PUB_PublishManage_C::Instance(); }
  static void SetByte(uint16_t id, size_t offset, uint8_t value) {
    auto record = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    // The whole record is read, changed in one byte and written back, which keeps its other
    // settings.
    record->bytes[offset] = value;
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
  }
  // Throws std::out_of_range for a type the factory was not asked for.
  FakeProxy& Proxy(int type) { return *proxies.at(static_cast<QZ_DEVICE_LogicalType_E>(type)); }
  int TotalOffers() {
    int total = 0;
    for (auto& [type, proxy] : proxies) total += proxy->offers.load();
    return total;
  }

  Sequence sequence;
  std::map<QZ_DEVICE_LogicalType_E, std::shared_ptr<FakeProxy>> proxies;
};

}  // namespace PublishTest
