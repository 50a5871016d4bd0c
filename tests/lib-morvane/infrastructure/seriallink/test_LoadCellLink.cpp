// The link's command, reply and Sluvor handling, driven step by step: the test calls
// the link thread's steps itself and plays the module on a pty.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include "LinkFixture.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandMngr.h"
#include "qz-rpc/srv/RPCPort.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/common/Base64.h"
#include "system/SYS_Debug.h"

namespace seriallink_test {
namespace {

using ovet::lib::qzrpc::data::DataI;
using PlatformCore::DEV_LoadCellDevice_C;

// SetUp registers XM0001 under this right and enables it, so a test that wants the refusal has to
// disable it itself.
constexpr uint16_t kXmRight = 0x0100;

// No link thread runs unless a test calls Init. Otherwise ProcessCommand, HandleLine or run
// executes on a thread of the test, so results can be checked without waiting, except for the node
// hooks, which run on the control thread and need WaitControlIdle or WaitForCount.
class LoadCellLink : public testing::Test {
 protected:
  void SetUp() override {
    PlatformCore::DEV_SetHostChannelPath(&host);
    // The hooks are in place before the device opens, and the device path exists already because
    // the module member created its symlink during construction.
    link = DEV_LoadCellDevice_C::Instance();
    link->SetNodeControl(&control);
    link->SetSluvorObserver(&observer);
    ASSERT_TRUE(link->openDevice(DEV_LoadCellDevice_C::kDevicePath));
    // TearDown does not remove entries from the command manager, so one added by an earlier test
    // may still be there; the lookup keeps XM0001 from being added twice.
    auto* manager = SecurityCore::CMD_CommandMngr_C::Instance();
    if (!manager->FindCommandEntryByName("XM0001"))
      manager->AddOneCommandInList({0, SecurityCore::CMD_GROUP_XM, SecurityCore::CMD_KIND_MODULE, kXmRight, "XM0001"});
    SecurityCore::CMD_EnableAccessRight(kXmRight);
  }
  // The link is released first, while the recorders it was given still exist; they are members and
  // are destroyed only after TearDown.
  void TearDown() override {
    DEV_LoadCellDevice_C::Release();
    PlatformCore::DEV_SetHostChannelPath(nullptr);
    PlatformCore::RPCPort::Instance()->Close();
    SecurityCore::CMD_Reset_AccessRight();
  }

  // Queues and sends one command; returns what the module received.
  std::string Send(int connection, const std::string& name, const std::string& line) {
    // EXPECT is used because ASSERT cannot return from a function with a result. If another
    // command is still pending, the pass writes nothing and the result is an empty string.
    EXPECT_TRUE(link->SendCommand(connection, name, line));
    link->ProcessCommand();
    return module.Read();
  }
  // Entering takes two passes: the first hands the node stop to the control thread, the second
  // sends the line once that is done. The reply then frees the queue, and it also leaves one text
  // entry for this connection in host, which later checks on Sends must allow for.
  void EnterSluvor(int connection) {
    ASSERT_TRUE(link->SendCommand(connection, "XM0001", "XM0001 1"));
    link->ProcessCommand();
    link->WaitControlIdle();
    link->ProcessCommand();
    ASSERT_TRUE(link->IsSluvorMode());
    ASSERT_EQ(module.Read(), "XM0001 1\r\n");
    link->HandleLine("XM0001 A");
    ASSERT_FALSE(link->IsCommandPending());
  }
  std::vector<HostSend> RawSends() {
    std::vector<HostSend> raw;
    for (auto& s : host.Sends())
      if (s.raw) raw.push_back(s);
    return raw;
  }

  // Declared first, so the pty is created before the other members and closed after them.
  ModulePty module;
  HostPathRecorder host;
  NodeControlRecorder control;
  SluvorObserverRecorder observer;
  DEV_LoadCellDevice_C* link{nullptr};
};

TEST_F(LoadCellLink, CommandsGoOutOneAtATimeAndTheReplyGoesToItsConnection) {
  EXPECT_EQ(Send(4, "S", "S"), "S\r\n");
  ASSERT_TRUE(link->SendCommand(5, "SI", "SI"));
  // S is still unanswered, so this pass must leave SI in the queue. HandleLine only frees the
  // place; it takes the next ProcessCommand to write SI.
  link->ProcessCommand();
  EXPECT_EQ(module.Read(50ms), "") << "the second command waits for the first";
  link->HandleLine("S S      100.00 g");
  link->ProcessCommand();
  EXPECT_EQ(module.Read(), "SI\r\n");
  link->HandleLine("SI S      100.00 g");
  const auto sends = host.Sends();
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sends[0].connection, 4);
  EXPECT_EQ(sends[0].text, "S S      100.00 g");
  EXPECT_EQ(sends[1].connection, 5);
  EXPECT_FALSE(link->IsCommandPending());
}

TEST_F(LoadCellLink, WhichReplyLinesEndThePendingCommand) {
  // The first word must equal the whole command name: "SI S 1 g" does not end S, and "XA1 A" does
  // not end X.1, so the dot is no wildcard. Something must follow the name, hence "S" alone does
  // not end S. Status B announces more lines and keeps S pending, yet "XM0001 B" ends it. ES and
  // EL end it without naming it.
  struct Case {
    std::string name;
    std::string reply;
    bool ends;
  } cases[] = {
      {"S", "S S      100.00 g", true}, {"S", "S B more lines", false}, {"S", "ES", true},       {"S", "EL", true},
      {"S", "XP0600 A", false},         {"S", "SI S 1 g", false},       {"S", "S |", true},      {"S", "S", false},
      {"I3", "I3 A \"1.2\"", true},     {"S", "XM0001 B", true},        {"X.1", "XA1 A", false}, {"X.1", "X.1 A", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.reply);
    EXPECT_EQ(Send(1, c.name, c.name), c.name + "\r\n");
    ASSERT_TRUE(link->IsCommandPending());
    link->HandleLine(c.reply.c_str());
    EXPECT_EQ(!link->IsCommandPending(), c.ends);
    EXPECT_TRUE(host.WaitFor(1, c.reply, false, 0ms)) << "every reply line is forwarded";
    // Cases that leave the command pending are closed with ES, otherwise the next case's command
    // would stay in the queue and Send would return nothing.
    if (link->IsCommandPending()) link->HandleLine("ES");
  }
}

TEST_F(LoadCellLink, TheHundredAndFirstQueuedCommandIsRefusedAtOnce) {
  // No pass runs in between, so all 100 stay queued. The next one gets "SIR I" on its own
  // connection straight from SendCommand and is not counted in the list.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(link->SendCommand(2, "S", "S"));
  EXPECT_FALSE(link->SendCommand(3, "SIR", "SIR"));
  EXPECT_TRUE(host.WaitFor(3, "SIR I", false, 0ms));
  EXPECT_EQ(link->GetCommandListSize(), 100u);
  link->ProcessCommand();  // one becomes pending, which frees a place
  EXPECT_TRUE(link->SendCommand(3, "SIR", "SIR"));
}

TEST_F(LoadCellLink, AnUnansweredCommandIsDroppedAfterItsTimeOut) {
  Send(1, "S", "S");
  // Each pass counts as one tick. After kCommandTimeoutTicks passes the command is still pending;
  // the one after that drops it.
  for (unsigned i = 0; i < DEV_LoadCellDevice_C::kCommandTimeoutTicks; ++i) link->ProcessCommand();
  EXPECT_TRUE(link->IsCommandPending());
  link->ProcessCommand();
  EXPECT_FALSE(link->IsCommandPending());
}

TEST_F(LoadCellLink, XP0600IsSentWithoutWaitingForItsReply) {
  EXPECT_EQ(Send(1, "XP0600", "XP0600 1"), "XP0600 1\r\n");
  // Since nothing is pending, S can go out at once. The matching rule on the reply side is that
  // "XP0600 A" does not end another command.
  EXPECT_FALSE(link->IsCommandPending());
  EXPECT_EQ(Send(1, "S", "S"), "S\r\n");
}

TEST_F(LoadCellLink, XP0700AInProductionModeFreesTheQueueAndIsNotForwarded) {
  // Mode 1 is production mode here. The line then ends S although the names differ, and connection
  // 1 sees nothing of it.
  control.operatingMode = 1;
  Send(1, "S", "S");
  link->HandleLine("XP0700 A");
  EXPECT_FALSE(link->IsCommandPending());
  EXPECT_TRUE(host.Sends().empty());

  control.operatingMode = 0;
  Send(1, "S", "S");
  link->HandleLine("XP0700 A");
  EXPECT_TRUE(link->IsCommandPending()) << "outside production mode it is a reply to someone else";
  EXPECT_TRUE(host.WaitFor(1, "XP0700 A", false, 0ms));
}

TEST_F(LoadCellLink, ARepliesWithoutPendingCommandIsDropped) {
  // Only a pending command ties a reply to a connection, so without one there is nobody to forward
  // it to.
  link->HandleLine("S S 1 g");
  EXPECT_TRUE(host.Sends().empty());
}

TEST_F(LoadCellLink, RPCLinesReachThePortsDataObserver) {
  DataObserverRecorder data;
  link->HandleLine("RPC ABABAwYAEgIBB6q7noE=");  // no observer yet: dropped
  PlatformCore::RPCPort::Instance()->SetDataObserver(data);
  link->HandleLine("RPC ABABAwYAEgIBB6q7noE=");
  link->HandleLine("RPC BgE=");
  link->HandleLine("RPC !!!!");  // not Base64
  link->HandleLine("RPC");       // nothing to decode
  // Five lines went in and two count: the first came before the observer was set, and the last two
  // yield no packet. HandleLine delivers on this thread, so the types can be read without the
  // lock.
  ASSERT_EQ(data.Count(), 2u);
  EXPECT_EQ(data.types[0], DataI::kRoutablePkgProc);
  EXPECT_EQ(data.types[1], DataI::kHbtSet);
  EXPECT_TRUE(host.Sends().empty());
}

TEST_F(LoadCellLink, AnObserverExceptionStaysInTheLink) {
  DataObserverRecorder data;
  // The recorder throws before it stores anything. On the link's own thread an exception that
  // escaped would terminate the process.
  data.throwOnReceive = [] { throw std::runtime_error("observer"); };
  PlatformCore::RPCPort::Instance()->SetDataObserver(data);
  EXPECT_NO_THROW(link->HandleLine("RPC BgE="));
}

// Voluntary context switches of every thread of this process but the calling one.
long OtherThreadsWakeUps() {
  long total = 0;
  // The entries of the task directory are named by thread id, so this one can be skipped by name;
  // its own sleeping would otherwise be counted.
  const std::string self = std::to_string(::gettid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    if (entry.path().filename() == self) continue;
    std::ifstream status(entry.path() / "status");
    std::string line;
    // The prefix must stand at position 0, which leaves out the nonvoluntary line; it is 24
    // characters long, so the number is parsed from there. A thread that has ended meanwhile gives
    // no lines and adds nothing.
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stol(line.substr(24));
  }
  return total;
}

// With nothing to send and nothing arriving the link thread sleeps on its port and
// wake-up descriptor; a line, a command or the stop still wake it at once.
TEST_F(LoadCellLink, AnIdleLinkThreadSleepsUntilALineOrACommandComes) {
  ASSERT_TRUE(link->Init());
  DataObserverRecorder data;
  PlatformCore::RPCPort::Instance()->SetDataObserver(data);
  module.Write("RPC BgE=\r\n");
  // The first packet shows that the thread is running and has read its port, so start-up activity
  // is not counted as idle wake-ups.
  ASSERT_TRUE(data.WaitForType(DataI::kHbtSet));
  const long before = OtherThreadsWakeUps();
  std::this_thread::sleep_for(500ms);
  // A 10 ms tick would be 50 wake-ups here.
  EXPECT_LT(OtherThreadsWakeUps() - before, 10);
  module.Write("RPC BgE=\r\n");
  EXPECT_TRUE(WaitUntil(data, [&] { return data.types.size() >= 2; }));
  ASSERT_TRUE(link->SendCommand(4, "S", "S"));
  EXPECT_EQ(module.Read(2s), "S\r\n");
  module.Write("S S      100.00 g\r\n");
  EXPECT_TRUE(host.WaitFor(4, "S S      100.00 g"));
  // The link thread is still running and data ends with this body, before TearDown, so the port is
  // closed while the observer still exists.
  PlatformCore::RPCPort::Instance()->Close();
}

// A console that takes no lines: fd 1 becomes a full pipe, and one log line written
// meanwhile holds the console until Drain, so every further log call waits there.
class StalledConsole {
 public:
  StalledConsole() {
    // Text already buffered must reach the real console before fd 1 is replaced.
    std::fflush(stdout);
    if (::pipe2(m_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
    (void)::fcntl(m_pipe[1], F_SETPIPE_SZ, 4096);
    m_saved = ::dup(1);
    ::dup2(m_pipe[1], 1);
    // Non-blocking mode lets the fill loop end with a failed write once the pipe is full. The old
    // flags are then restored, because the holder's log line has to block rather than fail.
    const int flags = ::fcntl(m_pipe[1], F_GETFL);
    (void)::fcntl(m_pipe[1], F_SETFL, flags | O_NONBLOCK);
    const std::string filler(4096, '.');
    while (::write(m_pipe[1], filler.data(), filler.size()) > 0) {
    }
    (void)::fcntl(m_pipe[1], F_SETFL, flags);
    m_holder = std::thread(
        [] { Utilities::SYS_DEBUG_Message("StalledConsole", __LINE__, Utilities::SYS_DEBUG_WARN, "console held"); });
  }
  void Drain() {
    // Both the test and the destructor call this; a second call must not assign to a thread that
    // is still joinable, which would terminate the process.
    if (m_reader.joinable()) return;
    m_reader = std::thread([this] {
      char chunk[4096];
      while (::read(m_pipe[0], chunk, sizeof chunk) > 0) {
      }
    });
  }
  ~StalledConsole() {
    // The order matters. The holder can finish only once the pipe is being drained, and the reader
    // sees the end of the stream only when fd 1 is restored and the write end is closed. Joining
    // the reader any earlier would wait forever.
    Drain();
    m_holder.join();
    std::fflush(stdout);
    ::dup2(m_saved, 1);
    ::close(m_saved);
    ::close(m_pipe[1]);
    m_reader.join();
    ::close(m_pipe[0]);
  }

 private:
  int m_pipe[2]{-1, -1};
  int m_saved{-1};
  std::thread m_holder;
  std::thread m_reader;
};

// Release stops an idle link thread that sleeps with no time-out. While the stop is
// slow (its log line waits for the console), the thread comes back for another run
// after the stop's wake-up; that run must not sleep again. A hang is ended by a line
// from the module, so that the test can report it.
TEST_F(LoadCellLink, ReleaseEndsTheIdleLinkThreadEvenWhenTheStopIsSlow) {
  ASSERT_TRUE(link->Init());
  std::this_thread::sleep_for(50ms);  // the thread sleeps on the port
  // Declared outside the block so that the result outlives the console. The block is left only
  // after Release has returned, since the loop keeps waking the link thread until then.
  std::future<void> released;
  bool ended = false;
  {
    StalledConsole console;
    std::this_thread::sleep_for(50ms);  // the holder waits in the console now
    released = std::async(std::launch::async, [] { DEV_LoadCellDevice_C::Release(); });
    std::this_thread::sleep_for(200ms);  // the link thread has woken, run again and gone to sleep
    console.Drain();
    ended = released.wait_for(5s) == std::future_status::ready;
    while (released.wait_for(100ms) != std::future_status::ready) module.Write("x\r\n");
  }
  EXPECT_TRUE(ended) << "the link thread slept through its stop";
  // The instance the fixture pointed to has been released, so the pointer is fetched anew.
  link = DEV_LoadCellDevice_C::Instance();
}

TEST_F(LoadCellLink, TheRestartLineRestartsTheNodeOnTheControlThread) {
  // The spelling is part of the line the link reacts to and must stay as it is.
  link->HandleLine("WeghingModule restart");
  ASSERT_TRUE(control.WaitForCount(2));
  const auto calls = control.Calls();
  EXPECT_EQ(calls[0].name, "Stop") << "a start alone does nothing while the node counts as registered";
  EXPECT_EQ(calls[1].name, "Start");
  for (const auto& c : calls) {
    EXPECT_TRUE(c.locksFree);
    EXPECT_NE(c.thread, std::this_thread::get_id());
  }
}

// The command that switches the module to pass-through must be exactly "XM0001 1" and
// carry the connection's right; anything else is a module command like any other.
TEST_F(LoadCellLink, SluvorModeStartsOnlyForTheExactCommandWithItsRight) {
  // Here the text is only a parameter of D, and in "XM0001 10" it is only a prefix. Both go out as
  // ordinary commands and are answered, so that the empty read further down comes from the refusal
  // and not from a busy queue.
  EXPECT_EQ(Send(1, "D", "D XM0001 1"), "D XM0001 1\r\n");
  EXPECT_FALSE(link->IsSluvorMode());
  link->HandleLine("D A");
  EXPECT_EQ(Send(1, "XM0001", "XM0001 10"), "XM0001 10\r\n");
  EXPECT_FALSE(link->IsSluvorMode());
  link->HandleLine("XM0001 A");

  // No need to enable it again at the end: SetUp does so for each test.
  SecurityCore::CMD_DisableAccessright(kXmRight);
  EXPECT_EQ(Send(2, "XM0001", "XM0001 1"), "") << "refused without the right: the module stays as it is";
  EXPECT_FALSE(link->IsSluvorMode());
  EXPECT_TRUE(host.WaitFor(2, "ES", false, 0ms));
  EXPECT_TRUE(control.Calls().empty());
  EXPECT_TRUE(observer.States().empty());
}

TEST_F(LoadCellLink, SluvorModeStopsTheNodeBeforeTheCommandGoesOut) {
  ASSERT_TRUE(link->SendCommand(3, "XM0001", "XM0001 1"));
  // This pass only starts the node's shutdown on the control thread. The line goes out with the
  // next pass after that has finished, and the observer has been told by then.
  link->ProcessCommand();
  link->WaitControlIdle();
  EXPECT_EQ(control.Names(), (std::vector<std::string>{"StopMainWeightStream", "Stop"}));
  for (const auto& c : control.Calls()) EXPECT_TRUE(c.locksFree);
  EXPECT_EQ(module.Read(50ms), "") << "the line waits for the node to be down";
  link->ProcessCommand();
  EXPECT_TRUE(link->IsSluvorMode());
  EXPECT_EQ(module.Read(), "XM0001 1\r\n");
  EXPECT_EQ(observer.States(), std::vector<bool>{true});

  // RPC lines are held back while the tool has the module, others go out.
  EXPECT_TRUE(link->SendDataAndEOL("RPC BgE="));
  // Both calls return true, but only this line reaches the module; the result does not tell a
  // held-back line from a sent one.
  EXPECT_TRUE(link->SendDataAndEOL("XM0001 0"));
  EXPECT_EQ(module.Read(), "XM0001 0\r\n");
}

TEST_F(LoadCellLink, SluvorModeEndsWithTheReplyToXM00010) {
  EnterSluvor(3);
  EXPECT_EQ(Send(3, "XM0001", "XM0001 0"), "XM0001 0\r\n");
  // Sending the command does not end the mode; the module's reply does, and it triggers the
  // restart of the node and then of the stream. The two stop calls in the expected list come from
  // EnterSluvor.
  EXPECT_TRUE(link->IsSluvorMode());
  link->HandleLine("XM0001 A");
  EXPECT_FALSE(link->IsSluvorMode());
  link->WaitControlIdle();
  EXPECT_EQ(control.Names(),
            (std::vector<std::string>{"StopMainWeightStream", "Stop", "Start", "StartMainWeightStream 200"}));
  for (const auto& c : control.Calls()) EXPECT_TRUE(c.locksFree);
  EXPECT_EQ(observer.States(), (std::vector<bool>{true, false}));
  EXPECT_TRUE(host.WaitFor(3, "XM0001 A", false, 0ms));
}

TEST_F(LoadCellLink, SluvorFramesGoRawToTheToolsConnection) {
  EnterSluvor(3);
  link->HandleLine("SLUVOR:0102FF");
  link->HandleLine("SLUVOR:ABC");   // odd count: the last character is left over
  link->HandleLine("SLUVOR:0g1x");  // other characters count as 0
  // 200 hex digits make 100 bytes, the largest frame accepted. With 202 digits the frame is
  // refused as a whole, not cut, which leaves four raw sends from five lines.
  link->HandleLine(("SLUVOR:" + std::string(200, 'A')).c_str());
  link->HandleLine(("SLUVOR:" + std::string(202, 'A')).c_str());  // over 100 bytes: refused
  const auto raw = RawSends();
  ASSERT_EQ(raw.size(), 4u);
  for (const auto& s : raw) EXPECT_EQ(s.connection, 3);
  EXPECT_EQ(raw[0].text, std::string("\x01\x02\xff", 3));
  EXPECT_EQ(raw[1].text, std::string("\xab", 1));
  // "0g" reads as 0 and 0, "1x" as 1 and 0. The explicit length is needed because the text starts
  // with a zero byte.
  EXPECT_EQ(raw[2].text, std::string("\x00\x10", 2));
  EXPECT_EQ(raw[3].text, std::string(100, '\xaa'));
}

TEST_F(LoadCellLink, AFrameInsideAReplyLineKeepsTheReplyText) {
  EnterSluvor(3);
  Send(3, "XM0002", "XM0002");
  // "XM00" is kept while the frame behind it goes out raw; the next line, "02 A", completes it to
  // "XM0002 A", which also ends the pending command.
  link->HandleLine("XM00SLUVOR:0102");
  link->HandleLine("02 A");
  Send(3, "XM0003", "XM0003");
  link->HandleLine("next");
  std::vector<std::string> texts;
  for (const auto& s : host.Sends())
    if (!s.raw && s.connection == 3) texts.push_back(s.text);
  // The reply from EnterSluvor comes first, then the two lines checked here.
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[texts.size() - 2], "XM0002 A") << "the completed fragment";
  EXPECT_EQ(texts.back(), "next") << "a forwarded fragment is not sent again with the next line";
  ASSERT_EQ(RawSends().size(), 1u);
}

TEST_F(LoadCellLink, APendingCommandInSluvorModeIsResentTwiceThenDropped) {
  EnterSluvor(3);
  Send(3, "XM0002", "XM0002");
  std::string resent;
  // Send has already written the line once and read it back, so what is read after these 600
  // passes is the repeats alone.
  for (int i = 0; i < 3 * 200; ++i) link->ProcessCommand();
  resent = module.Read();
  EXPECT_EQ(resent, "XM0002\r\nXM0002\r\n");
  EXPECT_FALSE(link->IsCommandPending());
}

TEST_F(LoadCellLink, ModuleCommandLinesAreLoggedWithServiceParametersMasked) {
  testing::internal::CaptureStdout();
  std::string sent = Send(1, "XP0103", "XP0103 secret-code");
  // The reply frees the queue, otherwise S would be neither sent nor logged.
  link->HandleLine("XP0103 A");
  sent += Send(1, "S", "S");
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.find("secret-code"), std::string::npos) << log;
  EXPECT_NE(log.find("Send Command:XP0103 ***"), std::string::npos) << log;
  EXPECT_NE(log.find("Send Command:S"), std::string::npos) << log;
  EXPECT_EQ(sent, "XP0103 secret-code\r\nS\r\n") << "the module still gets the whole line";
}

// An orderly quit closes the port the link thread is polling: no hang-up, no
// disconnection, no reconnection may be reported for it.
TEST_F(LoadCellLink, AnOrderlyCloseIsNeitherAHangUpNorADisconnection) {
  // The wait before closing grows from 20 to 47 ms over the rounds, so the close meets the polling
  // thread at different points of its pass.
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (round > 0) {
      ASSERT_TRUE(link->openDevice(DEV_LoadCellDevice_C::kDevicePath));
    }
    std::atomic<bool> stop{false};
    testing::internal::CaptureStdout();
    std::thread passes([&] {
      while (!stop.load()) (void)link->run(nullptr);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + round * 3));
    const bool closed = link->closeDevice();
    // Gives the thread time for more passes on the closed port, where a false report would show
    // up.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    stop.store(true);
    passes.join();
    const std::string console = testing::internal::GetCapturedStdout();
    // Checked only after the join: returning from the test with the thread still joinable would
    // terminate the process.
    ASSERT_TRUE(closed);
    EXPECT_EQ(console.find("hung up"), std::string::npos) << console;
    EXPECT_EQ(console.find("is disconnected"), std::string::npos) << console;
    EXPECT_EQ(console.find("Re-connect"), std::string::npos) << console;
    EXPECT_EQ(console.find("FAIL"), std::string::npos) << console;
  }
}

TEST(LoadCellMask, MasksTheParametersOfServiceGroups) {
  // All parameters together become one "***", and a line without any stays as it is. Only the
  // leading command name decides, in either case of letters, so a service command quoted as a
  // parameter of D is not masked.
  struct Case {
    const char* line;
    const char* logged;
  } cases[] = {
      {"XP0103 1234", "XP0103 ***"},
      {"XA0001 a b", "XA0001 ***"},
      {"XM0001 1", "XM0001 ***"},
      {"XU1 x", "XU1 ***"},
      {"ZZ 99", "ZZ ***"},
      {"XP0600", "XP0600"},
      {"S", "S"},
      {"D \"XP0103 1\"", "D \"XP0103 1\""},
      {"xp0103 1234", "xp0103 ***"},
      {"Xu0000 6384", "Xu0000 ***"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlatformCore::DEV_MaskCommandLine(c.line), c.logged) << c.line;
    // One rule for every host line that is logged.
    EXPECT_EQ(PlatformCore::DEV_MaskCommandLine(c.line), Utilities::SYS_DEBUG_MaskCommandLine(c.line)) << c.line;
  }
}

}  // namespace
}  // namespace seriallink_test
