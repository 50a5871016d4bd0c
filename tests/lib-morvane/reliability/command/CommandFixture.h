#pragma once
// A recording channel manager, scripted command handlers and a small command table
// shaped like the main program's, for the command manager tests.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandHandler.h"
#include "command/CMD_ServiceAccessCode.h"
#include "command/CMD_UserCommandHandler.h"

namespace ReliabilityTest {

struct Sent {
  enum Kind { Remote, Data, DataEOL } kind;
  int connection;
  std::string name;  // remote commands only
  std::string text;
  bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sent& sent);

class RecordingChannel : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int connection, const std::string& name, const std::string& line) override;
  void SendCommandData(int connection, const std::string& text) override;
  void SendCommandDataAndEOL(int connection, const std::string& text) override;

  std::vector<Sent> Take();
  // The texts sent with end of line on one connection, and forgets everything.
  std::vector<std::string> TakeLines(int connection);

 private:
  std::mutex m_mutex;
  std::vector<Sent> m_sent;
};

struct Call {
  int connection;
  std::string name;
  std::string parameters;
  bool operator==(const Call&) const = default;
};

// Kind 0 commands. "RC" returns its parameter as the reply code; "ECHO" replies the
// parameters itself through the manager's buffer; every other command returns `code`.
class ScriptedCommon : public SecurityCore::CMD_CommonCommandHandler_I {
 public:
  int ProcessCommandEvent(int connection, const char* name, const char* parameters) override;
  bool IsStandbyMode() override { return standby; }

  bool standby{false};
  int code{1};
  std::vector<Call> calls;
};

class ScriptedUser : public SecurityCore::CMD_UserCommandHandler_I {
 public:
  bool ProcessAfterCommand(int connection, const char* line) override;
  bool ProcessBeforeCommand(int connection, const char* line) override;
  int ProcessCommand(int connection, const SecurityCore::CMD_CommandEntry* entry, const char* parameters) override;
  bool IsForceLevelingAndOutOfLevel() override { return outOfLevel; }

  std::function<bool(const char*)> before = [](const char*) { return false; };
  bool after{false};
  int code{1};
  bool outOfLevel{false};
  std::vector<std::string> beforeLines;
  std::vector<std::string> afterLines;
  std::vector<Call> calls;
};

// Adds the test table once per process and resets the library's state for every test.
class CommandManagerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Processes the line and returns what it sent on the connection with end of line.
  std::vector<std::string> Lines(int connection, const char* line, int* result = nullptr);

  SecurityCore::CMD_CommandMngr_C& manager = *SecurityCore::CMD_CommandMngr_C::Instance();
  RecordingChannel channel;
  ScriptedCommon common;
  ScriptedUser user;
};

// Rights masks the main program's system states grant.
inline constexpr uint16_t kWorkingMask = 961;
inline constexpr uint16_t kStateMasks[] = {961, 833, 705, 577, 64};

}  // namespace ReliabilityTest
