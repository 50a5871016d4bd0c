// The printer sender's pacing on a serial printer on a pseudo-terminal, with the real
// pauses: for each printer model the gaps between the lines of one printout and
// between two printouts as the peer sees them, the pauses the sender asked for, and
// the time of a 40-line printout from hand-over to its last byte. Text lines only:
// no raster, so no GUI application.

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchSandbox.h"
#include "balance/publish/PUB_PrinterSend.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_PrinterDevice.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;
using Clock = std::chrono::steady_clock;

namespace {

// The printer's side: the arrival time of each line end.
class Peer {
 public:
  // The link must not exist when create_symlink runs, hence the removal before it. The thread
  // starts last, once the descriptor it reads is open and in raw mode.
  explicit Peer(const std::string& link) {
    char name[128] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
    // Raw mode stops the terminal layer from echoing, gathering lines or rewriting line ends, so
    // the bytes arrive as the sender wrote them.
    termios raw{};
    ::tcgetattr(m_master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_master, TCSANOW, &raw);
    std::filesystem::remove(link);
    std::filesystem::create_symlink(name, link);
    m_thread = std::thread([this] { Run(); });
  }
  ~Peer() {
    // The flag comes first, then the join, and the descriptors are closed only when Run no longer
    // uses them.
    m_stop.store(true);
    m_thread.join();
    ::close(m_master);
    ::close(m_slave);
  }
  std::vector<Clock::time_point> Lines() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
  }

 private:
  void Run() {
    while (!m_stop.load()) {
      pollfd p{m_master, POLLIN, 0};
      // The 20 ms limit bounds how long the destructor waits for the thread to see m_stop; a
      // timeout or an interrupted poll just goes round again.
      if (::poll(&p, 1, 20) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::read(m_master, buffer, sizeof buffer);
      // Taken before the lock, so that a caller copying the lines does not delay the time stamp.
      // Line ends that come in one read share one time, and their gap is then 0.
      const auto now = Clock::now();
      std::lock_guard<std::mutex> lock(m_mutex);
      // A failed read gives n = -1 and the loop body does not run.
      for (ssize_t i = 0; i < n; ++i)
        if (buffer[i] == '\n') m_lines.push_back(now);
    }
  }
  int m_master{-1};
  // Held open though nothing here reads or writes it: with no open slave end, a read of the master
  // fails on Linux, as it would whenever the printer device is closed.
  int m_slave{-1};
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::vector<Clock::time_point> m_lines;
  std::thread m_thread;
};

// A pty would lose unread bytes to the output flush a real line has drained before.
class PtyPrinter final : public PlatformCore::DEV_PrinterDevice_C {
 public:
  using DEV_PrinterDevice_C::DEV_PrinterDevice_C;
  bool FlushAllBuffer() override { return FlushReadBuffer(); }
};

// The steady clock, with every pause the sender asks for counted.
class CountingClock final : public PUB_PrinterClock_I {
 public:
  int64_t NowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
  }
  // Does not sleep itself: it counts the request under its length and hands the same length back.
  // The lock is there because the sender may call from another thread than the one that calls
  // Take.
  int64_t Pause(int64_t ms) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_pauses[ms];
    return ms;
  }
  std::map<int64_t, int> Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Hands over the counts and leaves an empty map, so each printer model starts from zero.
    return std::exchange(m_pauses, {});
  }

 private:
  std::mutex m_mutex;
  std::map<int64_t, int> m_pauses;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Looks every 5 ms, which does not blur the results: the times come from the Peer thread, not from
// this loop. Returns false once the limit has passed with fewer than count lines.
bool WaitLines(Peer& peer, size_t count, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  while (peer.Lines().size() < count) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-printer");
  if (root.empty()) return 1;
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();

  CountingClock clock;
  // The clock and the publish check are set before the sender's Instance is first asked for here,
  // so the first printout is already counted.
  PUB_PrinterSend_C::SetClock(&clock);
  PUB_PrinterSend_C::SetPublishShown([] { return false; });
  auto* sender = PUB_PrinterSend_C::Instance();
  auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();

  std::printf("printer pacing on a pseudo-terminal (ms)\n");
  std::printf("  type  line gap  printout gap  40 lines  pauses asked\n");
  const PlatformCore::DEV_PrinterType_E types[] = {
      PlatformCore::DEV_PRINTER_TYPE_RX10, PlatformCore::DEV_PRINTER_TYPE_RX20, PlatformCore::DEV_PRINTER_TYPE_RX30};
  for (const auto type : types) {
    // Each model gets a node of its own, numbered by its type. Peer makes the link under the
    // sandbox root, while the printer and the device manager are given the path without the root.
    const std::string node = "/dev/ttyBENCH" + std::to_string(static_cast<int>(type));
    // Made before openDevice, which needs the link, and destroyed at the end of the round, after
    // closeDevice, so the far end outlives the open device.
    Peer peer(root + node);
    auto printer = std::make_shared<PtyPrinter>(node);
    (void)printer->setPrinterType(type);
    (void)printer->setCharacterSet(type == PlatformCore::DEV_PRINTER_TYPE_RX10
                                       ? PlatformCore::DEV_PRINTER_CHARSET_ANSI
                                       : PlatformCore::DEV_PRINTER_CHARSET_UTF8);
    const int id = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER, node, printer,
                                      PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL);
    if (id < 0 || !devices->openDevice(id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL)) {
      std::printf("  type %d: the printer did not open\n", static_cast<int>(type));
      continue;
    }
    sender->setConnectionHandle(id);
    sender->Init(type, PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER);
    // Two printouts of three lines: the gaps inside and between them.
    sender->SendData({"Line 1", "Line 2", "Line 3"});
    sender->SendData({"Line 4", "Line 5", "Line 6"});
    const bool gaps = WaitLines(peer, 6, std::chrono::seconds(30));
    const auto lines = peer.Lines();
    double inside = 0;
    int insideCount = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
      if (i == 3) continue;
      inside += Ms(lines[i] - lines[i - 1]);
      ++insideCount;
    }
    const double between = lines.size() >= 4 ? Ms(lines[3] - lines[2]) : 0;
    // Without this the six earlier lines would count towards the 40, and the wait would end after
    // 34 new ones.
    peer.Clear();
    std::vector<std::string> forty;
    for (int i = 1; i <= 40; ++i) forty.push_back("Line " + std::to_string(i));
    const auto start = Clock::now();
    sender->SendData(forty);
    const bool all = WaitLines(peer, 40, std::chrono::seconds(60));
    // Measured from just before the hand-over to the arrival of the last line end; 0 stands for a
    // printout that did not finish in 60 s.
    const double whole = all ? Ms(peer.Lines().back() - start) : 0;
    std::string asked;
    // The counts cover all three printouts of this model, the two short ones included. Three
    // requests of 50 ms would read "3x50".
    for (const auto& [ms, count] : clock.Take()) asked += std::to_string(count) + "x" + std::to_string(ms) + " ";
    std::printf("  %4d  %8.1f  %12.1f  %8.1f  %s%s\n", static_cast<int>(type),
                insideCount > 0 ? inside / insideCount : 0.0, between, whole, asked.c_str(),
                gaps && all ? "" : "(incomplete)");
    // The sender is stopped and loses its handle before the device is closed, so it has no closed
    // device to write to.
    sender->StopTask();
    sender->setConnectionHandle(-1);
    (void)devices->closeDevice(id);
  }

  // The clock is a local of main, so the sender must not keep its address beyond this point.
  PUB_PrinterSend_C::SetClock(nullptr);
  PUB_PrinterSend_C::SetPublishShown({});
  delete devices;
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
