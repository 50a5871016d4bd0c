// The keyboard output channel typing into the keyboard device through the device
// manager: a FIFO at the sandbox "dev/hidg0" is read back report by report and the
// keys are decoded again (Alt codes to characters, Tab and Enter).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TransferFixture.h"
#include "balance/publish/transfer/PUB_DropToCursorProxy.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/usb/DEV_USBHIDDevice.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using Report = PlatformCore::DEV_USBHIDDevice_C::Report;

constexpr const char* kNode = "/dev/hidg0";
const Report kSentinel(8, 0xFF);

// Collects the reports of the FIFO and turns them back into keys: the keypad digits
// pressed with Alt give a character when the keys are released; Tab and Enter by name.
class KeyReader {
 public:
  explicit KeyReader(int fd) : m_fd(fd) {
    m_thread = std::thread([this] { Run(); });
  }
  ~KeyReader() {
    (void)::write(m_fd, kSentinel.data(), kSentinel.size());
    m_thread.join();
  }
  bool WaitFor(const std::string& end) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, 30s, [&] {
      return m_keys.size() >= end.size() && m_keys.compare(m_keys.size() - end.size(), end.size(), end) == 0;
    });
  }
  std::string Keys() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_keys;
  }

 private:
  void Run() {
    std::string digits;
    for (;;) {
      Report report(8);
      size_t got = 0;
      while (got < 8) {
        const ssize_t n = ::read(m_fd, report.data() + got, 8 - got);
        if (n <= 0) return;
        got += static_cast<size_t>(n);
      }
      if (report == kSentinel) return;
      std::string key;
      const uint8_t usage = report[2];
      if (report[0] == 0x04) {  // Alt held: a keypad digit, or the digit let go
        if (usage == 0x62) digits += '0';
        if (usage >= 0x59 && usage <= 0x61) digits += static_cast<char>('1' + (usage - 0x59));
        continue;
      }
      if (usage == 0 && !digits.empty()) {
        key = std::string(1, static_cast<char>(std::stoi(digits)));
        digits.clear();
      } else if (usage == 0x2B) {
        key = "<Tab>";
      } else if (usage == 0x28) {
        key = "<Enter>";
      }
      if (key.empty()) continue;
      std::lock_guard<std::mutex> lock(m_mutex);
      m_keys += key;
      m_changed.notify_all();
    }
  }

  int m_fd;
  std::thread m_thread;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::string m_keys;
};

class DropToCursorFifo : public TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    if (HasFatalFailure()) return;
    Set<uint8_t>(60241, 0, 1);   // transfer on
    Set<int32_t>(60241, 8, 0);   // to the keyboard
    Set<uint8_t>(60241, 12, 1);  // sample ID
    Set<uint8_t>(60241, 23, 1);  // unit
    Set<int32_t>(60241, 28, 1);  // TAB
    Set<int32_t>(60241, 32, 4);  // Enter
    std::filesystem::create_directories(m_root->path("/dev"));
    ASSERT_EQ(::mkfifo(m_root->path(kNode).c_str(), 0600), 0);
    // Held open for reading and writing, so the device's writes never see an end.
    m_fd = ::open(m_root->path(kNode).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(m_fd, 0);
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    m_id = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_USB_KEYBOARD, kNode,
                              std::make_shared<PlatformCore::DEV_USBHIDDevice_C>(kNode));
    ASSERT_GE(m_id, 0);
    ASSERT_TRUE(devices->openDevice(m_id, PlatformCore::QZ_DEVICE_EOL_CRLF, SecurityCore::CMD_COMMANDSET_KVEL));
  }
  void TearDown() override {
    m_proxy.reset();
    if (m_id >= 0) (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->closeDevice(m_id);
    if (m_fd >= 0) ::close(m_fd);
    TransferFixture::TearDown();
  }

  int m_fd{-1};
  int m_id{-1};
  std::unique_ptr<PUB_DropToCursorProxy_C> m_proxy;
};

// The record's texts become keys in the focused window; the line feed set into the
// sample ID over a host line is no Enter key.
TEST_F(DropToCursorFifo, ASampleArrivesAsKeys) {
  KeyReader reader(m_fd);
  m_proxy = std::make_unique<PUB_DropToCursorProxy_C>();  // the device manager types
  m_proxy->Init();
  m_proxy->On_ProxyCreated(m_id, PlatformCore::QZ_DEVICE_TYPE_USB_KEYBOARD);
  m_proxy->On_ProxyConnected();
  PUB_FormatUnion record{};
  record.singleSample.weight = Weight(1.5);
  auto& id = record.singleSample.identifications.entries[3];
  std::memcpy(id.value, "A\n17", 4);
  id.enabled = 1;
  id.type = 1;
  ASSERT_TRUE(m_proxy->PublishData(PUB_TYPE_BASIC_SAMPLE, record));
  ASSERT_TRUE(reader.WaitFor("<Enter>")) << reader.Keys();
  EXPECT_EQ(reader.Keys(), "A17<Tab>1.500<Tab>g<Enter>");
}

}  // namespace
}  // namespace BusinessTest
