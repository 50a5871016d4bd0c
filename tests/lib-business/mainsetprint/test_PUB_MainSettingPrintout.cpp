// The system settings printout and the user-management printout on settings written
// into the sandbox store: the whole printouts against line files written by hand, then
// the rows that change with single settings.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "MainSettingDoubles.h"
#include "PrintoutFixture.h"
#include "SecretScan.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatMainSetting.h"
#include "balance/publish/formatter/printer/PUB_PrinterUserManagerment.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using M = PUB_PrinterFormatMainSetting_C;
using U = PUB_PrinterUserManagerment_C;
using Lines = PUB_PrinterFormatter_C::Lines;

// Goes into the store as the file share password; the test of the whole printout checks that it
// turns up in no line.
constexpr const char* kSharePassword = "s3cret!pw";

std::string Spaces(size_t n) { return std::string(n, ' '); }
// One label / value line of 24 ASCII characters; a pair that does not fit is the label
// alone and the value flush right on the next line.
std::string Pair(const std::string& label, const std::string& value) {
  // A pair needs at least one space between its parts, hence >= and not >. "Standby" and "15 min."
  // make 14 characters and get 10 spaces; "- Time synchronization" (22) and "Not available" (13)
  // wrap, the value after 11 spaces. The value may have at most 24 characters, because the
  // subtraction is unsigned. An empty value gives the label padded to 24.
  if (label.size() + value.size() >= 24) return label + "\n" + Spaces(24 - value.size()) + value;
  return label + Spaces(24 - label.size() - value.size()) + value;
}

// Binary mode keeps the bytes of the file as they are, so a carriage return would show up as a
// difference. A missing file is recorded as a failure here and gives an empty list; the test goes
// on to the comparison.
std::vector<std::string> Golden(const std::string& name) {
  std::ifstream file(std::string(MAINSETPRINT_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

void ExpectLines(const Lines& actual, const std::vector<std::string>& expected) {
  std::ostringstream all;
  for (const auto& line : actual) all << '[' << line << "]\n";
  // The sizes must agree before the loop, which indexes actual by the length of expected. The
  // brackets in the message make leading and trailing spaces visible.
  ASSERT_EQ(actual.size(), expected.size()) << all.str();
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

// The line, or the two lines of a wrapped pair one after the other.
bool Has(const Lines& lines, const std::string& line) {
  // Pair marks a wrapped pair with a newline. Such a pair counts as found only if label and value
  // stand on neighbouring lines, so a value under another label does not match.
  const size_t cut = line.find('\n');
  if (cut == std::string::npos) return std::find(lines.begin(), lines.end(), line) != lines.end();
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == line.substr(0, cut) && lines[i + 1] == line.substr(cut + 1)) return true;
  return false;
}
// Compares the beginning of a line only, so "- Draft shld" also finds "- Draft shld l. bright.".
// Leading spaces belong to the label: "Power save" does not match a line that starts with a space.
bool HasLabel(const Lines& lines, const std::string& label) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; });
}

// Builds a weight in use with a class of 1. Zeroing first and copying at most size - 1 characters
// keeps both texts terminated, even when one is cut.
CFG_Test_Weight_ST Single(const char* name, const char* nominal, uint32_t unit) {
  CFG_Test_Weight_ST w;
  std::memset(static_cast<void*>(&w), 0, sizeof w);
  w.isUsed = 1;
  w.isSingle = 1;
  std::strncpy(w.weightName, name, sizeof w.weightName - 1);
  std::strncpy(w.nominal, nominal, sizeof w.nominal - 1);
  w.nominalUnit = unit;
  w.weightClass = 1;
  return w;
}

// The counterpart of Single: isSingle stays 0 and the combined fields are filled instead. Bit i of
// members names slot i of the weight list, so 0x0001 | 0x0002 takes in slots 0 and 1.
CFG_Test_Weight_ST Combined(const char* name, const char* nominal, uint32_t unit, uint16_t members) {
  CFG_Test_Weight_ST w;
  std::memset(static_cast<void*>(&w), 0, sizeof w);
  w.isUsed = 1;
  std::strncpy(w.combinedName, name, sizeof w.combinedName - 1);
  std::strncpy(w.combinedNominal, nominal, sizeof w.combinedNominal - 1);
  w.combinedNominalUnit = unit;
  w.combinedWeightClass = 3;
  w.memberMask = members;
  return w;
}

// An active device with everything else zero. Types used here are 1 for a printer, 3 for the
// barcode reader and 5 for the foot switch; connections are 0 for USB, 2 for the network and 3 for
// Bluetooth.
CFG_DeviceInfo_ST Device(int32_t type, int32_t connection) {
  CFG_DeviceInfo_ST d{};
  d.active = 1;
  d.deviceType = type;
  d.interfaceType = connection;
  return d;
}

// Puts the doubles and a known store in place before each test. Tests then alter single bytes with
// ChangeItem, replace whole profiles with SetProfile or set fields of m_doubles, and collect the
// lines of one section with Run.
class MainSettingPrintout : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    UseCatalogue(true);
    m_doubles.Install();
    // The doubles live as long as the process, so the fields must be set again here; otherwise a
    // change made by one test would reach the next. The network state is reset in StoreSettings.
    m_doubles.settings->sleepVisible = true;
    m_doubles.settings->decimals = 3;
    m_doubles.settings->storageExists = true;
    m_doubles.settings->serviceExists = true;
    m_doubles.settings->applications = {APP_ApplicationType_E(0), APP_ApplicationType_E(26)};
    m_doubles.balance->shutOffMenu = true;
    m_doubles.devices->list.clear();
    m_doubles.devices->available.clear();
    m_doubles.devices->bluetoothConnected = false;
    m_doubles.devices->bluetoothDevices.clear();
    TestSupport::RegisterFileSharePassword(kSharePassword);
    StoreSettings();
  }
  void TearDown() override {
    // Undone in the opposite order of SetUp: the doubles leave the provider while the base fixture
    // is still up.
    PrintDoubles::Remove();
    PrintoutFixture::TearDown();
  }

  // The fixed store of the whole printouts.
  void StoreSettings() {
    PutItem(60123, [](uint8_t* b) { b[0] = 1; });
    PutItem(60122, [](uint8_t* b) { b[0] = 1; });
    // An empty fill still writes the item, as zeros, and so replaces whatever was cached under
    // this id.
    PutItem(60124, [](uint8_t*) {});
    PutItem(60120, [](uint8_t*) {});
    // Profile 0 is the one printed in detail. b[1] activates it, the name starts at 28, and b[3]
    // goes with the smallest net weight, its text at 4 and its unit at 24.
    SetProfile(0, [](uint8_t* b) {
      b[1] = 1;
      PutText(b, 28, "General");
      b[286] = 1;
      Put<int32_t>(b, 268, 2);
      PutText(b, 272, "LINE1");
      b[118] = 0;
      b[119] = 2;
      b[120] = 1;
      b[121] = 2;
      Put<uint16_t>(b, 122, 1);
      b[3] = 1;
      PutText(b, 4, "0.02");
      Put<uint32_t>(b, 24, 0);
    });
    // Only named: b[1] stays 0, the state for which the row "profile not activated" expects the
    // name with Inactive.
    SetProfile(1, [](uint8_t* b) { PutText(b, 28, "Profile 2"); });
    SetProfile(2, [](uint8_t* b) { PutText(b, 28, "Profile 3"); });
    std::vector<CFG_Test_Weight_ST> weights(10);
    // Ten slots are written each time, the free ones as zeros, so no weight from an earlier store
    // stays in the list.
    for (auto& w : weights) std::memset(static_cast<void*>(&w), 0, sizeof w);
    weights[0] = Single("B", "200", 0);
    // 0.1 in unit 1 (kilogram) weighs the same as the 100 in unit 0 (gram) of slot 2, which makes
    // the order of these two depend on their names.
    weights[1] = Single("a", "0.1", 1);
    weights[2] = Single("C", "100", 0);
    std::strcpy(weights[2].weightId, "C-1");
    std::strcpy(weights[2].actual, "100.00002");
    weights[2].actualUnit = 0;
    weights[2].calibrationDateOn = 1;
    weights[2].calibrationDate = {1, 3, 2027};
    std::strcpy(weights[2].setNumber, "KIT-9");
    // The mask is 0x2B. Two of its bits point at free slots, so the section has members to leave
    // out; the two used ones, 200 g and 0.1 kg, add up to the nominal 300.
    weights[4] = Combined("Pair", "300", 0, 0x0001 | 0x0002 | 0x0008 | 0x0020);
    SetWeights(weights);

    // b[0] switches the printout on. The 2 at offset 12 is the csv file type; the XML row changes
    // it to 1.
    PutItem(60240, [](uint8_t* b) {
      b[0] = 1;
      b[1] = 1;
      b[2] = 1;
      Put<int32_t>(b, 8, 1);
      Put<int32_t>(b, 12, 2);
      Put<int32_t>(b, 20, 3);
    });
    // The 1 at offset 8 is the transfer target that is not drop to cursor; tests write 0 there to
    // get the drop to cursor lines.
    PutItem(60241, [](uint8_t* b) {
      b[0] = 1;
      Put<int32_t>(b, 8, 1);
      Put<int32_t>(b, 36, 1);
    });
    // The language is the four-byte value at 12, left at 0 here. b[16] switches the time zone on.
    PutItem(60023, [](uint8_t* b) {
      Put<uint16_t>(b, 0, 4);
      Put<uint16_t>(b, 4, 0);
      b[8] = 1;
      b[16] = 1;
      b[17] = 1;
      PutText(b, 41, "Europe/Berlin");
    });
    // b[0] is the brightness step, where 0 prints 10% and 9 prints 100%. The value at 4 is the
    // sound volume; at 0 the rows for the single sounds disappear.
    PutItem(60024, [](uint8_t* b) {
      b[0] = 4;
      Put<int32_t>(b, 4, 2);
      b[10] = 1;
      b[11] = 1;
      Put<int32_t>(b, 12, 1);
      b[16] = 9;
    });
    // Standby is on with 5 minutes. b[2], the power save switch, stays 0 and is set by a row of
    // its own.
    PutItem(60027, [](uint8_t* b) {
      b[0] = 1;
      b[1] = 5;
      b[12] = 1;
    });
    PutItem(60230, [](uint8_t* b) {
      b[0] = 1;
      b[1] = 1;
      PutText(b, 66, "Bal-1");
      b[91] = 1;
    });
    auto& net = m_doubles.network->state;
    // Cleared before it is filled, so each store starts from the same network state, also after
    // the row that empties it.
    net = {};
    net.macAddress = "00:11:22:33:44:55";
    net.ipAddress = "10.0.0.7";
    net.netMask = "255.255.255.0";
    net.primaryDns = "10.0.0.1";
    CFG_DeviceInfo_ST printer = Device(1, 2);
    printer.printerModel = 2;
    std::strcpy(printer.ipAddress, "10.0.0.9");
    printer.port = 9100;
    CFG_DeviceInfo_ST reader = Device(3, 0);
    std::strcpy(reader.barcodeModel, "BR-5");
    m_doubles.devices->list = {printer, reader};
    // The item holds the same printer record as the device list, from byte 8 on. The lambda may
    // capture the local by reference because PutItem runs it before returning.
    PutItem(60025, [&](uint8_t* b) { std::memcpy(b + 8, &printer, sizeof printer); });
    // Only the network is marked available. Connection 3 has no entry here, and the double answers
    // false for that.
    m_doubles.devices->available[2] = true;
    // Filled through the struct here but changed by byte offset in the rows: 4 is kvelInterface,
    // 304 credentialsOn, 483 the password, 612 and 616 drop to cursor and its interface. A change
    // to the layout of CFG_VoshServices_All_ST has to be carried over to these numbers.
    PutItem(50110, [](uint8_t* b) {
      CFG_VoshServices_All_ST s{};
      s.kvelOn = 1;
      s.kvelInterface = 2;
      s.kvelPort = 8001;
      s.fileShareOn = 1;
      std::strcpy(s.fileServerName, "srv");
      std::strcpy(s.fileShareName, "lab");
      s.credentialsOn = 1;
      std::strcpy(s.domainName, "LAB");
      std::strcpy(s.userName, "op");
      std::strcpy(s.password, kSharePassword);
      std::memcpy(b, &s, sizeof s);
    });
  }

  // Replaces the whole record at index: fill starts from zeros, so fields that StoreSettings wrote
  // and fill does not repeat are gone. A test that needs an activated profile must set b[1] again.
  template <typename Fill>
  static void SetProfile(uint16_t index, Fill fill) {
    CFG_Tolerance_Profile_ST entry{};
    fill(entry.bytes);
    UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, &entry, sizeof entry, index, 1);
  }
  static void SetWeights(const std::vector<CFG_Test_Weight_ST>& weights) {
    for (uint16_t i = 0; i < weights.size(); ++i)
      UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kTestWeights, &weights[i], sizeof weights[i], i,
                                                      1);
  }
  // Reads the cached item, lets change alter it and caches it again, so the other bytes keep their
  // stored values. PutItem would set them to zero.
  template <typename Change>
  static void ChangeItem(uint16_t id, Change change) {
    auto value = std::make_unique<BALTypes>();
    uint32_t len = 0;
    (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, len);
    change(value->bytes);
    UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), BALTypes::kSize);
  }

  // Takes a plain function pointer, which the static section methods of M fit, and gives the
  // section an empty list. A result therefore holds the lines of that section alone.
  static Lines Run(void (*section)(Lines&)) {
    Lines lines;
    section(lines);
    return lines;
  }

  PrintDoubles& m_doubles{PrintDoubles::Shared()};
};

TEST_F(MainSettingPrintout, TheWholePrintoutMatchesTheLinesWrittenByHand) {
  Lines lines;
  M::FormatMainSetting(lines);
  ExpectLines(lines, Golden("main_setting.txt"));
  // Checked apart from the golden file, so that a password copied into that file by mistake would
  // still fail the test.
  for (const auto& line : lines) EXPECT_EQ(line.find(kSharePassword), std::string::npos) << line;
}

// One case of the table below: change alters the store or the doubles, section prints, and the
// lines are searched. Entries of present are whole lines or wrapped pairs made by Pair;
// absentLabels are beginnings of lines that must not occur.
struct Row {
  const char* name;
  std::function<void(PrintDoubles&)> change;
  void (*section)(Lines&);
  std::vector<std::string> present;
  std::vector<std::string> absentLabels;
};

// Rows of the sections that a single setting changes.
TEST_F(MainSettingPrintout, SingleSettingsChangeTheirRows) {
  const std::vector<Row> rows = {
      {"standby 15",
       [](auto&) { ChangeItem(60027, [](uint8_t* b) { b[1] = 15; }); },
       M::Format_General_Settings,
       {Pair("Standby", "15 min.")},
       {}},
      {"standby off",
       [](auto&) { ChangeItem(60027, [](uint8_t* b) { b[0] = 0; }); },
       M::Format_General_Settings,
       {Pair("Standby", "Inactive")},
       {}},
      {"standby not offered",
       [](auto& t) { t.settings->sleepVisible = false; },
       M::Format_General_Settings,
       {},
       {"Standby"}},
      {"power save on, working days 0x1F",
       [](auto&) {
         // Start is hour 7 and minute 30, end is hour 17 and minute 0, printed with two digits
         // each. 0x1F has bits 0 to 4 set, which are Monday to Friday; bits 5 and 6, the weekend,
         // are clear and print Inactive.
         ChangeItem(60027, [](uint8_t* b) {
           b[2] = 1;
           b[3] = 7;
           b[4] = 30;
           b[7] = 17;
           b[8] = 0;
           b[11] = 0x1F;
         });
       },
       M::Format_General_Settings,
       {Pair("Power save", "Active"), Pair(" Start work", "07:30"), Pair(" End work", "17:00"),
        Pair(" Working days", ""), Pair("  Monday", "Active"), Pair("  Friday", "Active"),
        Pair("  Saturday", "Inactive"), Pair("  Sunday", "Inactive")},
       {}},
      {"power save menu not offered",
       [](auto& t) { t.balance->shutOffMenu = false; },
       M::Format_General_Settings,
       {},
       {"Power save"}},
      {"brightness step 0",
       [](auto&) { ChangeItem(60024, [](uint8_t* b) { b[0] = 0; }); },
       M::Format_Screen_Glimbar_Sound_Settings,
       {Pair("- Screen bright.", "10%")},
       {}},
      {"brightness step 9",
       [](auto&) { ChangeItem(60024, [](uint8_t* b) { b[0] = 9; }); },
       M::Format_Screen_Glimbar_Sound_Settings,
       {Pair("- Screen bright.", "100%")},
       {"- Draft shld"}},
      {"draft shield light with 5 decimals",
       [](auto& t) {
         // With the usual 3 decimals the row "brightness step 9" expects no draft shield line, so
         // the number must be raised here. b[1] is printed as a percentage just as it is stored.
         t.settings->decimals = 5;
         ChangeItem(60024, [](uint8_t* b) {
           b[1] = 80;
           b[2] = 1;
         });
       },
       M::Format_Screen_Glimbar_Sound_Settings,
       {Pair("- Draft shld l. bright.", "80%")},
       {}},
      {"volume 0",
       [](auto&) { ChangeItem(60024, [](uint8_t* b) { b[4] = 0; }); },
       M::Format_Screen_Glimbar_Sound_Settings,
       {Pair("- Sound volume", "Inactive")},
       {"- Key sound", "- Feedback sound", "- Stability sound"}},
      {"time zone off",
       [](auto&) { ChangeItem(60023, [](uint8_t* b) { b[16] = 0; }); },
       M::Format_Date_Time_Language_Settings,
       {Pair("- Time zone", "Inactive")},
       {"- Time synchronization"}},
      {"time zone on, Ethernet off",
       [](auto&) { ChangeItem(60230, [](uint8_t* b) { b[0] = 0; }); },
       M::Format_Date_Time_Language_Settings,
       {Pair("- Time synchronization", "Not available")},
       {}},
      {"language 6",
       [](auto&) { ChangeItem(60023, [](uint8_t* b) { Put<int32_t>(b, 12, 6); }); },
       M::Format_Date_Time_Language_Settings,
       {Pair("- Language", "")},
       {}},
      {"profile not activated",
       [](auto&) { SetProfile(0, [](uint8_t* b) { PutText(b, 28, "General"); }); },
       M::Format_Weighing_Quality_Settings,
       {Pair("General", "Inactive")},
       {"- Indicator"}},
      {"certificate on",
       [](auto&) {
         // The profile is written anew, so activation and name are repeated next to the
         // certificate fields. The dates are given as day, month, year: {2, 1, 2026} prints as
         // 2026-01-02.
         SetProfile(0, [](uint8_t* b) {
           b[1] = 1;
           PutText(b, 28, "General");
           b[287] = 1;
           PutText(b, 125, "CAL-7");
           Put<Utilities::SYS_Date_ST>(b, 254, {2, 1, 2026});
           Put<Utilities::SYS_Date_ST>(b, 258, {2, 1, 2027});
         });
       },
       M::Format_Weighing_Quality_Settings,
       {Pair("- Calibration cert.", "CAL-7"), Pair("- Calibration date", "2026-01-02"),
        Pair("- Next calibration date", "2027-01-02")},
       {}},
      {"Ethernet off",
       [](auto&) { ChangeItem(60230, [](uint8_t* b) { b[0] = 0; }); },
       M::Format_Interface_Settings,
       {Pair("INTERFACES", ""), Pair("Ethernet", "Inactive")},
       {"- Host Name", "- IP"}},
      {"DHCP without an address",
       [](auto& t) { t.network->state = {}; },
       M::Format_Interface_Settings,
       {Pair("- IP", "Not assigned"), Pair("- Subnet", "Not assigned"), Pair("- Gateway", "Not assigned")},
       {}},
      {"DNS off, manual",
       [](auto&) {
         // The expected address comes from the text at offset 2 of the item, not from the network
         // double, whose state still says 10.0.0.7.
         ChangeItem(60230, [](uint8_t* b) {
           b[1] = 0;
           b[91] = 0;
           PutText(b, 2, "192.168.2.150");
         });
       },
       M::Format_Interface_Settings,
       {Pair("- DNS", "Inactive"), Pair("- Network config.", "Manual"), Pair("- IP", "192.168.2.150")},
       {}},
      {"USB printer",
       [](auto& t) {
         // Connection 0 is USB, for which neither an address nor a port is printed. Assigning the
         // list also drops the barcode reader.
         CFG_DeviceInfo_ST p = Device(1, 0);
         p.printerModel = 1;
         t.devices->list = {p};
       },
       M::Format_Devices_Printers_Settings,
       {Pair("Printer", ""), Pair("- Model", "RX-10"), Pair("- Conn. Type", "USB")},
       {"- IP", "- Port"}},
      {"foot switch off",
       [](auto& t) { t.devices->list = {Device(5, 0)}; },
       M::Format_Devices_Printers_Settings,
       {Pair("Footswitch", "Inactive")},
       {"- Function", "- Conn. Type"}},
      {"drop to cursor on an unavailable Bluetooth",
       [](auto&) {
         // The service is switched on at 612, yet Inactive is expected: its interface 3 is
         // Bluetooth, and the double reports that as not connected.
         ChangeItem(50110, [](uint8_t* b) {
           b[612] = 1;
           Put<int32_t>(b, 616, 3);
         });
       },
       M::Format_Services_Settings,
       {Pair("Drop to cursor", "Inactive"), Pair("- Interface", "")},
       {}},
      {"command service on the network, network unavailable",
       [](auto& t) { t.devices->available[2] = false; },
       M::Format_Services_Settings,
       {Pair("QZ-KVEL service", "Inactive"), Pair("- Port", "8001")},
       {}},
      {"command service on Bluetooth asks the Bluetooth connection",
       [](auto& t) {
         // The network stays available, so the expected Inactive cannot come from the state of
         // connection 2.
         t.devices->available[2] = true;
         t.devices->available[3] = false;
         ChangeItem(50110, [](uint8_t* b) { Put<int32_t>(b, 4, 3); });
       },
       M::Format_Services_Settings,
       {Pair("QZ-KVEL service", "Inactive"), Pair("- Interface", "Bluetooth")},
       {}},
      {"file server with credentials, no password",
       [](auto&) { ChangeItem(50110, [](uint8_t* b) { std::memset(b + 483, 0, 89); }); },
       M::Format_Services_Settings,
       {Pair("- Password", "Inactive"), Pair("- User name", "op")},
       {}},
      {"file server without credentials",
       [](auto&) { ChangeItem(50110, [](uint8_t* b) { b[304] = 0; }); },
       M::Format_Services_Settings,
       {Pair("- Credentials", "Inactive")},
       {"- Domain name", "- User name", "- Password"}},
      {"printout off",
       [](auto&) { ChangeItem(60240, [](uint8_t* b) { b[0] = 0; }); },
       M::Format_Publishing_Settings,
       {Pair("- Printout to", "Inactive"), Pair("  Print to", "Network printer")},
       {}},
      {"no printer",
       [](auto& t) { t.devices->list.clear(); },
       M::Format_Publishing_Settings,
       {Pair("- Printout to", "No printer"), Pair("  Print to", "No printer")},
       {}},
      {"export to an unconfigured share",
       [](auto& t) { t.settings->storageExists = false; },
       M::Format_Publishing_Settings,
       {Pair("- Export file", "Not available"), Pair("  File type", "csv"), Pair("  Field delimiter", ";"),
        Pair("  File location", "\\QUORBEL PRALDE\\Results")},
       {}},
      {"XML without delimiter",
       [](auto&) { ChangeItem(60240, [](uint8_t* b) { Put<int32_t>(b, 12, 1); }); },
       M::Format_Publishing_Settings,
       {Pair("  File type", "xml")},
       {"  Field delimiter"}},
      {"drop to cursor transfer",
       [](auto&) {
         // Offset 8 goes from 1 to 0, which selects drop to cursor. Bytes not written here keep
         // the stored zeros, and that is why Description ID 1 is expected as Inactive.
         ChangeItem(60241, [](uint8_t* b) {
           Put<int32_t>(b, 8, 0);
           b[12] = 1;
           b[20] = 1;
           Put<int32_t>(b, 24, 1);
           Put<int32_t>(b, 28, 1);
           Put<int32_t>(b, 32, 4);
         });
       },
       M::Format_Publishing_Settings,
       {Pair("- Transfer data to", "Drop to cursor"), Pair(" Type of data", ""), Pair("  Sample ID", "Active"),
        Pair("  Description ID 1", "Inactive"), Pair("  Sign", "Always"), Pair("  Decimal delimiter", "."),
        Pair("  Field delimiter", "TAB"), Pair("  End of line character", "Enter")},
       {"  Output mode"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Brings back the items, the device list, the network state and availability of connection 2
    // for each row. Plain fields such as sleepVisible, shutOffMenu, decimals and storageExists
    // keep what an earlier row set, so a new row that depends on one of them must set it itself.
    StoreSettings();
    row.change(m_doubles);
    const Lines lines = Run(row.section);
    std::ostringstream all;
    for (const auto& l : lines) all << '[' << l << "]\n";
    // Not fatal, so one run reports the failures of the remaining rows too, each with the full
    // section and the row name from the trace.
    for (const auto& line : row.present) EXPECT_TRUE(Has(lines, line)) << '[' << line << "] in\n" << all.str();
    for (const auto& label : row.absentLabels) EXPECT_FALSE(HasLabel(lines, label)) << label << " in\n" << all.str();
  }
}

TEST_F(MainSettingPrintout, FifteenDropToCursorLinesFollowTheTransferLine) {
  ChangeItem(60241, [](uint8_t* b) { Put<int32_t>(b, 8, 0); });
  const Lines lines = Run(M::Format_Publishing_Settings);
  // The exact label works because this pair wraps: 18 characters and the 14 of "Drop to cursor"
  // exceed the width, so the label stands alone without padding.
  const auto from = std::find(lines.begin(), lines.end(), "- Transfer data to");
  const auto to = std::find(lines.begin(), lines.end(), Pair("Publishing options", ""));
  ASSERT_NE(from, lines.end());
  ASSERT_NE(to, lines.end());
  // The labels between them, without the value lines of wrapped pairs.
  std::vector<std::string> lead;
  // Starts two lines on, past the label and its value line. Labels are indented by at most two
  // spaces, while a wrapped value such as "Inactive" follows 16 spaces and is skipped.
  for (auto it = from + 2; it != to; ++it)
    if (it->find_first_not_of(' ') <= 2) lead.push_back(*it);
  const std::vector<std::string> expected = {" Type of data",
                                             "  Sample ID",
                                             "  Description ID 1",
                                             "  Description ID 2",
                                             "  Description ID 3",
                                             "  Date",
                                             "  Time",
                                             " Field configuration",
                                             "  Weight status",
                                             "  Sign",
                                             "  Decimal delimiter",
                                             "  Net indicator",
                                             "  Unit",
                                             "  Field delimiter",
                                             "  End of line character"};
  ASSERT_EQ(lead.size(), expected.size());
  // Only the beginning is compared, because a label whose value fitted on the line carries that
  // value too.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lead[i].rfind(expected[i], 0), 0u) << lead[i];
}

TEST_F(MainSettingPrintout, TestWeightsSortByGramsThenByLoweredName) {
  std::vector<CFG_Test_Weight_ST> w(10);
  for (auto& e : w) std::memset(static_cast<void*>(&e), 0, sizeof e);
  // In grams the slots weigh 200, 100, 100, none and 0.5. Slots 1 and 2 tie and go by name: "a"
  // comes before "c" once lowered, whereas the raw "C" would sort before "a". This gives 4, 1, 2,
  // 0, 3, and the five free slots do not appear.
  w[0] = Single("B", "200", 0);
  w[1] = Single("a", "0.1", 1);
  w[2] = Single("C", "100", 0);
  w[3] = Single("odd", "1", 2);  // the tonne: no gram value, sorts last
  w[4] = Single("mg", "500", 3);
  std::vector<M::TestWeightWithIndex_ST> sorted;
  M::getSortedTestWeightList(sorted, w.data());
  std::vector<int> order;
  for (const auto& e : sorted) order.push_back(e.index);
  EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 0, 3}));
  EXPECT_LT(M::compareTestWeight(w[1], w[2]), 0);
  EXPECT_GT(M::compareTestWeight(w[0], w[2]), 0);
}

TEST_F(MainSettingPrintout, ACombinationListsOnlyItsSingleWeightsInUse) {
  const Lines lines = Run(M::Format_Weighing_Quality_Settings);
  // Members: slots 0 (B), 1 (a), 3 (free) and 5 (free); sorted a, B.
  const auto weights = std::find(lines.begin(), lines.end(), Pair("Weights", ""));
  ASSERT_NE(weights, lines.end());
  // Heading and two members are the last lines of the section, so a line for a free member slot
  // would change this count.
  ASSERT_EQ(lines.end() - weights, 3);
  EXPECT_EQ(*(weights + 1), Pair("- a", ""));
  EXPECT_EQ(*(weights + 2), Pair("- B", ""));
}

TEST_F(MainSettingPrintout, AUnitPastTheTableEndsTheSectionAndIsLogged) {
  SetProfile(0, [](uint8_t* b) {
    b[1] = 1;
    PutText(b, 28, "General");
    b[3] = 1;
    Put<uint32_t>(b, 24, 40);
  });
  // The message is read from standard output. Capturing ends before the checks, so their own
  // failure output is not swallowed.
  testing::internal::CaptureStdout();
  const Lines lines = Run(M::Format_Weighing_Quality_Settings);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("unit is invalid, fun: Format_Weighing_Quality_Settings, unit: 40"), std::string::npos) << log;
  // The section stops at the bad unit: neither the line it belongs to nor the following parts, the
  // second profile and the test weights, are printed.
  EXPECT_FALSE(HasLabel(lines, "- Smallest net weight"));
  EXPECT_FALSE(HasLabel(lines, "Test weights"));
  EXPECT_FALSE(HasLabel(lines, "Profile 2"));
}

TEST_F(MainSettingPrintout, TheValueTablesGiveEmptyTextsOutsideTheirRange) {
  // Counts UTF-8 bytes, not characters.
  EXPECT_EQ(M::getLanguageName(SYS_MUTIL_LANGUAGE_TYPE_E(5)).toUtf8().size(), 11);
  EXPECT_TRUE(M::getLanguageName(SYS_MUTIL_LANGUAGE_TYPE_E(7)).isEmpty());
  EXPECT_TRUE(M::getDateFormatString(BalanceInterface::DateFormat_E(7)).isEmpty());
  EXPECT_TRUE(M::getTimeFormatString(BalanceInterface::TimeFormat_E(5)).isEmpty());
  EXPECT_EQ(M::buildTagString(true, "LINE1", BAL_Tolerance_Profile_Color_E(2)), QString("Red - \"LINE1\""));
  EXPECT_EQ(M::buildTagString(false, "LINE1", BAL_Tolerance_Profile_Color_E(2)), QString("Inactive"));
  EXPECT_TRUE(M::buildTagColorString(BAL_Tolerance_Profile_Color_E(9)).isEmpty());
  EXPECT_EQ(M::getEnvironment(0), QString("Very Stable"));
  EXPECT_TRUE(M::getBaudrateStr(1).isEmpty());
  EXPECT_EQ(M::getBaudrateStr(10), QString("115200 bps"));
  // 17 is the last class with a name; 18 gives an empty text.
  EXPECT_EQ(M::convertTestWeightClassToString(17), QString("ASTM7"));
  EXPECT_TRUE(M::convertTestWeightClassToString(18).isEmpty());
  std::string text = "kept";
  // Index 10 is one past the ten weight slots. The text stays as it was, and the null list pointer
  // does no harm because the index is turned down.
  M::getSimpleNominalWeight(10, text, nullptr);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(M::getCombinedNominalUnit(12, nullptr), 0u);
}

// ---- Users and groups ----

class UserPrintout : public MainSettingPrintout {
 protected:
  // The settings store comes first; users and groups are added on top of it.
  void SetUp() override {
    MainSettingPrintout::SetUp();
    StoreUsers();
  }
  struct UserRow {
    const char* name;
    const char* first;
    const char* last;
    uint32_t group;
    uint32_t language;
    bool active;
    bool password;
  };
  void StoreUsers(bool groupsValid = true) {
    // "Alice" and "alice" differ only in case, which tests how names are told apart. Language 7
    // lies outside the table of language names, and the empty first or last names leave only one
    // part to print. Groups count from 0, so 3 is the operator and 1 the lab manager.
    const std::vector<UserRow> users = {
        {"bob", "Bob", "Stone", 3, 0, true, true},
        {"Alice", "", "Ray", 1, 7, true, false},
        {"alice", "Al", "", 3, 5, false, true},
    };
    CFG_UserList_ST list{};
    for (size_t i = 0; i < users.size(); ++i) {
      CFG_UserManagement_User_ST u{};
      std::strcpy(u.userName, users[i].name);
      std::strcpy(u.firstName, users[i].first);
      std::strcpy(u.lastName, users[i].last);
      u.group = users[i].group;
      u.language = users[i].language;
      u.active = users[i].active;
      u.passwordOn = users[i].password;
      std::memcpy(list.users[i + 1], &u, sizeof u);  // record 0 stays free
    }
    // Marks the user list as valid. With another value here the users section consists of its
    // heading alone.
    list.check = SYS_MemStorageMngr_C::kUserListCheck;
    PutItem(60222, [&](uint8_t* b) { std::memcpy(b, &list, sizeof list); });
    CFG_UserGroupList_ST groups{};
    const char* names[] = {"Administrator", "Lab manager", "Quality manager", "Operator"};
    for (size_t g = 0; g < 4; ++g) {
      std::strcpy(groups.groups[g].name, names[g]);
      groups.groups[g].valid = 1;
    }
    // Lab manager: back weighing and adjustments; Operator: weighing and history.
    groups.groups[1].rights[99 - 89] = 1;
    // The rights array begins with right 89, so the index is the right's number minus 89: right 90
    // is at 1, 97 at 8, 99 at 10 and 108 at 19.
    groups.groups[1].rights[90 - 89] = 1;
    groups.groups[3].rights[108 - 89] = 1;
    groups.groups[3].rights[97 - 89] = 1;
    // The group list counts as valid only with this check value; passing false stores 0 and leaves
    // the records themselves filled.
    groups.check = groupsValid ? 0x12345678 : 0;
    PutItem(60221, [&](uint8_t* b) { std::memcpy(b, &groups, sizeof groups); });
    PutItem(60220, [](uint8_t* b) {
      b[0] = 1;
      b[1] = 15;
    });
  }
};

TEST_F(UserPrintout, TheWholePrintoutMatchesTheLinesWrittenByHand) {
  Lines lines;
  U::FormatUserManagerment(lines);
  ExpectLines(lines, Golden("user_management.txt"));
}

TEST_F(UserPrintout, TheLogoutWaitIsAPluralForm) {
  const struct {
    bool on;
    uint8_t minutes;
    std::string value;
  } rows[] = {{true, 1, "Wait 1 minute"}, {true, 15, "Wait 15 minutes"}, {false, 15, "Inactive"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    // Filled by hand and not by FetchData, so the store plays no part in this test.
    U::Data_ST data;
    data.autoLogoutOn = row.on;
    data.autoLogoutMinutes = row.minutes;
    Lines lines;
    U::Format_General_Tab(data, lines);
    // The label has 18 characters and even the shortest value 8, so the pair wraps each time: two
    // lines for it and one more in the section.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(Has(lines, Pair("- Automatic logout", row.value)));
  }
}

TEST_F(UserPrintout, TwoRecordsOfOneNameArePrintedOnceEach) {
  auto data = U::FetchData();
  ASSERT_TRUE(data);
  CFG_UserManagement_User_ST u{};
  std::strcpy(u.userName, "bob");
  u.group = 9;  // past the group list
  // Goes into a free record of the fetched copy; the store keeps its three users.
  std::memcpy(data->userList.users[7], &u, sizeof u);
  Lines lines;
  U::Format_Users_Tab(*data, lines);
  // Counting whole lines works only for pairs that fit on one line, as these do: "Assigned group"
  // and "Operator" take 22 of the 24 characters.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Pair("User name", "bob")), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Pair("Assigned group", "---")), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Pair("Assigned group", "Operator")), 2);  // bob and alice
}

TEST_F(UserPrintout, WithoutValidListsTheSectionsShrink) {
  StoreUsers(false);
  auto data = U::FetchData();
  ASSERT_TRUE(data);
  // Invalidates the user list in the fetched data, while the group list was already stored with a
  // wrong check value.
  data->userList.check = 0;
  Lines users;
  U::Format_Users_Tab(*data, users);
  // Without a valid user list only the heading is left.
  EXPECT_EQ(users, Lines{"Users"});
  Lines groups;
  U::Format_Groups_Tab(*data, groups);
  // Still printed for each of the four groups, but nobody can be assigned without the user list.
  EXPECT_EQ(std::count(groups.begin(), groups.end(), Pair("Assigned users", "---")), 4);
  // Weighing is Inactive for the operator too, although the stored record grants it, because this
  // right depends on the validity of the list.
  EXPECT_EQ(std::count(groups.begin(), groups.end(), Pair("- Weighing", "Inactive")), 4);
  // The other rights still come from the records.
  EXPECT_EQ(std::count(groups.begin(), groups.end(), Pair("Run adjustments", "Active")), 1);
}

}  // namespace
}  // namespace BusinessTest
