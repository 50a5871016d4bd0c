// The Ethernet and Bluetooth interfaces as a user sets them up by touch, against the
// operating system's services the factory balance plays: NetworkManager (the tests'
// template) with the board's Ethernet adapter on DHCP, and BlueZ (bluez5 with the agent
// extension) with a printer in range that asks for its PIN and a phone.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JourneyHarness.h"
#include "NmMockFixture.h"
#include "SettingsSteps.h"

namespace {

using namespace Journeys;
using NetworkTest::Settings;
using NetworkTest::Wire;

// The board's adapter as tools/factory-balance plays it.
constexpr const char* kMac = "02:1B:47:00:20:01";
constexpr const char* kDhcpAddress = "192.168.2.57";
// The printer in range there and the PIN it asks for.
constexpr const char* kPrinter = "RX-10 Printer";
constexpr const char* kPrinterAddress = "00:12:6F:3A:51:07";
constexpr const char* kPrinterPin = "1234";

// NetworkManager's profile of the Ethernet adapter as the mock keeps it now, and its path.
Settings EthernetProfile(std::string* path = nullptr) {
  auto connection = sdbus::createSystemBusConnection();
  std::vector<sdbus::ObjectPath> paths;
  sdbus::createProxy(*connection, NetworkTest::kNm, NetworkTest::kSettingsPath)
      ->callMethod("ListConnections")
      .onInterface("org.freedesktop.NetworkManager.Settings")
      .storeResultsTo(paths);
  for (const auto& each : paths) {
    Settings settings;
    sdbus::createProxy(*connection, NetworkTest::kNm, each)
        ->callMethod("GetSettings")
        .onInterface("org.freedesktop.NetworkManager.Settings.Connection")
        .storeResultsTo(settings);
    if (settings["connection"]["interface-name"].get<std::string>() != "end0") continue;
    if (path != nullptr) *path = each;
    return settings;
  }
  return {};
}

std::string Method(Settings profile) { return profile["ipv4"]["method"].get<std::string>(); }

// The profile's static addresses: [address, prefix, gateway] in network byte order.
std::vector<std::vector<uint32_t>> Addresses(Settings profile) {
  if (profile["ipv4"].count("addresses") == 0) return {};
  return profile["ipv4"]["addresses"].get<std::vector<std::vector<uint32_t>>>();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The adapter commands NetworkManager's mock got, in order: "Disconnect" and
// "ActivateConnection", as its log names them.
std::vector<std::string> AdapterCommands(const std::string& log) {
  std::vector<std::string> commands;
  std::istringstream lines(ReadFile(log));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string time, call;
    words >> time >> call;
    if (call == "Disconnect" || call == "ActivateConnection") commands.push_back(call);
  }
  return commands;
}

void OpenInterfacesTab(Screen& screen) {
  OpenSettings(screen);
  if (!testing::Test::HasFatalFailure()) ASSERT_TRUE(screen.Press(QStringLiteral("Interfaces")));
}

// Page 243 after its read-back of the adapter.
void OpenEthernet(Screen& screen) {
  ASSERT_TRUE(screen.Press(QStringLiteral("Ethernet")));
  ASSERT_TRUE(screen.WaitForPage(243));
  ASSERT_TRUE(screen.WaitForText(QString::fromLatin1(kMac))) << "the adapter's MAC address, read back";
}

bool SwitchOn(Screen& screen) { return screen.Property(QStringLiteral("titleSwitch"), "isOn").toBool(); }

// On page 243: Ethernet on with a manual configuration.
void ChooseManual(Screen& screen) {
  if (!SwitchOn(screen)) ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
  ASSERT_TRUE(WaitUntil([&] { return SwitchOn(screen); }, 10s)) << screen.Where(QStringLiteral("Ethernet on"));
  ASSERT_TRUE(screen.Press(QStringLiteral("Network configuration")));
  ASSERT_TRUE(screen.WaitForPage(244));
  ASSERT_TRUE(screen.Press(QStringLiteral("Manual")));
  EXPECT_TRUE(Marked(screen, QStringLiteral("Manual")) && !Marked(screen, QStringLiteral("DHCP")))
      << screen.Where(QStringLiteral("the mark on Manual"));
  ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
  ASSERT_TRUE(screen.WaitForPage(243));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("Manual")));
}

// On page 243: the last segment of the IP address typed anew on page 246.
void TypeLastSegment(Screen& screen, const QString& segment) {
  ASSERT_TRUE(screen.Press(QStringLiteral("IP address")));
  ASSERT_TRUE(screen.WaitForPage(246));
  // The cursor starts in the fourth segment; emptied, it moves back to the third.
  ASSERT_TRUE(WaitUntil([&] { return screen.Sees(QStringLiteral("150")); }, 10s))
      << screen.Where(QStringLiteral("the stored address"));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(screen.Press(QStringLiteral("deleteKey")));
  ASSERT_TRUE(screen.Press(QStringLiteral("tabRightKey")));
  for (const QChar digit : segment) ASSERT_TRUE(screen.Press(QStringLiteral("key_") + digit));
  ASSERT_TRUE(screen.WaitForText(segment));
  ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
  ASSERT_TRUE(screen.WaitForPage(243));
}

}  // namespace

// Page 243 made manual with an address of the user's, saved and applied: NetworkManager's
// profile holds it, the pages read it back, and after a restart both still do.
TEST_F(Journey, AManualEthernetAddressIsSavedAppliedAndReadBack) {
  const std::vector<uint32_t> sent = {Wire(192, 168, 2, 77), 24, Wire(192, 168, 2, 1)};
  if (Phase() == 1) {
    Run([&](Screen& screen) {
      OpenInterfacesTab(screen);
      if (HasFatalFailure()) return;
      OpenEthernet(screen);
      if (HasFatalFailure()) return;
      EXPECT_TRUE(screen.Sees(QString::fromLatin1(kDhcpAddress))) << "the address DHCP gave";
      ChooseManual(screen);
      if (HasFatalFailure()) return;
      TypeLastSegment(screen, QStringLiteral("77"));
      if (HasFatalFailure()) return;
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("192.168.2.77")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("Applying settings, please wait...")));
      ASSERT_TRUE(screen.WaitForPage(172));
      EXPECT_FALSE(screen.Sees(QStringLiteral("Settings not applied")));
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Manual"))) << "the Interfaces row";
      const Settings profile = EthernetProfile();
      EXPECT_EQ(Method(profile), "manual");
      EXPECT_EQ(Addresses(profile), std::vector<std::vector<uint32_t>>{sent});
      OpenEthernet(screen);
      if (HasFatalFailure()) return;
      EXPECT_TRUE(screen.Sees(QStringLiteral("Manual")));
      EXPECT_TRUE(screen.Sees(QStringLiteral("192.168.2.77")));
      EXPECT_TRUE(screen.Sees(QStringLiteral("255.255.255.0")));
    });
    if (!HasFailure()) EXPECT_TRUE(RunNextPhase());
    return;
  }
  Run([&](Screen& screen) {
    OpenInterfacesTab(screen);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Manual")));
    OpenEthernet(screen);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(screen.Sees(QStringLiteral("192.168.2.77")));
    // The start gave the adapter the stored settings again.
    const Settings profile = EthernetProfile();
    EXPECT_EQ(Method(profile), "manual");
    EXPECT_EQ(Addresses(profile), std::vector<std::vector<uint32_t>>{sent});
  });
}

// NetworkManager refuses the manual configuration: the page says so as it is, and the
// stored settings and the adapter's both stay as the factory left them (Ethernet on, DHCP).
TEST_F(Journey, ARefusedEthernetApplyIsToldAndLeavesStoredAndActiveSettingsAlike) {
  const std::string log = Path("/run/networkmanager.log");
  const auto ethernetRow = [](Screen& screen) { return screen.TextBeside(QStringLiteral("Ethernet")); };
  Run([&](Screen& screen) {
    OpenInterfacesTab(screen);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil([&] { return ethernetRow(screen) == QStringLiteral("DHCP"); }, 10s))
        << screen.Where(QStringLiteral("the factory's Ethernet row"));
    {
      std::string profile;
      EthernetProfile(&profile);
      ASSERT_FALSE(profile.empty());
      auto connection = sdbus::createSystemBusConnection();
      NetworkTest::RefuseManualUpdates(*connection, profile);
    }
    OpenEthernet(screen);
    if (HasFatalFailure()) return;
    ChooseManual(screen);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Settings not applied")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("The network did not accept the Ethernet settings.")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("The previous settings are kept.")));
    EXPECT_FALSE(screen.Sees(QStringLiteral("The settings could not be saved.")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(172));
    ASSERT_TRUE(screen.WaitUntilGone(QStringLiteral("Settings not applied")));
    EXPECT_TRUE(WaitUntil([&] { return ethernetRow(screen) == QStringLiteral("DHCP"); }, 10s))
        << screen.Where(QStringLiteral("the Interfaces row as stored before"));
    // The manual configuration reached NetworkManager, which refused it; the adapter was
    // given the previous settings again: its profile on DHCP, activated.
    EXPECT_NE(ReadFile(log).find("Update {\"connection\""), std::string::npos) << "no profile update was sent";
    EXPECT_NE(ReadFile(log).find("\"method\": \"manual\""), std::string::npos) << "no manual profile was sent";
    const std::vector<std::string> commands = AdapterCommands(log);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), "ActivateConnection");
    const Settings profile = EthernetProfile();
    EXPECT_EQ(Method(profile), "auto");
    EXPECT_TRUE(Addresses(profile).empty());
    OpenEthernet(screen);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(SwitchOn(screen));
    EXPECT_TRUE(screen.Sees(QStringLiteral("DHCP")));
  });
}

// A balance in its own factory state: Ethernet off.
class EthernetOffBalance : public Journey {
 protected:
  bool EthernetOff() const override { return true; }
};

// The command service of a new balance, on the network while Ethernet is off, switched
// off and on again on its page 198: the unchanged setting is saved back. Then Ethernet is
// switched on by touch and applied from off: the adapter is activated on DHCP, the
// service's row shows the network, and the host port answers SI with the weight.
TEST_F(EthernetOffBalance, TheCommandServiceSavedWithEthernetOffServesOnceEthernetIsSwitchedOn) {
  const QString service = QStringLiteral("QZ-KVEL service");
  const std::string log = Path("/run/networkmanager.log");
  const auto si = [this] {
    const QStringList reply = Kvel("SI");
    return reply.isEmpty() ? std::string() : reply.front().toStdString();
  };
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_TRUE(Load(100.0));
    ASSERT_NO_FATAL_FAILURE(OpenSettings(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("Services")));
    EXPECT_TRUE(WaitUntil([&] { return screen.TextBeside(service) == QStringLiteral("Inactive"); }, 10s))
        << screen.Where(QStringLiteral("the factory's command service, its network off"));
    ASSERT_TRUE(screen.Press(service));
    ASSERT_TRUE(screen.WaitForPage(198));
    ASSERT_TRUE(WaitUntil([&] { return SwitchOn(screen); }, 10s)) << screen.Where(QStringLiteral("the service on"));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    ASSERT_TRUE(WaitUntil([&] { return !SwitchOn(screen); }, 10s)) << screen.Where(QStringLiteral("the service off"));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    ASSERT_TRUE(WaitUntil([&] { return SwitchOn(screen); }, 10s))
        << screen.Where(QStringLiteral("the service on again"));
    QString why;
    ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Save"), &why); }, 10s))
        << screen.Where(QStringLiteral("Save offered: ") + why);
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(172, 60s));
    EXPECT_FALSE(screen.Sees(QStringLiteral("The settings could not be saved.")));
    EXPECT_TRUE(WaitUntil([&] { return screen.TextBeside(service) == QStringLiteral("Inactive"); }, 10s))
        << screen.Where(QStringLiteral("the service's row after the save, its network still off"));

    ASSERT_TRUE(screen.Press(QStringLiteral("Interfaces")));
    ASSERT_TRUE(
        WaitUntil([&] { return screen.TextBeside(QStringLiteral("Ethernet")) == QStringLiteral("Inactive"); }, 10s))
        << screen.Where(QStringLiteral("the factory's Ethernet row"));
    OpenEthernet(screen);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(SwitchOn(screen));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    ASSERT_TRUE(WaitUntil([&] { return SwitchOn(screen); }, 10s)) << screen.Where(QStringLiteral("Ethernet on"));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Applying settings, please wait...")));
    ASSERT_TRUE(screen.WaitForPage(172, 60s));
    EXPECT_FALSE(screen.Sees(QStringLiteral("Settings not applied")));
    EXPECT_TRUE(WaitUntil([&] { return screen.TextBeside(QStringLiteral("Ethernet")) == QStringLiteral("DHCP"); }, 10s))
        << screen.Where(QStringLiteral("the Ethernet row after the apply"));
    const std::vector<std::string> commands = AdapterCommands(log);
    ASSERT_FALSE(commands.empty()) << "the adapter was never switched on";
    EXPECT_EQ(commands.back(), "ActivateConnection");
    EXPECT_EQ(Method(EthernetProfile()), "auto");

    ASSERT_TRUE(screen.Press(QStringLiteral("Services")));
    EXPECT_TRUE(WaitUntil([&] { return screen.TextBeside(service) == QStringLiteral("Network"); }, 10s))
        << screen.Where(QStringLiteral("the command service on the network now up"));
    std::string reply;
    EXPECT_TRUE(WaitUntil([&] { return (reply = si()).rfind("S ", 0) == 0; }, 30s)) << "SI: " << reply;
    EXPECT_NE(reply.find("100.00 g"), std::string::npos) << reply;
  });
}

namespace {

// Bluetooth switched on on page 251 and saved.
void SwitchBluetoothOn(Screen& screen) {
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("Bluetooth"))) << "the board's adapter found";
  ASSERT_TRUE(screen.Press(QStringLiteral("Bluetooth")));
  ASSERT_TRUE(screen.WaitForPage(251));
  if (!SwitchOn(screen)) ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
  ASSERT_TRUE(WaitUntil([&] { return SwitchOn(screen); }, 10s)) << screen.Where(QStringLiteral("Bluetooth on"));
  ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
  ASSERT_TRUE(screen.WaitForPage(172));
}

// Pages 179 to 181: Bluetooth, the search, the printer chosen, its PIN typed as its code.
void AddThePrinterByBluetooth(Screen& screen) {
  ASSERT_TRUE(screen.Press(QStringLiteral("tab3")));           // "Devices / Printers", on two lines
  ASSERT_TRUE(screen.Press(QStringLiteral("centerButton2")));  // the "+" of the action bar
  ASSERT_TRUE(screen.WaitForPage(179));
  ASSERT_TRUE(screen.Press(QStringLiteral("Bluetooth")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
  // Straight on to the search for a printer: no device type page on the way.
  ASSERT_TRUE(WaitUntil([&] { return screen.Page() != 179; }, 30s)) << screen.Where(QStringLiteral("the search"));
  ASSERT_EQ(screen.Page(), 192) << screen.Where(QStringLiteral("the search"));
  EXPECT_TRUE(screen.Sees(QStringLiteral("Searching for devices\u2026")));
  // Ten seconds of search, then the list of what it found of the makers accepted.
  ASSERT_TRUE(screen.WaitForPage(193, 60s));
  ASSERT_TRUE(screen.WaitForText(QString::fromLatin1(kPrinter)));
  EXPECT_FALSE(screen.Sees(QStringLiteral("Phone")));
  ASSERT_TRUE(screen.Press(QString::fromLatin1(kPrinter)));
  ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
  ASSERT_TRUE(screen.WaitForPage(194));
  EXPECT_TRUE(screen.Sees(QString::fromLatin1(kPrinter)));
  ASSERT_TRUE(screen.Press(QStringLiteral("Pairing code")));
  ASSERT_TRUE(screen.WaitForPage(197));
  // The default code out, one character at a time.
  for (int i = 0; i < 20 && !screen.Property(QStringLiteral("inputText"), "text").toString().isEmpty(); ++i)
    ASSERT_TRUE(screen.Press(QStringLiteral("deleteKey")));
  ASSERT_TRUE(screen.Property(QStringLiteral("inputText"), "text").toString().isEmpty())
      << screen.Where(QStringLiteral("the code deleted"));
  ASSERT_TRUE(screen.Press(QStringLiteral("symbolKey")));
  for (const char* c = kPrinterPin; *c != '\0'; ++c)
    ASSERT_TRUE(screen.Press(QStringLiteral("key_") + QLatin1Char(*c)));
  ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
  ASSERT_TRUE(screen.WaitForPage(194));
  ASSERT_TRUE(screen.WaitForText(QString::fromLatin1(kPrinterPin)));
  ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
  ASSERT_TRUE(screen.WaitForPage(195));
  EXPECT_TRUE(screen.Sees(QStringLiteral("Connecting with the device, please wait...")));
  // Paired: the overview of the new printer.
  ASSERT_TRUE(screen.WaitForPage(181, 120s));
  EXPECT_TRUE(screen.WaitForText(QStringLiteral("Bluetooth")));
  EXPECT_FALSE(screen.Sees(QStringLiteral("Connection failed")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
  ASSERT_TRUE(screen.WaitForPage(172));
}

// The connects the printer took: it takes one only when the PIN its request got is its own.
size_t PrinterConnects(const std::string& log) {
  const std::string line = std::string("connect ") + kPrinterAddress + " channel 1: connected";
  const std::string text = ReadFile(log);
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

}  // namespace

// Bluetooth switched on, a search, the printer it found paired with the PIN the printer
// asks for through BlueZ's agent, and the printer still in the device list after a restart.
TEST_F(Journey, ABluetoothPrinterFoundBySearchIsPairedWithItsPinAndStaysAfterARestart) {
  const std::string log = Path("/run/bluetooth-sandbox.log");
  if (Phase() == 1) {
    Run([&](Screen& screen) {
      OpenInterfacesTab(screen);
      if (HasFatalFailure()) return;
      SwitchBluetoothOn(screen);
      if (HasFatalFailure()) return;
      AddThePrinterByBluetooth(screen);
      if (HasFatalFailure()) return;
      EXPECT_TRUE(screen.WaitForText(QStringLiteral("Printer")));
      EXPECT_TRUE(screen.Sees(QStringLiteral("Bluetooth")));
      EXPECT_GE(PrinterConnects(log), 1u) << ReadFile(log);
      EXPECT_EQ(ReadFile(log).find("Permission denied"), std::string::npos) << "a PIN the printer refused";
    });
    if (!HasFailure()) EXPECT_TRUE(RunNextPhase());
    return;
  }
  const size_t before = PrinterConnects(log);
  Run([&](Screen& screen) {
    OpenSettings(screen);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(screen.Press(QStringLiteral("tab3")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Printer")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Bluetooth")));
    // The start opened the stored printer, with its stored code as the PIN.
    EXPECT_TRUE(WaitUntil([&] { return PrinterConnects(log) > before; }, 60s)) << ReadFile(log);
  });
}
