#pragma once
// A host on a serial line: the real command core behind a serial port of the device
// manager on a pseudo-terminal, with the state fixture around it.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <filesystem>

#include "DevMngrTestSupport.h"
#include "StateFixture.h"
#include "device/communication/DEV_UARTDevice.h"

namespace BusinessTest {
using namespace BalanceBusiness;

class HostLine : public StateFixture {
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
    m_connection = m_manager->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttyHost", m_serial);
    ASSERT_TRUE(
        m_manager->openDevice(m_connection, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
    PlatformCore::DEV_UART_tTransmissionParam parameters;
    parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
    ASSERT_TRUE(m_manager->SetDeviceParam(m_connection, &parameters));
  }
  void TearDown() override {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    std::filesystem::remove(m_root->path("/dev/ttyHost"), ignored);
    delete m_manager;
    if (m_master >= 0) ::close(m_master);
    SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommonCommandHandler(nullptr);
    StateFixture::TearDown();
  }

  // The reply to one line, or "<none>" when none comes within the limit.
  std::string ask(const std::string& line, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    const std::string text = line + "\r\n";
    if (::write(m_master, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "<write failed>";
    return next(limit);
  }
  // The next line the host receives, or "<none>".
  std::string next(std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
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
  int m_connection{-1};
  std::string m_pending;
};

}  // namespace BusinessTest
