#include "CommandFixture.h"

#include <cstdlib>
#include <cstring>
#include <ostream>

namespace ReliabilityTest {

using namespace SecurityCore;

std::ostream& operator<<(std::ostream& out, const Sent& sent) {
  static const char* const kKinds[] = {"remote", "data", "data+eol"};
  return out << kKinds[sent.kind] << '(' << sent.connection << ", \"" << sent.name << "\", \"" << sent.text << "\")";
}

void RecordingChannel::SendRemoteCommand(int connection, const std::string& name, const std::string& line) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_sent.push_back({Sent::Remote, connection, name, line});
}

void RecordingChannel::SendCommandData(int connection, const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_sent.push_back({Sent::Data, connection, "", text});
}

void RecordingChannel::SendCommandDataAndEOL(int connection, const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_sent.push_back({Sent::DataEOL, connection, "", text});
}

std::vector<Sent> RecordingChannel::Take() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return std::exchange(m_sent, {});
}

std::vector<std::string> RecordingChannel::TakeLines(int connection) {
  std::vector<std::string> lines;
  for (const auto& sent : Take()) {
    EXPECT_EQ(sent.connection, connection) << sent;
    EXPECT_EQ(sent.kind, Sent::DataEOL) << sent;
    lines.push_back(sent.text);
  }
  return lines;
}

int ScriptedCommon::ProcessCommandEvent(int connection, const char* name, const char* parameters) {
  calls.push_back({connection, name, parameters});
  if (std::strcmp(name, "RC") == 0) return std::atoi(parameters);
  if (std::strcmp(name, "ECHO") == 0) {
    CMD_CommandMngr_C::Instance()->ReplyCommandStatusSpaceQStringWithEOL(connection, name, 'A', parameters);
    return CMD_REPLY_NONE;
  }
  return code;
}

bool ScriptedUser::ProcessAfterCommand(int, const char* line) {
  afterLines.emplace_back(line);
  return after;
}

bool ScriptedUser::ProcessBeforeCommand(int, const char* line) {
  beforeLines.emplace_back(line);
  return before(line);
}

int ScriptedUser::ProcessCommand(int connection, const CMD_CommandEntry* entry, const char* parameters) {
  calls.push_back({connection, entry->name, parameters});
  return code;
}

namespace {

// Shaped like the main program's table: groups, kinds, levels and right masks.
const CMD_CommandEntry kTable[] = {
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "S"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "RC"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "ECHO"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "ABCDEFGHIJKL"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 256, "Z"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_MODULE, 1, "D"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_MODULE_AND_BUSINESS, 1, "DW"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_BUSINESS, 1, "K"},
    {0, CMD_GROUP_STANDARD, 17, 1, "ODD"},  // an unknown kind counts as common
    {-1, CMD_GROUP_XD, CMD_KIND_COMMON, 1, "XD0"},
    {-1, CMD_GROUP_XD, CMD_KIND_COMMON, 1, "XD1"},
    {0, CMD_GROUP_XA, CMD_KIND_COMMON, 4, "XA0001"},
    {0, CMD_GROUP_XA, CMD_KIND_COMMON, 4, "XA0002"},
    {4, CMD_GROUP_XA, CMD_KIND_COMMON, 4, "XA0003"},  // never listed
    {1, CMD_GROUP_XA, CMD_KIND_COMMON, 8, "XA0004"},  // listed only while XM is open too
    {0, CMD_GROUP_XM, CMD_KIND_COMMON, 8, "XM0001"},
    {2, CMD_GROUP_XM, CMD_KIND_COMMON, 8, "XM1070"},
    {0, CMD_GROUP_XP, CMD_KIND_COMMON, 2, "XP0301"},
    {3, CMD_GROUP_XU, CMD_KIND_COMMON, 16, "XU0001"},
    {0, CMD_GROUP_ZZ, CMD_KIND_COMMON, 32, "ZZ01"},
};

void setUpOnce() {
  static const bool done = [] {
    auto* manager = CMD_CommandMngr_C::Instance();
    manager->Init();
    for (const auto& entry : kTable) manager->AddOneCommandInList(entry);
    return true;
  }();
  (void)done;
}

}  // namespace

void CommandManagerTest::SetUp() {
  setUpOnce();
  CMD_Reset_AccessRight();
  CMD_SetIsApprovedBalance(false);
  CMD_SetPiveConnected(false);
  CMD_SetPiveChannel(-1);
  CMD_SetOperatingModeAccess(false);
  CMD_ResetServiceAccessCodes();
  for (int connection = 0; connection < CMD_CONNECTION_COUNT; ++connection) manager.ConnectionClosed(connection);
  manager.InstallCommandChannelHandler(&channel);
  manager.InstallCommonCommandHandler(&common);
  manager.InstallUserCommandHandler(&user);
}

void CommandManagerTest::TearDown() {
  manager.InstallCommandChannelHandler(nullptr);
  manager.InstallCommonCommandHandler(nullptr);
  manager.InstallUserCommandHandler(nullptr);
}

std::vector<std::string> CommandManagerTest::Lines(int connection, const char* line, int* result) {
  const int code = manager.ProcessCommand(connection, line, CMD_COMMANDSET_KVEL);
  if (result) *result = code;
  return channel.TakeLines(connection);
}

}  // namespace ReliabilityTest
