// The weight path from the simulator's serial line to the weight observer at 20 and
// at 80 records a second, and at 80 a second paced at real baud beside a second CPU
// load (three runs): records sent and received, lost and duplicated records, the
// latency from the simulator's write start and from the record's last byte on the
// wire to the observer, the CPU time and heap allocations per weight, the idle CPU
// and wake-ups a second with one record a second, and a burst of balance state words
// counted at a state observer. The same cases (one loaded run) also run through a
// minimal blocking three-thread pipeline built here on the same pty and simulator
// (reader, decoder, observer), the yardstick of the closing summary. Each case runs
// in a forked child (the platform is made of singletons) with a fresh sandbox root.
// The platform cases also carry the business weight manager behind the platform
// observer, with one business observer (the latency from the wire to it), and a
// first case times the business
// fan-out alone: weights handed straight to the business weight manager with the
// observers an application, the procedures and the standby modes would hold.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BenchSandbox.h"
#include "SimHarness.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/common/Base64.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgProcData.h"
#include "utilities/PLX_BusinessLayerInit.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

// Every heap allocation of the process is counted: the figure per weight.
namespace {
std::atomic<unsigned long> g_allocations{0};
}  // namespace

// Out of line, so that the compiler never pairs an inlined malloc with a free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;
using seriallink_test::SimProcess;
constexpr double kTagBase = 1000000.0;
constexpr int kWindowSeconds = 10;
constexpr int kLoadedWindowSeconds = 30;
constexpr int kStateBurst = 100;
constexpr int kBaselineSeconds = 3;
constexpr size_t kCapacity = 8192;

// CLOCK_MONOTONIC in seconds, the clock of the simulator's event times too.
double MonoNow() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

int g_console = -1;
void Out(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n > 0) (void)::write(g_console, text, std::min(static_cast<size_t>(n), sizeof text - 1));
}

struct Stamp {
  double value;
  double mono;
};

// Copies and timestamps into a preallocated table; nothing else on the manager's thread.
class StampTable {
 public:
  StampTable() : m_items(kCapacity) {}
  void Add(double value) {
    const size_t at = m_used.fetch_add(1);
    if (at < m_items.size()) m_items[at] = Stamp{value, MonoNow()};
  }
  std::vector<Stamp> Take() {
    const size_t used = std::min(m_used.load(), m_items.size());
    return {m_items.begin(), m_items.begin() + static_cast<long>(used)};
  }
  size_t Count() const { return m_used.load(); }

 private:
  std::vector<Stamp> m_items;
  std::atomic<size_t> m_used{0};
};

// The platform has one weight observer: with the business manager on, this one stamps
// and hands the weight on to it, as the platform would.
class WeightStamps final : public PlatformCore::WP_WeightObserver_I {
 public:
  void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) override {
    table.Add(weight.rawValue);
    if (chained) BalanceBusiness::SYS_WeightMngr_C::Instance()->On_AnyWeightUpdate(weight);
  }
  StampTable table;
  bool chained{false};
};

class BusinessStamps final : public BalanceBusiness::SYS_WeightObserver_I {
 public:
  void On_AnyWeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override { table.Add(weight.rawValue); }
  StampTable table;
};

class StateStamps final : public PlatformCore::WP_BalanceStateObserver_I {
 public:
  void On_BalanceWeightStateChanged(int32_t value) override { table.Add(value); }
  StampTable table;
};

class Business final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  void On_BusinessLayer_Init() override {}
  void On_BusinessLayer_Startup() override {}
  void On_BusinessLayer_Uninit() override {}
};

// --- the yardstick: a minimal blocking pipeline on the same pty ------------------

// Bounded first-in first-out hand-over between two threads; the newest is refused
// when full, as on the platform's queue.
template <typename T>
class BlockingQueue {
 public:
  static constexpr size_t kBound = 500;
  bool Push(T item) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_items.size() >= kBound) return false;
      m_items.push_back(std::move(item));
    }
    m_cond.notify_one();
    return true;
  }
  // False once closed and drained.
  bool Pop(T& item) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cond.wait(lock, [&] { return !m_items.empty() || m_closed; });
    if (m_items.empty()) return false;
    item = std::move(m_items.front());
    m_items.pop_front();
    return true;
  }
  void Close() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_closed = true;
    }
    m_cond.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cond;
  std::deque<T> m_items;
  bool m_closed{false};
};

// A reader that blocks on the port and cuts lines, a decoder that turns the module's
// weight notices into records, and an observer thread that stamps them: each thread
// sleeps until its input is there, nothing polls on a clock.
class Pipeline {
 public:
  explicit Pipeline(StampTable& table) : m_table(table) {}
  ~Pipeline() { Stop(); }
  bool Start(const std::string& port) {
    m_fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    m_stop = ::eventfd(0, EFD_CLOEXEC);
    if (m_fd < 0 || m_stop < 0) return false;
    termios tty{};
    if (::tcgetattr(m_fd, &tty) == 0) {
      ::cfmakeraw(&tty);
      ::cfsetspeed(&tty, B115200);
      tty.c_cc[VMIN] = 1;
      tty.c_cc[VTIME] = 0;
      (void)::tcsetattr(m_fd, TCSANOW, &tty);
    }
    m_threads.emplace_back([this] { Read(); });
    m_threads.emplace_back([this] { Decode(); });
    m_threads.emplace_back([this] { Observe(); });
    return true;
  }
  void Stop() {
    if (m_stop >= 0) {
      const uint64_t one = 1;
      (void)!::write(m_stop, &one, sizeof one);
    }
    for (auto& t : m_threads) t.join();
    m_threads.clear();
    if (m_fd >= 0) ::close(m_fd);
    if (m_stop >= 0) ::close(m_stop);
    m_fd = m_stop = -1;
  }

 private:
  void Read() {
    std::string line;
    char buffer[4096];
    pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_stop, POLLIN, 0}};
    for (;;) {
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (fds[1].revents != 0) break;
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n; ++i) {
        const char c = buffer[i];
        if (c == '\r' || c == '\n') {
          if (!line.empty()) (void)m_lines.Push(std::move(line));
          line.clear();
        } else {
          line.push_back(c);
        }
      }
    }
    m_lines.Close();
  }
  void Decode() {
    namespace data = ovet::lib::qzrpc::data;
    const data::DataFactory factory;
    std::string line, decoded;
    while (m_lines.Pop(line)) {
      if (line.compare(0, 4, "RPC ") != 0 || !ovet::lib::common::Base64::Decode(line.substr(4), decoded)) continue;
      const auto* bytes = reinterpret_cast<const std::byte*>(decoded.data());
      const auto packet = factory.CreateDataFromBytes(data::Bytes(bytes, bytes + decoded.size()));
      if (packet->GetType() != data::DataI::kRoutablePkgProc) continue;
      const auto& call = static_cast<const data::RoutablePkgProcData&>(*packet);
      if (call.GetIntfId() != 0x120 || call.GetProcIdx() != 17) continue;
      try {
        ovet::lib::qzrpc::ProcArgsDeserializer reader(call.GetProcArgs());
        std::array<std::uint8_t, 80> array{};
        std::uint8_t count = 0;
        reader.Read(array);
        reader.Read(count);
        if (count != Utilities::WP_WEIGHT_kMainRecordSize) continue;
        unsigned char record[Utilities::WP_WEIGHT_kMainRecordSize];
        std::memcpy(record, array.data(), sizeof record);
        (void)m_records.Push(Utilities::WP_WEIGHT_FromMainRecord(record));
      } catch (...) {
      }
    }
    m_records.Close();
  }
  void Observe() {
    Utilities::WP_WEIGHT_tWeight weight;
    while (m_records.Pop(weight)) m_table.Add(weight.rawValue);
  }

  StampTable& m_table;
  int m_fd{-1};
  int m_stop{-1};
  BlockingQueue<std::string> m_lines;
  BlockingQueue<Utilities::WP_WEIGHT_tWeight> m_records;
  std::vector<std::thread> m_threads;
};

double CpuSeconds() {
  rusage usage{};
  (void)::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of each thread of this process, by thread name and id.
std::map<std::string, double> ThreadCpu() {
  std::map<std::string, double> out;
  const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    FILE* file = std::fopen((entry.path() / "stat").c_str(), "r");
    if (file == nullptr) continue;
    char text[1024] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    const std::string stat(text, n);
    const size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    unsigned long user = 0, system = 0;
    // After the name: state and eleven more fields before utime and stime.
    if (std::sscanf(stat.c_str() + close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) !=
        2)
      continue;
    out[stat.substr(open + 1, close - open - 1) + "/" + entry.path().filename().string()] =
        static_cast<double>(user + system) / tick;
  }
  return out;
}

// Context switches (voluntary and forced) of every thread of this process: each is a
// wake-up of a thread that slept or was put aside.
long WakeUps() {
  long total = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    FILE* file = std::fopen((entry.path() / "status").c_str(), "r");
    if (file == nullptr) continue;
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
      long value = 0;
      if (std::sscanf(line, "voluntary_ctxt_switches: %ld", &value) == 1 ||
          std::sscanf(line, "nonvoluntary_ctxt_switches: %ld", &value) == 1)
        total += value;
    }
    std::fclose(file);
  }
  return total;
}

// A second CPU load beside the platform: a child that spins until it is killed.
pid_t StartLoad() {
  const pid_t child = ::fork();
  if (child == 0) {
    volatile unsigned long spin = 0;
    for (;;) spin = spin + 1;
  }
  return child;
}

// The CPU milliseconds of the busiest threads between two readings, largest first
// (the platform's threads carry no names of their own).
std::string TopThreads(const std::map<std::string, double>& before, const std::map<std::string, double>& after) {
  std::vector<double> used;
  for (const auto& [name, t] : after) {
    const auto found = before.find(name);
    const double delta = t - (found == before.end() ? 0.0 : found->second);
    if (delta > 0) used.push_back(delta);
  }
  std::sort(used.rbegin(), used.rend());
  std::string text;
  for (size_t i = 0; i < std::min<size_t>(used.size(), 5); ++i)
    text += (i ? " " : "") + std::to_string(std::lround(used[i] * 1e3));
  return text.empty() ? "-" : text + " ms";
}

// A numeric field of one flat event object; NaN when it is missing.
double Field(const std::string& event, const char* name) {
  const std::string key = std::string("\"") + name + "\": ";
  const size_t at = event.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::atof(event.c_str() + at + key.size());
}

// The event objects of an events() reply; they hold no nested objects.
std::vector<std::string> Events(const std::string& reply) {
  std::vector<std::string> out;
  size_t at = reply.find("\"events\": [");
  while (at != std::string::npos) {
    const size_t start = reply.find('{', at);
    if (start == std::string::npos) break;
    const size_t end = reply.find('}', start);
    if (end == std::string::npos) break;
    out.push_back(reply.substr(start, end - start + 1));
    at = end + 1;
    if (at >= reply.size() || reply[at] == ']') break;
  }
  return out;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return std::nan("");
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

struct Case {
  const char* label;
  double periodMs;
  bool paced;
  bool load;
  int windowSeconds;
  bool pipeline;  // the yardstick instead of the platform
};

// The figures of one case, written by its child into memory shared with the driver.
struct Result {
  bool done;
  double idleCpuPercent;
  double idleWakeUps;
  double cpuPerWeightUs;
  double allocationsPerWeight;
  long sent;
  long lost;
  long duplicates;
  long simDropped;
  double wireP50Ms;
};

int RunCase(const Case& c, Result& result) {
  const std::string root = bench::MakeSandbox("bench-weights");
  if (root.empty()) return 1;
  // The platform's log lines go to the console; keep them out of the figures.
  const int null = ::open("/dev/null", O_WRONLY);
  (void)::dup2(null, STDOUT_FILENO);

  auto sim = std::make_unique<SimProcess>(root);
  (void)sim->Call("set_pacing", std::string("\"on\": ") + (c.paced ? "true" : "false"));
  WeightStamps weights;
  BusinessStamps businessWeights;
  StateStamps states;
  Business business;
  PlatformCore::PLX_Process_C* process = nullptr;
  std::unique_ptr<Pipeline> pipeline;
  if (c.pipeline) {
    // No registration: the simulator streams to whoever reads the port.
    pipeline = std::make_unique<Pipeline>(weights.table);
    if (!pipeline->Start(root + "/dev/ttymxc2")) {
      Out("%s: the pipeline could not open the port\n", c.label);
      std::_Exit(1);
    }
    (void)sim->Call("force_stream", "\"on\": true");
  } else {
    // The business manager subscribes itself; the stamping observer then takes its
    // place and hands each weight on to it.
    BalanceBusiness::SYS_WeightMngr_C::Instance()->Init();
    BalanceBusiness::SYS_WeightMngr_C::Instance()->Subscribe(&businessWeights);
    weights.chained = true;
    PlatformCore::WP_WeightMngr_C::Instance()->Subscribe(&weights);
    PlatformCore::WP_BalanceMngr_C::Instance()->Subscribe(&states);
    process = PlatformCore::PLX_Process_C::Instance();
    (void)process->Init(&business);
  }
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (weights.table.Count() == 0 && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (weights.table.Count() == 0) {
    Out("%s: no weight reached the observer within 60 s\n", c.label);
    std::_Exit(1);
  }
  // Let the initial zero finish, then the cost of the platform with one record a
  // second, then the case's rate with tagged records.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  (void)sim->Call("set_stream", "\"period_ms\": 1000");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  const double baseCpuStart = CpuSeconds();
  const long baseWakeStart = WakeUps();
  const auto baseStart = Clock::now();
  // This thread sleeps through the window: its own reading adds two wake-ups.
  std::this_thread::sleep_for(std::chrono::seconds(kBaselineSeconds));
  const double baseCpu = CpuSeconds() - baseCpuStart;
  const long baseWakes = WakeUps() - baseWakeStart;
  const double baseWall = std::chrono::duration<double>(Clock::now() - baseStart).count();
  (void)sim->Call("set_stream", "\"period_ms\": " + std::to_string(c.periodMs));
  (void)sim->Call("set_latency_tag", "\"base\": " + std::to_string(kTagBase));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  const std::string firstMark = sim->Call("mark");
  const long since = std::atol(firstMark.c_str() + firstMark.find("\"result\": ") + 10);
  const pid_t load = c.load ? StartLoad() : -1;
  const auto threadsStart = ThreadCpu();
  const double cpuStart = CpuSeconds();
  const size_t weightsStart = weights.table.Count();
  const unsigned long allocationsStart = g_allocations.load();
  const auto wallStart = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(c.windowSeconds / 2));
  // Weights only so far: the allocations of the weight path.
  const unsigned long allocations = g_allocations.load() - allocationsStart;
  const size_t halfWeights = weights.table.Count() - weightsStart;
  int statesSent = 0;
  for (int i = 1; i <= kStateBurst && !c.pipeline; ++i)
    if (SimProcess::Ok(sim->Call("send_state", "\"word\": " + std::to_string(0x0600 | i)))) ++statesSent;
  std::this_thread::sleep_until(wallStart + std::chrono::seconds(c.windowSeconds));
  const double cpu = CpuSeconds() - cpuStart;
  const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  const auto threadsEnd = ThreadCpu();
  const std::string lastMark = sim->Call("mark");
  const long until = std::atol(lastMark.c_str() + lastMark.find("\"result\": ") + 10);
  if (load > 0) {
    (void)::kill(load, SIGKILL);
    (void)::waitpid(load, nullptr, 0);
  }
  // Records written just before the end are still on their way.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  const std::string since_arg = "\"since\": " + std::to_string(since) + ", \"limit\": 50000, \"dir\": \"out\", ";
  const auto weightEvents = Events(sim->Call("events", since_arg + "\"name\": \"OnWeightDataUpdate\""));
  const auto stateEvents = Events(sim->Call("events", since_arg + "\"name\": \"OnBalanceStateChanged\""));
  const std::string stats = sim->Call("stats");

  std::map<long, double> sent;     // record -> write start
  std::map<long, double> sentEnd;  // record -> last byte on the wire
  long simDropped = 0;
  for (const auto& e : weightEvents) {
    if (Field(e, "n") > static_cast<double>(until)) continue;
    if (e.find("\"dropped\": true") != std::string::npos) {
      ++simDropped;
      continue;
    }
    const double tx = Field(e, "tx_mono");
    if (!std::isnan(tx)) sent[std::lround(Field(e, "record"))] = tx;
    const double txEnd = Field(e, "tx_end_mono");
    if (!std::isnan(txEnd)) sentEnd[std::lround(Field(e, "record"))] = txEnd;
  }
  std::map<long, double> received;  // record -> first arrival at the observer
  long duplicates = 0;
  for (const auto& s : weights.table.Take()) {
    const long record = std::lround(s.value - kTagBase);
    if (sent.find(record) == sent.end()) continue;
    if (!received.emplace(record, s.mono).second) ++duplicates;
  }
  std::vector<double> latencies, wireLatencies;
  std::vector<long> lost;
  for (const auto& [record, tx] : sent) {
    const auto found = received.find(record);
    if (found == received.end()) {
      lost.push_back(record);
      continue;
    }
    latencies.push_back((found->second - tx) * 1e3);
    const auto end = sentEnd.find(record);
    if (end != sentEnd.end()) wireLatencies.push_back((found->second - end->second) * 1e3);
  }
  // The same records at the business observer, from the wire and from the platform observer.
  std::vector<double> businessWire, businessHop;
  {
    std::map<long, double> business;
    for (const auto& s : businessWeights.table.Take()) business.emplace(std::lround(s.value - kTagBase), s.mono);
    for (const auto& [record, at] : business) {
      const auto end = sentEnd.find(record);
      if (end != sentEnd.end()) businessWire.push_back((at - end->second) * 1e3);
      const auto platform = received.find(record);
      if (platform != received.end()) businessHop.push_back((at - platform->second) * 1e6);
    }
  }
  std::set<int> stateValues;
  for (const auto& s : states.table.Take())
    if (static_cast<int>(s.value) >= 1 && static_cast<int>(s.value) <= kStateBurst)
      stateValues.insert(static_cast<int>(s.value));
  long stateWordsOut = 0;
  for (const auto& e : stateEvents) {
    const double word = Field(e, "state");
    if (!std::isnan(word) && (static_cast<long>(word) >> 8) == 6) ++stateWordsOut;
  }
  const size_t stateCalls = states.table.Count();

  Out("\n%s%s: stream period %.1f ms, pacing %s%s, %.1f s window\n", c.pipeline ? "pipeline, " : "platform, ", c.label,
      c.periodMs, c.paced ? "on" : "off", c.load ? ", a spinning process beside it" : "", wall);
  Out("  records sent by the simulator   %6zu  (%.1f/s; %ld dropped at its back-log)\n", sent.size(),
      static_cast<double>(sent.size()) / wall, simDropped);
  Out("  records at the weight observer  %6zu  (%ld duplicates)\n", received.size(), duplicates);
  Out("  lost records                    %6zu", lost.size());
  for (size_t i = 0; i < std::min<size_t>(lost.size(), 10); ++i) Out("%s%ld", i == 0 ? "  (" : " ", lost[i]);
  Out("%s\n", lost.empty() ? "" : lost.size() > 10 ? " ...)" : ")");
  Out("  latency write start -> observer  median %.2f ms   p99 %.2f ms   max %.2f ms\n", Percentile(latencies, 0.5),
      Percentile(latencies, 0.99), Percentile(latencies, 1.0));
  Out("  latency last byte -> observer    median %.2f ms   p99 %.2f ms   max %.2f ms\n", Percentile(wireLatencies, 0.5),
      Percentile(wireLatencies, 0.99), Percentile(wireLatencies, 1.0));
  Out("  CPU time of the process          %.1f ms in the window, %.1f us per weight received\n", cpu * 1e3,
      received.empty() ? 0.0 : cpu * 1e6 / static_cast<double>(received.size()));
  Out("  heap allocations                 %.1f per weight (first half of the window, %zu weights)\n",
      halfWeights ? static_cast<double>(allocations) / static_cast<double>(halfWeights) : 0.0, halfWeights);
  Out("  CPU with one record a second     %.1f ms per s (%.2f %% of a core)\n", baseCpu * 1e3 / baseWall,
      100.0 * baseCpu / baseWall);
  Out("  wake-ups with one record a second %.1f per s (all threads)\n", static_cast<double>(baseWakes) / baseWall);
  Out("  busiest threads in the window    %s\n", TopThreads(threadsStart, threadsEnd).c_str());
  result.idleCpuPercent = 100.0 * baseCpu / baseWall;
  result.idleWakeUps = static_cast<double>(baseWakes) / baseWall;
  result.cpuPerWeightUs = received.empty() ? 0.0 : cpu * 1e6 / static_cast<double>(received.size());
  result.allocationsPerWeight = halfWeights ? static_cast<double>(allocations) / static_cast<double>(halfWeights) : 0.0;
  result.sent = static_cast<long>(sent.size());
  result.lost = static_cast<long>(lost.size());
  result.duplicates = duplicates;
  result.simDropped = simDropped;
  result.wireP50Ms = Percentile(wireLatencies, 0.5);
  result.done = true;
  if (c.pipeline) {
    pipeline.reset();
    sim.reset();
    std::error_code ignored;
    (void)std::filesystem::remove_all(root, ignored);
    std::_Exit(0);
  }
  Out("  latency last byte -> business observer  median %.2f ms   p99 %.2f ms   (%zu records)\n",
      Percentile(businessWire, 0.5), Percentile(businessWire, 0.99), businessWire.size());
  Out("  platform observer -> business observer   median %.1f us   p99 %.1f us\n", Percentile(businessHop, 0.5),
      Percentile(businessHop, 0.99));
  Out("  state words (0x06xx burst)       %d sent by command, %ld written by the simulator, %zu distinct at the "
      "observer (%zu calls)\n",
      statesSent, stateWordsOut, stateValues.size(), stateCalls);
  const size_t linkAt = stats.find("\"link\": ");
  if (linkAt != std::string::npos)
    Out("  simulator link counters          %s\n",
        stats.substr(linkAt + 8, stats.find('}', linkAt) - linkAt - 7).c_str());
  if (c.periodMs < 20 && (!lost.empty() || simDropped > 0 || stateValues.size() < static_cast<size_t>(statesSent)))
    Out("  LOST at 80/s: %zu weight records, %ld dropped by the simulator, %zu state words\n", lost.size(), simDropped,
        static_cast<size_t>(statesSent) - stateValues.size());

  BalanceBusiness::SYS_WeightMngr_C::Instance()->Unsubscribe(&businessWeights);
  BalanceBusiness::SYS_WeightMngr_C::Instance()->Release();
  PlatformCore::WP_WeightMngr_C::Instance()->Unsubscribe(&weights);
  PlatformCore::WP_BalanceMngr_C::Instance()->Unsubscribe(&states);
  process->DisableQZRPC();
  process->Uninit();
  sim.reset();
  std::error_code ignored;
  (void)std::filesystem::remove_all(root, ignored);
  std::fflush(stdout);
  std::_Exit(0);
}

// Observers of the size an application, the procedures and the modes give the list:
// each touches the record, one has a range check on the net value.
class FanOutObserver final : public BalanceBusiness::SYS_WeightObserver_I {
 public:
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& w) override { sum += w.netWeight; }
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& w) override { sum += w.grossWeight; }
  void On_WeightOutsideOfRange() override { ++outside; }
  double sum{0};
  long outside{0};
};

double ThreadCpuSeconds() {
  timespec t{};
  (void)::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The business fan-out alone, on this thread: CPU and allocations per weight.
int RunFanOut() {
  const std::string root = bench::MakeSandbox("bench-weights");
  if (root.empty()) return 1;
  const int null = ::open("/dev/null", O_WRONLY);
  (void)::dup2(null, STDOUT_FILENO);
  auto* manager = BalanceBusiness::SYS_WeightMngr_C::Instance();
  manager->Init();
  constexpr int kObservers = 4;
  constexpr int kWeights = 200000;
  FanOutObserver observers[kObservers];
  for (auto& o : observers) manager->Subscribe(&o);
  (void)manager->StartRangeChecking(&observers[0], 1, 10.0, 20.0);
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  for (int i = 0; i < 1000; ++i) manager->On_AnyWeightUpdate(weight);  // warm
  const unsigned long allocationsStart = g_allocations.load();
  const double cpuStart = ThreadCpuSeconds();
  for (int i = 0; i < kWeights; ++i) {
    weight.netWeight = weight.grossWeight = 5.0 + (i % 20);
    weight.stable = (i % 3) != 0 ? 1 : 0;
    manager->On_AnyWeightUpdate(weight);
  }
  const double cpu = ThreadCpuSeconds() - cpuStart;
  const unsigned long allocations = g_allocations.load() - allocationsStart;
  Out("\nbusiness fan-out: %d weights to %d observers (one with a range check), on one thread\n", kWeights, kObservers);
  Out("  CPU per weight                   %.2f us (%.0f ns per observer)\n", cpu * 1e6 / kWeights,
      cpu * 1e9 / kWeights / kObservers);
  Out("  heap allocations per weight      %.3f\n", static_cast<double>(allocations) / kWeights);
  for (auto& o : observers) manager->Unsubscribe(&o);
  manager->Release();
  std::error_code ignored;
  (void)std::filesystem::remove_all(root, ignored);
  std::_Exit(0);
}

}  // namespace

// The median of one figure over the finished cases of one kind.
template <typename Pick>
double MedianOf(const std::vector<const Result*>& results, Pick pick) {
  std::vector<double> values;
  for (const Result* r : results) values.push_back(pick(*r));
  return Percentile(values, 0.5);
}

const char* Verdict(bool met) { return met ? "met" : "NOT MET"; }

void Summary(const Case* cases, const Result* results, size_t count) {
  std::vector<const Result*> platform, pipeline, loaded;
  for (size_t i = 0; i < count; ++i) {
    if (!results[i].done) continue;
    (cases[i].pipeline ? pipeline : platform).push_back(&results[i]);
    if (!cases[i].pipeline && cases[i].paced && cases[i].load) loaded.push_back(&results[i]);
  }
  std::printf("\nsummary: the platform against the blocking pipeline (medians over the cases)\n");
  if (platform.empty() || pipeline.empty()) {
    std::printf("  not enough finished cases for a comparison\n");
    return;
  }
  const auto idleCpu = [](const Result& r) { return r.idleCpuPercent; };
  const auto idleWakes = [](const Result& r) { return r.idleWakeUps; };
  const double cpuPlatform = MedianOf(platform, idleCpu), cpuPipeline = MedianOf(pipeline, idleCpu);
  const double wakesPlatform = MedianOf(platform, idleWakes), wakesPipeline = MedianOf(pipeline, idleWakes);
  std::printf("  %-38s %10s %10s %7s\n", "", "platform", "pipeline", "ratio");
  std::printf("  %-38s %9.2f%% %9.2f%% %7.2f  (at most 1.5: %s)\n", "idle CPU with one weight a second", cpuPlatform,
              cpuPipeline, cpuPlatform / cpuPipeline, Verdict(cpuPlatform <= 1.5 * cpuPipeline));
  std::printf("  %-38s %10.1f %10.1f %7.2f  (at most 1.5: %s)\n", "idle wake-ups a second", wakesPlatform,
              wakesPipeline, wakesPlatform / wakesPipeline, Verdict(wakesPlatform <= 1.5 * wakesPipeline));
  std::printf("  %-38s %10.1f %10s %7s  (at most 25: %s)\n", "idle wake-ups a second, all threads", wakesPlatform, "",
              "", Verdict(wakesPlatform <= 25.0));
  std::printf("  %-38s %10.1f %10.1f\n", "CPU per weight (us)",
              MedianOf(platform, [](const Result& r) { return r.cpuPerWeightUs; }),
              MedianOf(pipeline, [](const Result& r) { return r.cpuPerWeightUs; }));
  std::printf("  %-38s %10.1f %10.1f\n", "heap allocations per weight",
              MedianOf(platform, [](const Result& r) { return r.allocationsPerWeight; }),
              MedianOf(pipeline, [](const Result& r) { return r.allocationsPerWeight; }));
  long lost = 0, duplicates = 0, sent = 0, dropped = 0;
  std::vector<double> p50s;
  for (const Result* r : loaded) {
    lost += r->lost;
    duplicates += r->duplicates;
    sent += r->sent;
    dropped += r->simDropped;
    p50s.push_back(r->wireP50Ms);
  }
  std::printf(
      "  80/s paced beside a load, %zu runs: %ld sent, %ld lost, %ld duplicated, %ld dropped by the simulator"
      " (none: %s)\n",
      loaded.size(), sent, lost, duplicates, dropped,
      Verdict(loaded.size() == 3 && lost == 0 && duplicates == 0 && dropped == 0));
  const double worstP50 = p50s.empty() ? std::nan("") : *std::max_element(p50s.begin(), p50s.end());
  std::printf("  latency last byte -> observer, p50 of the loaded runs at most %.2f ms (within 1.5 ms: %s)\n", worstP50,
              Verdict(!std::isnan(worstP50) && worstP50 <= 1.5));
}

int main() {
  g_console = STDOUT_FILENO;
  const Case cases[] = {{"20 weights/s", 50.0, true, false, kWindowSeconds, false},
                        {"80 weights/s", 12.5, false, false, kWindowSeconds, false},
                        {"80 weights/s loaded, run 1", 12.5, true, true, kLoadedWindowSeconds, false},
                        {"80 weights/s loaded, run 2", 12.5, true, true, kLoadedWindowSeconds, false},
                        {"80 weights/s loaded, run 3", 12.5, true, true, kLoadedWindowSeconds, false},
                        {"20 weights/s", 50.0, true, false, kWindowSeconds, true},
                        {"80 weights/s", 12.5, false, false, kWindowSeconds, true},
                        {"80 weights/s loaded", 12.5, true, true, kLoadedWindowSeconds, true}};
  constexpr size_t kCases = sizeof cases / sizeof cases[0];
  void* shared = ::mmap(nullptr, sizeof(Result) * kCases, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return 1;
  auto* results = static_cast<Result*>(shared);
  for (size_t i = 0; i < kCases; ++i) results[i] = Result{};
  {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
      g_console = ::dup(STDOUT_FILENO);
      return RunFanOut();
    }
    int status = 0;
    (void)::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      std::printf("business fan-out: the run failed (status %d)\n", status);
  }
  for (size_t i = 0; i < kCases; ++i) {
    const Case& c = cases[i];
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
      g_console = ::dup(STDOUT_FILENO);
      return RunCase(c, results[i]);
    }
    int status = 0;
    (void)::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      std::printf("%s: the run failed (status %d)\n", c.label, status);
  }
  Summary(cases, results, kCases);
  return 0;
}
