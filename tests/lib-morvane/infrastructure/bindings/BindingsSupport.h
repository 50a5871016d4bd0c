#pragma once
// Stand-ins for the bindings tests: recorders of the platform targets, a log
// capture that hands back the texts of one level, argument byte builders, and a
// module played by a master node of the RPC library over an in-memory link.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "NodeTestSupport.h"
#include "qz-rpc/srv/RPC_Targets.h"
#include "qzrpc/ProcArgsSerializer.h"
#include "qzrpc/ServerNode.h"
#include "qzrpc/Stub.h"
#include "weighing/qz-rpc-client/NodeInterface.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace bindings_test {

using qzrpc_test::B;
using qzrpc_test::Bytes;
using qzrpc_test::DataPtr;
using qzrpc_test::EventLog;
using qzrpc_test::kWait;
namespace data = ovet::lib::qzrpc::data;
namespace qz = ovet::lib::qzrpc;

// Bytes as lower-case hex without separators, and back (blanks are skipped).
inline std::string Hx(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const std::byte b : bytes) {
    text += kDigits[std::to_integer<unsigned>(b) >> 4];
    text += kDigits[std::to_integer<unsigned>(b) & 0x0F];
  }
  return text;
}
inline Bytes FromHex(const std::string& text) {
  Bytes bytes;
  std::string digits;
  for (char c : text)
    if (c != ' ') digits += c;
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(static_cast<std::byte>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

// The texts of the console lines of one level ("DB [tid] stamp LEVEL file:line text").
inline std::vector<std::string> LogTexts(const std::string& console, const std::string& level) {
  std::vector<std::string> texts;
  std::istringstream lines(console);
  std::string line;
  const std::string tag = " " + level + " ";
  while (std::getline(lines, line)) {
    if (line.rfind("DB [", 0) != 0) continue;
    const size_t at = line.find(tag);
    if (at == std::string::npos) continue;
    const size_t text = line.find(' ', at + tag.size());
    if (text == std::string::npos) continue;
    texts.push_back(line.substr(text + 1));
  }
  return texts;
}

// Collects the console while it lives.
class Console {
 public:
  Console() { testing::internal::CaptureStdout(); }
  ~Console() {
    if (!m_taken) (void)testing::internal::GetCapturedStdout();
  }
  std::string Take() {
    m_taken = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_taken = false;
};

// Collects the console while it lives, so that a test can wait for a line written
// by another thread; what it collected goes to the real console at the end.
class ConsoleWatch {
 public:
  ConsoleWatch();
  ~ConsoleWatch();
  ConsoleWatch(const ConsoleWatch&) = delete;
  ConsoleWatch& operator=(const ConsoleWatch&) = delete;

  // True once the console holds a line of the level with exactly this text.
  bool WaitFor(const std::string& level, const std::string& text, std::chrono::milliseconds timeout = kWait);
  std::string Text();

 private:
  void Read();

  int m_saved = -1;
  int m_read = -1;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::string m_text;
  std::thread m_reader;
};

// Argument bytes written with the library's serializer.
template <typename... T>
Bytes Args(const T&... values) {
  Bytes bytes;
  qz::ProcArgsSerializer writer(bytes);
  (writer.Write(values), ...);
  return bytes;
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline Bytes Repeat(unsigned value, size_t count) { return Bytes(count, static_cast<std::byte>(value)); }

inline Bytes ArgsOf(const data::DataI& package) {
  return static_cast<const data::RoutablePkgProcData&>(package).GetProcArgs();
}

// Records every call of the platform targets as a line of text; installs itself.
class TargetRecorder : public PlatformCore::RPC_ProcessTarget_I,
                       public PlatformCore::RPC_WeighingTarget_I,
                       public PlatformCore::RPC_DataParameterTarget_I,
                       public PlatformCore::RPC_BalanceStateTarget_I,
                       public PlatformCore::RPC_ClockTarget_I {
 public:
  TargetRecorder() {
    PlatformCore::RPC_Targets::SetProcess(this);
    PlatformCore::RPC_Targets::SetWeighing(this);
    PlatformCore::RPC_Targets::SetDataParameter(this);
    PlatformCore::RPC_Targets::SetBalanceState(this);
    PlatformCore::RPC_Targets::SetClock(this);
  }
  ~TargetRecorder() override {
    PlatformCore::RPC_Targets::SetProcess(nullptr);
    PlatformCore::RPC_Targets::SetWeighing(nullptr);
    PlatformCore::RPC_Targets::SetDataParameter(nullptr);
    PlatformCore::RPC_Targets::SetBalanceState(nullptr);
    PlatformCore::RPC_Targets::SetClock(nullptr);
  }

  void HandleRPCRegister(PlatformCore::tState state, PlatformCore::tStateType type) override {
    log.Add("register " + std::to_string(state) + " " + std::to_string(type));
  }
  void SynchronizeTimestampDone() override { log.Add("timestamp done"); }
  void AuthenticationDone(bool ok) override { log.Add(std::string("authentication ") + (ok ? "ok" : "failed")); }
  void SynchronizeWeighingParameterDone() override { log.Add("parameters done"); }

  void HandleWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_weights.push_back(weight);
    }
    log.Add("weight");
  }
  void HandleImmediateWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_immediate.push_back(weight);
    }
    log.Add("immediate");
  }
  void UpdateLevelingData(unsigned char* leveling) override {
    log.Add("leveling " +
            Hx(Bytes(reinterpret_cast<std::byte*>(leveling), reinterpret_cast<std::byte*>(leveling) + 7)));
  }
  void HandleBalanceStateChange(unsigned short state, PlatformCore::WP_AdditionalStateData_ST& a) override {
    std::ostringstream text;
    text << "state " << state << " " << a.abortCode << " " << a.errorState << " " << a.requestWeight << " "
         << a.internalWeight << " " << a.verificationFactor;
    log.Add(text.str());
  }
  void SetSignalPlantData(double v1, double v2, double v3) override {
    std::ostringstream text;
    text << "plant " << v1 << " " << v2 << " " << v3;
    log.Add(text.str());
  }
  void UpdateAutoTareStatus(bool waiting) override { log.Add(std::string("auto tare ") + (waiting ? "1" : "0")); }

  void SynchronizeSimpleParameter(unsigned short ident, const void* value) override {
    log.Add("simple " + std::to_string(ident) + " " + First(value));
  }
  void SynchronizeSimpleParameter(unsigned short ident, const void* value, unsigned char length) override {
    log.Add("simple " + std::to_string(ident) + " " + First(value) + " len " + std::to_string(length));
  }
  void Synchronize1DArrayParameter(unsigned short ident, const void* value, unsigned short index) override {
    log.Add("1d " + std::to_string(ident) + " " + First(value) + " [" + std::to_string(index) + "]");
  }
  void Synchronize1DArrayParameter(unsigned short ident, const void* value, unsigned char length,
                                   unsigned short index) override {
    log.Add("1d " + std::to_string(ident) + " " + First(value) + " len " + std::to_string(length) + " [" +
            std::to_string(index) + "]");
  }
  void Synchronize2DArrayParameter(unsigned short ident, const void* value, unsigned short first,
                                   unsigned short second) override {
    log.Add("2d " + std::to_string(ident) + " " + First(value) + " [" + std::to_string(first) + "][" +
            std::to_string(second) + "]");
  }
  void Synchronize2DArrayParameter(unsigned short ident, const void* value, unsigned char length, unsigned short first,
                                   unsigned short second) override {
    log.Add("2d " + std::to_string(ident) + " " + First(value) + " len " + std::to_string(length) + " [" +
            std::to_string(first) + "][" + std::to_string(second) + "]");
  }
  void SetParameterValid(unsigned short ident, bool valid) override {
    log.Add("valid " + std::to_string(ident) + (valid ? " 1" : " 0"));
  }

  void SetEnterServiceMode(bool enter) override { log.Add(std::string("service mode ") + (enter ? "1" : "0")); }
  int GetOperatingMode() override { return 0; }

  bool IsNTPSynchronizationEnable() override { return ntp; }
  bool GetActualClock(PlatformCore::RPC_Clock_ST& clock) override {
    clock = terminalClock;
    return true;
  }
  // The test clock is two hours ahead of UTC.
  void ConvertSYSToGTMClock(const PlatformCore::RPC_Clock_ST& local, PlatformCore::RPC_Clock_ST& utc) override {
    utc = local;
    utc.hour = static_cast<std::uint8_t>((local.hour + 22) % 24);
  }
  bool SetActualClockToSys(const PlatformCore::RPC_Clock_ST& clock) override {
    log.Add("set clock " + std::to_string(clock.year) + "-" + std::to_string(clock.month) + "-" +
            std::to_string(clock.day) + " " + std::to_string(clock.hour) + ":" + std::to_string(clock.minute) + ":" +
            std::to_string(clock.second) + "." + std::to_string(clock.hundredths));
    return clock.year <= 2037;
  }

  std::vector<Utilities::WP_WEIGHT_tWeight> Weights() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_weights;
  }
  std::vector<Utilities::WP_WEIGHT_tWeight> Immediate() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_immediate;
  }

  EventLog log;
  std::atomic<bool> ntp{false};
  PlatformCore::RPC_Clock_ST terminalClock{15, 3, 2025, 14, 30, 45, 12};

 private:
  // The first value byte and whether the other 99 are zero.
  static std::string First(const void* value) {
    const auto* bytes = static_cast<const unsigned char*>(value);
    bool restZero = true;
    for (int i = 1; i < 100; ++i) restZero = restZero && bytes[i] == 0;
    return std::to_string(bytes[0]) + (restZero ? "" : "+");
  }

  mutable std::mutex m_mutex;
  std::vector<Utilities::WP_WEIGHT_tWeight> m_weights;
  std::vector<Utilities::WP_WEIGHT_tWeight> m_immediate;
};

// CRC-32 without its final XOR (check value 0x340BC6D9), written here from the
// definition rather than taken from the library under test.
std::uint32_t ModuleCrc32(const unsigned char* data, size_t length);

// A main weight record as the module sends it: the fields of the table in their
// places, sealed with the CRC-32 the module uses unless crc is given.
struct ModuleRecord {
  double raw = 1.5, temperature = 22.25, gross = 100.125, net = 90.5, tare = 9.625, stability = 0.004;
  std::uint16_t grossRange = 1, grossRangeAlt = 2, netRange = 3, netRangeAlt = 4, tareRange = 5, tareRangeAlt = 6;
  std::uint8_t tareMode = 2, status = 5, statusAlt = 6;
  std::uint32_t stable = 1;
  unsigned char leveling[7] = {1, 2, 3, 4, 5, 6, 7};

  std::array<unsigned char, 80> Bytes80(std::optional<std::uint32_t> crc = std::nullopt) const;
};

// The module: a master node 1 over an in-memory link to the terminal's port. It
// answers registration and heartbeat, serves the weighing-module interface with
// handlers the test chooses, and can call the terminal's node interface.
class FakeModule : public qz::ServerNodeObserverI {
 public:
  using Handler = std::function<std::optional<DataPtr>(const data::DataI& request)>;

  FakeModule();
  ~FakeModule() override;

  // The terminal's end of the link, for RPCSetup::Init; the module keeps a pointer.
  std::unique_ptr<qzrpc_test::MemoryPort> TakeTerminalPort();
  qzrpc_test::MemoryPort& TerminalPort() { return *m_terminalPort; }
  qzrpc_test::MemoryPort& ModulePort() { return *m_modulePort; }

  // Every request of interface 0x110 is logged as "proc <index> <argument hex>";
  // a handler answers it.
  void SetHandler(unsigned char procIdx, Handler handler);
  // A call of the module callback interface 0x120 on the terminal.
  void Callback(unsigned char procIdx, const Bytes& args);
  PlatformCore::node::Proxy& NodeProxy() { return m_nodeProxy; }

  void OnNodeRegister(std::byte nodeId) override { log.Add("client " + std::to_string(std::to_integer<int>(nodeId))); }
  void OnNodeDisconnect(std::byte) override {}

  EventLog log;

 private:
  class ModuleStub;

  std::unique_ptr<qzrpc_test::MemoryPort> m_terminalEnd;
  qzrpc_test::MemoryPort* m_terminalPort = nullptr;
  qzrpc_test::MemoryPort* m_modulePort = nullptr;
  std::unique_ptr<ModuleStub> m_stub;
  PlatformCore::node::Proxy m_nodeProxy{3};
  std::unique_ptr<qz::ServerNode> m_node;
};

// A reply package to request with these argument bytes, or an exception package.
DataPtr Reply(const data::DataI& request, const Bytes& args);
DataPtr ExceptionReply(const data::DataI& request, unsigned short id);

}  // namespace bindings_test
