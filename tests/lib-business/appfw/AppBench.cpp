#include "AppBench.h"

#include <chrono>
#include <cstring>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace AppTest {
using namespace BalanceBusiness;

void NoticeLog::RecordData(const char* call, const void* data, size_t size) {
  Notice notice{call, std::this_thread::get_id()};
  if (size == sizeof notice.record) {
    notice.hasRecord = true;
    std::memcpy(&notice.record, data, size);
  }
  Add(std::move(notice));
}

void NoticeLog::Add(Notice notice) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_notices.push_back(std::move(notice));
  }
  m_changed.notify_all();
}

std::vector<Notice> NoticeLog::Take() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<Notice> taken;
  taken.swap(m_notices);
  return taken;
}

std::vector<std::string> NoticeLog::Calls(const std::string& prefix) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> found;
  for (const auto& n : m_notices)
    if (n.call.rfind(prefix, 0) == 0) found.push_back(n.call);
  return found;
}

size_t NoticeLog::Count(const std::string& call) {
  std::lock_guard<std::mutex> lock(m_mutex);
  size_t count = 0;
  for (const auto& n : m_notices) count += n.call == call ? 1 : 0;
  return count;
}

bool NoticeLog::WaitFor(const std::string& call) {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_changed.wait_for(lock, std::chrono::seconds(10), [&] {
    for (const auto& n : m_notices)
      if (n.call == call) return true;
    return false;
  });
}

std::vector<APP_WeighingInfo_ST> NoticeLog::Records() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<APP_WeighingInfo_ST> records;
  for (const auto& n : m_notices)
    if (n.hasRecord) records.push_back(n.record);
  return records;
}

void AppBench::SetUp() {
  WeightsFixture::SetUp();
  if (HasFatalFailure()) return;
  SYS_CallRecorder::Set(&m_notices);
  manager()->Reset();
  APP_ApplicationProvider_C::ResetFactories();
  auto* store = UTL_DataOwner_C::Instance();
  store->SetWorkScreenFlag(true);
  store->SetPopupScreenFlag(false);
}

void AppBench::TearDown() {
  manager()->Reset();
  APP_ApplicationProvider_C::ResetFactories();
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
  WeightsFixture::TearDown();
}

void AppBench::InstallTestApplications() {
  for (const auto type :
       {APP_TYPE_WEIGHING, APP_TYPE_PIECE_COUNTING, APP_TYPE_CHECK_WEIGHING, APP_TYPE_BACK_WEIGHING,
        APP_TYPE_PRODUCTION, APP_TYPE_SERVICE, APP_TYPE_INTERNAL_ADJUSTMENT, APP_TYPE_EXTERNAL_ADJUSTMENT}) {
    ASSERT_TRUE(
        APP_ApplicationProvider_C::SetFactory(type, [type] { return std::make_shared<TestApplication>(type); }));
  }
}

void AppBench::Feed(double net, bool stable, uint32_t status, double tare) {
  auto weight = WeightsTest::Weight(net, stable, status, tare);
  Utilities::WP_WEIGHT_Seal(weight);
  Deliver(weight);
}

void AppBench::SetLevelingRestriction(bool on, bool warnOnly) {
  BALTypes value{};
  value.bytes[0] = on ? 1 : 0;
  value.bytes[1] = warnOnly ? 1 : 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60123, &value), 1);
}

void AppBench::SetUserByte(uint16_t id, uint8_t value) {
  BALTypes item{};
  item.bytes[0] = value;
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(id, &item, false), 1);
}

}  // namespace AppTest
