// CPU time per second of the status light's thread (solid, blinking, switched off)
// and of the idle buzzer thread, on sandbox files, with the light thread's wake-ups.

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "BenchSandbox.h"
#include "device/peripheral/linux/DEV_BuzzerDriverLinux.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"
#include "system/SYS_Debug.h"

namespace {
using namespace PlatformCore::device;
using Clock = std::chrono::steady_clock;

// RUSAGE_SELF covers user and system time of the whole process, all threads together, so a
// difference of two readings belongs to one thread only while the others sleep. With 1 s and
// 600000 us of user time and 0 s and 700000 us of system time the result is 1 + 1.3 = 2.3.
double cpuSeconds() {
  rusage usage{};
  (void)::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void write(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

// Voluntary context switches of the threads with this name: how often they slept.
long switchesOf(const std::string& name) {
  // Adds up threads that share the name and stays 0 when none has it, as after the thread has
  // ended. A window must not span the end of the thread, or the later count falls below the
  // earlier one.
  long total = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(entry.path() / "comm"), comm);
    if (comm != name) continue;
    std::ifstream status(entry.path() / "status");
    // The match at position 0 leaves out the "nonvoluntary_ctxt_switches:" line; 24 is the length
    // of the label, and stol skips the white space after it.
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stol(line.substr(24));
  }
  return total;
}

// CPU milliseconds per second of wall time over the window (the main thread sleeps),
// and the wake-ups per second of the status light's thread.
std::string measure(double seconds) {
  const double cpu = cpuSeconds();
  const long switches = switchesOf("Led service");
  const auto wall = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  // Divides by the time really slept, since sleep_for may overshoot. 0.006 s of CPU over 3 s gives
  // 0.006 * 1000 / 3 = 2.000 ms per s.
  const double elapsed = std::chrono::duration<double>(Clock::now() - wall).count();
  char text[96];
  std::snprintf(text, sizeof text, "%.3f ms CPU per s, led thread %.1f wake-ups per s",
                (cpuSeconds() - cpu) * 1e3 / elapsed,
                static_cast<double>(switchesOf("Led service") - switches) / elapsed);
  return text;
}
}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-peripheral");
  if (root.empty()) return 1;
  Utilities::SYS_DEBUG_SetSilent(true);
  for (const char* colour : {"red", "green", "blue"}) {
    write(root + "/sys/class/leds/led::" + colour + "/brightness", "0");
    write(root + "/sys/class/leds/led::" + colour + "/max_brightness", "255\n");
  }
  write(root + "/sys/devices/platform/buzzer/volume", "");
  write(root + "/run/udev/input-devices",
        "/sys/devices/platform/buzzer/input/input1 /dev/input/event1 platform-buzzer\n");
  std::filesystem::create_directories(root + "/dev/input");
  // A regular file is always ready for a poll, while a pipe into which nothing is written gives
  // its reader no events, which keeps the buzzer idle.
  if (::mkfifo((root + "/dev/input/event1").c_str(), 0600) != 0) return 1;

  DEV_LedDriver_I* led = DEV_LedDriver_I::Instance();
  (void)led->Open();
  (void)led->SetBrightness(9);
  (void)led->SetLedColor(LED_COLOR_GREEN, LED_STATUS_SOLID);
  std::this_thread::sleep_for(std::chrono::seconds(1));  // past the fade
  std::printf("led thread, solid green:     %s\n", measure(3).c_str());
  (void)led->SetLedColor(LED_COLOR_GREEN, LED_STATUS_BLINK);
  std::printf("led thread, blinking green:  %s\n", measure(3).c_str());
  (void)led->SetEnabled(false);
  // Keeps the work of switching off out of the window that follows.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  std::printf("led thread, switched off:    %s\n", measure(3).c_str());
  (void)led->stop();
  // The baseline of the process itself, to be compared with the rows around it; the shorter window
  // does not matter, as the figures are per second.
  std::printf("no peripheral thread:        %s\n", measure(2).c_str());

  DEV_BuzzerDriver_I* buzzer = DEV_BuzzerDriver_I::Instance();
  if (!buzzer->Init(1)) return 1;
  std::printf("buzzer thread, idle:         %s\n", measure(3).c_str());
  (void)buzzer->stop();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
