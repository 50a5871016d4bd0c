// Feeds arbitrary host command lines to the command manager, with scripted handlers
// that reply through the manager's buffers and through command objects, so the
// dispatcher, the secure commands, the list replies, the reply buffers, the index
// parsing and the board-information tags all see outside input.
//
// Input: byte 0 picks the rights mask and the state flags, byte 1 the connection
// (ids outside 0 to 11 included); the rest are lines separated by LF.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "BoundedChannel.h"
#include "QuietLog.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandHandler.h"
#include "command/CMD_ListCommandBase.h"
#include "command/CMD_UserCommandHandler.h"

namespace {

using namespace SecurityCore;

using CountingChannel = FuzzSupport::BoundedChannel<255 + 4096>;

// A list command on indexes 0 to 3 that answers queries with the index itself and treats written
// values as board-information tags.
class TagList : public CMD_ListCommandBase_C {
 public:
  TagList() {
    m_commandName = "I50";
    m_firstIndex = 0;
    m_lastIndex = 3;
  }
  int Query_SubCommand_Data(unsigned index, bool isLast) override {
    // Status 'B' announces that more entries follow and 'A' closes the list. The name and status
    // must be formatted before the value, and the EOL call comes last.
    FormatCommandNameStatusSpace(isLast ? 'A' : 'B');
    FormatLong(static_cast<long>(index));
    ReplyCommandEOL();
    return 0;
  }
  int Write_SubCommand_Data(unsigned, const char* value) override {
    BOARDINFO_tTag tag{};
    const unsigned count = GetTagCount(value);
    // The loop includes count itself, so a tag number at the very edge is requested too. The
    // results are ignored; only the lookup matters.
    for (unsigned i = 0; i <= count; ++i) (void)GetTagByNum(value, i, &tag);
    if (SearchTagByName(value, "SN", &tag)) {
      FormatCommandNameStatusSpace('A');
      // The tag text may fill its array without a NUL. strnlen bounds the read, and the temporary
      // string supplies the terminator that c_str() needs.
      FormatQuotedString(std::string(tag.text, strnlen(tag.text, sizeof tag.text)).c_str());
      ReplyCommandEOL();
      return 0;
    }
    return count % 13;
  }
};

class Common : public CMD_CommonCommandHandler_I {
 public:
  int ProcessCommandEvent(int connection, const char* name, const char* parameters) override {
    auto* manager = CMD_CommandMngr_C::Instance();
    if (std::strcmp(name, "I50") == 0) {
      // A new object for every command, so no list state passes from one line to the next.
      TagList list;
      return list.Process(connection, parameters);
    }
    if (std::strcmp(name, "XD0") == 0) {
      manager->HandleListCommand(connection, "XD0", CMD_GROUP_XD, -1);
      return 0;
    }
    if (std::strcmp(name, "ECHO") == 0) {
      // The same outside text goes through four reply forms, which puts long parameters into each
      // of them.
      manager->ReplyCommandStatusSpaceQStringWithEOL(connection, name, 'A', parameters);
      manager->ReplyCommandString(connection, parameters);
      manager->ReplyCommandSpaceString(connection, parameters);
      manager->ReplyCommandStringWithoutEOL(connection, parameters);
      return 0;
    }
    // The parameter length chooses the result, so input can reach the codes 0 to 13: 15 characters
    // give 1.
    return static_cast<int>(std::strlen(parameters) % 14);
  }
  bool IsStandbyMode() override { return standby; }
  bool standby{false};
};

class User : public CMD_UserCommandHandler_I {
 public:
  // An empty line has the NUL as its first character and is therefore not claimed.
  bool ProcessAfterCommand(int, const char* line) override { return line[0] == '#'; }
  bool ProcessBeforeCommand(int, const char* line) override { return line[0] == '!'; }
  int ProcessCommand(int, const CMD_CommandEntry*, const char* parameters) override {
    return static_cast<int>(std::strlen(parameters) % 14);
  }
  bool IsForceLevelingAndOutOfLevel() override { return false; }
};

const CMD_CommandEntry kTable[] = {
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "S"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "SI"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 64, "I0"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "ECHO"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 1, "I50"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_COMMON, 256, "Z"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_MODULE, 1, "D"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_MODULE_AND_BUSINESS, 1, "DW"},
    {0, CMD_GROUP_STANDARD, CMD_KIND_BUSINESS, 128, "K"},
    {-1, CMD_GROUP_XD, CMD_KIND_COMMON, 1, "XD0"},
    {0, CMD_GROUP_XA, CMD_KIND_COMMON, 4, "XA0001"},
    {4, CMD_GROUP_XA, CMD_KIND_COMMON, 4, "XA1009"},
    {1, CMD_GROUP_XM, CMD_KIND_COMMON, 8, "XM0001"},
    {2, CMD_GROUP_XP, CMD_KIND_COMMON, 2, "XP0301"},
    {3, CMD_GROUP_XU, CMD_KIND_COMMON, 16, "XU0001"},
    {0, CMD_GROUP_ZZ, CMD_KIND_COMMON, 32, "ZZ01"},
};

// Indexed with three bits, so there must be eight entries. 961 is 512 + 256 + 128 + 64 + 1; 833
// lacks the 128, 705 the 256, and 577 both.
constexpr uint16_t kMasks[] = {0, 961, 833, 705, 577, 64, 1, 0xFFFF};

CountingChannel g_channel;
Common g_common;
User g_user;

// The static initializer runs once per process, so the table is not added to the manager again for
// every input. The channel and handlers are globals because the manager is given their addresses.
void setUp() {
  static const bool done = [] {
    auto* manager = CMD_CommandMngr_C::Instance();
    manager->Init();
    for (const auto& entry : kTable) manager->AddOneCommandInList(entry);
    manager->InstallCommandChannelHandler(&g_channel);
    manager->InstallCommonCommandHandler(&g_common);
    manager->InstallUserCommandHandler(&g_user);
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUp();
  if (size < 2) return 0;
  auto* manager = CMD_CommandMngr_C::Instance();
  const uint8_t state = data[0];
  // The rights live outside this function and outlast an input. They are reset before the new mask
  // is enabled, so that a finding depends on its own input alone.
  CMD_Reset_AccessRight();
  // For state 43 (32 + 8 + 3) the mask is kMasks[3] = 705, with operating mode access and the
  // approved balance on, and Pive and standby off.
  CMD_EnableAccessRight(kMasks[state & 7]);
  CMD_SetOperatingModeAccess(state & 8);
  CMD_SetPiveConnected(state & 16);
  CMD_SetIsApprovedBalance(state & 32);
  g_common.standby = state & 64;
  const int connection = static_cast<int>(data[1] % 16) - 2;  // -2 to 13
  // The top bit decides whether the line arrives on the Pive channel itself or on the connection
  // just below it.
  CMD_SetPiveChannel((state & 128) ? connection : connection + 1);

  std::string line;
  // Running to i == size handles a last line that has no LF. That test must stay first in the
  // condition below, since data[size] is outside the input.
  for (size_t i = 2; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      (void)manager->ProcessCommand(connection, line.c_str(), CMD_COMMANDSET_KVEL);
      if (!CMD_IsValidConnection(connection)) break;  // refused and logged; once is enough
      line.clear();
    } else {
      // A NUL byte is stored like any other, but the manager gets a C string and sees the line
      // only up to it.
      line.push_back(static_cast<char>(data[i]));
    }
  }
  // Closes every valid connection, also after the early break, so nothing held for one is left
  // over for the next input.
  for (int id = 0; id < CMD_CONNECTION_COUNT; ++id) manager->ConnectionClosed(id);
  return 0;
}
