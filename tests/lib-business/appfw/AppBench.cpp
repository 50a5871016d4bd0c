#include "AppBench.h"

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "PublishCapture.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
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

bool PublishCapture::PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) {
  if (!channel.load()) return false;
  PublishRequest request{type, std::make_shared<PUB_FormatUnion>(record), std::this_thread::get_id(), std::move(owner)};
  std::lock_guard<std::mutex> lock(m_mutex);
  m_requests.push_back(std::move(request));
  return true;
}

std::vector<PublishRequest> PublishCapture::Take() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return std::exchange(m_requests, {});
}

int HostCapture::Open(const std::string& root) {
  m_manager = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  m_manager->Init();
  int slave = -1;
  char name[128] = {};
  if (::openpty(&m_master, &slave, name, nullptr, nullptr) != 0) return -1;
  ::close(slave);  // the device opens it by its path
  std::filesystem::create_directories(root + "/dev");
  std::filesystem::remove(root + "/dev/ttyAppHost");
  std::filesystem::create_symlink(name, root + "/dev/ttyAppHost");
  m_link = root + "/dev/ttyAppHost";
  m_serial = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttyAppHost");
  if (!m_serial->Init()) return -1;
  m_connection = m_manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyAppHost", m_serial);
  if (!m_manager->openDevice(m_connection, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL))
    return -1;
  PlatformCore::DEV_UART_tTransmissionParam parameters;
  parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
  if (!m_manager->SetDeviceParam(m_connection, &parameters)) return -1;
  return m_connection;
}

void HostCapture::Close() {
  // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
  std::error_code ignored;
  if (!m_link.empty()) std::filesystem::remove(m_link, ignored);
  m_link.clear();
  delete m_manager;
  m_manager = nullptr;
  m_serial.reset();
  if (m_master >= 0) ::close(m_master);
  m_master = -1;
  m_connection = -1;
  m_pending.clear();
}

std::string HostCapture::Next(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const size_t eol = m_pending.find("\r\n");
    if (eol != std::string::npos) {
      std::string line = m_pending.substr(0, eol);
      m_pending.erase(0, eol + 2);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || m_master < 0) return "<none>";
    pollfd p{m_master, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(m_master, buffer, sizeof buffer);
    if (n <= 0) return "<none>";
    m_pending.append(buffer, static_cast<size_t>(n));
  }
}

void AppBench::StartPublishing() {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(60027, *record, length);
  record->bytes[12] = 1;  // communication on
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60027, record.get()), 1);
  m_publish = std::make_shared<PublishCapture>();
  PUB_PublishManage_C::SetProxyFactory(
      [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
        if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return m_publish;
        return nullptr;
      });
  PUB_PublishManage_C::Instance()->Init();
}

void AppBench::SetUp() {
  WeightsFixture::SetUp();
  if (HasFatalFailure()) return;
  SYS_CallRecorder::Set(&m_notices);
  SYS_BusinessPorts::SetApplication(&APP_ApplicationManager_C::Port());
  manager()->Reset();
  APP_ApplicationProvider_C::ResetFactories();
  auto* store = UTL_DataOwner_C::Instance();
  store->SetWorkScreenFlag(true);
  store->SetPopupScreenFlag(false);
}

void AppBench::TearDown() {
  manager()->Reset();
  m_host.Close();
  if (m_publish) {
    PUB_PublishManage_C::Instance()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    m_publish.reset();
  }
  SYS_BusinessPorts::SetApplication(nullptr);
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

void AppBench::FeedInRange(double net, bool stable) {
  auto weight = WeightsTest::Weight(net, stable);
  weight.netRange = APP_UserApplBase_C::getWeightRange(net, 0);
  Utilities::WP_WEIGHT_Seal(weight);
  Deliver(weight);
}

void AppBench::LoadTwoRangeBalance() {
  TestSupport::Balance balance;
  balance.definitionDP = 2;
  balance.definitionStep = 10;
  balance.range1Step = 1;
  balance.limit1 = 50;
  TestSupport::LoadBalance(balance);
  // Loading cleared the weight request time-out: a wait for stability would end at once,
  // on the timer's thread, racing the test's stable weight.
  SetRequestTimeout(30);
}

void AppBench::SetLevelingRestriction(bool on, bool warnOnly) {
  BALTypes value{};
  value.bytes[0] = on ? 1 : 0;
  value.bytes[1] = warnOnly ? 1 : 0;
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60123, &value), 1);
  // The change reaches its observers now, not from a later write-behind pass in the
  // middle of the caller's checks.
  (void)SYS_BalanceExecute_C::Instance()->Flush();
}

void AppBench::SetUserByte(uint16_t id, uint8_t value) {
  BALTypes item{};
  item.bytes[0] = value;
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(id, &item, false), 1);
}

}  // namespace AppTest
