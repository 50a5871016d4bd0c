/*
 * Feeds a host line to the command core and returns what it answered. Send() calls
 * ProcessCommand(), the core writes to the installed channel, and the channel's list is then
 * taken; a line that came in after the previous Send() returned is therefore part of the next
 * result. The core and the business manager are single instances given pointers to fixture
 * members, so TearDown() has to withdraw them.
 */
#pragma once
// The history fixture with the command core, the common and the business command
// managers, answering over a recording channel with one access group open.

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "HistoryFixture.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"

namespace BusinessTest {

class CommandLineChannel final : public SecurityCore::CMD_ChannelManager_I {
 public:
  // The prefix tells remote commands from answers: line "X" is stored as "module: X".
  void SendRemoteCommand(int, const std::string&, const std::string& line) override { Add("module: " + line); }
  void SendCommandData(int, const std::string& text) override { Add(text); }
  // Stored without a line end, so a test cannot tell it from SendCommandData().
  void SendCommandDataAndEOL(int, const std::string& text) override { Add(text); }
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_lines, {});
  }

 private:
  void Add(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(text);
  }
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

class WorkScreenEnvironment final : public BalanceBusiness::SYS_KVELCommandEnvironment_I {
 public:
  bool IsInWorkScreen() override { return true; }
  int CheckEnterServiceAvailable() override { return 0; }
  int CheckExitServiceAvailable() override { return 0; }
  void OnBlockModeChangeNotify(int) override {}
};

template <uint32_t Group>
class CommandCoreFixture : public HistoryFixture {
 protected:
  void SetUp() override {
    HistoryFixture::SetUp();
    // An assertion in the base only returns from the base's SetUp(), so its failure has to be
    // asked for here.
    if (HasFatalFailure()) return;
    m_core->Init();
    m_core->InstallCommandChannelHandler(&m_channel);
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->Init();
    m_manager->Init();
    m_manager->SetEnvironment(&m_environment);
    SecurityCore::CMD_EnableAccessRight(Group);
  }
  void TearDown() override {
    m_manager->SetEnvironment(nullptr);
    m_manager->Release();
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->Release();
    // The channel dies with the fixture while the core lives on.
    m_core->InstallCommandChannelHandler(nullptr);
    // The access rights are shared state; without this the next test could start with Group still
    // open.
    SecurityCore::CMD_Reset_AccessRight();
    HistoryFixture::TearDown();
  }
  // The lines answered to one host line.
  std::vector<std::string> Send(const std::string& line) {
    (void)m_core->ProcessCommand(3, line.c_str());
    return m_channel.Take();
  }

  SecurityCore::CMD_CommandMngr_C* m_core = SecurityCore::CMD_CommandMngr_C::Instance();
  BalanceBusiness::SYS_KVELCommandMngr_C* m_manager = BalanceBusiness::SYS_KVELCommandMngr_C::Instance();
  CommandLineChannel m_channel;
  WorkScreenEnvironment m_environment;
};

}  // namespace BusinessTest
