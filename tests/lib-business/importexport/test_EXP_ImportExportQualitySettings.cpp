// The quality-settings group: levelling warning and reminders, weighing profiles (with
// the host's flags and the exclusive profile), the test-weight list checked and stored
// whole, the adjustment strategy, the adjustments and routine tests with the fields
// their files carry, and the report layout they share.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ImportExportFixture.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/importexport/EXP_ImportExportQualitySettings.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BusinessTest {
namespace {

using BalanceBusiness::CFG_EccentricityTest_Setting_ST;
using BalanceBusiness::CFG_ExternalAdjustment_Setting_ST;
using BalanceBusiness::CFG_InternalAdjustment_Setting_ST;
using BalanceBusiness::CFG_RepeatabilityTest_Setting_ST;
using BalanceBusiness::CFG_Schedule_Frequence_Setting_ST;
using BalanceBusiness::CFG_SensitivityTest_Setting_ST;
using BalanceBusiness::CFG_Test_Weight_ST;
using BalanceBusiness::CFG_TestPoint_Param_ST;
using BalanceBusiness::EXP_ImportStage_C;
using Quality = BalanceBusiness::EXP_ImportExportQualitySettings_C;
using DataOwner = BalanceBusiness::UTL_DataOwner_C;
using Mem = BalanceBusiness::SYS_MemStorageMngr_C;
using Profile = EXP_ImportStage_C::Profile;
using Bytes = std::vector<uint8_t>;
using Edit = std::function<void(pugi::xml_node group)>;

// Item ids as the data owner and the storage take them. The tests use the same id to seed a
// record, to change it between export and import, and to ask a stage whether it holds that record.
constexpr uint16_t kLeveling = 60123;
constexpr uint16_t kCalibrationReminder = 60122;
constexpr uint16_t kCalibrationExpired = 60124;
constexpr uint16_t kServiceReminder = 60120;
constexpr uint16_t kStrategy = 61156;
constexpr uint16_t kHostFlags = 40063;
// The small items the round trip saves, overwrites and compares byte for byte. The saved copies
// are matched to the ids by position, so both loops have to walk this array in the same order.
constexpr uint16_t kItems[] = {kLeveling, kCalibrationReminder, kCalibrationExpired, kServiceReminder, kStrategy};
constexpr uint16_t kSensitivity = 61113;
constexpr uint16_t kEccentricity = 61114;
constexpr uint16_t kRepeatability = 61115;
constexpr uint16_t kInternal = 61116;
constexpr uint16_t kExternal = 61117;
constexpr uint16_t kInternalReport = 61611;
constexpr uint16_t kExternalReport = 61612;
constexpr uint16_t kRepeatabilityReport = 61615;
constexpr uint16_t kSensitivityReport = 61617;
constexpr uint16_t kEccentricityReport = 61618;
// The adjustments and routine tests with their report items: the file carries only
// some of their fields.
constexpr uint16_t kTestItems[] = {kInternal,          kExternal,          kSensitivity,    kRepeatability,
                                   kEccentricity,      kInternalReport,    kExternalReport, kRepeatabilityReport,
                                   kSensitivityReport, kEccentricityReport};

// Profile positions.
constexpr size_t kActive = 1;
// The positions are byte offsets into a Profile, which the tests handle as raw bytes. The gaps
// give the field sizes: the smallest weight text runs from 4 to 24, so 20 bytes with its end byte,
// and the name from 28 to 117, so 89 bytes.
constexpr size_t kSmallestOn = 3;
constexpr size_t kSmallest = 4;
constexpr size_t kSmallestUnit = 24;
constexpr size_t kName = 28;
constexpr size_t kExclusive = 117;
constexpr size_t kMode = 118;
constexpr size_t kEnvironment = 119;
constexpr size_t kZeroDrift = 120;
constexpr size_t kRelease = 121;
constexpr size_t kReadability = 122;
// The certificate text fills 125 up to 254, which is 129 bytes or 128 characters and the end byte.
// A changed layout has to be followed here and in the literal sizes 20, 89, 129 and 14 used in the
// tests.
constexpr size_t kCertificateId = 125;
// A date takes four bytes: day, month, then the year as a 16-bit number at offset 2. That is why
// the next date starts at 258 and the year is written at kDate + 2.
constexpr size_t kDate = 254;
constexpr size_t kNextDate = 258;
constexpr size_t kColor = 268;
constexpr size_t kTag = 272;
constexpr size_t kTagOn = 286;
constexpr size_t kCertificateOn = 287;

// Copies the text with its end byte and checks no bound, so the caller has to know that it fits.
// Bytes behind the end byte keep their old content: writing "other" over "Daily QC" leaves "QC"
// behind it. Where whole fields are compared later, the field is cleared first.
void PutText(uint8_t* at, const std::string& text) { std::memcpy(at, text.c_str(), text.size() + 1); }
// The form for real char arrays takes the size from the type, clears the whole field and cuts the
// text to N - 1 bytes, so an end byte is left in place. Clearing matters because records are also
// compared as bytes, where leftovers would count as a difference.
template <size_t N>
void PutText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.c_str(), std::min(N - 1, text.size()));
}
// The length is bounded by the field size, so a field without an end byte is read up to its edge
// and not beyond it.
std::string TextAt(const uint8_t* at, size_t size) {
  return std::string(reinterpret_cast<const char*>(at), strnlen(reinterpret_cast<const char*>(at), size));
}
template <size_t N>
std::string TextOf(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}
// Goes through memcpy because a position inside the byte array need not be aligned for T, and a
// cast pointer would also break the aliasing rules. T cannot be deduced from the arguments and has
// to be named by the caller.
template <typename T>
T GetAt(const uint8_t* at) {
  T value{};
  std::memcpy(&value, at, sizeof value);
  return value;
}
// The counterpart of GetAt. The type decides how many bytes are written, so callers name it: a
// bare literal such as 3 would be an int and overwrite four bytes where a 16-bit field has two.
template <typename T>
void PutAt(uint8_t* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

// Base of the tests here: it seeds a known store, exports only the quality group, edits the file
// as XML and imports it again. Tests compare either a whole record or single fields of it. The
// helpers that read return copies, so a change reaches the store only through the matching setter.
class QualitySettingsGroup : public ImportExportFixture {
 protected:
  // The approved state sits in an object reached through Instance(), not in the fixture, so it
  // would carry over into the next test. It is reset here as well because a failed ASSERT can
  // leave a test before its own reset.
  void TearDown() override {
    SetApproved(false);
    ImportExportFixture::TearDown();
  }

  // The legal-for-trade mode as the weighing module reports it: 2 is an approved one.
  static void SetApproved(bool approved) {
    // The argument packs two bytes into 16 bits: the high byte is 1, the low byte carries the
    // mode. Approved gives 0x0102, not approved 0x0100. The cast brings the int result of the
    // shift back to the parameter's width.
    PlatformCore::WP_BalanceMngr_C::Instance()->BalanceStateHandler(
        static_cast<uint16_t>((1 << 8) | (approved ? 2 : 0)));
  }
  // Writes an item from its raw bytes. The byte count must not exceed the value type, as the copy
  // has no bound. A refused write fails the test, but the ASSERT leaves only this helper, so the
  // calling test runs on.
  static void Put(uint16_t id, const Bytes& bytes) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    std::memcpy(value->bytes, bytes.data(), bytes.size());
    ASSERT_EQ(DataOwner::Instance()->SetUserData(id, value.get()), 1) << id;
  }
  // Asks for one entry starting at the zero-based index; the file counts the same profiles from 1,
  // so index 1 is WeighingProfile2. EXPECT is used because ASSERT needs a function that returns
  // void.
  static Profile GetProfile(uint16_t index) {
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    uint32_t length = 0;
    EXPECT_EQ(DataOwner::Instance()->GetUserDataByOffset(60032, entry.get(), length, index, 1), 1);
    Profile p{};
    std::memcpy(p.data(), entry->bytes, p.size());
    return p;
  }
  // Replaces the whole entry, so callers read the profile, change bytes and write it back. The
  // store may refuse an entry, for instance an exclusive flag that clashes with another profile,
  // which makes the order of several calls matter.
  static void SetProfile(uint16_t index, const Profile& p) {
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    std::memcpy(entry->bytes, p.data(), p.size());
    ASSERT_EQ(DataOwner::Instance()->UpdateArrayUserData(60032, index, entry.get()), 1) << index;
  }
  // Copies the entry out of the byte buffer into the struct. An entry not in use is returned like
  // one in use, so callers look at isUsed when that matters.
  static CFG_Test_Weight_ST GetWeight(uint16_t index) {
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    uint32_t length = 0;
    EXPECT_EQ(DataOwner::Instance()->GetUserDataByOffset(60031, entry.get(), length, index, 1), 1);
    CFG_Test_Weight_ST w{};
    std::memcpy(&w, entry->bytes, sizeof w);
    return w;
  }
  // Writes one entry through the data owner, past the whole-list check that an import applies.
  // Tests use this to store values an import would not bring in, such as a unit number beyond the
  // list.
  static void SetWeight(uint16_t index, const CFG_Test_Weight_ST& w) {
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    std::memcpy(entry->bytes, &w, sizeof w);
    ASSERT_EQ(DataOwner::Instance()->UpdateArrayUserData(60031, index, entry.get()), 1) << index;
  }
  // The ten entries as the cache has them, and as the storage has them.
  static std::vector<Bytes> CachedWeights() {
    // Built from the raw bytes of each struct, so that the result compares directly with
    // StoredWeights() and every field counts without being named.
    std::vector<Bytes> all;
    for (uint16_t i = 0; i < 10; ++i) {
      const CFG_Test_Weight_ST w = GetWeight(i);
      const auto* b = reinterpret_cast<const uint8_t*>(&w);
      all.emplace_back(b, b + sizeof w);
    }
    return all;
  }
  // Reads the ten entries straight from the storage manager, past the data owner. Comparing this
  // with CachedWeights() shows whether a write reached both sides or stopped halfway.
  static std::vector<Bytes> StoredWeights() {
    std::vector<Bytes> all;
    // Each buffer has the size of the largest array entry, so only the first
    // sizeof(CFG_Test_Weight_ST) bytes are taken. Keeping more would make the vectors unequal to
    // the cached ones even with the same content.
    auto entries = std::make_unique<BalanceBusiness::BALArrayTypes[]>(10);
    EXPECT_EQ(Mem::Instance()->ReadEntries(60031, entries.get(), 0, 10), Mem::Result::kDone);
    for (uint16_t i = 0; i < 10; ++i) all.emplace_back(entries[i].bytes, entries[i].bytes + sizeof(CFG_Test_Weight_ST));
    return all;
  }
  // Written straight to the storage as six bytes. With {1, 0, 1, 1, 0, 0}, as seeded, profile 2
  // counts as defined by the host while 1 and 3 do not. An empty list gives six zeros and lifts
  // that, which tests need when they want profile 2 imported too.
  static void SetHostFlags(const std::array<uint8_t, 6>& flags) {
    ASSERT_TRUE(Mem::Instance()->WriteItemAs(kHostFlags, flags));
  }

  // Builds an entry on the single-weight side of the struct; the combined fields stay zero. The
  // actual value stays empty but gets the same unit as the nominal one, and a caller who wants an
  // actual value sets the text afterwards.
  static CFG_Test_Weight_ST Single(const std::string& name, const std::string& nominal, uint32_t unit) {
    CFG_Test_Weight_ST w{};
    w.isUsed = 1;
    w.isSingle = 1;
    PutText(w.weightName, name);
    PutText(w.nominal, nominal);
    w.nominalUnit = unit;
    w.actualUnit = unit;
    w.weightClass = 2;
    return w;
  }
  // Fills the combined side, which has its own name, nominal value and class beside the
  // single-weight fields. The members are a bit mask over list positions: 0b100001 names entries 0
  // and 5, the two single weights that Seed() stores.
  static CFG_Test_Weight_ST Combined(const std::string& name, const std::string& nominal, uint16_t members) {
    CFG_Test_Weight_ST w{};
    w.isUsed = 1;
    w.isSingle = 0;
    PutText(w.combinedName, name);
    PutText(w.combinedNominal, nominal);
    w.combinedWeightClass = 3;
    w.memberMask = members;
    return w;
  }

  // A store with every field of the group set: profile 2 defined by the host.
  void Seed() {
    // Two bytes: the first is the switch from the IsEnabled attribute, the second the mode from
    // the element's text. Both are set to 1 so that a test can tell which of the two an edited
    // file has changed.
    Put(kLeveling, {1, 1});
    Put(kCalibrationReminder, {1});
    Put(kCalibrationExpired, {1});
    Put(kServiceReminder, {1});
    Put(kStrategy, {2});
    // No exclusive profile, and none of the default test weights.
    for (uint16_t i = 0; i < 3; ++i) {
      // All exclusive flags are cleared in a pass of their own before the next loop enables
      // profiles. The store accepts one exclusive profile among the enabled ones, so a flag left
      // from the defaults or an earlier round could get a later SetProfile refused.
      Profile p = GetProfile(i);
      p[kExclusive] = 0;
      SetProfile(i, p);
    }
    // Seed() runs again for each row or case in several tests, so entries that an earlier import
    // filled have to go as well. Deleting is expected to succeed for all ten places.
    for (uint16_t i = 0; i < 10; ++i) ASSERT_EQ(DataOwner::Instance()->DelArrayUserData(60031, i), 1);
    const char* names[] = {"Daily QC", "Dosing", "Powders"};
    for (uint16_t i = 0; i < 3; ++i) {
      Profile p = GetProfile(i);
      uint8_t* b = p.data();
      // Profiles 1 and 3 are enabled and profile 2 is not. The exclusive-profile test builds on
      // this: the flag may be put on the disabled profile 2 while the others are in use.
      b[kActive] = i != 1 ? 1 : 0;
      b[kSmallestOn] = 1;
      // Profile 2 gets 0.02 with unit 1, which is kg and so 20 g; the others get 0.5 with unit 0,
      // grams. Both lie within the 220 g the balance weighs, so an unedited file passes the range
      // check.
      PutText(b + kSmallest, i == 1 ? "0.02" : "0.5");
      PutAt<uint32_t>(b + kSmallestUnit, i == 1 ? 1 : 0);
      // The pointer form of PutText leaves old bytes behind the end byte. Clearing the 89 bytes
      // first gives the field one defined content, whatever name was there before.
      std::memset(b + kName, 0, 89);
      PutText(b + kName, names[i]);
      // From here the values depend on the profile number, for example environment 3, 4, 5 and
      // release 2, 3, 4. An export or import that mixed up two profiles would then show as a
      // difference.
      b[kMode] = static_cast<uint8_t>(i);
      b[kEnvironment] = static_cast<uint8_t>(3 + i);
      b[kZeroDrift] = 1;
      b[kRelease] = static_cast<uint8_t>(2 + i);
      PutAt<uint16_t>(b + kReadability, static_cast<uint16_t>(i == 2 ? 10 : 5));
      std::memset(b + kCertificateId, 0, 129);
      PutText(b + kCertificateId, "CAL-2024/1" + std::to_string(i));
      b[kDate] = 12;
      b[kDate + 1] = 6;
      PutAt<int16_t>(b + kDate + 2, 2024);
      b[kNextDate] = 12;
      b[kNextDate + 1] = 6;
      PutAt<int16_t>(b + kNextDate + 2, 2025);
      PutAt<int32_t>(b + kColor, 3 + i);
      std::memset(b + kTag, 0, 14);
      PutText(b + kTag, "QC" + std::to_string(i + 1));
      b[kTagOn] = 1;
      b[kCertificateOn] = i == 0 ? 1 : 0;
      SetProfile(i, p);
    }
    SetHostFlags({1, 0, 1, 1, 0, 0});
    CFG_Test_Weight_ST first = Single("E2 100 g", "100.00", 0);
    // The first entry has all its optional texts and a date, so the file carries each element of a
    // single weight. The actual value 100.0012 g differs from the nominal 100.00 g, which tells
    // the two fields apart.
    PutText(first.weightId, "TW-100");
    PutText(first.setNumber, "SET-7");
    PutText(first.actual, "100.0012");
    first.calibrationDate = {1, 9, 2025};
    first.calibrationDateOn = 1;
    SetWeight(0, first);
    CFG_Test_Weight_ST combined = Combined("Combo 150", "150", 0b100001);
    PutText(combined.combinedActual, "150.001");
    SetWeight(3, combined);
    SetWeight(5, Single("Check 10 mg", "10", 3));
    SeedTests();
    // Brings the seeded values into the storage as well, so that tests can compare cache and
    // storage from here on and a later difference comes from the import.
    Flush();
  }

  static CFG_TestPoint_Param_ST Point(const char* nominal, uint32_t unit, int32_t weightClass, uint8_t index,
                                      uint8_t warningOn, const char* warning, const char* control, uint32_t limitUnit) {
    // One limitUnit serves the warning and the control limit alike. Unit 27 is percent and is
    // stored without the range test, while a limit in a weight unit is checked against the range.
    // The switch belongs to the warning limit only.
    CFG_TestPoint_Param_ST p{};
    PutText(p.nominal, nominal);
    p.nominalUnit = unit;
    p.weightClass = weightClass;
    p.testWeightIndex = index;
    p.warningLimitOn = warningOn;
    PutText(p.warningLimit, warning);
    PutText(p.controlLimit, control);
    p.limitUnit = limitUnit;
    return p;
  }
  // The start time lists hour, minute, second and hundredths, each with a different value so that
  // swapped fields would show. 300 reminder hours do not fit into 8 bits, so a reader that kept
  // one byte would give 44 and fail the round trip.
  static void Plan(CFG_Schedule_Frequence_Setting_ST& s, uint32_t frequency, uint8_t hour, uint8_t weekdays) {
    s.planned = 1;
    s.frequency = frequency;
    s.startTime = {hour, 15, 30, 5};
    s.preferredDay = 2;
    s.occurrence = 1;
    s.weekdays = weekdays;
    s.reminderHours = 300;
  }
  // Every field the file carries of the adjustments and routine tests changed from the
  // factory values, and nothing else.
  static void SeedTests() {
    // The record is read first and only chosen fields are changed. Building it from zero would
    // also clear the fields that the file does not carry, and the round trip could not restore
    // them.
    auto internal = Record<CFG_InternalAdjustment_Setting_ST>(kInternal);
    internal.general.weighingProfileIndex = 1;
    internal.asFoundOn = 1;
    internal.asLeftOn = 0;
    internal.controlLimitOn = 1;
    // The warning limit is switched off but still has a value. The file has to carry both, as a
    // value dropped together with its switch would not come back.
    internal.warningLimitOn = 0;
    PutText(internal.warningLimit, "0.05");
    PutText(internal.controlLimit, "0.1");
    internal.errorManagementOn = 1;
    auto& a = internal.automaticAdjustment;
    a.planned = 1;
    a.onTemperature = 1;
    a.onLevelling = 0;
    a.onPowerOn = 1;
    a.scheduled = 1;
    // Each start is a switch and a time. The second one is off and still has a time down to the
    // hundredths, and the third ends in 99, the highest value of that part.
    a.starts[0] = {1, {8, 30, 0, 0}};
    a.starts[1] = {0, {12, 0, 15, 50}};
    a.starts[2] = {1, {17, 45, 30, 99}};
    a.weekdays = 0b0011111;
    Store(kInternal, internal);

    auto external = Record<CFG_ExternalAdjustment_Setting_ST>(kExternal);
    external.general.weighingProfileIndex = 2;
    // A zero-based place in the test-weight list: 5 is the 10 mg weight, which the file calls
    // TestWeight6.
    external.selectedTestWeightIndex = 5;
    Store(kExternal, external);

    auto sensitivity = Record<CFG_SensitivityTest_Setting_ST>(kSensitivity);
    sensitivity.general.weighingProfileIndex = 0;
    // The first test point has limits in percent and its warning on, the second a nominal weight
    // in kg, limits in g and the warning off. Later cases rely on this contrast when they remove
    // the limit unit or the switch.
    sensitivity.testPoint1 = Point("200", 0, 2, 0, 1, "0.02", "0.05", 27);
    sensitivity.testPoint2On = 1;
    sensitivity.testPoint2 = Point("0.1", 1, 3, 5, 0, "0.01", "0.02", 0);
    sensitivity.failureHandling = {1, 3};
    sensitivity.tareContainerOn = 1;
    // The last argument is a mask with one bit for each weekday. Here bits 0 and 6 are set, the
    // two ends of the week, so a mask shifted by one would not compare equal.
    Plan(sensitivity.schedule, 3, 7, 0b1000001);
    Store(kSensitivity, sensitivity);

    auto repeatability = Record<CFG_RepeatabilityTest_Setting_ST>(kRepeatability);
    repeatability.general.weighingProfileIndex = 1;
    repeatability.numberOfRepetitions = 12;
    repeatability.tareContainerOn = 1;
    repeatability.testPoint = Point("100", 0, 2, 0, 1, "0.003", "0.005", 0);
    repeatability.failureHandling = {1, 2};
    Plan(repeatability.schedule, 1, 9, 0b0000100);
    Store(kRepeatability, repeatability);

    auto eccentricity = Record<CFG_EccentricityTest_Setting_ST>(kEccentricity);
    eccentricity.general.weighingProfileIndex = 2;
    eccentricity.testPoint = Point("150", 0, 4, 0, 1, "0.1", "0.2", 27);
    // Failure handling is off while its count is 5. The case that switches it on with an empty
    // text needs exactly this: the switch has to become 1 and the 5 has to stay.
    eccentricity.failureHandling = {0, 5};
    Plan(eccentricity.schedule, 7, 23, 0b0110000);
    Store(kEccentricity, eccentricity);
  }
  // The result follows the order of kTestItems. PutTestItems and the comparison in the round trip
  // match by position, so the list must not be reordered in between.
  static std::vector<Bytes> TestItems() {
    std::vector<Bytes> items;
    for (uint16_t id : kTestItems) items.push_back(Item(id));
    return items;
  }
  static void PutTestItems(const std::vector<Bytes>& items) {
    for (size_t k = 0; k < std::size(kTestItems); ++k) Put(kTestItems[k], items[k]);
  }

  // Of the four group switches only the last, for the quality settings, is on. Import() passes the
  // same four, so neither direction touches the other groups.
  std::string ExportGroup() { return Export("quality.vke", false, false, false, true); }
  void Import(const std::string& path) {
    // Empties the recorded events first, so that the last event taken below belongs to this
    // import. A return of false together with 94 as the last event counts as a finished import
    // here, even when parts of the file were refused.
    m_events.Take();
    ASSERT_FALSE(IE::importSettings(kUsb, false, false, false, true, path));
    ASSERT_EQ(m_events.Take().back(), 94u);
    // Writes pending changes out before the caller reads the store or the storage. A failed ASSERT
    // above returns early and skips this step.
    Flush();
  }
  // Changes the exported file through pugixml, outside the program's own XML classes. The callback
  // gets the QualitySettings element, so the paths in the tests start below it.
  static void EditFile(const std::string& path, const Edit& edit) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    pugi::xml_node group = doc.child("Export").child("QualitySettings");
    ASSERT_TRUE(group);
    edit(group);
    ASSERT_TRUE(doc.save_file(path.c_str()));
    // The edited file is loaded with false and written again with true, which gives it the form
    // that a load with true accepts. Left out, the import would meet a file that was changed after
    // it was exported.
    Utilities::UTL_XmlDoc_C checked;
    ASSERT_TRUE(checked.loadFile(path, false));
    ASSERT_TRUE(checked.saveFile(path, true));
  }
  // Export, edit, import; the import's log.
  std::string RoundTrip(const Edit& edit, const std::function<void()>& between = {}) {
    // The export comes first, so the file holds the values from before the callback between. A
    // test that changes the store there can tell a value read from the file from one that was
    // kept.
    const std::string path = ExportGroup();
    EditFile(path, edit);
    // An empty std::function would throw when called, so it is tested first. Most cases pass {}
    // when the store needs no change.
    if (between) between();
    return Captured([&] { Import(path); });
  }
  // A wrong path fails the test and prints the path. The node is still returned: pugixml treats
  // calls on an empty node as doing nothing, so the edit goes on without a crash.
  static pugi::xml_node Node(pugi::xml_node group, const char* path) {
    pugi::xml_node node = group.first_element_by_path(path);
    EXPECT_TRUE(node) << path;
    return node;
  }
  static void Set(pugi::xml_node group, const char* path, const std::string& text) {
    (void)Node(group, path).text().set(text.c_str());
  }
  // Removes the element through its parent. For a path that is not there, the parent is an empty
  // node too and the call changes nothing beyond the failure reported by Node().
  static void Remove(pugi::xml_node group, const char* path) {
    pugi::xml_node node = Node(group, path);
    (void)node.parent().remove_child(node);
  }
  // Gives the names of the direct child elements in file order; text and comments are left out. An
  // element that is missing and one that is empty both give an empty list, so a test has to check
  // the parent's list when the difference matters.
  static std::vector<std::string> Names(const std::string& file, const std::string& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str()));
    std::vector<std::string> names;
    for (pugi::xml_node child : doc.first_element_by_path(("Export/QualitySettings/" + path).c_str()).children())
      if (child.type() == pugi::node_element) names.emplace_back(child.name());
    return names;
  }
};

// Compares the whole file byte by byte, with the order of elements, units and comments in it. A
// changed value in Seed() or a changed writer therefore needs a new golden file.
TEST_F(QualitySettingsGroup, GoldenFileOfTheQualitySettingsGroup) {
  Seed();
  const std::string path = ExportGroup();
  const std::string golden = TestSupport::readWholeFile(std::string(SETTINGS_GOLDEN_DIR) + "/quality_settings.vke");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(TestSupport::readWholeFile(path), golden);
}

// What the file carries comes back whole, from a default store and from a seeded one
// (its host-defined profile aside).
TEST_F(QualitySettingsGroup, ARoundTripGivesBackWhatTheFileCarries) {
  // Taken before Seed() touches the store, so these are the factory records. In both rounds they
  // overwrite the adjustments and tests after the export; in the seeded round they differ from the
  // file and the import has to bring the seeded values back.
  const std::vector<Bytes> factory = TestItems();
  for (const bool seeded : {false, true}) {
    SCOPED_TRACE(seeded ? "seeded" : "default store");
    if (seeded) {
      Seed();
      // Without this profile 2 would still count as host-defined and its changes below would
      // survive the import, so the comparison of profile 2 would fail.
      SetHostFlags({});
    }
    std::vector<Bytes> items;
    for (uint16_t id : kItems) items.push_back(Item(id));
    const std::array<Profile, 3> profiles{GetProfile(0), GetProfile(1), GetProfile(2)};
    const std::vector<Bytes> weights = CachedWeights();
    const std::vector<Bytes> tests = TestItems();
    const std::string path = ExportGroup();
    // Done after the export and after the expected values were saved. Earlier, the file and the
    // expected values would both hold the factory records and the comparison would prove nothing.
    PutTestItems(factory);

    // Everything the file carries changed.
    for (uint16_t id : kItems) Put(id, Bytes(Item(id).size(), 0));
    // The loop above sets each item to zero bytes of its own size; the strategy then gets 1. In
    // the seeded round the file says 2, so the stored value has to change again.
    Put(kStrategy, {1});
    for (uint16_t i = 0; i < 3; ++i) {
      Profile p = GetProfile(i);
      // Flipping the lowest bit changes each of these bytes whatever it held: a switch goes from 1
      // to 0, environment 3 becomes 2, release 2 becomes 3.
      for (size_t at : {kActive, kSmallestOn, kMode, kEnvironment, kZeroDrift, kRelease, kTagOn, kCertificateOn})
        p[at] = static_cast<uint8_t>(p[at] ^ 1);
      PutText(p.data() + kName, "other");
      PutText(p.data() + kTag, "x");
      PutText(p.data() + kCertificateId, "y");
      PutText(p.data() + kSmallest, "1");
      PutAt<int32_t>(p.data() + kColor, 5);
      p[kDate] = 1;
      p[kNextDate + 1] = 2;
      SetProfile(i, p);
    }
    CFG_Test_Weight_ST first = GetWeight(0);
    // The change below is made to a field that only a single weight carries in the file. If entry
    // 0 of the default store were a combined weight, the import could not restore it.
    ASSERT_EQ(first.isSingle, 1);
    PutText(first.weightId, "changed");
    first.weightClass = 7;
    SetWeight(0, first);

    // The log is kept because equal values are not enough: the test also wants the list reported
    // as stored and no write refused by the store during the commit.
    const std::string log = Captured([&] { Import(path); });
    // Whole items and whole profiles are compared, so bytes the import should not have touched
    // count as well.
    for (size_t k = 0; k < std::size(kItems); ++k) EXPECT_EQ(Item(kItems[k]), items[k]) << kItems[k];
    for (uint16_t i = 0; i < 3; ++i) EXPECT_EQ(GetProfile(i), profiles[i]) << "profile " << i + 1;
    EXPECT_EQ(CachedWeights(), weights);
    for (size_t k = 0; k < std::size(kTestItems); ++k) EXPECT_EQ(Item(kTestItems[k]), tests[k]) << kTestItems[k];
    EXPECT_NE(log.find("result = 1"), std::string::npos) << log;
    EXPECT_EQ(log.find("the store refused"), std::string::npos) << log;
  }
}

TEST_F(QualitySettingsGroup, QualityAndStrategyAsTheFileSaysThem) {
  // One row is one import: the edit made to the file, whether the balance is approved while it is
  // read, and the three items expected afterwards.
  struct Row {
    const char* what;
    bool approved;
    Edit edit;
    Bytes leveling;
    uint8_t calibrationReminder;
    uint8_t strategy;
  };
  // Stored before each import: levelling {1, 1}, calibration reminder 1, strategy 2.
  const Row rows[] = {
      {"approved: levelling kept, strategy 2 stored as 1",
       true,
       [](pugi::xml_node g) {
         // Text and attribute are both set to 0, yet {1, 1} has to stay, since an approved balance
         // takes neither from the file. The strategy is not edited: the exported 2 is stored as 1
         // only because of the approval.
         Set(g, "Quality/LevelingWarning", "0");
         g.child("Quality").child("LevelingWarning").attribute("IsEnabled").set_value("0");
       },
       {1, 1},
       1,
       1},
      {"approved: strategy 0 stored as 1",
       true,
       [](pugi::xml_node g) { Set(g, "AdjustmentSetting/AdjustmentStrategy", "0"); },
       {1, 1},
       1,
       1},
      {"approved without the element: strategy kept",
       true,
       [](pugi::xml_node g) { Remove(g, "AdjustmentSetting/AdjustmentStrategy"); },
       {1, 1},
       1,
       2},
      {"258 is 2",
       false,
       [](pugi::xml_node g) { Set(g, "AdjustmentSetting/AdjustmentStrategy", "258"); },
       {1, 1},
       1,
       2},
      {"an unknown strategy is stored",
       false,
       [](pugi::xml_node g) { Set(g, "AdjustmentSetting/AdjustmentStrategy", "7"); },
       {1, 1},
       1,
       7},
      {"letters keep the strategy",
       false,
       [](pugi::xml_node g) { Set(g, "AdjustmentSetting/AdjustmentStrategy", "two"); },
       {1, 1},
       1,
       2},
      {"no attribute, empty text: levelling kept",
       false,
       [](pugi::xml_node g) {
         // Both parts are taken away, the attribute by removing it and the mode by emptying the
         // text. Each then keeps its stored byte on its own, which gives {1, 1} again.
         pugi::xml_node l = g.child("Quality").child("LevelingWarning");
         l.remove_attribute("IsEnabled");
         l.text().set("");
       },
       {1, 1},
       1,
       2},
      {"\"true\" is mode 0", false, [](pugi::xml_node g) { Set(g, "Quality/LevelingWarning", "true"); }, {1, 0}, 1, 2},
      {"the first attribute whatever its name",
       false,
       [](pugi::xml_node g) {
         // The attribute is renamed and then set under its new name. The expected {0, 1} shows
         // that the reader goes by the first attribute and does not look for IsEnabled.
         g.child("Quality").child("LevelingWarning").attribute("IsEnabled").set_name("On");
         g.child("Quality").child("LevelingWarning").attribute("On").set_value("0");
       },
       {0, 1},
       1,
       2},
      {"\"yes\" is 0", false, [](pugi::xml_node g) { Set(g, "Quality/CalibrationReminder", "yes"); }, {1, 1}, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The export has to run unapproved and with the start values, because the row before may have
    // left another state. The row's own approval is set only between export and import.
    SetApproved(false);
    Put(kLeveling, {1, 1});
    Put(kCalibrationReminder, {1});
    Put(kStrategy, {2});
    RoundTrip(row.edit, [&] { SetApproved(row.approved); });
    EXPECT_EQ(Item(kLeveling), row.leveling);
    EXPECT_EQ(Item(kCalibrationReminder), Bytes{row.calibrationReminder});
    EXPECT_EQ(Item(kStrategy), Bytes{row.strategy});
  }
  SetApproved(false);
  // The same refusal as in the table, run once more to look at the log: the stored strategy is
  // kept and the message says so.
  const std::string log = RoundTrip([](pugi::xml_node g) { Set(g, "AdjustmentSetting/AdjustmentStrategy", "two"); });
  EXPECT_NE(log.find("QualitySettings: AdjustmentStrategy refused, the stored value is kept"), std::string::npos)
      << log;
}

// Only Quality in the file: the reminders are read, the strategy written back as it
// is, nothing else staged.
TEST_F(QualitySettingsGroup, AFileWithOnlyQualityStagesTheStrategyUnchanged) {
  Seed();
  const std::string path = ExportGroup();
  EditFile(path, [](pugi::xml_node g) {
    // Each name is removed through Remove(), so an export that stopped writing one of these
    // elements would fail here and not pass unnoticed.
    for (const char* name : {"WeighingProfiles", "TestWeightList", "AdjustmentSetting", "SensitivityTest",
                             "RepeatabilityTest", "EccentricityTest"})
      Remove(g, name);
    Set(g, "Quality/ServiceReminder", "0");
  });
  // Reads the file into a stage without committing. That shows what would be written, which the
  // store alone cannot tell: a strategy staged with its old value looks the same there as one
  // never staged.
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C root;
  ASSERT_TRUE(doc.loadFile(path, true));
  ASSERT_TRUE(doc.GetRootNode(root));
  EXP_ImportStage_C stage;
  ASSERT_EQ(Quality::importSettings(root, stage), 0);
  // The comparison includes the order, so the strategy has to be staged last and no item of a
  // removed element may appear.
  EXPECT_EQ(stage.GetStagedItems(),
            (std::vector<uint16_t>{kLeveling, kCalibrationReminder, kCalibrationExpired, kServiceReminder, kStrategy}));
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  ASSERT_TRUE(stage.GetUserData(kStrategy, *value));
  EXPECT_EQ(value->bytes[0], 2);
  ASSERT_TRUE(stage.GetUserData(kServiceReminder, *value));
  EXPECT_EQ(value->bytes[0], 0);

  // No group at all: 1, nothing staged.
  Utilities::UTL_XmlDoc_C empty;
  // A root element without QualitySettings below it. The call answers 1 where the import above
  // gave 0, and the stage stays empty.
  Utilities::UTL_XmlNode_C bare;
  (void)empty.setRootNode("Export", "1", bare);
  EXP_ImportStage_C none;
  EXPECT_EQ(Quality::importSettings(bare, none), 1);
  EXPECT_TRUE(none.GetStagedItems().empty());
}

// ---- report layout ----

TEST_F(QualitySettingsGroup, TheReportLayoutWritesUserOnlyWithUserManagementAndKeepsSixteenBitsOfEmptyLines) {
  constexpr uint16_t kReport = 61611;
  // Starts from the stored layout and sets three places with a known effect: byte 99 the user in
  // the header, byte 104 the switch for empty lines, bytes 106 and 107 their number.
  BalanceBusiness::APP_ReportsContextualData_ST record = Record<BalanceBusiness::APP_ReportsContextualData_ST>(kReport);
  record.bytes[99] = 1;  // header user
  record.bytes[104] = 1;
  PutAt<uint16_t>(record.bytes + 106, 3);
  Store(kReport, record);

  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C root;
  (void)doc.setRootNode("Export", "1", root);
  // Writes the layout below a bare root, so that its text can be searched without a whole export.
  Quality::createReportsConfigurationStructure(root, kReport, true);
  std::string text;
  ASSERT_TRUE(doc.saveToContent(text, false));
  EXPECT_EQ(text.find("<User>"), std::string::npos) << text;  // user management off
  EXPECT_NE(text.find("<!--Empty lines: [1,99]-->"), std::string::npos) << text;
  EXPECT_NE(text.find("<EmptyLines IsEnabled=\"1\">3</EmptyLines>"), std::string::npos) << text;

  // Reads a small layout with the given header and line count into a stage of its own. Each call
  // thus starts from the stored record, with 3 empty lines, and not from what the call before has
  // staged.
  const auto read = [&](const std::string& header, const std::string& lines) {
    Utilities::UTL_XmlDoc_C in;
    Utilities::UTL_XmlNode_C element;
    EXPECT_TRUE(in.loadContent("<Test><ReportsConfiguration><HeaderAndFooter><Header>" + header +
                                   "</Header><Footer><EmptyLines IsEnabled=\"0\">" + lines +
                                   "</EmptyLines></Footer></HeaderAndFooter><QualityInformation><LevelingState>0"
                                   "</LevelingState></QualityInformation></ReportsConfiguration></Test>",
                               false));
    EXPECT_TRUE(in.GetRootNode(element));
    EXP_ImportStage_C stage;
    Quality::readReportsConfigurationStructure(element, kReport, stage);
    BalanceBusiness::APP_ReportsContextualData_ST staged{};
    EXPECT_TRUE(stage.GetUserDataAs(kReport, staged));
    EXPECT_TRUE(stage.IsStaged(kReport));
    return staged;
  };
  BalanceBusiness::APP_ReportsContextualData_ST staged = read("<User>0</User><Title>1</Title>", "120");
  // The file says User 0 and the stored byte is 1, so a 1 here means that the element was skipped.
  // Title next to it is taken, which shows that the header itself was read.
  EXPECT_EQ(staged.bytes[99], 1);  // User ignored without user management
  EXPECT_EQ(staged.bytes[97], 1);
  EXPECT_EQ(staged.bytes[104], 0);
  // 120 is stored although the comment in the exported file names 1 to 99: the reader keeps the
  // number as it comes.
  EXPECT_EQ(GetAt<uint16_t>(staged.bytes + 106), 120);
  EXPECT_EQ(staged.bytes[117], 0);
  // 65537 is 65536 + 1, so 16 bits leave 1. A text without a number, as in the next call, is
  // refused, and the stored 3 stays.
  staged = read("", "65537");
  EXPECT_EQ(GetAt<uint16_t>(staged.bytes + 106), 1);
  staged = read("", "many");  // refused: kept
  EXPECT_EQ(GetAt<uint16_t>(staged.bytes + 106), 3);

  // Without the element nothing is staged.
  Utilities::UTL_XmlDoc_C in;
  Utilities::UTL_XmlNode_C element;
  ASSERT_TRUE(in.loadContent("<Test/>", false));
  ASSERT_TRUE(in.GetRootNode(element));
  // A fresh stage, because those used in the lambda already hold the record and IsStaged would be
  // true for them.
  EXP_ImportStage_C stage;
  Quality::readReportsConfigurationStructure(element, kReport, stage);
  EXPECT_FALSE(stage.IsStaged(kReport));
}

// The units a nominal weight of a routine test may have: the mass units the first
// display unit offers.
class OfferedUnits final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  // Answers with whatever list the test has set and ignores the requested display unit, so the
  // test alone decides what is on offer.
  bool GetSelectableWeightUnits(std::vector<BalanceInterface::WeightUnits_ST>& units,
                                Utilities::WP_UNIT_tUnitSelection) override {
    units = offered;
    return true;
  }
  // Public, so that the test can change the offer between two calls. The answers follow at once,
  // which shows that the list is asked for on each call and not remembered.
  std::vector<BalanceInterface::WeightUnits_ST> offered;
};

TEST_F(QualitySettingsGroup, ANominalWeightUnitIsAMassUnitTheFirstDisplayUnitOffers) {
  OfferedUnits access;
  // The provider keeps a pointer to this local object. It has to be set back to m_storage before
  // the test ends, so the checks in between are EXPECT: an ASSERT would return early and leave the
  // pointer on a dead object.
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&access);
  // The offer includes t and oz, which are still no nominal units, and leaves out mg, which
  // becomes one as soon as it is offered. A name therefore has to pass both tests, and it is
  // compared exactly, so "G" fails.
  access.offered = {{0, "g"}, {1, "kg"}, {2, "t"}, {4, "\xCE\xBCg"}, {8, "oz"}};
  struct Row {
    const char* name;
    bool nominal;
  };
  const Row rows[] = {{"g", true},  {"kg", true},  {"\xCE\xBCg", true}, {"mg", false},
                      {"t", false}, {"oz", false}, {"G", false},        {"", false}};
  for (const Row& row : rows) EXPECT_EQ(Quality::isNominaWeightUnit(row.name), row.nominal) << row.name;
  access.offered.push_back({3, "mg"});
  EXPECT_TRUE(Quality::isNominaWeightUnit("mg"));
  access.offered.clear();
  EXPECT_FALSE(Quality::isNominaWeightUnit("g"));
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&m_storage);
}

// ---- weighing profiles ----

TEST_F(QualitySettingsGroup, AProfileTheHostDefinedIsWrittenInPartAndNeverRead) {
  Seed();  // profile 2 flagged
  const std::string path = ExportGroup();
  // For the host-defined profile the name, the smallest weight, the certificate and the indicator
  // are left out of the file. The comparison also fixes the order of the five elements that
  // remain.
  EXPECT_EQ(Names(path, "WeighingProfiles/WeighingProfile2"),
            (std::vector<std::string>{"Environment", "WeighingMode", "ValueRelease", "DisplayReadability",
                                      "ZeroDriftCompensation"}));
  EXPECT_EQ(Names(path, "WeighingProfiles/WeighingProfile1").front(), "Name");
  const Profile before = GetProfile(1);
  // The same edit goes to all three profiles. Profile 2 has to stay byte for byte the same while 1
  // and 3 change, which rules out that the edit itself had no effect.
  RoundTrip([](pugi::xml_node g) {
    for (const char* profile : {"WeighingProfiles/WeighingProfile1", "WeighingProfiles/WeighingProfile2",
                                "WeighingProfiles/WeighingProfile3"}) {
      Node(g, profile).attribute("IsEnabled").set_value("0");
      Set(g, (std::string(profile) + "/Environment").c_str(), "0");
    }
  });
  EXPECT_EQ(GetProfile(1), before);
  for (uint16_t i : {0, 2}) {
    EXPECT_EQ(GetProfile(i)[kActive], 0) << i;
    EXPECT_EQ(GetProfile(i)[kEnvironment], 0) << i;
  }
}

TEST_F(QualitySettingsGroup, ProfileFieldsAsTheFileSaysThem) {
  Seed();
  // Lifts the host's claim on profile 2; otherwise its certificate, name and indicator would not
  // be in the file and the edits below would find no element.
  SetHostFlags({});
  const std::array<Profile, 3> before{GetProfile(0), GetProfile(1), GetProfile(2)};
  RoundTrip(
      [](pugi::xml_node g) {
        Remove(g, "WeighingProfiles/WeighingProfile3");
        // An empty name and an empty indicator text are treated differently: the stored name
        // stays, while the indicator text is cleared. A profile thus does not lose its name
        // through a file.
        Set(g, "WeighingProfiles/WeighingProfile1/Name", "");
        Set(g, "WeighingProfiles/WeighingProfile1/Indicator/IndicatorText", "");
        Set(g, "WeighingProfiles/WeighingProfile1/Indicator/IndicatorColor", "9");
        // The balance is approved when the file is read, so this 0 is not taken and the stored 1
        // stays.
        Set(g, "WeighingProfiles/WeighingProfile1/ZeroDriftCompensation", "0");
        // The value keeps its low 16 bits: 65537 - 65536 = 1. The year below is signed, so -1 is
        // stored as -1.
        Set(g, "WeighingProfiles/WeighingProfile1/DisplayReadability", "65537");
        Set(g, "WeighingProfiles/WeighingProfile1/CalibrationCertificate/Date/DateYear", "-1");
        // 128 bytes and a two-byte character across the end.
        Set(g, "WeighingProfiles/WeighingProfile2/CalibrationCertificate/ID", std::string(127, 'a') + "\xC3\xA9");
        // 87 letters and a two-byte character make 89 bytes, but the field has room for 88 and an
        // end byte. The cut would split the character, so it is dropped whole and 87 letters stay.
        Set(g, "WeighingProfiles/WeighingProfile2/Name", std::string(87, 'n') + "\xC3\xA9");
        // 14 letters are given and 12 are kept, although the field from 272 to 286 has 14 bytes.
        // The limit here is the number of characters taken and not the size of the field.
        Set(g, "WeighingProfiles/WeighingProfile2/Indicator/IndicatorText", "ABCDEFGHIJKLMN");
      },
      [] { SetApproved(true); });
  EXPECT_EQ(GetProfile(2), before[2]);  // missing: written back unchanged
  const Profile first = GetProfile(0);
  EXPECT_EQ(TextAt(first.data() + kName, 89), "Daily QC");
  EXPECT_EQ(TextAt(first.data() + kTag, 14), "");
  EXPECT_EQ(GetAt<int32_t>(first.data() + kColor), 9);
  EXPECT_EQ(first[kZeroDrift], 1);  // approved
  EXPECT_EQ(GetAt<uint16_t>(first.data() + kReadability), 1);
  EXPECT_EQ(GetAt<int16_t>(first.data() + kDate + 2), -1);
  const Profile second = GetProfile(1);
  EXPECT_EQ(TextAt(second.data() + kCertificateId, 129), std::string(127, 'a'));
  EXPECT_EQ(TextAt(second.data() + kName, 89), std::string(87, 'n'));
  EXPECT_EQ(TextAt(second.data() + kTag, 14), "ABCDEFGHIJKL");
}

TEST_F(QualitySettingsGroup, TheSmallestNetWeightIsTakenWholeWhenItFitsTheRangeInItsUnit) {
  // Expected are the switch, the unit and the text together, since the three are taken or kept as
  // one. The flag taken only says which it is; the checks use the three values.
  struct Row {
    const char* what;
    Edit edit;
    bool taken;
    uint8_t on;
    uint32_t unit;
    std::string value;
  };
  constexpr const char* kPath = "WeighingProfiles/WeighingProfile1/SmallestNetWeight";
  // Builds an edit for the switch, the unit and the value; a null pointer removes that child. An
  // empty string is something else: the element stays and has no text.
  const auto with = [](const char* on, const char* unit, const char* value) {
    // Captures by value because the edit runs long after this call has returned, when its
    // parameters no longer exist.
    return [=](pugi::xml_node g) {
      pugi::xml_node s = Node(g, kPath);
      s.attribute("IsEnabled").set_value(on);
      if (unit == nullptr) {
        (void)s.remove_child("SmallestNetWeightUnit");
      } else {
        s.child("SmallestNetWeightUnit").text().set(unit);
      }
      if (value == nullptr) {
        (void)s.remove_child("SmallestNetWeightValue");
      } else {
        s.child("SmallestNetWeightValue").text().set(value);
      }
    };
  };
  // Stored before: switch 0, unit mg (3), "7". The balance weighs up to 220 g.
  const Row rows[] = {
      {"0.02 kg within", with("1", "kg", "0.02"), true, 1, 1, "0.02"},
      {"0.3 kg beyond", with("1", "kg", "0.3"), false, 0, 3, "7"},
      {"an empty value", with("1", "kg", ""), true, 1, 1, ""},
      {"no unit: grams", with("1", nullptr, "150"), true, 1, 0, "150"},
      {"no unit: 300 g beyond", with("1", nullptr, "300"), false, 0, 3, "7"},
      {"no value", with("1", "kg", nullptr), false, 0, 3, "7"},
      {"no attribute: off", [](pugi::xml_node g) { Node(g, kPath).remove_attribute("IsEnabled"); }, true, 0, 0, "0.5"},
      {"a long value cut at 19", with("1", "g", "1.00000000000000000000"), true, 1, 0, "1.00000000000000000"},
  };
  // Kilograms are converted before the check: 0.02 kg is 20 g and fits, 0.3 kg is 300 g and
  // exceeds 220 g. Without a unit the value counts as grams, so 150 passes and 300 does not.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    SetHostFlags({});
    // The export has to come before the profile is changed. The file then holds switch 1, unit g
    // and "0.5", the store 0, mg and "7", and each kept or taken value can be told apart.
    const std::string path = ExportGroup();
    Profile p = GetProfile(0);
    p[kSmallestOn] = 0;
    PutAt<uint32_t>(p.data() + kSmallestUnit, 3);
    std::memset(p.data() + kSmallest, 0, 20);
    PutText(p.data() + kSmallest, "7");
    SetProfile(0, p);
    EditFile(path, row.edit);
    Import(path);
    const Profile after = GetProfile(0);
    EXPECT_EQ(after[kSmallestOn], row.on);
    EXPECT_EQ(GetAt<uint32_t>(after.data() + kSmallestUnit), row.unit);
    EXPECT_EQ(TextAt(after.data() + kSmallest, 20), row.value);
  }
}

// The store takes one exclusive profile among the enabled ones: a file that would give
// a second one has that profile refused when it is read, never half-way through the
// commit.
TEST_F(QualitySettingsGroup, ASecondExclusiveProfileIsRefusedWhenItIsRead) {
  // Both profiles carry the exclusive flag in the store, which is allowed while profile 2 is
  // disabled. The file then enables profile 2 and so creates the conflict.
  Seed();
  SetHostFlags({});
  // Profile 2 (disabled) first: the store refuses the flag beside an enabled one.
  Profile second = GetProfile(1);
  second[kExclusive] = 1;
  SetProfile(1, second);
  Profile first = GetProfile(0);
  first[kExclusive] = 1;  // enabled
  SetProfile(0, first);
  // Read back to make sure that storing profile 1 left the flag of profile 2 alone. This copy is
  // also what profile 2 has to equal after the refused import.
  second = GetProfile(1);
  ASSERT_EQ(second[kExclusive], 1);
  const std::string log = RoundTrip([](pugi::xml_node g) {
    Node(g, "WeighingProfiles/WeighingProfile2").attribute("IsEnabled").set_value("1");
    Set(g, "WeighingProfiles/WeighingProfile2/Environment", "0");
    Set(g, "WeighingProfiles/WeighingProfile3/Environment", "1");
    // An item outside the profiles is changed as well. It has to arrive, as does the change to
    // profile 3: refusing one profile must not stop the rest of the file.
    Set(g, "Quality/ServiceReminder", "0");
  });
  EXPECT_NE(log.find("weighing profile 2 refused: profile 1 is the exclusive one"), std::string::npos) << log;
  EXPECT_EQ(log.find("the store refused"), std::string::npos) << log;
  EXPECT_EQ(GetProfile(1), second);
  EXPECT_EQ(GetProfile(2)[kEnvironment], 1);
  EXPECT_EQ(Item(kServiceReminder), Bytes{0});

  // Profile 1 given up in the same file: profile 2 may then be the exclusive one.
  RoundTrip([](pugi::xml_node g) {
    // With profile 1 disabled by the same file, only one enabled profile keeps the flag. The check
    // thus has to look at the profiles as the file leaves them and not at those in the store.
    Node(g, "WeighingProfiles/WeighingProfile1").attribute("IsEnabled").set_value("0");
    Node(g, "WeighingProfiles/WeighingProfile2").attribute("IsEnabled").set_value("1");
  });
  EXPECT_EQ(GetProfile(0)[kActive], 0);
  EXPECT_EQ(GetProfile(1)[kActive], 1);
}

// ---- test weights ----

TEST_F(QualitySettingsGroup, TheTestWeightListIsCheckedWholeBeforeAnyOfItIsStored) {
  // Each row tells whether the whole list is stored. One bad weight is enough to keep all ten old
  // entries, even if the others in the file are in order.
  struct Row {
    const char* what;
    Edit edit;
    bool stored;
  };
  const Row rows[] = {
      {"an empty list",
       [](pugi::xml_node g) {
         g.remove_child("TestWeightList");
         g.append_child("TestWeightList");
       },
       false},
      {"combined weights only",
       [](pugi::xml_node g) {
         // Only TestWeight4, the combined one, is left. A list without a single weight is refused,
         // since a combined weight consists of single ones.
         pugi::xml_node list = g.child("TestWeightList");
         (void)list.remove_child("TestWeight1");
         (void)list.remove_child("TestWeight6");
       },
       false},
      {"one single weight beyond the range (300 g in mg)",
       [](pugi::xml_node g) { Set(g, "TestWeightList/TestWeight6/NominalWeightValue/Value", "300000"); }, false},
      {"an actual value beyond the range",
       [](pugi::xml_node g) {
         // 0.3 kg is 300 g and lies beyond the 220 g. The nominal value stays good, so the refusal
         // has to come from the actual value.
         Set(g, "TestWeightList/TestWeight1/ActualWeightValue/Value", "0.3");
         Set(g, "TestWeightList/TestWeight1/ActualWeightValue/Unit", "kg");
       },
       false},
      {"a combined weight is not checked",
       [](pugi::xml_node g) { Set(g, "TestWeightList/TestWeight4/NominalWeight", "5000"); }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    const std::vector<Bytes> before = CachedWeights();
    // Entry 0 gets another id after the export. A stored list brings back "TW-100", a refused one
    // leaves "changed", so the two outcomes cannot look alike.
    const std::string log = RoundTrip(row.edit, [] {
      CFG_Test_Weight_ST w = GetWeight(0);
      PutText(w.weightId, "changed");
      SetWeight(0, w);
    });
    EXPECT_NE(log.find(row.stored ? "result = 1" : "result = 0"), std::string::npos) << log;
    const CFG_Test_Weight_ST first = GetWeight(0);
    EXPECT_EQ(TextOf(first.weightId), row.stored ? "TW-100" : "changed");
    if (row.stored) EXPECT_EQ(TextOf(GetWeight(3).combinedNominal), "5000");
    // Starts at 1 because entry 0 was changed on purpose between export and import and no longer
    // equals the copy taken before.
    for (uint16_t i = 1; i < 10; ++i)
      if (!row.stored) EXPECT_EQ(CachedWeights()[i], before[i]) << i;
  }
}

TEST_F(QualitySettingsGroup, TestWeightsAsTheFileSaysThem) {
  Seed();
  // Stored with the single-weight side filled and the combined side empty, so that the import
  // below can show which side it writes.
  CFG_Test_Weight_ST fourth = Single("E2 50 g", "50", 0);
  SetWeight(4, fourth);  // entry 4, a single weight, is given as test weight 5 below
  Flush();
  const std::vector<Bytes> before = CachedWeights();
  // The number in the element's name decides the place: TestWeight3 goes to entry 2. Places that
  // the file no longer names end up not in use.
  const std::string log = RoundTrip([](pugi::xml_node g) {
    pugi::xml_node list = g.child("TestWeightList");
    // Test weight 1 becomes test weight 3, test weight 6 becomes 7.
    list.child("TestWeight1").set_name("TestWeight3");
    list.child("TestWeight6").set_name("TestWeight7");
    (void)list.remove_child("TestWeight4");
    // Test weight 5 without its attribute: read as a combined weight, kind kept.
    pugi::xml_node five = list.child("TestWeight5");
    // With no attribute the element is read as a combined weight, so its name lands in
    // combinedName. The kind in the entry stays single and the old weightName is not touched.
    five.remove_attribute("IsSimpleWeight");
    five.child("TestWeightName").text().set("as combined");
    five.append_child("NominalWeight").text().set("77");
    five.append_child("TestWeightSelectionList").text().set("65535");
    five.append_child("TestWeightSequno").text().set("40");  // the first one counts
    pugi::xml_node three = list.child("TestWeight3");
    // The two values are cut at different lengths: 14 characters for the nominal one, giving
    // "100.0000000000", and 15 for the actual one, giving "100.00120000000".
    three.child("NominalWeightValue").child("Value").text().set("100.000000000012");  // 16 bytes, 14 kept
    three.child("ActualWeightValue").child("Value").text().set("100.001200000009");   // 16 bytes, 15 kept
    three.child("TestWeightName").text().set((std::string(87, 'w') + "\xC3\xA9").c_str());
    three.child("TestWeightID").text().set("");
    // The list has ten places, so an eleventh element is passed over. It must neither fail the
    // import nor write behind the last entry.
    pugi::xml_node eleven = list.append_child("TestWeight11");
    eleven.append_attribute("IsSimpleWeight").set_value("1");
    eleven.append_child("TestWeightName").text().set("eleven");
  });
  EXPECT_NE(log.find("result = 1"), std::string::npos) << log;
  std::vector<uint8_t> used;
  for (uint16_t i = 0; i < 10; ++i) used.push_back(GetWeight(i).isUsed);
  // Places 3, 5 and 7 are in use, as named in the file. Entries 0, 3 and 5, used before the
  // import, are given up.
  EXPECT_EQ(used, (std::vector<uint8_t>{0, 0, 1, 0, 1, 0, 1, 0, 0, 0}));
  // Not in use: the other fields stay.
  CFG_Test_Weight_ST was0 = GetWeight(0);
  EXPECT_EQ(TextOf(was0.weightName), "E2 100 g");
  EXPECT_EQ(TextOf(GetWeight(3).combinedName), "Combo 150");

  const CFG_Test_Weight_ST three = GetWeight(2);
  EXPECT_EQ(three.isSingle, 1);
  EXPECT_EQ(TextOf(three.nominal), "100.0000000000");
  EXPECT_EQ(TextOf(three.actual), "100.00120000000");
  EXPECT_EQ(TextOf(three.weightName), std::string(87, 'w'));
  EXPECT_EQ(TextOf(three.weightId), "");
  // The set number was not edited and comes from the old first entry, which shows that the
  // element's other values moved to the new place with it.
  EXPECT_EQ(TextOf(three.setNumber), "SET-7");
  EXPECT_EQ(three.calibrationDate.year, 2025);
  EXPECT_EQ(three.calibrationDateOn, 1);

  const CFG_Test_Weight_ST five = GetWeight(4);
  EXPECT_EQ(five.isSingle, 1);
  EXPECT_EQ(TextOf(five.combinedName), "as combined");
  EXPECT_EQ(TextOf(five.combinedNominal), "77");
  EXPECT_EQ(five.memberMask, 65535);
  EXPECT_EQ(five.index, 4);  // TestWeightSequno of the exported element
  EXPECT_EQ(TextOf(five.weightName), "E2 50 g");

  const CFG_Test_Weight_ST seven = GetWeight(6);
  EXPECT_EQ(TextOf(seven.weightName), "Check 10 mg");
  EXPECT_EQ(seven.nominalUnit, 3u);
  EXPECT_EQ(seven.index, 5);  // the file's, not the place

  // The cache and the storage hold the same ten entries.
  EXPECT_EQ(CachedWeights(), StoredWeights());
  // Guards the comparison above: cache and storage would also be equal if the import had stored
  // nothing at all.
  EXPECT_NE(CachedWeights(), before);
}

TEST_F(QualitySettingsGroup, AUnitBeyondTheListEndsTheExportedTestWeightThere) {
  Seed();
  CFG_Test_Weight_ST first = GetWeight(0);
  // Units 40 and 32 have no name in the list, so the writer cannot finish these elements. An
  // import would not be the way to get such numbers into the store, so they are set directly.
  first.actualUnit = 40;
  SetWeight(0, first);
  CFG_Test_Weight_ST combined = GetWeight(3);
  combined.combinedNominalUnit = 32;
  SetWeight(3, combined);
  std::string path;
  // Captured() returns the log, so the path is handed out through a variable declared outside.
  const std::string log = Captured([&] { path = ExportGroup(); });
  EXPECT_EQ(Names(path, "TestWeightList/TestWeight1"),
            (std::vector<std::string>{"TestWeightSequno", "TestWeightName", "TestWeightID", "NominalWeightValue",
                                      "TestWeightClass", "ActualWeightValue"}));
  // The list above shows that ActualWeightValue is there, and this one that it has no children:
  // the unit is looked up before the value is written. The set number and the calibration date
  // that would follow are missing too.
  EXPECT_TRUE(Names(path, "TestWeightList/TestWeight1/ActualWeightValue").empty());
  EXPECT_EQ(Names(path, "TestWeightList/TestWeight4"),
            (std::vector<std::string>{"TestWeightSequno", "TestWeightName", "NominalWeight"}));
  EXPECT_NE(log.find("unit is invalid, fun: createTestWeightStructure, unit: 40"), std::string::npos) << log;
  EXPECT_NE(log.find("unit is invalid, fun: createTestWeightStructure, unit: 32"), std::string::npos) << log;
  EXPECT_FALSE(Names(path, "TestWeightList/TestWeight6").empty());  // the next one whole
}

// The list goes to the storage in one write: a storage that refuses it keeps the old
// list whole, in the cache and in the storage.
TEST_F(QualitySettingsGroup, AFailingWriteKeepsTheOldListWhole) {
  Seed();
  const std::string path = ExportGroup();
  EditFile(path, [](pugi::xml_node g) {
    // Two entries are changed, so a list written entry by entry would leave a trace if it stopped
    // between them.
    Set(g, "TestWeightList/TestWeight1/TestWeightName", "new name");
    Set(g, "TestWeightList/TestWeight6/TestWeightName", "new name 6");
  });
  const std::vector<Bytes> before = CachedWeights();
  // Cache and storage have to agree before the fault is set, or the two comparisons at the end
  // would say nothing about the commit.
  ASSERT_EQ(StoredWeights(), before);
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C root;
  ASSERT_TRUE(doc.loadFile(path, true));
  ASSERT_TRUE(doc.GetRootNode(root));
  EXP_ImportStage_C stage;
  ASSERT_EQ(Quality::importSettings(root, stage), 0);
  ASSERT_TRUE(stage.IsStaged(60031));
  // The fault hits this one id and other writes go through. It is taken back right after the
  // commit and before the checks, because it would otherwise stay in force for whatever runs next.
  Mem::SetWriteFaultForTest([](uint16_t id) { return id == 60031; });
  std::string log;
  log = Captured([&] { EXPECT_FALSE(stage.Commit()); });
  Mem::SetWriteFaultForTest({});
  EXPECT_NE(log.find("wr---Write the data error ------- = "), std::string::npos) << log;
  EXPECT_EQ(CachedWeights(), before);
  EXPECT_EQ(StoredWeights(), before);
}

}  // namespace
}  // namespace BusinessTest

// ---- adjustments and routine tests ----

namespace BusinessTest {
namespace {

using Check = std::function<void()>;
// The search goes on one character after each hit, so overlapping hits count as well. Tests use it
// to show that a message appears once and not once more.
size_t Count(const std::string& log, const std::string& text) {
  size_t n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}
constexpr const char* kInternalPath = "AdjustmentSetting/InternalAdjustment";
constexpr const char* kExternalPath = "AdjustmentSetting/ExternalAdjustment";

// One import on the seeded store: the file edited, the store changed between export
// and import, then the check.
struct Case {
  // Names the case in the failure trace, which is the only way to find it in a long table.
  const char* what;
  Edit edit;
  // May be empty when the seeded store already differs from the edited file; RoundTrip() then
  // skips it.
  std::function<void()> between;
  Check check;
};

// Adds a runner for single cases and short ways to the typed records. The same seed runs before
// each case, so cases do not depend on their order.
class AdjustmentsAndRoutineTests : public QualitySettingsGroup {
 protected:
  void Run(const Case& c) {
    SCOPED_TRACE(c.what);
    Seed();
    SetHostFlags({});
    // Kept in the fixture, so that a test can look at the log after Run() has returned.
    m_log = RoundTrip(c.edit, c.between);
    c.check();
    // A case may have approved the balance. The next one has to seed and export in the normal
    // mode, and TearDown() runs only once for the whole table.
    SetApproved(false);
  }
  // Reads the record, lets the callback change it and writes it back whole, so fields that are not
  // named keep their values. T has to be named by the caller, as the id does not tell the type.
  template <typename T, typename F>
  static void Change(uint16_t id, F change) {
    T record = Record<T>(id);
    change(record);
    Store(id, record);
  }
  static CFG_InternalAdjustment_Setting_ST Internal() { return Record<CFG_InternalAdjustment_Setting_ST>(kInternal); }
  static CFG_SensitivityTest_Setting_ST Sensitivity() { return Record<CFG_SensitivityTest_Setting_ST>(kSensitivity); }
  static CFG_RepeatabilityTest_Setting_ST Repeatability() {
    return Record<CFG_RepeatabilityTest_Setting_ST>(kRepeatability);
  }
  static CFG_EccentricityTest_Setting_ST Eccentricity() {
    return Record<CFG_EccentricityTest_Setting_ST>(kEccentricity);
  }
  // A null pointer removes the attribute, any other text replaces it. The two have to be told
  // apart because a missing attribute often keeps the stored switch, where "0" turns it off.
  static void SetAttribute(pugi::xml_node g, const char* path, const char* value) {
    pugi::xml_node node = Node(g, path);
    if (value == nullptr) {
      (void)node.remove_attribute("IsEnabled");
    } else {
      node.attribute("IsEnabled").set_value(value);
    }
  }
  std::string m_log;
};

TEST_F(AdjustmentsAndRoutineTests, TheInternalAndExternalAdjustmentAsTheFileSaysThem) {
  const std::string twenty = "0.12345678901234567890";
  const Case cases[] = {
      {"an approved balance forces planning and the starts after a temperature change and a power-on",
       [](pugi::xml_node g) {
         SetAttribute(g, "AdjustmentSetting/InternalAdjustment/Management/Planning", "0");
         for (const char* name : {"StartAfterTemperatureChange", "StartAfterLeveling", "StartAfterPowerOn"})
           Set(g, (std::string(kInternalPath) + "/Management/Planning/" + name).c_str(), "0");
       },
       [] {
         SetApproved(true);
         // The store is set to the opposite of what is expected. Planning, temperature and
         // power-on are 0 in the file and in the store, so a 1 afterwards can come only from the
         // approval. Levelling is 1 here and has to follow the file down to 0.
         Change<CFG_InternalAdjustment_Setting_ST>(kInternal, [](auto& r) {
           r.automaticAdjustment.planned = 0;
           r.automaticAdjustment.onTemperature = 0;
           r.automaticAdjustment.onPowerOn = 0;
           r.automaticAdjustment.onLevelling = 1;
         });
       },
       [] {
         const auto a = Internal().automaticAdjustment;
         EXPECT_EQ(a.planned, 1);
         EXPECT_EQ(a.onTemperature, 1);
         EXPECT_EQ(a.onPowerOn, 1);
         EXPECT_EQ(a.onLevelling, 0);
       }},
      {"approved, a Planning without attribute keeps its switch",
       [](pugi::xml_node g) { SetAttribute(g, "AdjustmentSetting/InternalAdjustment/Management/Planning", nullptr); },
       [] {
         SetApproved(true);
         // The forcing works on an attribute that is present. Without it the switch is not
         // written, so this 0 has to stay even on an approved balance.
         Change<CFG_InternalAdjustment_Setting_ST>(kInternal, [](auto& r) { r.automaticAdjustment.planned = 0; });
       },
       [] { EXPECT_EQ(Internal().automaticAdjustment.planned, 0); }},
      {"not approved, the file's zeros are taken",
       [](pugi::xml_node g) {
         SetAttribute(g, "AdjustmentSetting/InternalAdjustment/Management/Planning", "0");
         Set(g, "AdjustmentSetting/InternalAdjustment/Management/Planning/StartAfterPowerOn", "0");
       },
       {},
       [] {
         EXPECT_EQ(Internal().automaticAdjustment.planned, 0);
         EXPECT_EQ(Internal().automaticAdjustment.onPowerOn, 0);
       }},
      {"an empty ControlLimit without attribute clears the value and keeps the switch",
       [](pugi::xml_node g) {
         // Text and attribute are handled apart: the empty text is taken as a value and clears the
         // limit, while the missing attribute leaves the switch at the seeded 1.
         pugi::xml_node limit = Node(g, "AdjustmentSetting/InternalAdjustment/Specification/ControlLimit");
         (void)limit.remove_attribute("IsEnabled");
         (void)limit.text().set("");
       },
       {},
       [] {
         EXPECT_EQ(TextOf(Internal().controlLimit), "");
         EXPECT_EQ(Internal().controlLimitOn, 1);
       }},
      {"a warning limit of 20 characters keeps 15, its attribute taken",
       [twenty](pugi::xml_node g) {
         // The text is "0." with twenty digits; the first 15 characters stay, which is
         // "0.1234567890123". The switch was 0 and comes from the attribute.
         Set(g, "AdjustmentSetting/InternalAdjustment/Specification/WarningLimit", twenty);
         SetAttribute(g, "AdjustmentSetting/InternalAdjustment/Specification/WarningLimit", "1");
       },
       {},
       [twenty] {
         EXPECT_EQ(TextOf(Internal().warningLimit), twenty.substr(0, 15));
         EXPECT_EQ(Internal().warningLimitOn, 1);
       }},
      {"a limit is cut at a whole character",
       [](pugi::xml_node g) {
         // The text has 14 plain bytes and a two-byte character, 16 in all, with room for 15. Half
         // a character would be left, so the cut falls before it.
         Set(g, "AdjustmentSetting/InternalAdjustment/Specification/ControlLimit", "0.123456789012\xC2\xB5");
       },
       {},
       [] { EXPECT_EQ(TextOf(Internal().controlLimit), "0.123456789012"); }},
      {"no ReportsConfiguration: the settings are read, 61611 stays",
       [](pugi::xml_node g) {
         Remove(g, "AdjustmentSetting/InternalAdjustment/ReportsConfiguration");
         Set(g, "AdjustmentSetting/InternalAdjustment/Specification/WeighingProfile", "2");
       },
       [] { Change<BalanceBusiness::APP_ReportsContextualData_ST>(kInternalReport, [](auto& r) { r.bytes[97] = 1; }); },
       [] {
         // The file's 2 replaces the seeded 1, so the settings were read. The byte set after the
         // export is still there below, so the layout was not staged with them.
         EXPECT_EQ(Internal().general.weighingProfileIndex, 2);
         EXPECT_EQ(Record<BalanceBusiness::APP_ReportsContextualData_ST>(kInternalReport).bytes[97], 1);
       }},
      {"a missing StartTime2 keeps its switch and time while 1 and 3 are read",
       [](pugi::xml_node g) {
         Remove(g, "AdjustmentSetting/InternalAdjustment/Management/Planning/Schedule/StartTime2");
         Set(g, "AdjustmentSetting/InternalAdjustment/Management/Planning/Schedule/StartTime3/Hour", "6");
       },
       [] {
         Change<CFG_InternalAdjustment_Setting_ST>(kInternal, [](auto& r) {
           r.automaticAdjustment.starts[0].time.minute = 1;
           // Gives the second start values that are not in the file. They have to survive because
           // its element is missing, while the changed minute of the first start goes back to the
           // file's 30.
           r.automaticAdjustment.starts[1] = {1, {1, 2, 3, 4}};
         });
       },
       [] {
         const auto a = Internal().automaticAdjustment;
         EXPECT_EQ(a.starts[0].time.minute, 30);
         EXPECT_EQ(a.starts[1].on, 1);
         EXPECT_EQ(a.starts[1].time.hour, 1);
         EXPECT_EQ(a.starts[1].time.hundredths, 4);
         EXPECT_EQ(a.starts[2].time.hour, 6);
       }},
      {"PreferredDays missing gives no day",
       [](pugi::xml_node g) {
         Remove(g, "AdjustmentSetting/InternalAdjustment/Management/Planning/Schedule/PreferredDays");
       },
       {},
       [] { EXPECT_EQ(Internal().automaticAdjustment.weekdays, 0); }},
      {"out-of-range numbers are stored as they are, in the field's low bits",
       [](pugi::xml_node g) {
         // No range is checked here, numbers are only cut to their fields: minute 300 leaves 300 -
         // 256 = 44, while hour 25 and index 12 fit and stay. The profile index is signed and
         // keeps -1.
         Set(g, "AdjustmentSetting/InternalAdjustment/Specification/WeighingProfile", "7");
         Set(g, "AdjustmentSetting/InternalAdjustment/Management/Planning/Schedule/StartTime1/Hour", "25");
         Set(g, "AdjustmentSetting/InternalAdjustment/Management/Planning/Schedule/StartTime1/Minute", "300");
         Set(g, "AdjustmentSetting/ExternalAdjustment/SelectedTestWeight", "12");
         Set(g, "AdjustmentSetting/ExternalAdjustment/Specification/WeighingProfile", "-1");
       },
       {},
       [] {
         EXPECT_EQ(Internal().general.weighingProfileIndex, 7);
         EXPECT_EQ(Internal().automaticAdjustment.starts[0].time.hour, 25);
         EXPECT_EQ(Internal().automaticAdjustment.starts[0].time.minute, 44);
         const auto external = Record<CFG_ExternalAdjustment_Setting_ST>(kExternal);
         EXPECT_EQ(external.selectedTestWeightIndex, 12);
         EXPECT_EQ(external.general.weighingProfileIndex, -1);
       }},
      {"a missing InternalAdjustment stores neither item, the external one is read",
       [](pugi::xml_node g) {
         Remove(g, kInternalPath);
         Set(g, "AdjustmentSetting/ExternalAdjustment/SelectedTestWeight", "3");
       },
       [] {
         // The store says 0 and the exported file said 1. Since the element is removed, the 0 has
         // to stay, and so does the marked byte in the report layout.
         Change<CFG_InternalAdjustment_Setting_ST>(kInternal, [](auto& r) { r.asFoundOn = 0; });
         Change<BalanceBusiness::APP_ReportsContextualData_ST>(kInternalReport, [](auto& r) { r.bytes[97] = 1; });
       },
       [] {
         EXPECT_EQ(Internal().asFoundOn, 0);
         EXPECT_EQ(Record<BalanceBusiness::APP_ReportsContextualData_ST>(kInternalReport).bytes[97], 1);
         EXPECT_EQ(Record<CFG_ExternalAdjustment_Setting_ST>(kExternal).selectedTestWeightIndex, 3);
       }},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(AdjustmentsAndRoutineTests, TheExternalAdjustmentHasNoManagementAndIgnoresOne) {
  Seed();
  const std::string path = ExportGroup();
  EXPECT_EQ(Names(path, kExternalPath),
            (std::vector<std::string>{"SelectedTestWeight", "Specification", "ReportsConfiguration"}));
  const Bytes before = Item(kExternal);
  EditFile(path, [](pugi::xml_node g) {
    // The added elements use names that are valid elsewhere in the group. A reader that searched
    // below the external adjustment at any depth would pick up weight 9 or profile 1 and change
    // the record.
    pugi::xml_node management = Node(g, kExternalPath).append_child("Management");
    (void)management.append_child("ErrorManagement").text().set("1");
    (void)management.append_child("WeighingProfile").text().set("1");
    (void)management.append_child("SelectedTestWeight").text().set("9");
  });
  Import(path);
  EXPECT_EQ(Item(kExternal), before);
}

TEST_F(AdjustmentsAndRoutineTests, TheRoutineTestsAsTheFileSaysThem) {
  constexpr const char* kEcc = "EccentricityTest/Specification/TestPoint";
  constexpr const char* kRep = "RepeatabilityTest/Specification";
  constexpr const char* kTp1 = "SensitivityTest/Specification/TestPoint1";
  constexpr const char* kTp2 = "SensitivityTest/Specification/TestPoint2";
  // Returns a string by value. Its c_str() is used within the same statement, which is as long as
  // the temporary lives.
  const auto at = [](const char* base, const char* rest) { return std::string(base) + "/" + rest; };
  const Case cases[] = {
      {"lb is no nominal unit, while the limit and the planning are taken",
       [&](pugi::xml_node g) {
         // Value and unit of a nominal weight go together: with a refused unit the new 0.1 is
         // dropped as well, and 150 g stays. The limit and the planning are read on their own and
         // are taken.
         Set(g, at(kEcc, "NominalWeight/NominalUnit").c_str(), "lb");
         Set(g, at(kEcc, "NominalWeight/NominalWeightValue").c_str(), "0.1");
         Set(g, at(kEcc, "ControlLimit/ControlLimitValue").c_str(), "0.3");
         Set(g, "EccentricityTest/Management/Planning/PlanningType", "2");
       },
       {},
       [] {
         const auto r = Eccentricity();
         EXPECT_EQ(TextOf(r.testPoint.nominal), "150");
         EXPECT_EQ(r.testPoint.nominalUnit, 0u);
         EXPECT_EQ(TextOf(r.testPoint.controlLimit), "0.3");
         EXPECT_EQ(r.schedule.frequency, 2u);
       }},
      {"a nominal weight in kg within the range is taken with its unit; one beyond is not",
       [&](pugi::xml_node g) {
         // 0.05 kg is 50 g and fits. 300 g for the first point of the sensitivity test exceeds 220
         // g, so its 200 stays; one refusal does not affect the other test.
         Set(g, at(kEcc, "NominalWeight/NominalUnit").c_str(), "kg");
         Set(g, at(kEcc, "NominalWeight/NominalWeightValue").c_str(), "0.05");
         Set(g, at(kTp1, "NominalWeight/NominalWeightValue").c_str(), "300");
       },
       {},
       [] {
         EXPECT_EQ(TextOf(Eccentricity().testPoint.nominal), "0.05");
         EXPECT_EQ(Eccentricity().testPoint.nominalUnit, 1u);
         EXPECT_EQ(TextOf(Sensitivity().testPoint1.nominal), "200");
       }},
      {"a percent limit of 250 is stored without the range test",
       [&](pugi::xml_node g) { Set(g, at(kEcc, "ControlLimit/ControlLimitValue").c_str(), "250"); },
       {},
       [] {
         EXPECT_EQ(TextOf(Eccentricity().testPoint.controlLimit), "250");
         EXPECT_EQ(Eccentricity().testPoint.limitUnit, 27u);
       }},
      {"a ControlLimit without unit is checked in g: 0.5 taken as g",
       [&](pugi::xml_node g) {
         // Without a unit the limit counts as grams, and that unit is stored too: 27 becomes 0
         // together with the new value. When the value is refused, as in the next case, the stored
         // 27 stays.
         Remove(g, at(kEcc, "ControlLimit/ControlLimitUnit").c_str());
         Set(g, at(kEcc, "ControlLimit/ControlLimitValue").c_str(), "0.5");
       },
       {},
       [] {
         EXPECT_EQ(TextOf(Eccentricity().testPoint.controlLimit), "0.5");
         EXPECT_EQ(Eccentricity().testPoint.limitUnit, 0u);
       }},
      {"a ControlLimit without unit is checked in g: 300 g beyond the range changes nothing",
       [&](pugi::xml_node g) {
         Remove(g, at(kEcc, "ControlLimit/ControlLimitUnit").c_str());
         Set(g, at(kEcc, "ControlLimit/ControlLimitValue").c_str(), "300");
       },
       {},
       [] {
         EXPECT_EQ(TextOf(Eccentricity().testPoint.controlLimit), "0.2");
         EXPECT_EQ(Eccentricity().testPoint.limitUnit, 27u);
       }},
      {"a WarningLimit without attribute gives switch 0 with its value",
       [&](pugi::xml_node g) {
         // Differs from the internal adjustment, where a missing attribute keeps the switch: here
         // it turns the warning off, while the value 0.004 is still taken.
         SetAttribute(g, at(kRep, "TestPoint/WarningLimit").c_str(), nullptr);
         Set(g, at(kRep, "TestPoint/WarningLimit/WarningLimitValue").c_str(), "0.004");
       },
       {},
       [] {
         EXPECT_EQ(Repeatability().testPoint.warningLimitOn, 0);
         EXPECT_EQ(TextOf(Repeatability().testPoint.warningLimit), "0.004");
       }},
      {"a WarningLimit on and beyond the range changes neither switch nor value",
       [&](pugi::xml_node g) {
         // Switch and value are taken together. As 500 g is beyond the range, the switch stays 0
         // although the attribute says 1.
         SetAttribute(g, at(kTp2, "WarningLimit").c_str(), "1");
         Set(g, at(kTp2, "WarningLimit/WarningLimitValue").c_str(), "500");
       },
       {},
       [] {
         EXPECT_EQ(Sensitivity().testPoint2.warningLimitOn, 0);
         EXPECT_EQ(TextOf(Sensitivity().testPoint2.warningLimit), "0.01");
       }},
      {"ErrorManagement on with an empty text keeps the number of failures",
       [](pugi::xml_node g) {
         pugi::xml_node node = Node(g, "EccentricityTest/Management/ErrorManagement");
         node.attribute("IsEnabled").set_value("1");
         (void)node.text().set("");
       },
       {},
       [] {
         EXPECT_EQ(Eccentricity().failureHandling.on, 1);
         EXPECT_EQ(Eccentricity().failureHandling.times, 5);
       }},
      {"PreferredDays missing still replaces the days",
       [](pugi::xml_node g) { Remove(g, "RepeatabilityTest/Management/Planning/PreferredDays"); },
       {},
       [] { EXPECT_EQ(Repeatability().schedule.weekdays, 0); }},
      {"numbers without range checks, in their fields' low bits",
       [&](pugi::xml_node g) {
         // Each number is cut to its field's width: 258 leaves 2 in 8 bits, 70000 leaves 4464 in
         // 16 bits. Hour 25, planning type 9 and profile 7 fit and are stored without a look at
         // their meaning.
         Set(g, "EccentricityTest/SelectedTestWeightIndex", "12");
         Set(g, "EccentricityTest/Management/ErrorManagement", "258");
         Set(g, "EccentricityTest/Management/Planning/StartTime/Hour", "25");
         Set(g, "EccentricityTest/Management/Planning/Notification", "70000");
         Set(g, "EccentricityTest/Management/Planning/PlanningType", "9");
         Set(g, "EccentricityTest/Specification/WeighingProfile", "7");
       },
       {},
       [] {
         const auto r = Eccentricity();
         EXPECT_EQ(r.testPoint.testWeightIndex, 12);
         EXPECT_EQ(r.failureHandling.times, 2);
         EXPECT_EQ(r.schedule.startTime.hour, 25);
         EXPECT_EQ(r.schedule.reminderHours, 70000 & 0xFFFF);
         EXPECT_EQ(r.schedule.frequency, 9u);
         EXPECT_EQ(r.general.weighingProfileIndex, 7);
       }},
      {"repetitions 2 unchanged",
       [&](pugi::xml_node g) { Set(g, at(kRep, "NumberOfRepetitions").c_str(), "2"); },
       {},
       [] { EXPECT_EQ(Repeatability().numberOfRepetitions, 2); }},
      {"repetitions 30 unchanged",
       [&](pugi::xml_node g) { Set(g, at(kRep, "NumberOfRepetitions").c_str(), "30"); },
       {},
       [] { EXPECT_EQ(Repeatability().numberOfRepetitions, 30); }},
      {"repetitions 300 keep their low 8 bits",
       [&](pugi::xml_node g) { Set(g, at(kRep, "NumberOfRepetitions").c_str(), "300"); },
       {},
       [] { EXPECT_EQ(Repeatability().numberOfRepetitions, 44); }},
      {"TareContainer true is no 1",
       [&](pugi::xml_node g) { Set(g, at(kRep, "TareContainer").c_str(), "true"); },
       {},
       [] { EXPECT_EQ(Repeatability().tareContainerOn, 0); }},
      {"no TareContainer keeps the switch",
       [&](pugi::xml_node g) { Remove(g, at(kRep, "TareContainer").c_str()); },
       {},
       [] { EXPECT_EQ(Repeatability().tareContainerOn, 1); }},
      {"without a unit TestPoint1's limit is percent, TestPoint2's a weight in g",
       [&](pugi::xml_node g) {
         // The same edit on both points shows the different defaults: for the first point 300 is
         // percent and is stored, for the second it is 300 g and is refused. The warning limits of
         // 0.5 are taken in both.
         for (const char* point : {kTp1, kTp2}) {
           Remove(g, at(point, "ControlLimit/ControlLimitUnit").c_str());
           Set(g, at(point, "ControlLimit/ControlLimitValue").c_str(), "300");
           Set(g, at(point, "WarningLimit/WarningLimitValue").c_str(), "0.5");
         }
       },
       [] { Change<CFG_SensitivityTest_Setting_ST>(kSensitivity, [](auto& r) { r.testPoint1.limitUnit = 0; }); },
       [] {
         // The unit of the first point was set to 0 after the export, so the 27 comes from the
         // default for a missing unit and not from the store.
         const auto r = Sensitivity();
         EXPECT_EQ(r.testPoint1.limitUnit, 27u);
         EXPECT_EQ(TextOf(r.testPoint1.controlLimit), "300");
         EXPECT_EQ(TextOf(r.testPoint1.warningLimit), "0.5");
         EXPECT_EQ(r.testPoint2.limitUnit, 0u);
         EXPECT_EQ(TextOf(r.testPoint2.controlLimit), "0.02");  // 300 g beyond the range
         EXPECT_EQ(TextOf(r.testPoint2.warningLimit), "0.5");
       }},
      {"TestPoint2 without attribute keeps its switch while its content is read",
       [&](pugi::xml_node g) {
         SetAttribute(g, kTp2, nullptr);
         Set(g, at(kTp2, "WeightClass").c_str(), "9");
       },
       [] { Change<CFG_SensitivityTest_Setting_ST>(kSensitivity, [](auto& r) { r.testPoint2On = 0; }); },
       [] {
         // The store was changed to 0 after the export, so this 0 was kept and not read. The
         // weight class 9 below shows that the element's content was still taken.
         EXPECT_EQ(Sensitivity().testPoint2On, 0);
         EXPECT_EQ(Sensitivity().testPoint2.weightClass, 9);
       }},
      {"TestPoint2 off with valid content: switch 0 and the content stored",
       [&](pugi::xml_node g) {
         SetAttribute(g, kTp2, "0");
         // The exported unit of this point is kg, so 0.15 means 150 g and passes the range check.
         // A point that is switched off is still checked and stored.
         Set(g, at(kTp2, "NominalWeight/NominalWeightValue").c_str(), "0.15");
         Set(g, "SensitivityTest/TP2SelectedTestWeightIndex", "3");
       },
       {},
       [] {
         EXPECT_EQ(Sensitivity().testPoint2On, 0);
         EXPECT_EQ(TextOf(Sensitivity().testPoint2.nominal), "0.15");
         EXPECT_EQ(Sensitivity().testPoint2.testWeightIndex, 3);
       }},
      {"a missing test stores neither of its items", [](pugi::xml_node g) { Remove(g, "EccentricityTest"); },
       [] {
         // All seven weekdays are set after the export, which the file does not say. They stay
         // only if the record is left out of the import as a whole, and the report layout is
         // marked in the same way.
         Change<CFG_EccentricityTest_Setting_ST>(kEccentricity, [](auto& r) { r.schedule.weekdays = 0x7F; });
         Change<BalanceBusiness::APP_ReportsContextualData_ST>(kEccentricityReport, [](auto& r) { r.bytes[97] = 1; });
       },
       [] {
         EXPECT_EQ(Eccentricity().schedule.weekdays, 0x7F);
         EXPECT_EQ(Record<BalanceBusiness::APP_ReportsContextualData_ST>(kEccentricityReport).bytes[97], 1);
       }},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(AdjustmentsAndRoutineTests, AMissingSensitivityTestLogsOneFailAndTheImportGoesOn) {
  Run({"no SensitivityTest",
       [](pugi::xml_node g) {
         Remove(g, "SensitivityTest");
         // The repeatability test gets a new number, so that its arrival proves that the import
         // went on after the missing element.
         Set(g, "RepeatabilityTest/Specification/NumberOfRepetitions", "7");
       },
       [] {
         Change<CFG_SensitivityTest_Setting_ST>(kSensitivity, [](auto& r) { r.tareContainerOn = 0; });
         Change<BalanceBusiness::APP_ReportsContextualData_ST>(kSensitivityReport, [](auto& r) { r.bytes[97] = 1; });
       },
       [] {
         EXPECT_EQ(Sensitivity().tareContainerOn, 0);
         EXPECT_EQ(Record<BalanceBusiness::APP_ReportsContextualData_ST>(kSensitivityReport).bytes[97], 1);
         EXPECT_EQ(Repeatability().numberOfRepetitions, 7);
       }});
  // The message has to appear exactly once, which a plain search in the log would not show.
  EXPECT_EQ(Count(m_log, "readSensitivityTestStructure **** error"), 1u) << m_log;
  EXPECT_NE(m_log.find("FAIL EXP_ImportExportQualitySettings:"), std::string::npos) << m_log;
}

// A stored unit beyond the list ends the exported element where it stands, with the
// writer named; importing that file takes what is there.
TEST_F(AdjustmentsAndRoutineTests, AUnitBeyondTheListEndsTheExportedTest) {
  Seed();
  // The same bad unit is put in three different places: the nominal weight of the only point, that
  // of a second point, and a limit. Each writer thus stops at another depth.
  Change<CFG_EccentricityTest_Setting_ST>(kEccentricity, [](auto& r) { r.testPoint.nominalUnit = 40; });
  Change<CFG_SensitivityTest_Setting_ST>(kSensitivity, [](auto& r) { r.testPoint2.nominalUnit = 40; });
  Change<CFG_RepeatabilityTest_Setting_ST>(kRepeatability, [](auto& r) { r.testPoint.limitUnit = 40; });
  Flush();
  std::string path;
  const std::string log = Captured([&] { path = ExportGroup(); });
  for (const char* writer :
       {"createEccentricityTestStructure", "createSensitivityTestStructure", "createRepeatabilityTestStructure"})
    EXPECT_EQ(Count(log, std::string("unit is invalid, fun: ") + writer + ", unit: 40"), 1u) << writer << log;
  // Management and ReportsConfiguration are missing: the writer stops for the whole test and not
  // just for the test point it is in.
  EXPECT_EQ(Names(path, "EccentricityTest"), (std::vector<std::string>{"SelectedTestWeightIndex", "Specification"}));
  EXPECT_EQ(Names(path, "EccentricityTest/Specification"), (std::vector<std::string>{"WeighingProfile", "TestPoint"}));
  EXPECT_EQ(Names(path, "EccentricityTest/Specification/TestPoint"), (std::vector<std::string>{"NominalWeight"}));
  EXPECT_EQ(Names(path, "EccentricityTest/Specification/TestPoint/NominalWeight"),
            (std::vector<std::string>{"NominalWeightValue"}));
  EXPECT_EQ(Names(path, "SensitivityTest/Specification"),
            (std::vector<std::string>{"WeighingProfile", "TareContainer", "TestPoint1", "TestPoint2"}));
  // The first point was finished before the writer met the bad unit in the second, so it has to be
  // complete. What follows the second point is missing.
  EXPECT_EQ(Names(path, "SensitivityTest/Specification/TestPoint1"),
            (std::vector<std::string>{"NominalWeight", "WeightClass", "ControlLimit", "WarningLimit"}));
  EXPECT_EQ(Names(path, "SensitivityTest/Specification/TestPoint2"), (std::vector<std::string>{"NominalWeight"}));
  EXPECT_EQ(Names(path, "SensitivityTest"),
            (std::vector<std::string>{"TP1SelectedTestWeightIndex", "TP2SelectedTestWeightIndex", "Specification"}));
  EXPECT_EQ(Names(path, "RepeatabilityTest/Specification/TestPoint"),
            (std::vector<std::string>{"NominalWeight", "WeightClass", "ControlLimit"}));
  // The value is written before its unit is looked up, so it is in the file without one. The
  // warning limit, which shares that unit, is not reached.
  EXPECT_EQ(Names(path, "RepeatabilityTest/Specification/TestPoint/ControlLimit"),
            (std::vector<std::string>{"ControlLimitValue"}));

  // That file read back: management and planning as they were but for the days, the
  // report record unchanged.
  Change<CFG_EccentricityTest_Setting_ST>(kEccentricity, [](auto& r) { r.testPoint.nominalUnit = 0; });
  // Marks the layout after the export. The cut file has no layout for this test, so the mark has
  // to be there after the import.
  Change<BalanceBusiness::APP_ReportsContextualData_ST>(kEccentricityReport, [](auto& r) { r.bytes[97] = 1; });
  Flush();
  CFG_EccentricityTest_Setting_ST expected = Eccentricity();
  // A missing PreferredDays counts as no day at all, also when the whole planning is missing. The
  // days are thus the one thing that changes, and the other fields are expected as they stand in
  // the store.
  expected.schedule.weekdays = 0;
  Import(path);
  const CFG_EccentricityTest_Setting_ST after = Eccentricity();
  // Compares the whole record at once, so a field that the import touched without a word in the
  // file would show too.
  EXPECT_EQ(std::memcmp(&after, &expected, sizeof after), 0);
  EXPECT_EQ(Record<BalanceBusiness::APP_ReportsContextualData_ST>(kEccentricityReport).bytes[97], 1);
}

}  // namespace
}  // namespace BusinessTest
