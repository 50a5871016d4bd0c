// How the polling thread routes received lines, keeps devices connected and waits.

#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "DevMngrTestSupport.h"
#include "command/CMD_AccessRight.h"
#include "qz-rpc/srv/RPCPortObservers.h"
#include "qz-rpc/srv/RPCServerPort.h"
#include "qzrpc/ServerNode.h"
#include "qzrpc/data/DataFactory.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace DevMngrTest;
using PlatformCore::DEV_CommDeviceMngr_C;
using PlatformCore::QZ_DEVICE_TYPE_SERIAL;

// Fixture for the routing tests: each one gets a manager with a running polling thread and a
// recorder behind each of the three command paths. A test feeds text into a fake device, the
// polling thread reads it and passes it on by the channel's command set, and the test looks at the
// recorders and at what the device was given to write. The routing happens on another thread, so
// tests wait for an effect before they check.
class Routing : public testing::Test {
 protected:
  void SetUp() override {
    // The command core and the recorders are in place before Init starts the polling, so no line
    // can be routed while a handler is still to come.
    prepareCommandCore(commands);
    // Past start-up: the Dazudorez and foot-switch managers drop what comes before.
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetPowerState(PlatformCore::ADP_POWER_BY_LINE);
    PlatformCore::CMD_DazudorezCommandMngr_C::Instance()->InstallUserCommandHandler(&dazudorez);
    PlatformCore::CMD_FootSwitchCommandMngr_C::Instance()->InstallUserCommandHandler(&footSwitch);
    manager = DEV_CommDeviceMngr_C::Instance();
    manager->Init();
  }
  void TearDown() override {
    // The manager goes first: nothing may be routed any more when the handlers are released and
    // the recorders destroyed.
    delete manager;
    PlatformCore::CMD_DazudorezCommandMngr_C::Instance()->Release();
    PlatformCore::CMD_FootSwitchCommandMngr_C::Instance()->Release();
    releaseCommandCore();
  }

  // Adds a fake device and opens it with the given command set. The id is left in lastId, which
  // the next call overwrites, so a test with two channels copies it in between. The check is an
  // EXPECT because ASSERT needs a function that returns void.
  std::shared_ptr<FakeDevice> open(const std::string& name, SecurityCore::CMD_CommandSet_E set,
                                   PlatformCore::QZ_DEVICE_EOL_E lineEnd = PlatformCore::QZ_DEVICE_EOL_CRLF) {
    auto device = makeDevice(name);
    lastId = manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, name, device);
    EXPECT_TRUE(manager->openDevice(lastId, lineEnd, set));
    return device;
  }

  // The managers hold plain pointers to these recorders; as members they live until TearDown has
  // released them.
  RecordingCommands commands;
  RecordingDazudorez dazudorez;
  RecordingFootSwitch footSwitch;
  DEV_CommDeviceMngr_C* manager{nullptr};
  int lastId{-1};
};

TEST_F(Routing, KvelLinesAreTrimmedProcessedAndAnsweredWithTheLineEnd) {
  // Opened with LF although the host sends CR LF: the answer must end as the open said, not as the
  // line came.
  auto device = open("/dev/kvel", SecurityCore::CMD_COMMANDSET_KVEL, PlatformCore::QZ_DEVICE_EOL_LF);
  device->feed("  SI\r\n");
  // The answer is written after the command was processed, so once it is seen the recorded call is
  // there to be read.
  ASSERT_TRUE(device->waitForOutput("SI A\n"));
  ASSERT_EQ(commands.calls().size(), 1u);
  EXPECT_EQ(commands.calls()[0].connection, lastId);
  EXPECT_EQ(commands.calls()[0].name, "SI");
  // The answer and its line end are two separate writes; waitForOutput above sees them joined.
  EXPECT_EQ(device->writes(), (std::vector<std::string>{"SI A", "\n"}));
}

TEST_F(Routing, LinesAreLoggedWithoutSecretsAndXD11NotAtAll) {
  auto device = open("/dev/log", SecurityCore::CMD_COMMANDSET_KVEL);
  LogCapture log;
  // All six lines go in at once and are handled in order, so the answer to the last one, S, shows
  // that the other five have been through the log.
  device->feed("XD11\r\nXP0000 6381\r\nxm0000 6382\r\nXP00006381\r\nZZ00 6390 \r\nS\r\n");
  ASSERT_TRUE(device->waitForOutput("S A\r\n"));
  const std::string text = log.take();
  EXPECT_EQ(text.find("KVEL: XD11."), std::string::npos);
  EXPECT_NE(text.find("KVEL: XP0000 ***."), std::string::npos);
  EXPECT_NE(text.find("KVEL: xm0000 ***."), std::string::npos);
  EXPECT_NE(text.find("KVEL: XP0000 ***."), std::string::npos);
  EXPECT_NE(text.find("KVEL: ZZ00 ***."), std::string::npos);
  EXPECT_NE(text.find("KVEL: S."), std::string::npos);
  // The codes are searched for in the whole log, whatever the line around them looks like. That
  // covers XP00006381 as well, where no space parts the word from the code.
  for (const char* code : {"6381", "6382", "6390"}) EXPECT_EQ(text.find(code), std::string::npos) << code;
  // XD11 is still processed.
  bool sawXD11 = false;
  for (const auto& call : commands.calls()) sawXD11 |= call.name == "XD11";
  EXPECT_TRUE(sawXD11);
}

TEST_F(Routing, DazudorezConnectionsPassOnlyEscLines) {
  auto device = open("/dev/sart", PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22);
  // The plain S stands before the ESC line: when the recorder has P, S has already been dealt
  // with, so the two empty checks below are final and need no extra wait.
  device->feed("S\r\n\x1bP\r\n");
  ASSERT_TRUE(waitFor([&] { return !dazudorez.calls().empty(); }));
  // The fields are connection, command, text and a number that depends on the command set: 2 here
  // for DAZUDOREZ_22, 3 for DAZUDOREZ_16 in the manager's own test below.
  EXPECT_EQ(dazudorez.calls(), std::vector<std::string>{std::to_string(lastId) + ":P::2"});
  EXPECT_TRUE(commands.calls().empty());
  EXPECT_TRUE(device->writes().empty());
}

TEST_F(Routing, LinesThatComeAfterTheOpenGoToTheCommandSetItGave) {
  // The cycle that adding the device woke copied the list before the open set the
  // command set, and serves the channel after it.
  auto device = makeDevice("/dev/late");
  // Not connected, so that the first cycle to serve the device calls its connect and runs into the
  // gate.
  device->setState(PlatformCore::DEV_STATE_NOT_CONNECTED);
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false;
  bool released = false;
  // Stops the polling thread in the middle of its cycle. Only the first connect is held: held
  // stays true, so later ones pass straight through.
  device->connectGate = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    if (held) return;
    held = true;
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
  };
  lastId = manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/late", device);
  {
    std::unique_lock<std::mutex> lock(mutex);
    // Only once the thread is known to be in the gate is it certain that the open below falls
    // inside a running cycle.
    ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return held; })) << "no cycle served the new device";
  }
  // The thread is released only further down, so the open has to return without waiting for the
  // cycle to end; otherwise both would wait for ever.
  EXPECT_TRUE(manager->openDevice(lastId, PlatformCore::QZ_DEVICE_EOL_CRLF, PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
  // Fed before the release, so the line is already waiting when the held cycle goes on to read.
  device->feed("\x1bP\r\n");
  {
    std::lock_guard<std::mutex> lock(mutex);
    released = true;
  }
  changed.notify_all();
  // Either outcome ends the wait: a line taken for KVEL would show as a write, and the checks
  // below then fail at once instead of after a timeout.
  ASSERT_TRUE(waitFor([&] { return !dazudorez.calls().empty() || !device->writes().empty(); }))
      << "the line went nowhere";
  EXPECT_EQ(dazudorez.calls(), std::vector<std::string>{std::to_string(lastId) + ":P::2"});
  EXPECT_TRUE(commands.calls().empty());
  EXPECT_TRUE(device->writes().empty()) << device->output();
}

TEST_F(Routing, FootSwitchPressesGoToTheFootSwitchManager) {
  auto device = open("/dev/foot", PlatformCore::DEV_COMMANDSET_FOOT_SWITCH);
  device->presses = 2;
  ASSERT_TRUE(waitFor([&] { return footSwitch.calls().size() == 2; }));
  // A press has no text of its own, so both fields after the connection id are empty.
  EXPECT_EQ(footSwitch.calls()[0], std::to_string(lastId) + "::");
  device->feed("SI\r\n");  // a foot switch has no command lines
  // Nothing can be waited for when nothing should happen; 100 ms is about five cycles at the 20 ms
  // pace.
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(commands.calls().empty());
}

TEST_F(Routing, RpcLinesReachThePortOnlyFromItsOwner) {
  struct Observer : ovet::lib::qzrpc::data::DataObserverI {
    void OnDataReceive(std::unique_ptr<ovet::lib::qzrpc::data::DataI>) override { ++received; }
    // Counted on the polling thread and read by the test, hence atomic.
    std::atomic<int> received{0};
  } observer;
  using ovet::lib::qzrpc::data::DataI;
  auto packet =
      ovet::lib::qzrpc::data::DataFactory().CreateDataFromTypeBytes(DataI::kRoutablePkgProc, DataI::kOneWay, {});
  ASSERT_TRUE(packet);
  const std::string line = PlatformCore::RPC_MakeLine(*packet);

  auto owner = open("/dev/owner", SecurityCore::CMD_COMMANDSET_KVEL);
  // Kept before the second open overwrites lastId.
  const int ownerId = lastId;
  auto other = open("/dev/other", SecurityCore::CMD_COMMANDSET_KVEL);
  const int otherId = lastId;
  auto* port = PlatformCore::RPCServerPort::Instance();
  // From here on the port takes data from this connection id only.
  port->SetProperties(ownerId);
  port->SetDataObserver(observer);

  LogCapture log;
  owner->feed(line + "\r\n");
  other->feed(line + "\r\n");
  // Only lines starting in the first column are RPC lines.
  other->feed(" " + line + "\r\n");
  // The two channels need a wait each. The ES answers the indented line, which the other channel
  // sends last, so its refused RPC line is in the log by then.
  ASSERT_TRUE(waitFor([&] { return observer.received.load() == 1; }));
  ASSERT_TRUE(other->waitForOutput("ES\r\n"));
  const std::string text = log.take();
  EXPECT_NE(text.find("Ignore RPC data from: [/dev/other]-[" + std::to_string(otherId) + "]."), std::string::npos);
  EXPECT_EQ(text.find("Ignore RPC data from: [/dev/owner]"), std::string::npos);
  EXPECT_TRUE(owner->writes().empty());
  // The port is process-wide and outlives the test, while the observer is a local.
  port->Close();
}

// A PC keeps its heartbeat while a command on another channel holds the polling thread
// past the PC RPC server's liveness time, as a settings write to a slow flash once did
// (3.65 s during "M26 1"): its heartbeats wait unread meanwhile, and it is not let go for
// that. A PC that stops its heartbeat still is.
TEST_F(Routing, APcThatKeepsItsHeartbeatOutlastsACommandHeldUpBySlowStorage) {
  using ovet::lib::qzrpc::data::DataFactory;
  using ovet::lib::qzrpc::data::DataI;
  namespace port = ovet::lib::qzrpc::port;
  struct Nodes : ovet::lib::qzrpc::ServerNodeObserverI {
    void OnNodeRegister(std::byte) override { ++registered; }
    void OnNodeDisconnect(std::byte) override { ++disconnected; }
    std::atomic<int> registered{0}, disconnected{0};
  } nodes;
  // The server node's reference to the process-wide port.
  struct PortRef : port::PortI {
    // The server node takes ownership of its port. This wrapper is what it deletes, and the
    // singleton behind it stays.
    PlatformCore::RPCServerPort& target = *PlatformCore::RPCServerPort::Instance();
    bool SendData(std::unique_ptr<DataI> data) override { return target.SendData(std::move(data)); }
    bool Open() override { return target.Open(); }
    void Close() override { target.Close(); }
    bool IsOpen() override { return target.IsOpen(); }
    void SetPortObserver(port::PortObserverI& observer) override { target.SetPortObserver(observer); }
    port::PortObserverI* GetPortObserver() override { return target.GetPortObserver(); }
    void SetDataObserver(ovet::lib::qzrpc::data::DataObserverI& observer) override { target.SetDataObserver(observer); }
    ovet::lib::qzrpc::data::DataObserverI* GetDataObserver() override { return target.GetDataObserver(); }
    // Passed on like the rest, so the node gets the real port's answer on whether receiving is
    // held up.
    bool IsReceiveHeld() const override { return target.IsReceiveHeld(); }
  };
  // The settings write of the command, to a flash as slow as the one seen.
  struct SlowStorage {
    std::atomic<bool> writing{false};
    void Write() {
      writing = true;
      std::this_thread::sleep_for(3650ms);
      writing = false;
    }
  } storage;
  // The prepared command core may already have M26; it is added only when the lookup finds none.
  if (SecurityCore::CMD_CommandMngr_C::Instance()->FindCommandEntryByName("M26") == nullptr)
    addCommand("M26", SecurityCore::CMD_GROUP_STANDARD, 1);
  // The hook runs on the polling thread, so the 3650 ms sleep stops the reading of every channel,
  // the PC's included.
  commands.setHook([&](int, const std::string& name) {
    if (name == "M26") storage.Write();
  });
  const auto line = [](DataI::TypeEnum type, ovet::lib::qzrpc::data::Bytes body) {
    return PlatformCore::RPC_MakeLine(*DataFactory().CreateDataFromTypeBytes(type, DataI::kOneWay, body)) + "\r\n";
  };

  auto pc = open("/dev/pc", SecurityCore::CMD_COMMANDSET_KVEL);
  auto* rpcPort = PlatformCore::RPCServerPort::Instance();
  // The PC's channel must own the port before the registration below is fed, or its lines would be
  // ignored.
  rpcPort->SetProperties(lastId);
  auto host = open("/dev/host", SecurityCore::CMD_COMMANDSET_KVEL);
  auto server = std::make_unique<ovet::lib::qzrpc::ServerNode>(std::byte{1}, nodes);
  server->SetPort(std::make_unique<PortRef>());
  ASSERT_TRUE(server->Start());
  pc->feed(line(DataI::kRegNodeReq, {std::byte{1}, std::byte{20}}));
  ASSERT_TRUE(waitFor([&] { return nodes.registered.load() == 1; }));

  std::atomic<bool> beating{true};
  // One heartbeat every 500 ms, fed whether or not anyone reads: about seven pile up during the
  // 3650 ms stall.
  std::thread heartbeat([&] {
    while (beating) {
      pc->feed(line(DataI::kHbtReq, {}));
      std::this_thread::sleep_for(500ms);
    }
  });
  host->feed("M26 1\r\n");
  // First the start, then the end of the write: waiting for the end alone would succeed at once,
  // before the command had begun.
  ASSERT_TRUE(waitFor([&] { return storage.writing.load(); }));
  ASSERT_TRUE(waitFor([&] { return !storage.writing.load(); }, 20s));
  // Past the stall by more than one liveness time, heartbeats going on.
  std::this_thread::sleep_for(4s);
  EXPECT_EQ(nodes.disconnected.load(), 0) << "a PC that kept its heartbeat was let go";
  EXPECT_TRUE(host->waitForOutput("M26 A")) << "the command was not answered";
  // The counterpart: with the heartbeats ended the PC must be let go, which shows that the check
  // above did not pass merely because liveness was off.
  beating = false;
  heartbeat.join();
  EXPECT_TRUE(waitFor([&] { return nodes.disconnected.load() == 1; }, 20s)) << "a silent PC was kept";
  // The node reports to nodes and uses the port, so it is stopped and destroyed before the port is
  // closed and the locals go.
  server->Stop();
  server.reset();
  // The hook refers to the local storage and must not outlast it.
  commands.setHook(nullptr);
  rpcPort->Close();
}

TEST_F(Routing, OverLongLinesAreAnsweredES) {
  auto device = open("/dev/long", SecurityCore::CMD_COMMANDSET_KVEL);
  device->feed(std::string(300, 'A') + "\r\n" + std::string(254, 'B') + "\r\n");
  // 255 characters and more do not fit the buffer; 254 do and go to the command core,
  // which keeps silent about an over-long word.
  ASSERT_TRUE(device->waitForOutput("ES\r\n"));
  // The 254 B's give no answer to wait for. S comes after them on the same channel, so its answer
  // proves they were passed over.
  device->feed("S\r\n");
  ASSERT_TRUE(device->waitForOutput("S A\r\n"));
  // Exactly one ES: it belongs to the 300 A's, and the 254 B's added nothing.
  EXPECT_EQ(device->output(), "ES\r\nS A\r\n");
}

TEST_F(Routing, DisconnectedDevicesAreConnectedAgainAndForgetTheirSecureGroups) {
  auto device = open("/dev/drop", SecurityCore::CMD_COMMANDSET_KVEL);
  const int id = lastId;
  device->feed("XP0000 6381\r\n");
  ASSERT_TRUE(device->waitForOutput("XP0000 A\r\n"));
  EXPECT_NE(SecurityCore::CMD_GetConnectionAccessRight(id) & 2, 0);

  // Set before the state drops, or the polling thread could reconnect the device at once.
  device->connectResult = false;
  device->setState(PlatformCore::DEV_STATE_NOT_CONNECTED);
  const int before = device->connects.load();
  ASSERT_TRUE(waitFor([&] { return device->connects.load() >= before + 3; }));  // retried every cycle
  // Losing the connection is enough to clear the rights; the device need not be connected again
  // first.
  EXPECT_EQ(SecurityCore::CMD_GetConnectionAccessRight(id), 0);
  device->connectResult = true;
  // Earlier output is dropped so that the ES below can only be the answer to XP0101.
  device->clearWrites();
  device->feed("XP0101\r\n");
  ASSERT_TRUE(device->waitForOutput("ES\r\n"));  // the group is closed for the next peer
}

TEST_F(Routing, AThrowingCommandDoesNotEndThePolling) {
  // The exception is thrown on the polling thread, where leaving it uncaught would end the whole
  // process. SI and S are fed together, so S's answer shows that the same thread went on.
  commands.setHook([](int, const std::string& name) {
    if (name == "SI") throw std::runtime_error("handler failed");
  });
  auto device = open("/dev/throw", SecurityCore::CMD_COMMANDSET_KVEL);
  LogCapture log;
  device->feed("SI\r\nS\r\n");
  ASSERT_TRUE(device->waitForOutput("S A\r\n"));
  EXPECT_NE(log.take().find("handler failed"), std::string::npos);
  commands.setHook(nullptr);
}

// A command that closes its own channel: the reply finds no entry, nothing dangles.
TEST_F(Routing, ConnectionClosedWhileItsLineIsRouted) {
  auto device = open("/dev/self", SecurityCore::CMD_COMMANDSET_KVEL);
  const int id = lastId;
  std::atomic<bool> closed{false};
  // closeDevice is called from the polling thread itself here, so it cannot wait for the running
  // cycle to finish.
  commands.setHook([&](int connection, const std::string& name) {
    if (name == "SI") closed = manager->closeDevice(connection);
  });
  std::weak_ptr<FakeDevice> watch = device;
  device->feed("SI\r\nS\r\n");
  ASSERT_TRUE(waitFor([&] { return closed.load(); }));
  EXPECT_EQ(manager->GetDevicePointer(id), nullptr);
  // With the test's own reference gone, only a share held on the manager's side can keep the
  // device alive, and watch tells when the last one ends.
  device.reset();
  // The cycle's share ends with the cycle; the rest of the lines went nowhere.
  ASSERT_TRUE(waitFor([&] { return watch.expired(); }));
  commands.setHook(nullptr);
}

TEST_F(Routing, BreakStatusEndsThePolling) {
  auto device = open("/dev/break", SecurityCore::CMD_COMMANDSET_KVEL);
  device->feed("S\r\n");
  ASSERT_TRUE(device->waitForOutput("S A\r\n"));
  manager->setBreakStatus(true);
  // Leaves a cycle already under way time to finish, so the count taken next is final.
  std::this_thread::sleep_for(100ms);
  const int reads = device->reads.load();
  device->feed("S\r\n");
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(device->reads.load(), reads);
  EXPECT_EQ(device->output(), "S A\r\n");
  // A later Init starts no second thread.
  manager->Init();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(device->reads.load(), reads);
}

// A descriptor that stays readable (a hung-up peer) must not make the thread spin:
// it is served at the 20 ms pace, about ten cycles in 200 ms, not hundreds.
TEST_F(Routing, AHungUpDescriptorDoesNotMakeThePollingSpin) {
  // With the other end closed, poll reports this one as ready for good. The fake's reads do not
  // touch the socket, so nothing ever clears that.
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
  struct HungUp : FakeDevice {
    using FakeDevice::FakeDevice;
    int GetPollDescriptor() const override { return fd; }
    int fd{-1};
  };
  auto device = std::make_shared<HungUp>("/dev/hup");
  (void)device->Init();
  device->fd = fds[0];
  ::close(fds[1]);
  const int id = manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/hup", device);
  ASSERT_TRUE(manager->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
  std::this_thread::sleep_for(50ms);
  const int before = device->reads.load();
  std::this_thread::sleep_for(200ms);
  // Ten cycles are expected, and 60 leaves room for more than one read in a cycle. The check after
  // it makes sure the channel is served at all.
  EXPECT_LT(device->reads.load() - before, 60);
  EXPECT_GT(device->reads.load() - before, 0);
  // The channel is closed before its descriptor, whose number could otherwise be reused while the
  // manager still polls it.
  ASSERT_TRUE(manager->closeDevice(id));
  ::close(fds[0]);
}

// Voluntary context switches of every thread of this process but the calling one.
long OtherThreadsWakeUps() {
  long total = 0;
  const std::string self = std::to_string(::gettid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    if (entry.path().filename() == self) continue;
    // A thread that ended since the listing has no status file left; the stream then yields no
    // line and adds nothing.
    std::ifstream status(entry.path() / "status");
    std::string line;
    // The match is at the start of the line only, which keeps nonvoluntary_ctxt_switches out; 24
    // is the length of the name with its colon.
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stol(line.substr(24));
  }
  return total;
}

// With no channel, or only channels whose descriptors tell of every line, the polling
// thread sleeps; a line, a new channel and a dropped connection still wake it.
TEST_F(Routing, WithNothingPeriodicDueThePollingThreadSleeps) {
  std::this_thread::sleep_for(50ms);
  long before = OtherThreadsWakeUps();
  std::this_thread::sleep_for(500ms);
  // A 20 ms tick would be 25 wake-ups here.
  EXPECT_LT(OtherThreadsWakeUps() - before, 8) << "no channel at all";

  auto device = open("/dev/idle", SecurityCore::CMD_COMMANDSET_KVEL);
  device->feed("S\r\n");
  ASSERT_TRUE(device->waitForOutput("S A\r\n"));
  // Counted anew after the answer, so the work of opening and serving the channel is left out.
  before = OtherThreadsWakeUps();
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(OtherThreadsWakeUps() - before, 8) << "one connected channel";
  device->clearWrites();
  device->feed("S\r\n");
  ASSERT_TRUE(device->waitForOutput("S A\r\n"));

  // A connection lost outside the thread's sight is taken up again by the tick.
  device->connectResult = false;
  // Taken before the state drops, so the first attempt to reconnect counts too.
  const int connects = device->connects.load();
  device->setState(PlatformCore::DEV_STATE_NOT_CONNECTED);
  ASSERT_TRUE(waitFor([&] { return device->connects.load() >= connects + 3; }));
  device->connectResult = true;
  ASSERT_TRUE(waitFor([&] { return device->GetCurrentState() == PlatformCore::DEV_STATE_CONNECTED; }));
}

TEST(DazudorezManager, RefusesWhatIsNotAnEscCommand) {
  RecordingDazudorez handler;
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetPowerState(PlatformCore::ADP_POWER_BY_LINE);
  auto* dazudorez = PlatformCore::CMD_DazudorezCommandMngr_C::Instance();
  dazudorez->InstallUserCommandHandler(&handler);
  // Connection 12 is refused, although the command itself is well formed.
  EXPECT_FALSE(dazudorez->ProcessCommand(12, "\x1bP", PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
  EXPECT_FALSE(dazudorez->ProcessCommand(1, "P", PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
  EXPECT_FALSE(dazudorez->ProcessCommand(1, nullptr, PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
  // Thirteen letters after ESC are too many. The literal is in two parts because a hex escape runs
  // on through A to F and would swallow the first letters.
  EXPECT_FALSE(dazudorez->ProcessCommand(1,
                                         "\x1b"
                                         "ABCDEFGHIJKLM",
                                         PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
  // The blanks before ESC and those between the command and its text are both dropped.
  EXPECT_TRUE(dazudorez->ProcessCommand(1, "  \x1bt  some text", PlatformCore::DEV_COMMANDSET_DAZUDOREZ_16));
  // A single entry also shows that none of the four refused calls reached the handler.
  EXPECT_EQ(handler.calls(), std::vector<std::string>{"1:t:some text:3"});
  dazudorez->Release();
  EXPECT_FALSE(dazudorez->ProcessCommand(1, "\x1bP", PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
}

TEST(FootSwitchManager, NeedsAValidIdAndAHandler) {
  RecordingFootSwitch handler;
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetPowerState(PlatformCore::ADP_POWER_BY_LINE);
  auto* footSwitch = PlatformCore::CMD_FootSwitchCommandMngr_C::Instance();
  // The id is valid here, since 3 is accepted below; the refusal is for want of a handler.
  EXPECT_FALSE(footSwitch->ProcessCommand(3, ""));
  footSwitch->InstallUserCommandHandler(&handler);
  EXPECT_FALSE(footSwitch->ProcessCommand(12, ""));
  EXPECT_TRUE(footSwitch->ProcessCommand(3, ""));
  EXPECT_EQ(handler.calls(), std::vector<std::string>{"3::"});
  footSwitch->Release();
}

}  // namespace
