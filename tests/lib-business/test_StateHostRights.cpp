// The rights word of each system state as a host sees it: the real command core behind
// a serial port of the device manager on a pseudo-terminal.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <filesystem>

#include "DevMngrTestSupport.h"
#include "StateFixture.h"
#include "device/communication/DEV_UARTDevice.h"

using namespace BalanceBusiness;
using namespace BusinessTest;

namespace {

class HostRights : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    if (HasFatalFailure()) return;
    auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
    core->Init();
    core->InstallCommonCommandHandler(&m_commands);
    // One command of each group the states grant.
    if (core->FindCommandEntryByName("SI") == nullptr) {
      DevMngrTest::addCommand("Z", SecurityCore::CMD_GROUP_STANDARD, 0x001);
      DevMngrTest::addCommand("K", SecurityCore::CMD_GROUP_STANDARD, 0x040);
      DevMngrTest::addCommand("ZI", SecurityCore::CMD_GROUP_STANDARD, 0x080);
      DevMngrTest::addCommand("SI", SecurityCore::CMD_GROUP_STANDARD, 0x100);
    }
    SecurityCore::CMD_Reset_AccessRight();
    m_manager = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    m_manager->Init();
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&m_master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);  // the device opens it by its path
    std::filesystem::create_directories(m_root->path("/dev"));
    std::filesystem::create_symlink(name, m_root->path("/dev/ttyHost"));
    m_serial = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttyHost");
    ASSERT_TRUE(m_serial->Init());
    const int id = m_manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyHost", m_serial);
    ASSERT_TRUE(m_manager->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
    PlatformCore::DEV_UART_tTransmissionParam parameters;
    parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
    ASSERT_TRUE(m_manager->SetDeviceParam(id, &parameters));
  }
  void TearDown() override {
    delete m_manager;
    if (m_master >= 0) ::close(m_master);
    SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommonCommandHandler(nullptr);
    StateFixture::TearDown();
  }

  // The reply to one line, or "<none>" when none comes within the limit.
  std::string ask(const std::string& line, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    const std::string text = line + "\r\n";
    if (::write(m_master, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "<write failed>";
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      const size_t eol = m_pending.find("\r\n");
      if (eol != std::string::npos) {
        std::string reply = m_pending.substr(0, eol);
        m_pending.erase(0, eol + 2);
        return reply;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return "<none>";
      pollfd p{m_master, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(m_master, buffer, sizeof buffer);
      if (n <= 0) return "<none>";
      m_pending.append(buffer, static_cast<size_t>(n));
    }
  }
  bool change(SYS_SystemState_E state) { return SYS_StateMachine_C::Instance()->ChangeSystemState(state); }

  DevMngrTest::RecordingCommands m_commands;
  PlatformCore::DEV_CommDeviceMngr_C* m_manager{nullptr};
  std::shared_ptr<PlatformCore::DEV_UARTDevice_C> m_serial;
  int m_master{-1};
  std::string m_pending;
};

TEST_F(HostRights, NothingIsAnsweredBeforeTheFirstChange) {
  EXPECT_EQ(ask("K 1", std::chrono::milliseconds(500)), "<none>");
  EXPECT_EQ(ask("SI", std::chrono::milliseconds(500)), "<none>");
  EXPECT_TRUE(m_commands.calls().empty());
}

TEST_F(HostRights, StandbyTakesOnlyTheResetAndKeyGroup) {
  ASSERT_TRUE(change(SYS_STATE_STANDBY));
  EXPECT_EQ(ask("K 1"), "K A");
  EXPECT_EQ(ask("SI"), "ES");
  EXPECT_EQ(ask("Z"), "ES");
  EXPECT_EQ(ask("ZI"), "ES");
}

TEST_F(HostRights, ImmediateZeroFollowsApprovalAndMode) {
  Approve();
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  EXPECT_EQ(ask("ZI"), "ES");
  EXPECT_EQ(ask("SI"), "SI A");
  EXPECT_EQ(ask("Z"), "Z A");
  EXPECT_EQ(ask("K 1"), "K A");
  SetMode(1);
  ASSERT_TRUE(change(SYS_STATE_WORKING));
  EXPECT_EQ(ask("ZI"), "ZI A");
  ASSERT_TRUE(change(SYS_STATE_ERROR));
  EXPECT_EQ(ask("ZI"), "ZI A");
  EXPECT_EQ(ask("SI"), "ES");  // no weight replies in Error
}

}  // namespace
