// Parameter writes and reads and log-record inserts per second through the parameter
// storage, with its flush rules, against databases in a temporary sandbox root.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

using PlatformCore::DEV_NVMemoryStorage_I;
using PlatformCore::NVMEM_OK;

namespace {

// Alignment puts one padding byte after k, so the struct takes 8 bytes although its fields hold 7.
// The typed calls pass its address with the string S{k;n;m}, which names the fields in declaration
// order, so a change to either must be matched in the other.
struct Padded {
  uint8_t k;
  uint16_t n;
  uint32_t m;
};

FILE* g_out = stdout;

// Calls step with i from 0 to count - 1 on the calling thread. A false result is counted but does
// not stop the loop, so failed calls are part of the rate: 150 calls in 0.5 s print 300.0 per
// second however many of them failed.
void measure(const char* what, int count, const std::function<bool(int)>& step) {
  int failures = 0;
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) failures += step(i) ? 0 : 1;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
  std::fprintf(g_out, "%-58s %10.1f per second  (%d in %.3f s%s)\n", what, count / took.count(), count, took.count(),
               failures != 0 ? ", with failures" : "");
}

// Fills 11 header bytes, then the whole of seq in bytes 11 to 14, and leaves the rest zero. For
// seq 61, byte 10 wraps to 1 while bytes 11 to 14 still carry 61, so records stay distinct past
// 60.
std::array<uint8_t, 64> logRecord(int seq) {
  std::array<uint8_t, 64> r{};
  const uint8_t header[11] = {1, 0, 0, 0, 9, 3, 0xE8, 0x07, 14, 5, static_cast<uint8_t>(seq % 60)};
  std::memcpy(r.data(), header, sizeof header);
  // Offset 11 is not aligned for an int, hence the byte copy instead of a store through a cast
  // pointer.
  std::memcpy(r.data() + 11, &seq, sizeof seq);
  return r;
}

}  // namespace

int main() {
  std::string root = (std::filesystem::temp_directory_path() / "belsora-bench-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer; afterwards
  // root holds the real folder name.
  if (::mkdtemp(root.data()) == nullptr) return 1;
  ::setenv("BELSORA_ROOT", root.c_str(), 1);

  // The figures go to the real output; the storage's own log lines do not.
  std::fflush(stdout);
  // The duplicate must be taken before dup2 points descriptor 1 at /dev/null, or the way back to
  // the real output is lost. If either descriptor is missing, g_out stays stdout.
  const int figures = ::dup(STDOUT_FILENO);
  const int quiet = ::open("/dev/null", O_WRONLY);
  if (figures >= 0 && quiet >= 0) {
    ::dup2(quiet, STDOUT_FILENO);
    g_out = ::fdopen(figures, "w");
  }
  std::setvbuf(g_out, nullptr, _IOLBF, 0);

  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  const auto initBegin = std::chrono::steady_clock::now();
  const bool started = DEV_NVMemoryStorage_I::Init();
  const std::chrono::duration<double> init = std::chrono::steady_clock::now() - initBegin;
  std::fprintf(g_out, "storage initialisation on an empty root: %.3f s%s\n", init.count(), started ? "" : " (failed)");

  std::array<uint8_t, 32> value{};
  Padded typed{1, 2, 3};
  measure("raw write, ident 51701 (not flushed)", 150, [&](int i) {
    // The first byte follows i, and 150 calls stay below 256, so no two calls of this loop write
    // the same bytes.
    value[0] = static_cast<uint8_t>(i);
    return DEV_NVMemoryStorage_I::WriteNVUserData(51701, value.data(), value.size()) == NVMEM_OK;
  });
  measure("raw write, ident 60127 (flushed)", 100, [&](int i) {
    value[0] = static_cast<uint8_t>(i);
    return DEV_NVMemoryStorage_I::WriteNVUserData(60127, value.data(), value.size()) == NVMEM_OK;
  });
  measure("typed write S{k;n;m}, ident 51701 (not flushed)", 150, [&](int i) {
    typed.m = static_cast<uint32_t>(i);
    return DEV_NVMemoryStorage_I::WriteNVSystemData(51701, &typed, 0, "S{k;n;m}") == NVMEM_OK;
  });
  measure("typed write S{k;n;m}, ident 40001 (flushed)", 100, [&](int i) {
    typed.m = static_cast<uint32_t>(i);
    return DEV_NVMemoryStorage_I::WriteNVSystemData(40001, &typed, 0, "S{k;n;m}") == NVMEM_OK;
  });
  std::array<uint32_t, 10> elements{};
  measure("array write, 10 elements m, ident 40004 (one transaction)", 100, [&](int i) {
    elements[0] = static_cast<uint32_t>(i);
    return DEV_NVMemoryStorage_I::WriteNVSystemArray(40004, elements.data(), 10, "m") == NVMEM_OK;
  });
  (void)DEV_NVMemoryStorage_I::WriteNVUserData(51701, value.data(), value.size());
  // The typed loop was the last to fill 51701, so the raw write just before puts the 32-byte value
  // back for this read to find.
  measure("raw read, ident 51701", 5000,
          [&](int) { return DEV_NVMemoryStorage_I::ReadNVUserData(51701, value.data(), value.size()) == NVMEM_OK; });
  measure("typed read S{k;n;m}, ident 40001", 5000,
          [&](int) { return DEV_NVMemoryStorage_I::ReadNVSystemData(40001, &typed, 0, "S{k;n;m}") == NVMEM_OK; });
  measure("array read, 10 elements m, ident 40004", 2000,
          [&](int) { return DEV_NVMemoryStorage_I::ReadNVSystemArray(40004, elements.data(), 10, "m") == NVMEM_OK; });
  // Records are numbered from 1, and the same number is passed as the third argument; at most 150,
  // it loses nothing in the cast to 16 bits.
  measure("log record insert, 64 bytes, activelog (not flushed)", 150, [&](int i) {
    const auto r = logRecord(i + 1);
    return DEV_NVMemoryStorage_I::WriteNVUserData(50351, r.data(), static_cast<uint16_t>(i + 1), 1, r.size(), 1) ==
           NVMEM_OK;
  });
  measure("log record insert, 64 bytes, errorlog (flushed)", 100, [&](int i) {
    const auto r = logRecord(i + 1);
    return DEV_NVMemoryStorage_I::WriteNVUserData(60356, r.data(), static_cast<uint16_t>(i + 1), 1, r.size(), 1) ==
           NVMEM_OK;
  });

  // The storage is shut down before its folder is removed. The error_code overload keeps a failed
  // removal from throwing.
  DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
