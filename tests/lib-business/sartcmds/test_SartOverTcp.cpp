// The Dazudorez-compatible command set and the foot switch against the weighing-module
// simulator, with the business layer in Working, the work screen shown and an
// application running: one channel with the 22-character replies on a pty, one with
// the 14-character replies over TCP known to the connection manager, and a foot switch
// on a pty.

#include <fcntl.h>
#include <pty.h>
#include <termios.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "BusinessFixture.h"
#include "KvelSystem.h"
#include "StubApplication.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/command/SYS_FootSwitchCommandMngr.h"
#include "balance/system/command/SYS_SARTCommandMngr.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "command/CMD_DazudorezCommandMngr.h"
#include "command/CMD_FootSwitchCommandMngr.h"
#include "device/communication/DEV_UARTDevice.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using PlatformCore::WP_DataParameterMngr_C;

constexpr const char* kEsc = "\x1b";
// Both error texts carry their own CR LF, whatever the line end of the channel. The channel's line
// end then follows, so the tests expect kError22 plus CR LF on the pty and kError16 plus LF over
// TCP.
const std::string kError22 = " Stat     Err        \r\n";
const std::string kError16 = " Stat   Err    \r\n";

// The far end of a channel: whatever bytes arrive, unsplit. A pty's master comes with the
// link its slave is published under.
class RawPeer {
 public:
  // Takes ownership of the descriptor; -1 means that no peer is open yet.
  explicit RawPeer(int fd = -1) : m_fd(fd) {}
  ~RawPeer() { Reset(-1); }
  // Copying is ruled out because two owners would close the same descriptor and remove the same
  // link.
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;
  void Reset(int fd, std::string link = {}) {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    if (!m_link.empty()) std::filesystem::remove(m_link, ignored);
    m_link = std::move(link);
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
    // Bytes left over from the previous descriptor are dropped, so that they cannot be taken for a
    // reply from the new one.
    m_pending.clear();
  }
  int Fd() const { return m_fd; }
  bool Write(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      // A write may accept only part of the bytes, so the loop goes on from the first unsent one.
      // A result of 0 or an error ends it with false, and part of the text may have gone out by
      // then.
      const ssize_t n = ::write(m_fd, bytes.data() + sent, bytes.size() - sent);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }
  // Everything received up to and including the first time the text was seen; what
  // came so far when it did not come within the limit.
  std::string Until(const std::string& text, std::chrono::milliseconds limit = 20s) {
    // The deadline is fixed once. Bytes that trickle in without the wanted text therefore cannot
    // stretch the wait beyond the limit.
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      // The buffer is searched before anything is read, because an earlier read may have brought
      // in more than one reply.
      const size_t at = m_pending.find(text);
      if (at != std::string::npos) {
        std::string taken = m_pending.substr(0, at + text.size());
        // What follows the text stays buffered for the next call. With "EL\r\nES\r\n" pending,
        // Until("EL\r\n") returns the first line and leaves "ES\r\n".
        m_pending.erase(0, at + text.size());
        return taken;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      // On a timeout the bytes so far are handed out and the buffer is left empty. The caller has
      // to look for the text itself to tell this from success.
      if (left.count() <= 0) return std::exchange(m_pending, {});
      pollfd p{m_fd, POLLIN, 0};
      // A poll that timed out or was interrupted goes round again, and the deadline check above
      // decides whether to give up.
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      // End of stream or a read error: nothing more can come, so the rest is returned at once
      // without using up the limit.
      if (n <= 0) return std::exchange(m_pending, {});
      m_pending.append(buffer, static_cast<size_t>(n));
    }
  }

 private:
  // Path of the published link, which Reset removes; empty for a TCP peer, which has none.
  std::string m_link;
  int m_fd{-1};
  std::string m_pending;
};

// Collects the numbers of the raised events so that tests can count them. The mutex lets a
// notifying thread append while the test thread counts. It is subscribed by address, so it has to
// be unsubscribed before it is destroyed.
class EventLog final : public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(static_cast<uint32_t>(event));
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E /*event*/) override {}
  size_t Count(uint32_t event) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count(m_events.begin(), m_events.end(), event));
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
  }

 private:
  std::mutex m_mutex;
  std::vector<uint32_t> m_events;
};

// Collects the calls reported through SYS_CallRecorder as text. Count compares whole strings, so
// an argument is part of the match, as in "restartBalance 0".
class Calls final : public SYS_CallRecorder_I {
 public:
  void Record(const std::string& call) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
  }
  size_t Count(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count(m_calls.begin(), m_calls.end(), call));
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
};

// Polls the condition every 10 ms until it holds or the limit has passed. The condition is tested
// before the clock in each round, so one that already holds succeeds without a sleep. It may have
// side effects, as in Press, and then runs once per round.
bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

class SartOverTcp : public kvel_test::KvelSystem {
 protected:
  void SetUp() override {
    KvelSystem::SetUp();
    // A failed ASSERT leaves only the function it stands in. Without this check the set-up would
    // carry on after the base had failed.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SYS_StateMachine_C::Instance()->ChangeSystemState(SYS_STATE_WORKING));
    SYS_BalanceExecute_C::Instance()->Init();
    (void)UTL_DataOwner_C::Instance()->Init();
    // The two screen flags decide whether weighing commands are accepted: a tare is refused
    // without the work screen, and a zero while a popup is shown.
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    SYS_WeightMngr_C::Instance()->Init();
    SYS_BalanceProcedureMngr_C::Instance()->Init();
    McmdsTest::Stub().Clear();
    APP_ApplicationManager_C::Instance()->Reset();
    ASSERT_TRUE(McmdsTest::InstallStubApplications());
    ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
    // The recorder keeps a pointer to a member of this fixture, so TearDown has to take it out
    // again before the fixture goes away.
    SYS_CallRecorder::Set(&calls);
    ASSERT_TRUE(BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(&events));
    // The command managers are set up before either channel is opened, so they are in place when
    // the first line arrives.
    SYS_SARTCommandMngr_C::Instance()->Init();
    SYS_FootSwitchCommandMngr_C::Instance()->Init();
    SYS_ConnectionMngr_C::Instance()->Init();
    OpenPtyChannel();
    if (HasFatalFailure()) return;
    // The 16 set over TCP, known to the connection manager, with LF as its line end.
    narrowServer = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernet16", 0, true);
    ASSERT_TRUE(narrowServer->Init());
    narrowId = SYS_ConnectionMngr_C::Instance()->createConnection(
        PlatformCore::QZ_DEVICE_TYPE_NETWORK, "ethernet16", PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND, narrowServer);
    ASSERT_GT(narrowId, 0);
    ASSERT_TRUE(SYS_ConnectionMngr_C::Instance()->connectConnection(narrowId, PlatformCore::QZ_DEVICE_EOL_LF,
                                                                    PlatformCore::DEV_COMMANDSET_DAZUDOREZ_16));
    // The port is asked from the server instead of being fixed here. Connect gives -1 on failure,
    // which the next check catches.
    narrow.Reset(Connect(narrowServer->GetPort()));
    ASSERT_GE(narrow.Fd(), 0);
  }
  void TearDown() override {
    // A test that stops early may leave standby or another power state behind. The state belongs
    // to a singleton and would carry over into the next test.
    PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetPowerState(PlatformCore::ADP_POWER_BY_LINE);
    SYS_FootSwitchCommandMngr_C::Instance()->Release();
    SYS_SARTCommandMngr_C::Instance()->Release();
    // The input text lives in a singleton too, so it is emptied here for the next test.
    SYS_SARTCommandMngr_C::Instance()->SetInputText("");
    (void)BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(&events);
    SYS_KeyControlMngr_C::GetInstance()->ResetMode();
    APP_ApplicationManager_C::Instance()->Reset();
    APP_ApplicationProvider_C::ResetFactories();
    SYS_BalanceProcedureMngr_C::Instance()->Release();
    SYS_WeightMngr_C::Instance()->Release();
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);
    UTL_DataOwner_C::Instance()->SetPopupScreenFlag(false);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
    SYS_BalanceExecute_C::Instance()->Uninit();
    narrow.Reset(-1);
    wide.Reset(-1);
    KvelSystem::TearDown();
    SYS_ConnectionMngr_C::DestroyInstance();
    // Taken out last, so that calls reported during the tear-down still find a live recorder.
    SYS_CallRecorder::Set(nullptr);
  }

  // The 22 set on a pty with CR LF.
  void OpenPtyChannel() {
    // Both ends start at -1, and openpty fills them together with the slave's path in name.
    int master = -1;
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);  // the device opens it by its path
    const std::string root = std::getenv("BELSORA_ROOT");
    // The peer owns the master from here on, so a failed check further down still closes it. It
    // also has to come before the link is made, because Reset removes the link the peer held
    // before.
    wide.Reset(master, root + "/dev/ttySart");
    std::filesystem::create_directories(root + "/dev");
    // create_symlink throws if the path exists, so a link left by an earlier run is removed first.
    std::filesystem::remove(root + "/dev/ttySart");
    std::filesystem::create_symlink(name, root + "/dev/ttySart");
    serial = std::make_shared<PlatformCore::DEV_UARTDevice_C>("/dev/ttySart");
    ASSERT_TRUE(serial->Init());
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    // This channel is registered with the device manager directly, while the TCP one goes through
    // the connection manager.
    wideId = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL, "/dev/ttySart", serial);
    ASSERT_GT(wideId, 0);
    ASSERT_TRUE(
        devices->openDevice(wideId, PlatformCore::QZ_DEVICE_EOL_CRLF, PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
    PlatformCore::DEV_UART_tTransmissionParam parameters;
    parameters.baudRate = PlatformCore::DEV_UART_BAUD_115200;
    ASSERT_TRUE(devices->SetDeviceParam(wideId, &parameters));
  }
  static int Connect(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    // The server is reached over loopback. Port and address go into the structure in network byte
    // order.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    ::close(fd);
    return -1;
  }
  // Sends ESC and the text on the channel and then ESC x3, whose reply ends what the
  // first line answered: the bytes before that reply (so not for x3 and x4 themselves).
  static std::string Ask(RawPeer& peer, const std::string& text, const std::string& lineEnd) {
    // The sentinel has to end with the channel's own line end. With the wrong one it would not be
    // found, and Until would run to its limit.
    const std::string sentinel = " v1.2.1" + lineEnd;
    // Both lines go out in one write and are answered in order. An empty result therefore means
    // that the command was handled without a reply, not that the reply is still on its way.
    if (!peer.Write(kEsc + text + "\r\n" + kEsc + "x3\r\n")) return "<write failed>";
    const std::string got = peer.Until(sentinel);
    // Until also returns on a timeout or a closed channel, so the ending is checked before it is
    // cut off. For "f1" on the pty it returns "ES\r\n v1.2.1\r\n", which leaves "ES\r\n".
    if (got.size() < sentinel.size() || got.compare(got.size() - sentinel.size(), sentinel.size(), sentinel) != 0)
      return "<no sentinel: " + got + ">";
    return got.substr(0, got.size() - sentinel.size());
  }
  std::string Wide(const std::string& text) { return Ask(wide, text, "\r\n"); }
  std::string Narrow(const std::string& text) { return Ask(narrow, text, "\n"); }

  // Writes a value straight into the local copy of a module parameter, without asking the module.
  // T has to be the type the parameter is stored as, because sizeof value bytes are copied.
  template <typename T>
  static void Mirror(uint16_t ident, T value) {
    void* place = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size)) << ident;
    // Under the parameter block's lock: the device manager's thread reads it.
    WP_DataParameterMngr_C::CopyIn(place, &value, sizeof value);
  }
  // Asks the simulator for its present position in the event record. The number starts 10
  // characters after the start of the key, which is the length of the searched text with its
  // quotes, colon and space; without that key the result is 0.
  long Mark() {
    const std::string reply = sim.Call("mark");
    const size_t at = reply.find("\"result\": ");
    return at == std::string::npos ? 0 : std::atol(reply.c_str() + at + 10);
  }
  // Waits for a matching event after the mark, so it may be called while the command is still
  // under way.
  bool ModuleGot(const std::string& pattern, long since) {
    return seriallink_test::SimProcess::Ok(
        sim.Call("wait_for",
                 "\"pattern\": {" + pattern + "}, \"since\": " + std::to_string(since) + ", \"timeout\": 10", 20000));
  }
  // Looks once at what is recorded so far and does not wait. It proves something only after a step
  // that shows the command has been dealt with, such as an answered Ask.
  bool ModuleNeverGot(const std::string& fields, long since) {
    return sim.Call("events", "\"since\": " + std::to_string(since) + ", " + fields).find("\"events\": []") !=
           std::string::npos;
  }
  static uint8_t CurrentProfileByte(size_t offset) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t length = 0;
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(60032, entry.get(), length, 0, 1), 1);
    return entry->bytes[offset];
  }
  static void Edit(uint16_t id, const std::function<void(uint8_t*)>& edit) {
    auto record = std::make_unique<BALTypes>();
    uint32_t length = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
    // The record is read, changed in place and written back whole, so the bytes the callback
    // leaves alone keep their values.
    edit(record->bytes);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
    (void)SYS_BalanceExecute_C::Instance()->Flush();
  }

  Calls calls;
  EventLog events;
  RawPeer wide;
  RawPeer narrow;
  std::shared_ptr<PlatformCore::DEV_UARTDevice_C> serial;
  std::shared_ptr<PlatformCore::DEV_SocketTCPServer_C> narrowServer;
  int wideId{-1};
  int narrowId{-1};
};

TEST_F(SartOverTcp, ZeroWordsZeroTheBalanceWithoutAReply) {
  for (const char* word : {"f3", "f3_", "V"}) {
    SCOPED_TRACE(word);
    // A new mark for each word, so that the StartZero of the previous word cannot pass for this
    // one.
    const long mark = Mark();
    EXPECT_EQ(Wide(word), "");
    EXPECT_TRUE(ModuleGot("\"name\": \"StartZero\", \"dir\": \"in\"", mark));
  }
  const long mark = Mark();
  EXPECT_EQ(Narrow("f4"), "");
  EXPECT_TRUE(ModuleGot("\"name\": \"StartTare\", \"dir\": \"in\"", mark));
}

TEST_F(SartOverTcp, WordsOutsideTheTableAndTooLongAnswerES) {
  EXPECT_EQ(Wide("f1"), "ES\r\n");
  // Thirteen characters, which is over the length a word may have.
  EXPECT_EQ(Wide("ABCDEFGHIJKLM"), "ES\r\n");
  EXPECT_EQ(Narrow("f1"), "ES\n");
  // Lines without ESC are not answered at all: neither the zero runs nor f1 gets its ES.
  const long mark = Mark();
  ASSERT_TRUE(wide.Write("V\r\nf1\r\n"));
  // The lines of a channel are handled in order, so the reply to the x3 after P shows that V and
  // f1 have been passed by. An answer to either would stand before it and make the result
  // non-empty.
  EXPECT_EQ(Wide("P"), "");
  EXPECT_TRUE(ModuleNeverGot("\"name\": \"StartZero\"", mark));
}

TEST_F(SartOverTcp, RefusedTareAnswersTheErrorOfTheSetsWidthThenTheLineEnd) {
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(false);  // a settings screen
  const long mark = Mark();
  EXPECT_EQ(Wide("T"), kError22 + "\r\n");
  // The width follows the command set and the last line end follows the channel: the narrow error
  // keeps its CR LF and only then comes the LF.
  EXPECT_EQ(Narrow("T"), kError16 + "\n");
  EXPECT_TRUE(ModuleNeverGot("\"name\": \"StartTare\"", mark));
  // The busy mark was cleared on the refusal: the next tare runs.
  UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
  EXPECT_EQ(Wide("T"), "");
  EXPECT_TRUE(ModuleGot("\"name\": \"StartTare\", \"dir\": \"in\"", mark));
}

TEST_F(SartOverTcp, TheNarrowErrorNeedsAConnectionTheConnectionManagerKnows) {
  auto server = std::make_shared<PlatformCore::DEV_SocketTCPServer_C>("ethernetX", 0, true);
  ASSERT_TRUE(server->Init());
  auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  // Registered with the device manager alone, so the connection manager has no entry for this id.
  const int id = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "ethernetX", server);
  ASSERT_GT(id, 0);
  ASSERT_TRUE(devices->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CR, PlatformCore::DEV_COMMANDSET_DAZUDOREZ_16));
  RawPeer unknown(Connect(server->GetPort()));
  ASSERT_GE(unknown.Fd(), 0);
  // The popup makes the zero fail, which is what brings out the error text.
  UTL_DataOwner_C::Instance()->SetPopupScreenFlag(true);
  // The channel was opened with the 16 set, yet the wide error comes back, followed by this
  // channel's CR.
  EXPECT_EQ(Ask(unknown, "V", "\r"), kError22 + "\r");
}

TEST_F(SartOverTcp, IdentificationWords) {
  for (const char* word : {"x3", "x4_"}) {
    // Written without Ask, because the reply to these words is the very text that Ask uses as its
    // end mark.
    ASSERT_TRUE(wide.Write(std::string(kEsc) + word + "\r\n"));
    EXPECT_EQ(wide.Until(" v1.2.1\r\n"), " v1.2.1\r\n") << word;
  }
  ASSERT_TRUE(narrow.Write(std::string(kEsc) + "x3\r\n"));
  EXPECT_EQ(narrow.Until(" v1.2.1\n"), " v1.2.1\n");
  // Room for the 18 characters of the "s18" format and the terminator. Storing an empty text makes
  // x1 answer the error and then ES.
  char type[19] = "";
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, type, 0, "s18"), 0);
  EXPECT_EQ(Wide("x1"), kError22 + "\r\nES\r\n");
  char model[19] = "XS205";
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, model, 0, "s18"), 0);
  EXPECT_EQ(Wide("x1_"), "    XS205\r\n");
}

TEST_F(SartOverTcp, PowerStates) {
  auto* state = PlatformCore::PLX_BalanceStateMngr_C::Instance();
  state->SetPowerState(PlatformCore::ADP_POWER_STANDBY);
  // Sent without Ask, whose x3 would also go out in standby, where its version reply cannot be
  // counted on.
  ASSERT_TRUE(wide.Write(std::string(kEsc) + "V\r\n"));
  EXPECT_EQ(wide.Until("EL\r\n"), "EL\r\n");
  auto* platform = PlatformCore::CMD_DazudorezCommandMngr_C::Instance();
  for (const auto power : {PlatformCore::ADP_POWER_STARTUP, PlatformCore::ADP_POWER_SHUTDOWN}) {
    state->SetPowerState(power);
    const long mark = Mark();
    // As the device manager hands the lines over, but on this thread.
    EXPECT_TRUE(platform->ProcessCommand(wideId,
                                         "\x1b"
                                         "f1",
                                         PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
    // A single literal is enough here, because V is not a hexadecimal digit. In the f1 line above
    // the literal is split, since \x would otherwise take in the f and the 1 as well.
    EXPECT_TRUE(platform->ProcessCommand(wideId, "\x1bV", PlatformCore::DEV_COMMANDSET_DAZUDOREZ_22));
    state->SetPowerState(PlatformCore::ADP_POWER_BY_LINE);
    // The two lines above were accepted with true but must leave no trace. A late ES for f1 would
    // show up in front of this reply.
    EXPECT_EQ(Wide("P"), "") << power;
    EXPECT_TRUE(ModuleNeverGot("\"name\": \"StartZero\"", mark)) << power;
  }
}

TEST(DazudorezWordTable, WordsMatchThemselvesOrWithAnUnderscore) {
  // A word without an underscore also finds the entry that has one, but not the reverse: "f3"
  // gives "f3_", while "P_" gives nothing because the entry is "P". Where both forms exist, as
  // with z5, the exact one is found.
  const struct {
    const char* word;
    const char* entry;
  } cases[] = {{"f3", "f3_"}, {"f3_", "f3_"},  {"kP", "kP_"},   {"z5", "z5"},  {"z5_", "z5_"}, {"t", "t"},
               {"P", "P"},    {"f1", nullptr}, {"P_", nullptr}, {"", nullptr}, {"x", nullptr}, {"T ", nullptr}};
  for (const auto& c : cases) {
    const auto* found = PlatformCore::CMD_DazudorezCommandMngr_C::FindCommandEntryByName(c.word);
    if (c.entry == nullptr) {
      EXPECT_EQ(found, nullptr) << c.word;
    } else {
      ASSERT_NE(found, nullptr) << c.word;
      EXPECT_STREQ(found->word, c.entry);
      EXPECT_EQ(found->number, 0u);
    }
  }
}

TEST_F(SartOverTcp, TextInputIsShortenedStoredAndAnnounced) {
  // The text ends before the first underscore, so "abc_def" is stored as "abc".
  EXPECT_EQ(Wide("t abc_def"), "");
  EXPECT_EQ(BalanceInterface::IMP_BalanceAccess_C::Instance()->getDazudorezInput(), "abc");
  EXPECT_EQ(events.Count(669), 1u);
  EXPECT_EQ(Wide("t"), kError22 + "\r\n");
  // The underscore comes first, so nothing is left of the text and it is refused like a missing
  // one. The stored text and the event count stay as they were.
  EXPECT_EQ(Wide("t _x"), kError22 + "\r\n");
  EXPECT_EQ(BalanceInterface::IMP_BalanceAccess_C::Instance()->getDazudorezInput(), "abc");
  EXPECT_EQ(events.Count(669), 1u);
}

TEST_F(SartOverTcp, BalanceIdTakesTheFirstTwentyCharacters) {
  // Thirty characters are sent, A to Z and 0123. The first twenty end with T, and the rest is
  // dropped without an error.
  EXPECT_EQ(Wide("z5 ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), "");
  std::string id;
  ASSERT_TRUE(ADP_BalanceInfo_I::GetBalanceId(id));
  EXPECT_EQ(id, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(Wide("x5"), "    ABCDEFGHIJKLMNOPQRST\r\n");
  EXPECT_EQ(Wide("z5"), kError22 + "\r\nES\r\n");
}

TEST_F(SartOverTcp, LotIdGoesThroughTheSampleIdentificationCommand) {
  // Task ID 1 of the running application is the lot, in use and the task's own.
  auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
  ASSERT_NE(application, nullptr);
  APP_AppIdentificationsData_ST ids{};
  // One byte less than the field is copied. The structure starts zeroed, so the label stays
  // terminated.
  std::strncpy(ids.entries[0].label, "Lot", sizeof ids.entries[0].label - 1);
  ids.entries[0].active = 1;
  application->ChangeNextSampleIdData(ids);
  // z7 carries A37's own parameters; a set lot ID is not answered.
  EXPECT_EQ(Wide("z7 1 \"Lot\" \"LOT1\""), "");
  EXPECT_STREQ(application->GetSampleIdData().entries[0].value, "LOT1");
  // A text A37 cannot take gets A37's own error line, and the set adds nothing.
  EXPECT_EQ(Wide("z7 LOT2"), "A37 E  \" ID Label length is wrong. Allowed is 1..25 chars \"\r\n");
  EXPECT_STREQ(application->GetSampleIdData().entries[0].value, "LOT1");
  // The text is cut at the underscore and is then empty, which the set refuses itself.
  EXPECT_EQ(Wide("z7 _"), kError22 + "\r\nES\r\n");
  // Without an application A37 answers I: the error line, then ES.
  APP_ApplicationManager_C::Instance()->Reset();
  EXPECT_EQ(Wide("z7 1 \"Lot\" \"LOT3\""), kError22 + "\r\nES\r\n");
}

TEST_F(SartOverTcp, KeyModesAndRestart) {
  auto* keys = SYS_KeyControlMngr_C::GetInstance();
  EXPECT_EQ(Wide("O"), "");
  EXPECT_EQ(keys->GetMode(), 2);
  EXPECT_EQ(keys->GetConnection(), wideId);
  // The key mode is shared by the channels: the later command replaces both the mode and the
  // connection.
  EXPECT_EQ(Narrow("R"), "");
  EXPECT_EQ(keys->GetMode(), 1);
  EXPECT_EQ(keys->GetConnection(), narrowId);
  EXPECT_EQ(Wide("S"), "");
  // The restart is only recorded, so the test can check that it was asked for exactly once.
  EXPECT_EQ(calls.Count("restartBalance 0"), 1u);
}

TEST_F(SartOverTcp, EnvironmentFollowsTheSupportedMask) {
  // One bit per environment: 0x3F allows 0 to 5.
  Mirror<uint32_t>(371, 0x3F);
  long mark = Mark();
  EXPECT_EQ(Wide("L"), "");  // environment 1
  EXPECT_TRUE(ModuleGot("\"name\": \"SetSimpleWeighingParamEx\", \"ident\": 41002, \"value\": \"01\"", mark));
  EXPECT_EQ(CurrentProfileByte(119), 1);
  // 0x3F without bit 0 is 0x3E, so environment 0 is no longer supported. K then gets no reply, and
  // the profile byte stays at 1.
  Mirror<uint32_t>(371, 0x3F & ~1u);
  mark = Mark();
  EXPECT_EQ(Wide("K"), "");
  // (A late repeat of the earlier 1 may still arrive; the 0 must not.)
  EXPECT_TRUE(ModuleNeverGot("\"name\": \"SetSimpleWeighingParamEx\", \"ident\": 41002, \"value\": \"00\"", mark));
  EXPECT_EQ(CurrentProfileByte(119), 1);
  // With the bit set again the same word goes through, which shows that the mask alone held it
  // back.
  Mirror<uint32_t>(371, 0x3F);
  EXPECT_EQ(Wide("K"), "");  // environment 0
  EXPECT_TRUE(ModuleGot("\"name\": \"SetSimpleWeighingParamEx\", \"ident\": 41002, \"value\": \"00\"", mark));
  EXPECT_EQ(CurrentProfileByte(119), 0);
}

TEST_F(SartOverTcp, AdjustmentsRefusedOutsideTheirMethodAndTheServiceToolsGoesToTheModule) {
  Edit(61156, [](uint8_t* b) { b[0] = 0; });  // no adjustment method chosen
  EXPECT_EQ(Wide("Z"), kError22 + "\r\n");
  // The narrow channel gets the refusal in its own width.
  EXPECT_EQ(Narrow("x0"), kError16 + "\n");
  EXPECT_EQ(Wide("W"), kError22 + "\r\n");
  // With the service tool connected on this channel the module adjusts on its own.
  MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kConnected);
  MAN_PIVEConnection_C::Instance()->SetPive3Channel(wideId);
  const long mark = Mark();
  // Sent without Ask, as only what reaches the module matters here; ModuleGot does the waiting.
  ASSERT_TRUE(wide.Write(std::string(kEsc) + "Z\r\n"));
  EXPECT_TRUE(ModuleGot("\"dir\": \"in\", \"kind\": \"text\", \"line\": \"C3\"", mark))
      << sim.Call("events", "\"since\": " + std::to_string(mark) + ", \"dir\": \"in\"");
  // The connection state is a singleton's and would otherwise still be set for later tests.
  MAN_PIVEConnection_C::Instance()->SetPive3Status(MAN_PIVEConnection_C::kDisconnected);
  MAN_PIVEConnection_C::Instance()->SetPive3Channel(-1);
}

TEST(LibraryChecksum, IsTheCrcOfTheLibraryBelowTheRoot) {
  const std::string root = std::getenv("BELSORA_ROOT");
  const std::string path = root + SYS_SARTCommandMngr_C::kLibraryPath;
  // A file left by an earlier run is removed, so that the first call meets a missing library, for
  // which the result is 0.
  std::filesystem::remove(path);
  EXPECT_EQ(SYS_SARTCommandMngr_C::CalculatePartitionLibraryChecksum(), 0u);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The stream is a temporary that is closed at the end of this statement, so the file is complete
  // before it is read. The digits are the customary CRC check input; the usual CRC-32 gives
  // 0xCBF43926 for them, and without the final inversion that is 0x340BC6D9.
  std::ofstream(path, std::ios::binary) << "123456789";
  // The check value of the configuration, whose final XOR is 0.
  EXPECT_EQ(SYS_SARTCommandMngr_C::CalculatePartitionLibraryChecksum(), 0x340BC6D9u);
  std::filesystem::remove(path);
}

// ---- foot switch ----

class FootSwitch : public SartOverTcp {
 protected:
  // Function and on flag of the foot switches (60025), the foot switch enabled in the
  // general settings (60027 byte 12).
  void Configure(int32_t function, bool enabled = true) {
    // The function takes bytes 0 to 3 in the machine's byte order, and byte 4 is the on flag.
    Edit(60025, [&](uint8_t* b) {
      std::memcpy(b, &function, sizeof function);
      b[4] = 1;
    });
    Edit(60027, [&](uint8_t* b) { b[12] = enabled ? 1 : 0; });
    // Brings the device manager up to date with the edited records, so that a test can call
    // Configure again for a switch already plugged.
    ASSERT_TRUE(SYS_DeviceManager_C::Instance()->updateDeviceSettings());
  }
  // A foot switch plugged on a pty, as the USB monitor reports it.
  void Plug() {
    int master = -1;
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);
    const std::string root = std::getenv("BELSORA_ROOT");
    // Handed over at once, so that the master is closed and the link removed even if a later step
    // fails.
    foot.Reset(master, root + "/dev/ttyFoot");
    std::filesystem::create_directories(root + "/dev");
    std::filesystem::remove(root + "/dev/ttyFoot");
    std::filesystem::create_symlink(name, root + "/dev/ttyFoot");
    ASSERT_TRUE(SYS_DeviceManager_C::Instance()->addUSBFootswitchDevice(PlatformCore::QZ_USBDEVICE_NODE_FOOTSWITCH,
                                                                        "/dev/ttyFoot", ""));
  }
  // Idle bytes arm the switch, a press byte fires it; the press is repeated until the
  // count grows (a press that finds the switch unarmed does nothing).
  bool Press(uint32_t event, size_t before) {
    // The caller passes the count it has seen so far. Press(659, 1) succeeds once a second event
    // 659 has been counted.
    if (!foot.Write("``")) return false;
    return Eventually([&] {
      // Checked before another press is written: an event that came in meanwhile would otherwise
      // be followed by a needless press and counted twice.
      if (events.Count(event) > before) return true;
      (void)foot.Write("\x01");
      // Gives the event time to arrive before the press is repeated.
      std::this_thread::sleep_for(100ms);
      return events.Count(event) > before;
    });
  }
  void TearDown() override {
    // The source is taken out first, since one set by a test calls the device manager that is
    // destroyed next. The pty is closed after that, and only then does the base take down the
    // rest.
    SYS_FootSwitchCommandMngr_C::SetDeviceListSource(nullptr);
    SYS_DeviceManager_C::DestroyInstance();
    foot.Reset(-1);
    SartOverTcp::TearDown();
  }
  // A press handed over as the device manager does it.
  static bool Direct() { return PlatformCore::CMD_FootSwitchCommandMngr_C::Instance()->ProcessCommand(5, ""); }

  RawPeer foot;
};

TEST_F(FootSwitch, EachPressOnThePtyRaisesTheTareEventOnce) {
  Configure(FootswitchDetails_E_Tare);
  Plug();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Press(659, 0));
  // The idle bytes at the start of Press arm the switch again, without which the second press
  // would do nothing.
  ASSERT_TRUE(Press(659, 1));
  EXPECT_EQ(events.Count(659), 2u);
  EXPECT_EQ(calls.Count("SetInteractionDone"), 2u);
  // Nothing goes back to the switch.
  pollfd p{foot.Fd(), POLLIN, 0};
  // A zero timeout only looks at what is there already; 0 means no byte is waiting.
  EXPECT_EQ(::poll(&p, 1, 0), 0);
}

TEST_F(FootSwitch, EveryFootSwitchInUseRaisesItsOwnEvent) {
  Configure(FootswitchDetails_E_Tare);
  Plug();
  if (HasFatalFailure()) return;
  // Beside the plugged switch (tare) a second one in use set to zero, one switched off
  // and one not in use.
  SYS_FootSwitchCommandMngr_C::SetDeviceListSource([](std::vector<CFG_DeviceInfo_ST>& devices) {
    (void)SYS_DeviceManager_C::Instance()->getDeviceSettingsList(devices);
    CFG_DeviceInfo_ST second{};
    second.active = 1;
    second.deviceType = CFG_DEVICE_FOOT_SWITCH;
    second.footSwitchFeature = FootswitchDetails_E_Zero;
    second.footSwitchOn = 1;
    // Copied from the second switch, so that only the function and the on flag differ.
    CFG_DeviceInfo_ST off = second;
    off.footSwitchFeature = FootswitchDetails_E_Publish_Start_Proceed;
    off.footSwitchOn = 0;
    CFG_DeviceInfo_ST unused = second;
    // The same function as the switched-off one, so a zero count of event 661 shows that both were
    // left out.
    unused.footSwitchFeature = FootswitchDetails_E_Publish_Start_Proceed;
    unused.active = 0;
    devices.insert(devices.end(), {second, off, unused});
  });
  ASSERT_TRUE(Press(659, 0));
  // One press raises both events, but the first may be seen before the second has been raised, so
  // this one is waited for as well.
  ASSERT_TRUE(Eventually([&] { return events.Count(660) > 0; }));
  EXPECT_EQ(events.Count(659), 1u);
  EXPECT_EQ(events.Count(660), 1u);
  EXPECT_EQ(events.Count(661), 0u);
  // One interaction for each of the two events, not one for the press.
  EXPECT_EQ(calls.Count("SetInteractionDone"), 2u);
}

TEST_F(FootSwitch, WhatIsDropped) {
  Configure(FootswitchDetails_E_Zero);
  Plug();
  if (HasFatalFailure()) return;
  // Runs on the test's own thread, so the counts can be checked right after it without waiting. It
  // returns true for a dropped press as well, which is why the counts decide.
  EXPECT_TRUE(Direct());
  EXPECT_EQ(events.Count(660), 1u);
  auto* state = PlatformCore::PLX_BalanceStateMngr_C::Instance();
  state->SetPowerState(PlatformCore::ADP_POWER_STANDBY);
  EXPECT_TRUE(Direct());
  state->SetPowerState(PlatformCore::ADP_POWER_BY_LINE);
  EXPECT_EQ(events.Count(660), 1u) << "standby";
  // The function stays set to zero and only the general enable is off.
  Configure(FootswitchDetails_E_Zero, false);
  EXPECT_TRUE(Direct());
  EXPECT_EQ(events.Count(660), 1u) << "byte 12 off";
  // The default argument enables the switch again, so it is the unknown function that stops the
  // press. The sum still holds the one event from the start of the test.
  Configure(5);
  EXPECT_TRUE(Direct());
  EXPECT_EQ(events.Count(659) + events.Count(660) + events.Count(661), 1u) << "function 5";
  Configure(FootswitchDetails_E_Publish_Start_Proceed);
  // The start event needs a running application, so it is dropped here and goes through once one
  // runs again.
  APP_ApplicationManager_C::Instance()->Reset();
  EXPECT_TRUE(Direct());
  EXPECT_EQ(events.Count(661), 0u) << "no application";
  ASSERT_TRUE(McmdsTest::Run(APP_TYPE_WEIGHING));
  EXPECT_TRUE(Direct());
  EXPECT_EQ(events.Count(661), 1u);
}

}  // namespace
