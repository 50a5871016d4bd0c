// The device pages against the real device manager: a printer added on the USB-RS232
// converter opens on a pseudo-terminal the test plays the printer on, a network printer
// whose address and port are typed on pages 190 and 191 prints to a loopback listener,
// and the details page's test print and delete reach both and the store.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DeviceManagerFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "MainSettingSnapshotFixture.h"
#include "RecordingRows.h"
#include "UserScreensFixture.h"
#include "balance/system/device/SYS_DeviceAttribute.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/usb/DEV_USBMonitor.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceDetailsPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

namespace {

using namespace BalanceBusiness;
using HMI::GUI_QMLDefinitions_C;
using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

// Id under which StoredTable reads the saved device table.
constexpr uint16_t kDevices = 60025;
constexpr auto kNext = GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next;
constexpr auto kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr auto kTest = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter21;
constexpr auto kDelete = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter22;

// Waits, pumping the GUI thread's events, until the condition holds.
template <typename F>
bool Eventually(F condition, int ms = 10000) {
  // The condition runs on the calling thread once per round of about 20 ms and once more after the
  // loop, so a change during the last wait still counts. It must therefore be repeatable without
  // harm.
  QDeadlineTimer deadline(ms);
  while (!condition() && !deadline.hasExpired()) GuiTest::AwaitEvents(20);
  return condition();
}

// A pseudo-terminal linked at a device path of the sandbox with a printer on its far
// side: it answers the identification query and keeps everything else it is sent.
class SerialPrinter {
 public:
  // If openpty fails, the link stays empty, both descriptors stay -1 and no thread starts; the
  // destructor tests each of these before cleaning up.
  SerialPrinter(const TestSupport::SandboxRoot& root, const std::string& node) {
    char name[128] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
    // Raw mode stops the terminal layer from echoing, buffering by line or translating line ends.
    // Run matches an exact CR LF in the query, and the reply must arrive with its own CR LF
    // intact.
    termios raw{};
    ::tcgetattr(m_master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_master, TCSANOW, &raw);
    std::filesystem::create_directories(std::filesystem::path(root.path(node)).parent_path());
    m_link = root.path(node);
    // A link left over at this path would make create_symlink throw; removing a path that does not
    // exist is harmless.
    std::filesystem::remove(m_link);
    std::filesystem::create_symlink(name, m_link);
    // Started last, once the descriptor that Run polls is open and the link is in place.
    m_thread = std::thread([this] { Run(); });
  }
  ~SerialPrinter() {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (!m_link.empty()) std::filesystem::remove(m_link, ignored);
    // Run sees the flag after at most one 20 ms poll. The join comes before the closes so that the
    // thread never polls or reads a descriptor that is already closed.
    m_stop.store(true);
    if (m_thread.joinable()) m_thread.join();
    if (m_master >= 0) ::close(m_master);
    if (m_slave >= 0) ::close(m_slave);
  }
  // Returns a copy taken under the lock, because Run replaces the string from its own thread.
  std::string printed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_printed;
  }

 private:
  void Run() {
    static const std::string kReply = "I2 A \"RX-10\"\r\n";
    // Lives across reads, so a query split in two, such as "I2" and then CR LF, is still
    // recognised once its second half arrives.
    std::string pending;
    while (!m_stop.load()) {
      pollfd p{m_master, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(m_master, buffer, sizeof buffer);
      if (n <= 0) continue;
      pending.append(buffer, static_cast<size_t>(n));
      // Answers each query found, even several in one read, and cuts it out of the text. For
      // example, a query followed by "TEST" sends one reply and leaves "TEST" in pending.
      for (size_t at; (at = pending.find("I2\r\n")) != std::string::npos;) {
        pending.erase(at, 4);
        (void)!::write(m_master, kReply.data(), kReply.size());
      }
      std::lock_guard<std::mutex> lock(m_mutex);
      // An assignment rather than an append: pending already holds all text since the start apart
      // from the answered queries. Only this hand-over needs the lock.
      m_printed = pending;
    }
  }
  std::string m_link;
  int m_master{-1};
  // Held open for the object's whole life. With no open slave side, Linux reports a hang-up on the
  // master and reads fail, so Run would spin until somebody opened the device.
  int m_slave{-1};
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::string m_printed;
  std::thread m_thread;
};

// The converter's serial number as udev would give it.
class SerialNumber : public SYS_UdevPropertySource_I {
 public:
  // The path is ignored, so whichever device is asked about gets the same vendor and serial
  // number.
  Result Read(const std::string&, Properties& properties) override {
    properties = {{"ID_VENDOR", "FTDI"}, {"ID_SERIAL_SHORT", "FT21"}};
    return Result::kOk;
  }
};

// A loopback listener that keeps what its one client sends.
class Listener {
 public:
  Listener() {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the zero initialisation, which makes bind pick a free one. getsockname
    // then reads back the chosen port for the test to type in, so no fixed port can clash.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    (void)::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    (void)::listen(m_fd, 4);
  }
  ~Listener() {
    if (m_client >= 0) ::close(m_client);
    ::close(m_fd);
  }
  uint16_t port() const { return m_port; }
  // Accepts and reads, without blocking the caller for long.
  const std::string& take() {
    // Only the first connection is accepted; once m_client is set, later ones stay in the backlog.
    // The zero timeout keeps accept from blocking when nobody has connected yet.
    if (m_client < 0) {
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, 0) > 0) m_client = ::accept(m_fd, nullptr, nullptr);
    }
    if (m_client >= 0) {
      pollfd p{m_client, POLLIN, 0};
      char buffer[512];
      while (::poll(&p, 1, 0) > 0) {
        const ssize_t n = ::read(m_client, buffer, sizeof buffer);
        // A closed connection keeps polling as readable while read returns 0, so without this
        // break the loop would never end.
        if (n <= 0) break;
        m_received.append(buffer, static_cast<size_t>(n));
      }
    }
    return m_received;
  }

 private:
  int m_fd{-1};
  int m_client{-1};
  uint16_t m_port{0};
  std::string m_received;
};

// Reads the record from the store, not from the device manager, so the tests see what was really
// saved. The memcpy needs at least sizeof record bytes from Stored. The tests assert Settled
// before calling this.
CFG_DeviceSettings_All_ST StoredTable() {
  CFG_DeviceSettings_All_ST record{};
  const Bytes bytes = SnapshotTest::MainSettingSnapshots::Stored(kDevices, sizeof record);
  std::memcpy(&record, bytes.data(), sizeof record);
  return record;
}

class DevicePagesLive : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the failure has to
    // be checked here before the managers are started.
    if (HasFatalFailure()) return;
    doubles.settings.communicationActive = true;
    doubles.devices.realDevices = true;
    // This scale and the two sources below are set through static calls and outlast the test, so
    // TearDown puts them back. The sources are members of this fixture, and a pointer left
    // registered would dangle once it is destroyed.
    SYS_DevicePrinter_C::SetQueryTimeScale(0.02);
    SYS_DeviceAttribute_C::SetPropertySource(&udev);
    SYS_NetworkOperation::Set(&network);
    platform = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    platform->Init();
    SYS_DeviceManager_C::Instance()->Init();
    SYS_DeviceManager_C::Instance()->StartUp();
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    // Leaves the device page and pumps the events while the device manager still exists. The
    // managers are taken down next, and the substitute sources are unregistered only after that.
    manager->showScreen(24, true);
    GuiTest::Flush();
    SYS_DeviceManager_C::DestroyInstance();
    SYS_ConnectionMngr_C::Instance()->DisconnectAllChannels();
    SYS_ConnectionMngr_C::DestroyInstance();
    PlatformCore::device::DEV_USBMonitor_C::Instance()->Release();
    delete platform;
    SYS_NetworkOperation::Set(nullptr);
    SYS_DeviceAttribute_C::SetPropertySource(nullptr);
    SYS_DevicePrinter_C::SetQueryTimeScale(1.0);
    UserScreens::TearDown();
  }
  static SYS_DeviceManager_C* devices() { return SYS_DeviceManager_C::Instance(); }
  static bool Settled() { return SYS_BalanceExecute_C::Instance()->Flush(); }
  void Tap(int item) {
    HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(item);
    GuiTest::Flush();
  }
  // Characters are passed as their codes and mixed with key constants such as TabRight. The flush
  // after each key lets it take effect before the next one arrives.
  void Keys(const std::vector<int>& keys) {
    for (int key : keys) {
      HMI::SCR_KeyboardDataHandler_C::Instance()->onKeyBoardNumberKeyPressed(key);
      GuiTest::Flush();
    }
  }
  void FastDel() {
    HMI::SCR_KeyboardDataHandler_C::Instance()->onInputBarKeyPressed(GUI_QMLDefinitions_C::QML_InputBarKey_E_FastDel);
    GuiTest::Flush();
  }
  // Asks the current page for its rows and keeps them in list, where the tests can count them
  // again later. If the current presenter is not a regular page, the result comes from an empty
  // list.
  Strings Build() {
    list.calls.clear();
    if (auto* page = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter()))
      page->createContentItems(&list, GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1);
    return GuiTest::Rows(list);
  }
  // From the Devices tab through 179 and 180 for a printer on the connection.
  void AddPrinter(int connection) {
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(179, false);
    GuiTest::Flush();
    Build();
    // The interface constant doubles as the item number of its row on page 179.
    Tap(connection);
    Press(kNext);
    // A failed assertion here leaves only this helper, so each test checks the resulting page
    // itself: 181 for the converter, 190 for the network.
    ASSERT_EQ(manager->getCurrentScreenID(), 180);
    Build();
    Press(kNext);
  }
  void OpenPrinter() {
    manager->showScreen(172, true);
    GuiTest::Flush();
    manager->showScreen(173, true);
    GuiTest::Flush();
    Build();
  }
  void DeleteOn173() {
    Press(kDelete);
    // The delete key only raises a question; this confirms it. Waiting for page 172 and for
    // Settled afterwards lets the caller read the store at once.
    manager->onMessageScreenKeyPress(GUI_QMLDefinitions_C::QML_MessageKey_E_Confirm);
    GuiTest::Flush();
    ASSERT_TRUE(WaitForPage(172));
    ASSERT_TRUE(Settled());
  }

  SerialNumber udev;
  DeviceManagerTest::RecordingNetwork network;
  PlatformCore::DEV_CommDeviceMngr_C* platform{nullptr};
  GuiTest::RecordingContainer list;
};

TEST_F(DevicePagesLive, AConverterPrinterAddedHerePrintsItsTestPageAndIsDeleted) {
  AddPrinter(CFG_INTERFACE_USB_RS232);
  ASSERT_EQ(manager->getCurrentScreenID(), 181);
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  ASSERT_TRUE(Settled());
  auto stored = StoredTable();
  // The test expects the new printer in the first slot, which relies on the table starting without
  // devices.
  ASSERT_EQ(stored.entries[0].active, 1);
  EXPECT_EQ(stored.entries[0].deviceType, CFG_DEVICE_PRINTER);
  EXPECT_EQ(stored.entries[0].interfaceType, CFG_INTERFACE_USB_RS232);

  // The converter plugged in: the device manager opens the stored printer on it.
  SerialPrinter printer(*m_root, "/dev/ttyUSB7");
  // The pseudo-terminal is already linked at this path, so the node can be opened as soon as the
  // manager hears of it.
  devices()->Connect(PlatformCore::QZ_USBDEVICE_NODE_TTY, "/dev/ttyUSB7", "");
  devices()->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_TTY, PlatformCore::QZ_USBDEVICE_NODE_ADDED,
                                      "/dev/ttyUSB7", "/sys/devices/usb1/1-1");
  // The device shows up in the list some time after the notification, and the details page is
  // opened only once it is there.
  ASSERT_TRUE(Eventually([] { return devices()->DeviceList().size() == 1; }));
  EXPECT_EQ(devices()->DeviceList()[0].interfaceType, CFG_INTERFACE_USB_RS232);

  OpenPrinter();
  ASSERT_EQ(manager->getCurrentScreenID(), 173);
  auto* page = dynamic_cast<HMI::SCR_PrintersDetailsSettingPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(GuiTest::Rows(list).size(), 6u) << ::testing::PrintToString(GuiTest::Rows(list)) << page->deviceIndex()
                                            << " " << page->record().interfaceType << " " << page->record().deviceType;
  ASSERT_NE(page->currentSnapshot(), nullptr);
  // Merely opening the page must not count as an edit: one snapshot level exists and it is
  // unmodified.
  EXPECT_FALSE(page->currentSnapshot()->isModified());
  EXPECT_EQ(HMI::SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel(), 1);
  Press(kTest);
  // The text reaches the printer's thread in pieces, so the whole accumulated output is searched
  // again on each round.
  EXPECT_TRUE(Eventually([&] { return printer.printed().find("TEST PRINT") != std::string::npos; }))
      << ::testing::PrintToString(printer.printed());

  DeleteOn173();
  EXPECT_EQ(StoredTable().entries[0].active, 0);
}

TEST_F(DevicePagesLive, ANetworkPrinterTypedOn190And191PrintsToItsListener) {
  Listener listener;
  devices()->OnNetWorkStatusChanged(true);
  AddPrinter(CFG_INTERFACE_NETWORK);
  ASSERT_EQ(manager->getCurrentScreenID(), 190);
  FastDel();
  const int right = GUI_QMLDefinitions_C::QML_KeyBoardNumKey_E_TabRight;
  Keys({'1', '2', '7', '0', right, '0', right, '1'});
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 181);
  Build();
  Tap(3);
  ASSERT_EQ(manager->getCurrentScreenID(), 191);
  FastDel();
  std::vector<int> digits;
  // Each digit goes in as a character code, so a port of 45123 becomes the keys '4', '5', '1',
  // '2', '3'.
  for (char c : std::to_string(listener.port())) digits.push_back(c);
  Keys(digits);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 181);
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  ASSERT_TRUE(Settled());
  const auto stored = StoredTable();
  ASSERT_EQ(stored.entries[0].active, 1);
  EXPECT_STREQ(stored.entries[0].ipAddress, "127.0.0.1");
  EXPECT_EQ(stored.entries[0].port, listener.port());

  // No plug-in event is sent here, unlike for the converter; the stored address and the network
  // status reported earlier are enough for the printer to be listed.
  ASSERT_TRUE(Eventually([] { return devices()->DeviceList().size() == 1; }));
  OpenPrinter();
  ASSERT_EQ(GuiTest::Rows(list).size(), 4u) << ::testing::PrintToString(GuiTest::Rows(list));
  Press(kTest);
  // The kernel completes connections into the listen backlog, so the printer can connect and send
  // before take first accepts. Calling take on each round then collects whatever has arrived.
  EXPECT_TRUE(Eventually([&] { return listener.take().find("TEST PRINT") != std::string::npos; }))
      << ::testing::PrintToString(listener.take());

  DeleteOn173();
  EXPECT_EQ(StoredTable().entries[0].active, 0);
}

}  // namespace
