// The command base class: query or write, and the reply builders.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "command/CMD_CommandBase.h"

namespace ReliabilityTest {
namespace {

using namespace SecurityCore;
using Lines_t = std::vector<std::string>;

class ProbeCommand : public CMD_CommandBase_C {
 public:
  explicit ProbeCommand(const char* name = "SIR") : CMD_CommandBase_C(name) {}
  int QueryData() override {
    queried = parameters();
    return CMD_REPLY_A;
  }
  int WriteData() override {
    written = parameters();
    return CMD_REPLY_B;
  }
  bool CanProcessCommand() override { return canProcess; }
  std::string parameters() const { return m_parameters; }
  int connection() const { return m_connection; }

  bool canProcess{true};
  std::string queried{"-"};
  std::string written{"-"};
};

using ACommand = CommandManagerTest;

TEST_F(ACommand, QueriesWithoutParametersAndWritesWithThem) {
  const struct {
    const char* parameters;
    int result;
    const char* queried;
    const char* written;
  } rows[] = {
      {"", CMD_REPLY_A, "", "-"},           {"    ", CMD_REPLY_A, "", "-"}, {nullptr, CMD_REPLY_A, "", "-"},
      {"  12 g", CMD_REPLY_B, "-", "12 g"}, {"x", CMD_REPLY_B, "-", "x"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.parameters ? row.parameters : "(none)");
    ProbeCommand command;
    EXPECT_EQ(command.GetState(), CMD_EXECUTE_STATE_IDLE);
    EXPECT_EQ(command.Process(7, row.parameters), row.result);
    EXPECT_EQ(command.queried, row.queried);
    EXPECT_EQ(command.written, row.written);
    EXPECT_EQ(command.GetState(), CMD_EXECUTE_STATE_RUNNING);
    EXPECT_EQ(command.connection(), 7);
  }
}

TEST_F(ACommand, ReturnsIWhenItCannotBeProcessedAndRunsNothing) {
  ProbeCommand command;
  command.canProcess = false;
  EXPECT_EQ(command.Process(3, "1"), CMD_REPLY_I);
  EXPECT_EQ(command.Process(3, ""), CMD_REPLY_I);
  EXPECT_EQ(command.queried, "-");
  EXPECT_EQ(command.written, "-");
  EXPECT_EQ(command.GetState(), CMD_EXECUTE_STATE_IDLE);
}

TEST_F(ACommand, RefusesAConnectionIdOutsideTheTwelve) {
  ProbeCommand command;
  EXPECT_EQ(command.Process(12, ""), CMD_REPLY_ES);
  EXPECT_EQ(command.Process(-1, "1"), CMD_REPLY_ES);
  EXPECT_EQ(command.queried, "-");
  EXPECT_EQ(command.written, "-");
}

TEST_F(ACommand, AnswersIByDefault) {
  CMD_CommandBase_C command("X");
  EXPECT_EQ(command.Process(1, ""), CMD_REPLY_I);
  EXPECT_EQ(command.Process(1, "5"), CMD_REPLY_I);
  EXPECT_EQ(command.QueryIndexData(3), CMD_REPLY_I);
  EXPECT_FALSE(command.IsIndexQueryCommand());
  EXPECT_STREQ(command.GetCommandName(), "X");
  EXPECT_EQ(CMD_CommandBase_C().GetCommandName(), nullptr);
}

TEST_F(ACommand, BuildsRepliesByteExact) {
  const struct {
    const char* what;
    std::function<void(CMD_CommandBase_C&)> build;
    std::vector<Sent> sent;
  } rows[] = {
      {"status, space, quoted value",
       [](auto& c) {
         c.FormatCommandNameStatusSpace('A');
         c.FormatQuotedString("B123");
         c.ReplyCommandEOL();
       },
       {{Sent::DataEOL, 6, "", "SIR A \"B123\""}}},
      {"longs",
       [](auto& c) {
         c.FormatCommandNameStatus('B');
         c.FormatSpaceLong(-42);
         c.FormatSpaceLong(0);
         c.FormatString(" ");
         c.FormatLong(2147483647);
         c.FormatSpaceLong(-2147483647L - 1);
         c.ReplyCommandEOL();
       },
       {{Sent::DataEOL, 6, "", "SIR B -42 0 2147483647 -2147483648"}}},
      {"a long beyond 32 bits keeps its value",
       [](auto& c) {
         c.FormatLong(LONG_MIN);
         c.ReplyCommandEOL();
       },
       {{Sent::DataEOL, 6, "", std::to_string(LONG_MIN)}}},
      {"bools",
       [](auto& c) {
         c.FormatBool(true);
         c.FormatSpaceBool(false);
         c.FormatSpaceString("x");
         c.ReplyCommandStringEOL(" end");
       },
       {{Sent::DataEOL, 6, "", "1 0 x end"}}},
      {"a status replaces what was there",
       [](auto& c) {
         c.FormatString("junk");
         c.FormatCommandNameStatus('I');
         c.ReplyCommandEOL();
       },
       {{Sent::DataEOL, 6, "", "SIR I"}}},
      {"without end of line",
       [](auto& c) {
         c.FormatString("ab");
         c.ReplyCommandString("cd");
         c.ReplyCommandEOL();
       },
       {{Sent::Data, 6, "", "abcd"}, {Sent::DataEOL, 6, "", ""}}},
      {"I4 with its leading blank",
       [](auto& c) {
         c.FormatString("junk");
         c.ReplyI4("12345");
         c.ReplyCommandEOL();
       },
       {{Sent::DataEOL, 6, "", " I4 A \"12345\""}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ProbeCommand command;
    (void)command.Process(6, "");
    row.build(command);
    EXPECT_EQ(channel.Take(), row.sent);
  }
}

TEST_F(ACommand, ClearsItsBufferWithoutAChannel) {
  ProbeCommand command;
  (void)command.Process(2, "");
  manager.InstallCommandChannelHandler(nullptr);
  command.ReplyCommandStringEOL("lost");
  manager.InstallCommandChannelHandler(&channel);
  command.ReplyCommandStringEOL("kept");
  EXPECT_EQ(channel.TakeLines(2), Lines_t{"kept"});
}

TEST_F(ACommand, CutsAnOverLongReplyCleanly) {
  ProbeCommand command;
  (void)command.Process(8, "");
  const std::string text(300, 'w');
  command.FormatCommandNameStatusSpace('A');
  command.FormatQuotedString(text.c_str());
  command.FormatSpaceLong(12345);
  command.ReplyCommandEOL();
  EXPECT_EQ(channel.TakeLines(8), Lines_t{"SIR A \"" + std::string(248, 'w')});
  command.ReplyCommandStringEOL("next");
  EXPECT_EQ(channel.TakeLines(8), Lines_t{"next"});
}

TEST_F(ACommand, RepliesThroughTheDispatcherAsCodeZero) {
  // A command object run by the common handler replies itself and returns 0.
  struct Replying : CMD_CommandBase_C {
    Replying() : CMD_CommandBase_C("I2") {}
    int QueryData() override {
      FormatCommandNameStatusSpace('A');
      FormatQuotedString("Balance");
      ReplyCommandEOL();
      return CMD_REPLY_NONE;
    }
  };
  struct Common : ScriptedCommon {
    int ProcessCommandEvent(int connection, const char*, const char* parameters) override {
      return command.Process(connection, parameters);
    }
    Replying command;
  } handler;
  manager.InstallCommonCommandHandler(&handler);
  CMD_EnableAccessRight(kWorkingMask);
  EXPECT_EQ(Lines(3, "S"), Lines_t{"I2 A \"Balance\""});
  EXPECT_EQ(Lines(3, "S 1"), Lines_t{"S I"});
  manager.InstallCommonCommandHandler(&common);
}

}  // namespace
}  // namespace ReliabilityTest
