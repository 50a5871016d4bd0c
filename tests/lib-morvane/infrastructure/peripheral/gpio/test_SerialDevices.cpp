// The serial printer on a pty, and the power lines of the printer, foot switch and
// second display on the fake GPIO history.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "PeripheralSupport.h"
#include "SandboxRoot.h"
#include "device/communication/DEV_FootSwitchDevice.h"
#include "device/communication/DEV_PrinterDevice.h"
#include "device/communication/DEV_SecondDisplayDevice.h"
#include "system/timer/SYS_TimerScheduler.h"

namespace peripheral_test {
namespace {

using namespace PlatformCore;
using namespace std::chrono_literals;

class Printer : public testing::Test {
 protected:
  void SetUp() override {
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    std::filesystem::create_directories(root.path("/dev"));
    std::filesystem::create_symlink(name, root.path("/dev/ttyPRN0"));
    root.writeFile("/dev/gpiochip1", "");
    ASSERT_TRUE(printer.Init());
    const DEV_UART_tTransmissionParam raw{DEV_UART_BAUD_9600, DEV_UART_DATABIT_8, DEV_UART_PARITY_NONE,
                                          DEV_UART_STOPBIT_1, DEV_UART_HANDSHAKE_NONE};
    ASSERT_TRUE(printer.SetDeviceParam(&raw));
  }
  void TearDown() override {
    // The link goes first: a closed pty's number is handed to the next pty opened anywhere.
    std::error_code ignored;
    std::filesystem::remove(root.path("/dev/ttyPRN0"), ignored);
    ::close(master);
    ::close(slave);
  }
  // What reached the far side within the time limit.
  std::string Peer(int limitMs = 300) {
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buffer[512];
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n > 0) got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }

  TestSupport::SandboxRoot root;
  int master{-1};
  int slave{-1};
  DEV_PrinterDevice_C printer{"/dev/ttyPRN0"};
};

TEST_F(Printer, AUtf8OnlyModelAskedForAnsiSelectsUtf8) {
  ASSERT_TRUE(printer.setPrinterType(DEV_PRINTER_TYPE_RX20));
  LogCapture log;
  EXPECT_TRUE(printer.setCharacterSet(DEV_PRINTER_CHARSET_ANSI));
  EXPECT_TRUE(Contains(log.Take(), "UTF-8"));
  DEV_PrinterCharSet_E set{};
  ASSERT_TRUE(printer.getCharacterSet(set));
  EXPECT_EQ(set, DEV_PRINTER_CHARSET_UTF8);
  EXPECT_EQ(Peer(), "\x1b\x43\x53\x36\r\n");
  // UTF-8 text goes out as it is.
  ASSERT_TRUE(printer.SendData("Ä1"));
  EXPECT_EQ(Peer(), "Ä1");
}

TEST_F(Printer, AnAnsiModelConvertsToLatin1) {
  ASSERT_TRUE(printer.setPrinterType(DEV_PRINTER_TYPE_RX10));
  EXPECT_TRUE(printer.setCharacterSet(DEV_PRINTER_CHARSET_UTF8));
  EXPECT_EQ(Peer(), "\x1b\x43\x53\x33\r\n");
  ASSERT_TRUE(printer.SendData("Ä1 ok"));
  EXPECT_EQ(Peer(),
            "\xc4"
            "1 ok");
  printer.SetCJKLanguage(true);
  ASSERT_TRUE(printer.SendData("Ä1"));
  EXPECT_EQ(Peer(), "Ä1");
}

TEST_F(Printer, TextsThatCannotBeConvertedAreNotSent) {
  ASSERT_TRUE(printer.setPrinterType(DEV_PRINTER_TYPE_RX10));
  ASSERT_TRUE(printer.setCharacterSet(DEV_PRINTER_CHARSET_ANSI));
  (void)Peer();
  for (const std::string& text : {std::string(200, 'a'), std::string("\xff\xfe"), std::string("\xe4\xb8\xad")}) {
    LogCapture log;
    EXPECT_FALSE(printer.SendData(text));
    EXPECT_TRUE(Contains(log.Take(), "Converter character set error"));
  }
  EXPECT_EQ(Peer(), "");
  // 127 characters still fit the conversion area.
  EXPECT_TRUE(printer.SendData(std::string(127, 'b')));
  EXPECT_EQ(Peer(), std::string(127, 'b'));
}

TEST_F(Printer, UnknownTypesChangeNothing) {
  LogCapture log;
  EXPECT_FALSE(printer.setCharacterSet(DEV_PRINTER_CHARSET_ANSI));  // type 0
  ASSERT_TRUE(printer.setPrinterType(static_cast<DEV_PrinterType_E>(4)));
  EXPECT_FALSE(printer.setCharacterSet(DEV_PRINTER_CHARSET_ANSI));
  DEV_PrinterType_E type{};
  EXPECT_FALSE(printer.getPrinterType(type));
  const std::string lines = log.Take();
  EXPECT_TRUE(Contains(lines, "unknown Printer")) << lines;
  EXPECT_TRUE(Contains(lines, "Get printer type error")) << lines;
  DEV_PrinterCharSet_E set{};
  ASSERT_TRUE(printer.getCharacterSet(set));
  EXPECT_EQ(set, DEV_PRINTER_CHARSET_NONE);
  EXPECT_EQ(Peer(), "");
  ASSERT_TRUE(printer.setPrinterType(DEV_PRINTER_TYPE_RX30));
  EXPECT_TRUE(printer.getPrinterType(type));
  EXPECT_EQ(type, DEV_PRINTER_TYPE_RX30);
}

TEST_F(Printer, PowerLineIsLineTwelveOfGpiochip1) {
  LogCapture log;
  EXPECT_TRUE(printer.SetPowerPin(true));
  EXPECT_TRUE(Contains(log.Take(), "set power gpio!"));
  EXPECT_EQ(root.readFile("/run/gpio/gpiochip1.log"), "12 1\n");
}

// The second display and the foot switch on the fake backend; the scheduler thread
// runs the power timer.
class PowerLines : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SYS_TimerScheduler_C::Instance()->Init()); }
  void TearDown() override { SYS_TimerScheduler_C::Release(); }
  FakeGPIOInstalled installed;
  FakeGPIO& gpio = *installed.fake;
};

long Ms(FakeGPIO::Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

TEST_F(PowerLines, NonBlockingPowerOnIsLowAtOnceAndHighAfterTwoSeconds) {
  DEV_SecondDisplayDevice_C display("/dev/ttyDISP0");
  (void)display.Init();
  const auto start = FakeGPIO::Clock::now();
  ASSERT_TRUE(display.SetPowerPinNoBlock(true));
  ASSERT_EQ(gpio.History().size(), 1u);
  ASSERT_TRUE(gpio.WaitForEvents(2, 10s));
  const auto history = gpio.History();
  EXPECT_EQ(history[0].line, 12u);
  EXPECT_EQ(history[0].level, 0);
  EXPECT_EQ(history[1].line, 12u);
  EXPECT_EQ(history[1].level, 1);
  EXPECT_GE(Ms(history[1].at - start), 1900);
}

TEST_F(PowerLines, ASecondRequestRestartsTheWait) {
  DEV_SecondDisplayDevice_C display("/dev/ttyDISP0");
  (void)display.Init();
  ASSERT_TRUE(display.SetPowerPinNoBlock(true));
  std::this_thread::sleep_for(1000ms);
  const auto second = FakeGPIO::Clock::now();
  ASSERT_TRUE(display.SetPowerPinNoBlock(true));
  ASSERT_TRUE(gpio.WaitForEvents(3, 10s));
  const auto history = gpio.History();
  EXPECT_EQ(history[2].level, 1);
  EXPECT_GE(Ms(history[2].at - second), 1900);
}

TEST_F(PowerLines, SwitchingOffWhilePendingEndsLow) {
  DEV_SecondDisplayDevice_C display("/dev/ttyDISP0");
  (void)display.Init();
  ASSERT_TRUE(display.SetPowerPinNoBlock(true));
  ASSERT_TRUE(display.SetPowerPinNoBlock(false));
  ASSERT_TRUE(gpio.WaitForEvents(3, 10s));  // the timer still fires, with the level now low
  const auto history = gpio.History();
  for (const auto& event : history) EXPECT_EQ(event.level, 0);
}

TEST_F(PowerLines, CloseSwitchesOffAndDestructionLeavesAPendingPowerOnUndone) {
  {
    DEV_SecondDisplayDevice_C display("/dev/ttyDISP0");
    (void)display.Init();
    ASSERT_TRUE(display.SetPowerPinNoBlock(true));
    EXPECT_TRUE(display.CloseDevice());
    ASSERT_EQ(gpio.History().size(), 2u);
    EXPECT_EQ(gpio.History()[1].level, 0);
  }
  std::this_thread::sleep_for(2500ms);
  EXPECT_EQ(gpio.History().size(), 2u);
}

TEST_F(PowerLines, AChipThatDidNotOpenFailsThePowerOperations) {
  gpio.refused = {"gpiochip1"};
  DEV_SecondDisplayDevice_C display("/dev/ttyDISP0");
  {
    LogCapture log;
    (void)display.Init();
    EXPECT_TRUE(Contains(log.Take(), "Failed to open gpio device!"));
  }
  LogCapture log;
  EXPECT_FALSE(display.SetPowerPinNoBlock(true));
  EXPECT_FALSE(display.SetPowerPin(false));
  EXPECT_TRUE(Contains(log.Take(), "Failed to set level to gpio!"));
  EXPECT_TRUE(gpio.History().empty());
}

TEST_F(PowerLines, WithoutInitThereIsNoPowerLine) {
  DEV_FootSwitchDevice_C foot("/dev/ttyFOOT0");
  DEV_SecondDisplayDevice_C display("/dev/ttyDISP0");
  LogCapture log;
  EXPECT_FALSE(foot.SetPowerPin(true));
  EXPECT_FALSE(display.SetPowerPinNoBlock(true));
  EXPECT_TRUE(Contains(log.Take(), "An GPIO device."));
}

TEST_F(PowerLines, FootSwitchAndBlockingPowerCycle) {
  DEV_FootSwitchDevice_C foot("/dev/ttyFOOT0");
  (void)foot.Init();
  EXPECT_TRUE(foot.SetPowerPin(true));
  DEV_SecondDisplayDevice_C display("/dev/ttyDISP0");
  (void)display.Init();
  const auto start = FakeGPIO::Clock::now();
  EXPECT_TRUE(display.SetPowerPin(true));
  EXPECT_GE(Ms(FakeGPIO::Clock::now() - start), 1900);
  const auto history = gpio.History();
  ASSERT_EQ(history.size(), 4u);
  EXPECT_EQ(history[0].level, 1);  // the foot switch
  EXPECT_EQ(history[1].level, 0);
  EXPECT_EQ(history[2].level, 0);
  EXPECT_EQ(history[3].level, 1);
  LogCapture log;
  {
    DEV_FootSwitchDevice_C gone("/dev/ttyFOOT0");
    (void)gone.Init();
  }
  EXPECT_TRUE(Contains(log.Take(), "clean GPIO instance /dev/ttyFOOT0"));
}

}  // namespace
}  // namespace peripheral_test
