// The identification, information, cancel and adjustment commands over a TCP host
// channel against the simulator, with the business layer in Working: a XS205 of 220 g
// with two decimals whose module offers internal and external adjustment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "../servicecmds/CoolingPeer.h"
#include "BusinessFixture.h"
#include "DbusMock.h"
#include "KvelSystem.h"
#include "MockedNetwork.h"
#include "ZcmdsApps.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

constexpr uint16_t kAdjustmentMode = 61156;
constexpr uint16_t kInternalSettings = 61116;

// The user-data store that refuses to write the items named.
class RefusingStore final : public CHT_ApplicationStore_I {
 public:
  explicit RefusingStore(std::set<uint16_t> refused) : m_refused(std::move(refused)) {}
  bool Read(uint16_t id, BALTypes& record) override {
    uint32_t length = 0;
    return UTL_DataOwner_C::Instance()->GetUserData(id, record, length) == 1 || length > 0;
  }
  bool Write(uint16_t id, const BALTypes& record) override {
    return m_refused.count(id) == 0 && UTL_DataOwner_C::Instance()->SetUserData(id, &record) == 1;
  }

 private:
  std::set<uint16_t> m_refused;
};

class Recorder final : public SYS_CallRecorder_I, public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
  }
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override { Record("event " + std::to_string(event)); }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E /*event*/) override {}
  bool Has(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_calls.begin(), m_calls.end(), call) != m_calls.end();
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

bool Eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

class InfoAdjustmentOverTcp : public kvel_test::KvelSystem {
 protected:
  // No rights granted by the fixture: the working state's entry sets them.
  uint16_t Rights() const override { return 0; }
  // External (bit 0) and internal (bit 1) adjustment, automatic internal adjustment
  // permitted (bit 2) and active (bit 4), its temperature trigger off (bit 3); a
  // built-in weight.
  void BeforeStart() override {
    SimCall("set_params", "\"values\": [{\"ident\": 344, \"hex\": \"1700\"}, {\"ident\": 943, \"hex\": \"00004843\"}]");
  }
  void SetUp() override {
    KvelSystem::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
    ASSERT_TRUE(SecurityCore::CMD_IsRightsAccessible(kvel_test::kWorkingRights)) << "Working set no rights";
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    ZcmdsTest::Fake().Clear();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(ZcmdsTest::InstallFakes({APP_TYPE_WEIGHING, APP_TYPE_EXTERNAL_ADJUSTMENT}));
    ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));
    SYS_CallRecorder::Set(&recorder);
    ASSERT_TRUE(BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(&recorder));
  }
  void TearDown() override {
    (void)BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(&recorder);
    MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);
    MAN_PIVEConnection_C::Instance()->SetPive3Channel(-1);
    SYS_System_C::SetCurrentUserName("");
    CHT_ApplicationStore_I::Use(nullptr);
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    SYS_InternalAdjustmentTrigger_C::Uninit();
    SYS_ELevelingMngr_C::Release();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    KvelSystem::TearDown();
    SYS_CallRecorder::Set(nullptr);
  }
  std::string One(const std::string& line) {
    const Lines lines = client.Command(line);
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
  }
  static std::unique_ptr<BALTypes> Stored(uint16_t id) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    const int read = UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    EXPECT_TRUE(read == 1 || length > 0) << id;
    return record;
  }
  static void Edit(uint16_t id, const std::function<void(uint8_t*)>& edit) {
    auto record = Stored(id);
    edit(record->bytes);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
  }
  static void SetMode(uint8_t mode) {
    Edit(kAdjustmentMode, [&](uint8_t* b) { b[0] = mode; });
  }
  static uint8_t Mode() { return Stored(kAdjustmentMode)->bytes[0]; }
  // A user list with "anna" in group 1 and "ben" in group 4, and the groups' "Run
  // adjustments" right for group 1 as given.
  static void Users(bool groupMayAdjust) {
    Edit(60222, [](uint8_t* b) {
      CFG_UserList_ST list{};
      std::memcpy(list.users[0] + 2, "anna", 4);
      list.users[0][0] = 1;
      uint32_t group = 1;
      std::memcpy(list.users[0] + 332, &group, 4);
      std::memcpy(list.users[1] + 2, "ben", 3);
      list.users[1][0] = 1;
      group = 4;
      std::memcpy(list.users[1] + 332, &group, 4);
      list.check = SYS_MemStorageMngr_C::kUserListCheck;
      std::memcpy(b, &list, sizeof list);
    });
    Edit(60221, [&](uint8_t* b) {
      CFG_UserGroupList_ST groups{};
      for (auto& g : groups.groups) std::memset(g.rights, 1, sizeof g.rights);
      groups.groups[1].rights[1] = groupMayAdjust ? 1 : 0;
      groups.check = SYS_MemStorageMngr_C::kUserListCheck;
      std::memcpy(b, &groups, sizeof groups);
    });
  }

  Recorder recorder;
};

TEST_F(InfoAdjustmentOverTcp, TheIdentificationTable) {
  char model[19] = "XS205";
  ASSERT_EQ(Storage::WriteNVSystemData(301, model, 0, "s18"), 0);
  ASSERT_TRUE(ADP_WeighingParameter_I::SetServiceCounterData(42));
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(323, true);
  EXPECT_EQ(One("I3"), "I3 A \"1.2.1\"") << "TDNR unreadable";
  EXPECT_EQ(One("I4"), "I4 A \"\"");
  char serial[13] = "0123456789";
  ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  char tdnr[26] = "1.2.3.4.5";
  ASSERT_EQ(Storage::WriteNVSystemData(303, tdnr, 0, "s25"), 0);
  char text[26] = "last";
  ASSERT_EQ(Storage::WriteNVUserData(11027, text, 31, 1, 26, 32), 0);
  struct Row {
    const char* command;
    Lines reply;
  } rows[] = {
      {"I1", {"I1 A \"0123\" \"2.30\" \"2.22\" \"2.33\" \"2.20\""}},
      {"I1 x", {"I1 L"}},
      {"I2", {"I2 A \"XS205 220.00 g\""}},
      {"I3", {"I3 A \"1.2.1 1.2.3.4.5\""}},
      {"I4", {"I4 A \"0123456789\""}},
      {"I10 \"ABC\"", {"I10 A"}},
      {"I10", {"I10 A \"ABC\""}},
      {"I10 \"abcdefghijklmnopqrstuvwxy\"", {"I10 L"}},
      {"I35 31", {"I35 A 31 \"last\""}},
      {"I35 32", {"I35 L"}},
      {"I37", {"I37 A 3"}},  // ranges of different ends, parameter 373 at 0
      {"I72", {"I72 A 27A7208C"}},
      {"I83",
       {"I83 B 0 \"Application\" \"1.2.1\"", "I83 B 1 \"Platform\" \"2.19.0.20230131\"",
        "I83 B 2 \"Weighing Package\" \"2.2.14.20230131\"", "I83 A 3 \"Signal Processing\" \"2.0.20\""}},
      {"I83 2", {"I83 A 2 \"Weighing Package\" \"2.2.14.20230131\""}},
      {"I71", {"ES"}},
      {"I33", {"I33 A 42"}},
  };
  for (const auto& row : rows) EXPECT_EQ(client.Command(row.command), row.reply) << row.command;
  // The range digit by parameter 373, the ranges' ends being different.
  void* place = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(PlatformCore::WP_DataParameterMngr_C::GetSimpleParamInfo(373, &place, size));
  ASSERT_GE(size, sizeof(uint16_t));
  uint16_t held = 0;
  std::memcpy(&held, place, sizeof held);
  const struct {
    uint16_t value;
    const char* reply;
  } digits[] = {{1, "I37 A 2"}, {2, "I37 A 1"}, {0, "I37 A 3"}, {3, "I37 I"}};
  for (const auto& digit : digits) {
    std::memcpy(place, &digit.value, sizeof digit.value);
    EXPECT_EQ(One("I37"), digit.reply) << digit.value;
  }
  std::memcpy(place, &held, sizeof held);
  // The level case and the other: the module's levelling bytes, bit 1 the bubble centred.
  struct Bubble {
    const char* data;
    uint8_t first;
    const char* reply;
  } bubbles[] = {{"03090807060504", 0x03, "I28 A  0"}, {"01090807060504", 0x01, "I28 A  1"}};
  for (const auto& bubble : bubbles) {
    SimCall("set_leveling", std::string("\"data\": \"") + bubble.data + "\"");
    ASSERT_TRUE(Eventually([&] {
      uint8_t data[SYS_ELevelingMngr_C::kDataSize] = {};
      PlatformCore::WP_WeightMngr_C::Instance()->GetLevelingData(data);
      return data[0] == bubble.first;
    })) << "the levelling bytes never came with a weight";
    SYS_ELevelingMngr_C::Instance()->Init();
    EXPECT_EQ(One("I28"), bubble.reply);
  }
  // Nothing about the balance while the application processes.
  ZcmdsTest::Fake().processing = true;
  EXPECT_EQ(One("I2"), "I2 I");
  ZcmdsTest::Fake().processing = false;
  EXPECT_EQ(One("I2"), "I2 A \"XS205 220.00 g\"");
  // Nor during a tare: an unsteady load holds it.
  SimCall("set_unstable", "\"on\": true");
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  ASSERT_TRUE(procedures->ExecuteTareProcess(nullptr, false));
  ASSERT_TRUE(Eventually([&] { return procedures->IsProcedureInProgress(); }));
  EXPECT_EQ(One("I2"), "I2 I");
  SimCall("set_unstable", "\"on\": false");
  ASSERT_TRUE(Eventually([&] { return !procedures->IsProcedureInProgress(); }));
  EXPECT_EQ(One("I2"), "I2 A \"XS205 220.00 g\"");
}

// The model's place count in system data 339 (its first field): five or more means a
// cooling module is fitted.
void SetPlaces(int32_t places) {
  struct {
    int32_t places;
    float lower;
    float upper;
    uint16_t step;
    uint16_t kind;
  } record{};
  constexpr const char* kType = "S{l;g;g;n65535 1;n3}";
  ASSERT_EQ(Storage::ReadNVSystemData(339, &record, 0, kType), 0);
  record.places = places;
  ASSERT_EQ(Storage::WriteNVSystemData(339, &record, 0, kType), 0);
}

TEST_F(InfoAdjustmentOverTcp, TheModuleTable) {
  char model[19] = "XS205";
  ASSERT_EQ(Storage::WriteNVSystemData(301, model, 0, "s18"), 0);
  char serial[13] = "0123456789";
  ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  SimCall("set_identification", "\"version\": \"1.2.3.4\", \"leveling\": 123");
  SimCall("set_leveling_tags", "\"tags\": [[\"PN\", \"L-1\"], [\"SN\", \"LV-77\"]]");
  const Lines bridgeTerminalLeveling = {"I14 B 0 1 \"Bridge\"",
                                        "I14 B 0 2 \"Terminal\"",
                                        "I14 B 0 3 \"Leveling Module\"",
                                        "I14 B 1 1 \"XS205\"",
                                        "I14 B 1 2 \"\"",
                                        "I14 B 1 3 \"\"",
                                        "I14 B 2 1 \"30541201A\"",
                                        "I14 B 2 2 \"30541202A\"",
                                        "I14 B 2 3 \"30541203A\"",
                                        "I14 B 3 1 \"1.2.3.4\"",
                                        "I14 B 3 2 \"1.2.1\"",
                                        "I14 B 3 3 \"1.2.3\"",
                                        "I14 B 4 1 \"0123456789\"",
                                        "I14 B 4 2 \"0123456789\"",
                                        "I14 B 4 3 \"LV-77\"",
                                        "I14 B 5 1 \"-1.-1.-1.-1.-1\"",
                                        "I14 B 5 2 \"-1.-1.-1.-1.-1\"",
                                        "I14 A 5 3 \"\""};
  // No cooling module: three entries per category, the TDNR unreadable.
  SetPlaces(2);
  EXPECT_EQ(client.Command("I14"), bridgeTerminalLeveling);
  struct Row {
    const char* command;
    Lines reply;
  } without[] = {
      {"I14 2 4", {"I14 L"}},
      {"I14 0 0", {"I14 L"}},
      {"I14 6", {"I14 L"}},
      {"I14 x", {"I14 L"}},
      {"I14 5 1 1", {"I14 L"}},
      {"I14 5 1", {"I14 A 5 1 \"-1.-1.-1.-1.-1\""}},
      {"I14 4 3", {"I14 A 4 3 \"LV-77\""}},
      {"I14 3", {"I14 B 3 1 \"1.2.3.4\"", "I14 B 3 2 \"1.2.1\"", "I14 A 3 3 \"1.2.3\""}},
  };
  for (const auto& row : without) EXPECT_EQ(client.Command(row.command), row.reply) << row.command;

  // A cooling module that answers: the fourth entries, and the TDNR now readable.
  char tdnr[26] = "1.2.3.4.5";
  ASSERT_EQ(Storage::WriteNVSystemData(303, tdnr, 0, "s25"), 0);
  ServiceTest::CoolingPeer peer(std::getenv("BELSORA_ROOT"));
  ASSERT_TRUE(peer.Ready());
  peer.Answer("I3", "I3 A \"2.0.1\"");
  peer.Answer("XM1024", "XM1024 A \"PN 1 \"C-1\" SN 1 \"CB-9\"\"");
  SetPlaces(5);
  const Lines all = client.Command("I14");
  ASSERT_EQ(all.size(), 24u);
  EXPECT_EQ(all[3], "I14 B 0 4 \"Cooling Module\"");
  EXPECT_EQ(all[11], "I14 B 2 4 \"30541204A\"");
  EXPECT_EQ(all[15], "I14 B 3 4 \"2.0.1\"");
  EXPECT_EQ(all[19], "I14 B 4 4 \"CB-9\"");
  EXPECT_EQ(all[20], "I14 B 5 1 \"1.2.3.4.5\"");
  EXPECT_EQ(all[23], "I14 A 5 4 \"\"");
  struct Row with[] = {
      {"I14 2 4", {"I14 A 2 4 \"30541204A\""}},
      {"I14 4 4", {"I14 A 4 4 \"CB-9\""}},
      {"I14 5 2", {"I14 A 5 2 \"1.2.3.4.5\""}},
      {"I14 2 5", {"I14 L"}},
  };
  for (const auto& row : with) EXPECT_EQ(client.Command(row.command), row.reply) << row.command;

  // Fitted but its version unreadable: three entries again.
  peer.Silence();
  EXPECT_EQ(client.Command("I14 2 4"), Lines{"I14 L"});
  EXPECT_EQ(client.Command("I14 0"),
            (Lines{"I14 B 0 1 \"Bridge\"", "I14 B 0 2 \"Terminal\"", "I14 A 0 3 \"Leveling Module\""}));
  SetPlaces(2);
}

// An interface whose configuration cannot be read.
class UnreadableNetwork final : public SYS_NetworkOperation_I {
 public:
  void Init(PlatformCore::device::DEV_NetworkObserver_I*, const NetworkAdapterIPConfigurations&) override {}
  bool SetIP4Configuration(const NetworkAdapterIPConfigurations&) override { return false; }
};

uint32_t Wire(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return static_cast<uint32_t>(d) << 24 | static_cast<uint32_t>(c) << 16 | static_cast<uint32_t>(b) << 8 | a;
}

void PutText(uint8_t* record, size_t offset, size_t width, const char* text) {
  std::memset(record + offset, 0, width);
  std::memcpy(record + offset, text, std::strlen(text));
}

TEST_F(InfoAdjustmentOverTcp, TheNetworkConfigurationAgainstNetworkManager) {
  TestSupport::DbusMock nm(bus, TestSupport::DbusMockSpec::fromTemplate(
                                    BusinessTest::kNetworkManager, "/org/freedesktop",
                                    std::string(BELSORA_SOURCE_DIR) + BusinessTest::kNetworkManagerTemplate));
  // The adapter is up with a DHCP lease: 192.168.5.20/24, router .1, name server .2.
  const std::string adapter = BusinessTest::AddWiredAdapter("AA-BB-CC-DD-EE-FF", 0x10001);
  const std::string lease = BusinessTest::AddIp4Config("1", {{Wire(192, 168, 5, 20), 24, Wire(192, 168, 5, 1)}},
                                                       "192.168.5.1", {Wire(192, 168, 5, 2)});
  BusinessTest::ChangeMockProperties(
      adapter, "org.freedesktop.NetworkManager.Device",
      {{"Ip4Config", sdbus::Variant(sdbus::ObjectPath(lease))},
       {"Dhcp4Config", sdbus::Variant(sdbus::ObjectPath("/org/freedesktop/NetworkManager/DHCP4Config/1"))}});
  auto* devices = SYS_DeviceManager_C::Instance();
  auto network = std::make_unique<BusinessTest::MockedNetwork>();
  NetworkAdapterIPConfigurations start;
  start.ethernetEnabled = true;
  start.dhcpEnabled = true;
  start.hostName = "balance-7";
  network->Init(devices, start);
  SYS_NetworkOperation::Set(network.get());
  ASSERT_TRUE(Eventually([&] { return devices->getNetworkStatus(); })) << "the link never came up";

  // Stored: Ethernet and DHCP on, a static set beside the lease, the DNS switch on.
  Edit(60230, [](uint8_t* b) {
    b[0] = 1;
    b[1] = 1;
    PutText(b, 2, 16, "10.0.0.5");
    PutText(b, 18, 16, "255.0.0.0");
    PutText(b, 34, 16, "10.0.0.2");
    PutText(b, 50, 16, "10.0.0.1");
    PutText(b, 66, 25, "balance-7");
    b[91] = 1;
  });
  const std::string head = "I53 A 0 \"balance-7\" ";
  const std::string mac = " \"AA:BB:CC:DD:EE:FF\" ";
  const std::string leased = "1 1 \"192.168.5.20\" \"255.255.255.0\" \"192.168.5.1\"";
  EXPECT_EQ(One("I53"), head + "2" + mac + leased + " \"192.168.5.2\"");
  EXPECT_EQ(One("I53 0"), head + "2" + mac + leased + " \"192.168.5.2\"");
  for (const char* bad : {"I53 1", "I53 0 0", "I53 x"}) EXPECT_EQ(One(bad), "I53 L") << bad;
  // Without the DNS switch the lease's name server is left out.
  Edit(60230, [](uint8_t* b) { b[91] = 0; });
  EXPECT_EQ(One("I53"), head + "2" + mac + leased + " \"\"");
  // ... unless the production application runs.
  ASSERT_TRUE(ZcmdsTest::InstallFakes({APP_TYPE_PRODUCTION}));
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_PRODUCTION));
  EXPECT_EQ(One("I53"), head + "2" + mac + leased + " \"192.168.5.2\"");
  ASSERT_TRUE(ZcmdsTest::Run(APP_TYPE_WEIGHING));

  // Static addressing: the stored set, its DNS only with the switch on.
  Edit(60230, [](uint8_t* b) { b[1] = 0; });
  const std::string fixed = "0 0 \"10.0.0.5\" \"255.0.0.0\" \"10.0.0.1\"";
  EXPECT_EQ(One("I53"), head + "2" + mac + fixed + " \"\"");
  Edit(60230, [](uint8_t* b) { b[91] = 1; });
  EXPECT_EQ(One("I53"), head + "2" + mac + fixed + " \"10.0.0.2\"");

  // The cable out: the link is down but Ethernet stays on.
  BusinessTest::ChangeMockProperties(adapter, "org.freedesktop.NetworkManager.Device",
                                     {{"InterfaceFlags", sdbus::Variant(uint32_t{0x1})}});
  ASSERT_TRUE(Eventually([&] { return !devices->getNetworkStatus(); })) << "the link never went down";
  EXPECT_EQ(One("I53"), head + "1" + mac + fixed + " \"10.0.0.2\"");
  // Ethernet off.
  Edit(60230, [](uint8_t* b) { b[0] = 0; });
  EXPECT_EQ(One("I53"), head + "0" + mac + fixed + " \"10.0.0.2\"");
  // Production mode runs on DHCP with Ethernet on, whatever is stored.
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_PRODUCTION);
  Edit(60230, [](uint8_t* b) { b[91] = 0; });
  EXPECT_EQ(One("I53"), head + "1" + mac + leased + " \"\"");
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetOperatingMode(Utilities::WP_OPERATING_USER);

  // A configuration that cannot be read.
  UnreadableNetwork unreadable;
  SYS_NetworkOperation::Set(&unreadable);
  EXPECT_EQ(One("I53"), "I53 I");
  SYS_NetworkOperation::Set(nullptr);
  network.reset();
  SYS_DeviceManager_C::DestroyInstance();
}

TEST_F(InfoAdjustmentOverTcp, CancelStopsTheRepeatsOfItsConnection) {
  client.Send("SIR");
  std::string line;
  ASSERT_TRUE(client.Line(line, 10s));
  ASSERT_TRUE(client.Line(line, 10s)) << "SIR repeats";
  EXPECT_EQ(line.rfind("S ", 0), 0u) << line;
  recorder.Clear();
  ZcmdsTest::Fake().Clear();
  client.Send("C");
  Lines cancel;
  while (client.Line(line, 10s)) {
    if (line.rfind("S ", 0) == 0) continue;  // repeats already on their way
    cancel.push_back(line);
    if (line.rfind("C A", 0) == 0) break;
  }
  EXPECT_EQ(cancel, (Lines{"C B ", "C A "}));
  const Lines after = client.UntilQuiet(1500ms);
  for (const auto& l : after) EXPECT_NE(l.rfind("S ", 0), 0u) << "still repeating: " << l;
  EXPECT_TRUE(recorder.Has("ExitStandBy"));
  const auto calls = ZcmdsTest::Fake().Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "event 2"), calls.end()) << "the application was not cancelled";
  // Nothing to cancel: the same two lines; parameters are refused.
  EXPECT_EQ(client.Command("C"), (Lines{"C B ", "C A "}));
  EXPECT_EQ(One("C 1"), "C L");
}

TEST_F(InfoAdjustmentOverTcp, TheAdjustmentMode) {
  SetMode(0);
  Edit(41019, [](uint8_t* b) {
    std::memset(b, 0, 20);
    std::memcpy(b, "200.00", 6);
    const uint32_t grams = 0;
    std::memcpy(b + 16, &grams, 4);
  });
  EXPECT_EQ(One("C0"), "C0 A 3 0");
  recorder.Clear();
  EXPECT_EQ(One("C0 0 1"), "C0 A");
  EXPECT_EQ(Mode(), 2);
  EXPECT_TRUE(recorder.Has("event 128"));
  EXPECT_EQ(One("C0"), "C0 A 0 1 \"200.00 g\"");
  EXPECT_EQ(One("C0 1 1"), "C0 I");
  EXPECT_EQ(One("C0 2 0"), "C0 I") << "internal while external is set";
  recorder.Clear();
  EXPECT_EQ(One("C0 3 0"), "C0 A");
  EXPECT_EQ(Mode(), 0);
  EXPECT_TRUE(recorder.Has("event 128"));
  // Automatic internal adjustment active, its temperature trigger off.
  EXPECT_EQ(One("C0 0 0"), "C0 L");
  EXPECT_EQ(Mode(), 1) << "the mode stays internal";
  EXPECT_EQ(One("C0 1 0"), "C0 A");
  EXPECT_EQ(Stored(kInternalSettings)->bytes[189], 1);
  EXPECT_EQ(One("C0"), "C0 A 1 0 '' ''");
  for (const char* bad : {"C0 4 0", "C0 0 2", "C0 x", "C0 1"}) EXPECT_EQ(One(bad), "C0 L") << bad;
  // A refused store is reported and changes nothing.
  RefusingStore refusing({kAdjustmentMode});
  CHT_ApplicationStore_I::Use(&refusing);
  EXPECT_EQ(One("C0 3 0"), "C0 I");
  EXPECT_EQ(Mode(), 1);
  RefusingStore refusingSettings({kInternalSettings});
  CHT_ApplicationStore_I::Use(&refusingSettings);
  EXPECT_EQ(One("C0 2 0"), "C0 I") << "mode 2 with the internal weight";
  Edit(kInternalSettings, [](uint8_t* b) { b[189] = 0; });
  EXPECT_EQ(One("C0 1 0"), "C0 I") << "the internal settings were not stored";
  EXPECT_EQ(Stored(kInternalSettings)->bytes[189], 0);
  CHT_ApplicationStore_I::Use(nullptr);
  // An approved balance.
  SimCall("set_lft", "\"m\": 1");
  SimCall("send_state", "\"word\": 257");
  ASSERT_TRUE(Eventually([] { return ADP_SystemParameter_I::IsApproved(); }));
  EXPECT_EQ(One("C0"), "ES");
  EXPECT_EQ(One("C0 3 0"), "ES");
  SimCall("set_lft", "\"m\": 0");
  SimCall("send_state", "\"word\": 256");
  ASSERT_TRUE(Eventually([] { return !ADP_SystemParameter_I::IsApproved(); }));
}

TEST_F(InfoAdjustmentOverTcp, AdjustmentStartsAndTheirRefusals) {
  SetMode(1);
  UTL_DataOwner_C::Instance()->SetPopupScreenFlag(true);
  EXPECT_EQ(One("C1"), "C1 I") << "a popup shows";
  UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
  EXPECT_EQ(One("C1 5"), "ES");
  EXPECT_EQ(One("C2 5"), "ES");
  EXPECT_EQ(One("C3 5"), "ES");
  EXPECT_EQ(One("C2"), "C2 I") << "the mode is internal";
  ZcmdsTest::Fake().processing = true;
  EXPECT_EQ(One("C1"), "C1 I") << "the application processes";
  ZcmdsTest::Fake().processing = false;
  SetMode(0);
  EXPECT_EQ(One("C1"), "C1 I") << "no mode";
  EXPECT_EQ(One("C3"), "C3 I") << "no mode";

  // External: refused by the logged-in user's group, started for the unrestricted group.
  SetMode(2);
  Users(false);
  SYS_System_C::SetCurrentUserName("anna");
  EXPECT_EQ(One("C2"), "C2 I");
  EXPECT_EQ(One("C1"), "C1 I");
  EXPECT_EQ(One("C3"), "C3 I") << "the mode is external";
  SYS_System_C::SetCurrentUserName("ben");
  ZcmdsTest::Fake().Clear();
  client.Send("C2");
  ASSERT_TRUE(Eventually([] {
    auto current = APP_ApplicationManager_C::Instance()->CurrentApplication();
    return current && current->GetApplicationType() == APP_TYPE_EXTERNAL_ADJUSTMENT;
  }));
  const std::string started = "setCommandId " + std::to_string(connection) + " C2";
  ASSERT_TRUE(Eventually([&] {
    const auto calls = ZcmdsTest::Fake().Calls();
    return std::find(calls.begin(), calls.end(), "event 13") != calls.end();
  }));
  const auto calls = ZcmdsTest::Fake().Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], started);
  EXPECT_EQ(calls.back(), "event 13");
  // The group may adjust now: C1 as set (external) reaches the running adjustment.
  Users(true);
  SYS_System_C::SetCurrentUserName("anna");
  ZcmdsTest::Fake().Clear();
  client.Send("C1");
  ASSERT_TRUE(Eventually([] {
    const auto c = ZcmdsTest::Fake().Calls();
    return std::find(c.begin(), c.end(), "event 13") != c.end();
  }));
  EXPECT_EQ(ZcmdsTest::Fake().Calls(),
            (std::vector<std::string>{"setCommandId " + std::to_string(connection) + " C1", "Init 10", "event 13"}));
  EXPECT_TRUE(client.UntilQuiet(500ms).empty()) << "the adjustment replies, not the command";

  // The service tool on this connection: C3 goes to the module whatever the mode.
  MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kConnected);
  MAN_PIVEConnection_C::Instance()->SetPive3Channel(connection);
  client.Send("C3");
  EXPECT_TRUE(sim.WaitFor("\"dir\": \"in\", \"kind\": \"text\", \"line\": \"C3\""));
  // On another connection it is a host's C3: refused while the mode is external.
  MAN_PIVEConnection_C::Instance()->SetPive3Channel(connection + 1);
  (void)client.UntilQuiet(1s);
  EXPECT_EQ(One("C3"), "C3 I");
}

TEST_F(InfoAdjustmentOverTcp, InternalStartsGoToTheTriggeredAdjustment) {
  SetMode(1);
  ASSERT_EQ(SYS_InternalAdjustmentTrigger_C::Existing(), nullptr);
  EXPECT_EQ(One("C3"), "C3 I") << "no triggered adjustment";
  EXPECT_EQ(One("C1"), "C1 I") << "no triggered adjustment";
  SYS_InternalAdjustmentTrigger_C::Instance()->Init();
  ASSERT_NE(SYS_InternalAdjustmentTrigger_C::Instance()->getTriggerClassPoint(), nullptr);
  const std::string id = std::to_string(connection);
  for (const char* word : {"C3", "C1"}) {
    recorder.Clear();
    client.Send(word);
    EXPECT_TRUE(Eventually([&] { return recorder.Has("TriggeredAdjustment::setCommandId " + id + " " + word); }))
        << word;
    EXPECT_TRUE(recorder.Has("TriggeredAdjustment::Init 10")) << word;
  }
  // Cancel reaches the triggered adjustment as well as the application. The starts may
  // still answer meanwhile: under load their replies can come after the cancel is sent.
  recorder.Clear();
  client.Send("C");
  Lines cancel;
  std::string next;
  while (client.Line(next, 10s)) {
    if (next.rfind("C3 ", 0) == 0 || next.rfind("C1 ", 0) == 0) continue;
    cancel.push_back(next);
    if (next.rfind("C B ", 0) != 0) break;
  }
  EXPECT_EQ(cancel, (Lines{"C B ", "C A "}));
  EXPECT_TRUE(recorder.Has("TriggeredAdjustment::ExecuteProcessingEvent 2"));
}

TEST_F(InfoAdjustmentOverTcp, RemainingRangesNumberTheEntriesThereAre) {
  Edit(41019, [](uint8_t* b) {
    std::memset(b, 0, 20);
    std::memcpy(b, "150.00", 6);
    const uint32_t grams = 0;
    std::memcpy(b + 16, &grams, 4);
  });
  SimCall("set_load", "\"grams\": 20.0, \"settle_ms\": 0");
  ASSERT_TRUE(Eventually([] {
    return std::abs(PlatformCore::WP_WeightMngr_C::Instance()->CopyRawWeight().grossWeight - 20.0) < 0.015;
  })) << "no 20 g";
  EXPECT_EQ(client.Command("I50"), (Lines{"I50 B 0 200.00 g", "I50 B 1 180.00 g", "I50 A 2 130.00 g"}));
  EXPECT_EQ(One("I50 1"), "I50 I");
  // Only external adjustment selectable: the external entry is number 1.
  void* place = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(PlatformCore::WP_DataParameterMngr_C::GetSimpleParamInfo(943, &place, size));
  ASSERT_GE(size, sizeof(float));
  const float none = 0.0f;
  float held = 0.0f;
  std::memcpy(&held, place, sizeof held);
  std::memcpy(place, &none, sizeof none);
  EXPECT_EQ(client.Command("I50"), (Lines{"I50 B 0 200.00 g", "I50 A 1 130.00 g"}));
  std::memcpy(place, &held, sizeof held);
}

}  // namespace
