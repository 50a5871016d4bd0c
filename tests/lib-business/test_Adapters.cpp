/*
 * Platform parameters are set to known values, and the tests check what the adapters hand to the
 * business layer: units, approval data, timeouts, versions, service data and weights. Values get
 * in by two paths, either as module parameters through TestSupport or as storage data, often with
 * a type string that describes the record. Several module values count only after they have been
 * marked valid, so that step has to come before the read. Many getters also fill their output when
 * they return false, with a fall-back or with zero, and the tests start from odd values to make
 * this visible.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_SampleResult.h"
#include "balance/utils/UTL_Usage.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

using namespace BalanceBusiness;
using namespace BusinessTest;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;
using System = ADP_SystemParameter_I;
using Weighing = ADP_WeighingParameter_I;

namespace {
class Adapters : public BusinessFixture {
 protected:
  // The module's approval selection 1 to 6 (0: none), as the balance manager reads it.
  void SelectApproval(uint16_t selection) {
    const uint8_t derived = 1;
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    // The manager takes the selection over in Init; the two writes alone would leave the earlier
    // approval in force. Of the selections used below, 1 gives mode 2 and 3 gives mode 8.
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
};
}  // namespace

TEST(AdapterTables, ApprovedModesAndDigits) {
  // The approved modes listed are 1 and then 2, 5, 8, 11, 14 and 17, three apart. From 2 on the
  // digit is the mode minus 2, divided by 3, so mode 8 gives 2. A mode that is not approved gives
  // digit 0, the same as modes 1 and 2, so the digit alone does not tell whether a balance is
  // approved.
  const struct {
    int32_t mode;
    bool approved;
    uint16_t digit;
  } cases[] = {{0, false, 0}, {1, true, 0},  {2, true, 0},  {3, false, 0}, {5, true, 1},   {8, true, 2},
               {9, false, 0}, {11, true, 3}, {14, true, 4}, {17, true, 5}, {18, false, 0}, {-1, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(System::IsApprovedMode(c.mode), c.approved) << c.mode;
    EXPECT_EQ(System::GetApprovedDigit(c.mode), c.digit) << c.mode;
  }
}

TEST(AdapterTables, UnitNumbersBothWays) {
  // These units have the same number on both sides. The start value 99 is no unit in the list, so
  // a call that returned true without writing its result would be noticed.
  for (uint32_t unit : {0u, 5u, 21u, 26u, 28u, 29u}) {
    uint32_t platform = 99;
    uint32_t back = 99;
    ASSERT_TRUE(Weighing::ToPlatformUnit(unit, platform)) << unit;
    EXPECT_EQ(platform, unit);
    ASSERT_TRUE(Weighing::ToBusinessUnit(platform, back));
    EXPECT_EQ(back, unit);
  }
  // These business units have no platform counterpart. Among them are 25, which means none, and
  // 27, which is percent.
  for (uint32_t unit : {22u, 24u, 25u, 27u, 30u, 31u, 32u}) {
    uint32_t platform = 99;
    EXPECT_FALSE(Weighing::ToPlatformUnit(unit, platform)) << unit;
  }
  uint32_t business = 99;
  // In the other direction an unknown number must also leave a warning in the log, which is
  // captured around the call.
  const std::string log = Captured([&] { EXPECT_FALSE(Weighing::ToBusinessUnit(27, business)); });
  EXPECT_NE(log.find("WARN"), std::string::npos) << log;
  // 25 can be chosen as the second unit from the menu side but is refused by the XP variant, so
  // the two checks cannot stand in for each other.
  EXPECT_TRUE(Weighing::IsUnit2Selectable(25));
  EXPECT_FALSE(Weighing::IsUnit2SelectableFromXP(25));
  EXPECT_FALSE(Weighing::IsUnit1Selectable(27));
}

TEST_F(Adapters, TheDefinitionUnitIsResolvedToItsCode) {
  TestSupport::Balance kg;
  // The platform's 25 has no fixed meaning as a unit. It stands for the definition unit of the
  // loaded balance, here unit 1, so the balance has to be loaded before the conversion.
  kg.definitionUnit = 1;
  TestSupport::LoadBalance(kg);
  uint32_t business = 99;
  ASSERT_TRUE(Weighing::ToBusinessUnit(25, business));
  EXPECT_EQ(business, 1u);
}

// The platform names the definition unit 25, which is "none" in the business layer:
// a unit that reaches a business record or result is converted first.
TEST_F(Adapters, UnitsReachBusinessRecordsConverted) {
  TestSupport::Balance kg;
  kg.definitionUnit = 1;
  TestSupport::LoadBalance(kg);
  const uint8_t definition = 25;
  // The active unit is stored under the platform's number 25, while the adapter has to hand out 1.
  // Passed on unchanged, the number would read as none in the business layer.
  TestSupport::PutElement(41021, 0, 0, &definition, 1);
  EXPECT_EQ(Weighing::GetActiveUnit(), 1u);
  UTL_SampleResult_C series;
  ASSERT_TRUE(series.AddSample({1.5, 1}, 1.5));
  uint32_t unit = 99;
  ASSERT_TRUE(series.GetActiveUnit(unit));
  EXPECT_EQ(unit, 1u);
  EXPECT_EQ(series.GetSamplesUnit(), 1u);
  auto tare = std::make_unique<BALTypes>();
  // The default tare record is built at the time of the call, so it must pick up the converted
  // unit as well. Its unit is the four bytes at offset 4, copied out because a byte array gives no
  // promise of alignment for a direct read.
  ASSERT_NE(SYS_MemStorageMngr_C::GetDefaultNVUserData(61200, tare.get()), 0);
  uint32_t tareUnit = 99;
  std::memcpy(&tareUnit, tare->bytes + 4, 4);
  EXPECT_EQ(tareUnit, 1u);
}

TEST_F(Adapters, ApprovalFromTheModule) {
  EXPECT_FALSE(System::IsApproved());
  double e = 1;
  // On a balance without approval the call fails and also sets the result to 0, so a caller that
  // ignores the return value does not go on with its old number.
  EXPECT_FALSE(System::GetE(e));
  EXPECT_EQ(e, 0);
  SelectApproval(3);  // mode 8
  EXPECT_EQ(System::GetLFTMode(), 8);
  EXPECT_TRUE(System::IsApproved());
  EXPECT_EQ(System::GetApprovedDigit(System::GetLFTMode()), 2);
  ASSERT_TRUE(System::GetE(e));
  // The step e is the base resolution times ten to the power of the approved digit. Mode 8 has
  // digit 2, which gives the factor 100; mode 2 has digit 0, which gives the factor 1.
  EXPECT_DOUBLE_EQ(e, 100 * PlatformCore::WP_WeighingUnit_I::GetBaseResolution());
  SelectApproval(1);  // mode 2: e = d
  ASSERT_TRUE(System::GetE(e));
  EXPECT_DOUBLE_EQ(e, PlatformCore::WP_WeighingUnit_I::GetBaseResolution());
  EXPECT_DOUBLE_EQ(System::GetD(0), 0.01);
}

TEST_F(Adapters, SelectableResolutionsFollowTheFlags) {
  // The 7 shows that the list is emptied by the call and not appended to. Having nothing to select
  // counts as success with an empty list.
  std::vector<uint16_t> list{7};
  EXPECT_TRUE(Weighing::GetSelectableWeightResolutions(list));
  EXPECT_TRUE(list.empty());
  // Bit 1 stands for the factor 10 and bit 3 for 1000, so a bit's number is not the position of
  // its factor in the sorted list.
  const uint16_t flags = (1u << 1) | (1u << 3);
  TestSupport::PutSimple(931, 0, &flags, 2);
  EXPECT_TRUE(Weighing::GetSelectableWeightResolutions(list));
  EXPECT_EQ(list, (std::vector<uint16_t>{10, 1000}));
  // All ten bits are set. The factors must come out in ascending order, although 1000, the last of
  // them, belongs to bit 3.
  const uint16_t all = 0x3FF;
  TestSupport::PutSimple(931, 0, &all, 2);
  EXPECT_TRUE(Weighing::GetSelectableWeightResolutions(list));
  EXPECT_EQ(list, (std::vector<uint16_t>{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}));
  // Parameter 933 overrides the flags: all ten are still set, yet nothing can be selected, and the
  // call still returns true.
  const uint8_t locked = 1;
  TestSupport::PutSimple(933, 0, &locked, 1);
  EXPECT_TRUE(Weighing::GetSelectableWeightResolutions(list));
  EXPECT_TRUE(list.empty());
}

TEST_F(Adapters, TheDefaultBalanceIdIsTypeAndSerial) {
  std::string id;
  EXPECT_FALSE(ADP_BalanceInfo_I::GetBalanceId(id));  // nothing known yet
  // The arrays have one byte more than the type strings s18 and s12 name, for the closing zero.
  char type[19] = "MS205DU/01";
  char serial[13] = "C987654321";
  ASSERT_EQ(Storage::WriteNVSystemData(301, type, 0, "s18"), 0);
  EXPECT_TRUE(ADP_BalanceInfo_I::GetBalanceId(id));
  // The type is cut at the slash. Without a serial number it is the whole id, with no dash at its
  // end.
  EXPECT_EQ(id, "MS205DU");
  ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  EXPECT_TRUE(ADP_BalanceInfo_I::GetBalanceId(id));
  EXPECT_EQ(id, "MS205DU-C987654321");
  char longType[19] = "ABCDEFGHIJKLMNOP/Q";
  ASSERT_EQ(Storage::WriteNVSystemData(301, longType, 0, "s18"), 0);
  EXPECT_TRUE(ADP_BalanceInfo_I::GetDefaultBalancetId(id));
  // The default id is cut to 24 characters: 16 letters of the type, the dash and the first 7
  // characters of the serial number.
  EXPECT_EQ(id, "ABCDEFGHIJKLMNOP-C987654");
  // An id that has been set takes the place of the derived one. The I4 response keeps using the
  // serial number and is not affected by it.
  ASSERT_TRUE(ADP_BalanceInfo_I::SetBalanceId("Lab 3"));
  EXPECT_TRUE(ADP_BalanceInfo_I::GetBalanceId(id));
  EXPECT_EQ(id, "Lab 3");
  EXPECT_EQ(ADP_BalanceInfo_I::GetI4ResponseInfo(), "I4 C987654321");
}

TEST_F(Adapters, TimeoutFallBacks) {
  ADP_TimeoutData_ST data{};
  // False here means that the value could not be read, but the record is filled all the same:
  // backlight on and shutoff off, both with 600 seconds.
  EXPECT_FALSE(System::GetBacklightTimeoutData(data));
  EXPECT_EQ(data.on, 1);
  EXPECT_EQ(data.seconds, 600);
  EXPECT_FALSE(System::GetShutoffTimeoutData(data));
  EXPECT_EQ(data.on, 0);
  EXPECT_EQ(data.seconds, 600);
  // A stored time of zero seconds counts as read, yet the whole pair is replaced by the fall-back,
  // so the 2 comes back as 1. With a time other than zero a 2 is kept, as the typed test further
  // down shows with 2 and 45.
  ADP_TimeoutData_ST zero{2, 0};
  ASSERT_EQ(Storage::WriteNVSystemData(381, &zero, 0, "S{n2;n}"), 0);
  EXPECT_TRUE(System::GetBacklightTimeoutData(data));
  EXPECT_EQ(data.on, 1);
  EXPECT_EQ(data.seconds, 600);
  ADP_TimeoutData_ST set{1, 30};
  ASSERT_EQ(Storage::WriteNVSystemData(381, &set, 0, "S{n2;n}"), 0);
  ASSERT_EQ(Storage::WriteNVSystemData(382, &set, 0, "S{n1;n}"), 0);
  EXPECT_TRUE(System::GetBacklightTimeoutData(data));
  EXPECT_EQ(data.seconds, 30);
  EXPECT_TRUE(System::GetShutoffTimeoutData(data));
  EXPECT_EQ(data.on, 1);
  EXPECT_EQ(data.seconds, 30);
}

TEST_F(Adapters, ApplicationSelectionsAreMaskedBySelectableApplications) {
  XP0383 data[3];
  // The call returns false throughout this test, since only the fall-back pairs are available;
  // what changes is how parameter 322 limits them.
  EXPECT_FALSE(System::GetApplicationSelectableData(data));
  for (const auto& pair : data) {
    EXPECT_EQ(pair.mask, 1u);
    EXPECT_EQ(pair.value, 0);
  }
  // 383 has no place in this storage: the fall-back pairs, limited by 322.
  XP0322 selectable{0x30, 0};
  ASSERT_EQ(Storage::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
  EXPECT_FALSE(System::GetApplicationSelectableData(data));
  for (const auto& pair : data) {
    EXPECT_EQ(pair.mask, 0u);
    EXPECT_EQ(pair.value, 0);
  }
  // 0x31 adds bit 0, which brings back the mask of the third pair. Bit 16 is still clear, so
  // recall stays disabled until the next write sets it.
  selectable.mask = 0x31;
  ASSERT_EQ(Storage::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
  EXPECT_FALSE(System::GetApplicationSelectableData(data));
  EXPECT_EQ(data[2].mask, 1u);
  EXPECT_TRUE(System::IsRecallEnabled() == false);
  selectable.mask = 1u << 16;
  ASSERT_EQ(Storage::WriteNVSystemData(322, &selectable, 0, "S{m;n19}"), 0);
  EXPECT_TRUE(System::IsRecallEnabled());
}

TEST_F(Adapters, AnUnreadableDbVersionIsGivenAndStoredAsOnePointOne) {
  // The first call has to replace the old text, not keep it or append to it. The second starts
  // from an empty text and must give the same version again.
  std::string version = "stale";
  EXPECT_TRUE(ADP_BalanceInfo_I::GetDbVersion(version));
  EXPECT_EQ(version, "1.1");
  version.clear();
  EXPECT_TRUE(ADP_BalanceInfo_I::GetDbVersion(version));
  EXPECT_EQ(version, "1.1");
  std::string index;
  ASSERT_TRUE(ADP_BalanceInfo_I::GetSwIndexNum(index));
  // The software index is eight digits and a capital letter. Its size is asserted first, because
  // the loop and the last check index into the text.
  ASSERT_EQ(index.size(), 9u);
  for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(index[i] >= '0' && index[i] <= '9');
  EXPECT_TRUE(index[8] >= 'A' && index[8] <= 'Z');
  EXPECT_EQ(ADP_BalanceInfo_I::GetHWNumber(), 77000117u);
}

TEST_F(Adapters, DateAndTimeFormatFallBacks) {
  XP0384 date{};
  XP0385 time{};
  EXPECT_FALSE(System::GetDateFormatData(date));
  EXPECT_EQ(date.mask, 1u);
  EXPECT_FALSE(System::GetTimeFormatData(time));
  // The fall-back mask 4 is bit 2, so time format 2 is enabled and format 1 is not; the value 2
  // names that one allowed format.
  EXPECT_EQ(time.mask, 4u);
  EXPECT_EQ(time.value, 2);
  EXPECT_TRUE(System::IsTimeFormatEnabled(2));
  EXPECT_FALSE(System::IsTimeFormatEnabled(1));
  EXPECT_TRUE(System::CanSwitchServiceReminder());
}

TEST_F(Adapters, BalanceKindAndModuleInformation) {
  EXPECT_FALSE(System::IsDualRangeBalance());
  EXPECT_FALSE(System::IsDeltaRangeBalance());
  EXPECT_EQ(System::GetCurrentDecimalPlaces(false, true), 2);
  EXPECT_EQ(System::GetBalanceDecimalPlaces(), 2);
  EXPECT_TRUE(System::IsMenuUnit1Selectable());  // mask 0x3 has g
  const uint32_t onlyKg = 1u << 2;               // bit 2 is outside 0xDFFAB
  TestSupport::PutSimple(320, 0, &onlyKg, 4);
  EXPECT_FALSE(System::IsMenuUnit1Selectable());
  EXPECT_FALSE(ADP_BalanceInfo_I::HasCoolingModule());
  // The fields have to follow the type string used below in order and width: a 32-bit integer, two
  // floats and two 16-bit numbers. The record is handed over as raw memory.
  struct {
    int32_t places;
    float lower;
    float upper;
    uint16_t step;
    uint16_t kind;
  } record{5, 0.f, 220.f, 1, 0};
  ASSERT_EQ(Storage::WriteNVSystemData(339, &record, 0, "S{l;g;g;n65535 1;n3}"), 0);
  EXPECT_TRUE(ADP_BalanceInfo_I::HasCoolingModule());
  // Only the number of places changes, from 5 to 4, and with it the cooling module disappears: the
  // answer is derived from this field.
  record.places = 4;
  ASSERT_EQ(Storage::WriteNVSystemData(339, &record, 0, "S{l;g;g;n65535 1;n3}"), 0);
  EXPECT_FALSE(ADP_BalanceInfo_I::HasCoolingModule());

  const char version[21] = "LC 2.3.4";
  TestSupport::PutSimple(50499, 0, version, sizeof version);
  // Writing the parameter does not make it count as reported by the module; the valid mark is set
  // separately and has to be there before the version is asked for.
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(50499, true);
  std::string text;
  EXPECT_TRUE(ADP_BalanceInfo_I::GetLoadCellSWVersion(text, false));
  EXPECT_EQ(text, "LC 2.3.4");
  // The leveling version is a single number whose decimal digits become the parts of the text, so
  // 123 is shown as 1.2.3.
  const uint8_t leveling = 123;
  TestSupport::PutSimple(50500, 0, &leveling, 1);
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(50500, true);
  EXPECT_TRUE(ADP_BalanceInfo_I::GetLevelingSWVersion(text, false));
  EXPECT_EQ(text, "1.2.3");
}

TEST_F(Adapters, BeepsServiceDatesAndRevision) {
  // The nines must be overwritten even though the call fails. With a mask of 0 no beep value can
  // be selected, not even 0.
  ADP_MaskValue_ST beep{9, 9};
  EXPECT_FALSE(System::GetKeyBeepData(beep));
  EXPECT_EQ(beep.mask, 0u);
  EXPECT_EQ(beep.value, 0);
  EXPECT_FALSE(System::IsKeyBeepValueSelectable(0));
  Utilities::SYS_Date_ST date{};
  EXPECT_FALSE(System::GetLastServiceDate(date));
  // The date is given as day, month, year. It is written as four raw bytes with an explicit size,
  // as there is no type string to take the size from.
  const Utilities::SYS_Date_ST due{17, 12, 2026};
  ASSERT_EQ(Storage::WriteNVSystemData(11002, &due, 4, nullptr), 0);
  ASSERT_TRUE(System::GetNextServiceDueDate(date));
  EXPECT_EQ(date.year, 2026);
  EXPECT_EQ(date.day, 17);
  std::string revision = "x";
  // A failed read empties the text, so an older revision cannot be taken for the current one.
  EXPECT_FALSE(System::GetToleranceRevisionNumber(revision));
  EXPECT_EQ(revision, "");
  EXPECT_TRUE(Weighing::SetServiceCounterData(12));
  // The counter is kept in parameter 323, which has to be marked valid before the value just set
  // is read back.
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(323, true);
  EXPECT_EQ(Weighing::GetServiceCounter(), 12);
}

// A weight is stable when its record is sealed, its stable flag is set and its status
// is 5 or 6 (6: below the minimum weight).
TEST_F(Adapters, AStableWeightIsSealedFlaggedStableAndInStatusFiveOrSix) {
  struct Row {
    bool sealed;
    uint32_t stable;
    int status;
    bool expected;
  };
  // Each failing row departs from a passing one in a single condition: the flag, the status or the
  // seal. A check that was dropped from the adapter would therefore show up in its own row.
  constexpr Row kRows[] = {
      {true, 1, 5, true},  {true, 1, 6, true},  {true, 0, 5, false}, {true, 0, 6, false},  {true, 1, 4, false},
      {true, 1, 3, false}, {true, 1, 1, false}, {true, 1, 0, false}, {false, 1, 5, false},  // a record that fails its
                                                                                            // seal is never stable
  };
  for (const Row& row : kRows) {
    Utilities::WP_WEIGHT_tWeight weight{};
    weight.netWeight = 12.5;
    weight.stable = row.stable;
    weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(row.status);
    // The seal comes last because it vouches for the fields as they are at that moment; a field
    // changed later would no longer match it.
    if (row.sealed) Utilities::WP_WEIGHT_Seal(weight);
    EXPECT_EQ(Weighing::IsWeightStable(weight), row.expected)
        << "sealed " << row.sealed << " stable " << row.stable << " status " << row.status;
  }
}

TEST_F(Adapters, ModuleCallsWithoutALinkReportFailure) {
  uint32_t hours = 7;
  EXPECT_FALSE(System::GetTotalOperatingHours(hours));
  // The result is cleared on failure, so the 7 does not survive as a believable number of hours.
  EXPECT_EQ(hours, 0u);
  Utilities::SYS_Clock_ST clock{};
  clock.date = {3, 3, 2024};
  System::setActualClockToRTC(clock);  // nothing to send to: no effect, no hang
  std::string cell = "x";
  EXPECT_FALSE(System::GetCellID(cell));
  EXPECT_EQ(cell, "");
  const char id[21] = "CELL-42";
  TestSupport::PutSimple(361, 0, id, sizeof id);
  // With a valid parameter 361 the cell id can be given without a link, which the call above could
  // not do.
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(361, true);
  EXPECT_TRUE(System::GetCellID(cell));
  EXPECT_EQ(cell, "CELL-42");
  // 0x5 has bits 0 and 2 set, so environment 2 is enabled and environment 1 is not.
  const uint32_t environments = 0x5;
  TestSupport::PutSimple(371, 0, &environments, 4);
  EXPECT_TRUE(System::IsEnvironmentEnabled(2));
  EXPECT_FALSE(System::IsEnvironmentEnabled(1));
}

namespace {
// Writes a typed parameter as the host command would give it: the text parsed by the
// type string into its own native record, so the adapter's record must match it.
void PutTyped(uint16_t id, const char* type, const char* text) {
  const int32_t size = Utilities::UTL_TYPE_SizeOfUnpacked(type);
  // A failed assertion leaves only this helper and the calling test runs on, so the type string or
  // the text is added to the message to show which write went wrong.
  ASSERT_GT(size, 0) << type;
  // The buffer is made of 64-bit words so that it is aligned for 8-byte fields too. The size is
  // rounded up to whole words: 12 bytes need (12 + 7) / 8 = 2 of them.
  std::vector<uint64_t> native((static_cast<size_t>(size) + 7) / 8, 0);
  ASSERT_EQ(Utilities::UTL_TYPE_ParseDefinition(text, type, native.data()), 0) << type << " " << text;
  ASSERT_EQ(Storage::WriteNVSystemData(id, native.data(), 0, type), 0) << id;
}
}  // namespace

TEST_F(Adapters, TypedParametersAreReadFieldByField) {
  XP0384 date{};
  // Mask 12 is bits 2 and 3, so date format 3 is enabled and format 1 is not.
  PutTyped(384, "S{m;n}", "12 3");
  ASSERT_TRUE(System::GetDateFormatData(date));
  EXPECT_EQ(date.mask, 12u);
  EXPECT_EQ(date.value, 3);
  EXPECT_TRUE(System::IsDateFormatEnabled(3));
  EXPECT_FALSE(System::IsDateFormatEnabled(1));
  ADP_TimeoutData_ST timeout{};
  PutTyped(381, "S{n2;n}", "2 45");
  ASSERT_TRUE(System::GetBacklightTimeoutData(timeout));
  EXPECT_EQ(timeout.on, 2);
  EXPECT_EQ(timeout.seconds, 45);
  PutTyped(382, "S{n1;n}", "1 90");
  ASSERT_TRUE(System::GetShutoffTimeoutData(timeout));
  EXPECT_EQ(timeout.on, 1);
  EXPECT_EQ(timeout.seconds, 90);
  XP0322 applications{};
  // 65792 is 0x10100, which is bits 16 and 8. Bit 16 is the one that enables recall.
  PutTyped(322, "S{m;n19}", "65792 4");
  ASSERT_TRUE(System::GetAllSelectableApplication(applications));
  EXPECT_EQ(applications.mask, 65792u);
  EXPECT_EQ(applications.value, 4);
  EXPECT_TRUE(System::IsRecallEnabled());
  EXPECT_TRUE(Weighing::IsBrevoltEnabled());
  // The same record as in the module test, this time parsed from text: 5 places again mean a
  // cooling module and 4 places mean none, whatever the other fields hold.
  PutTyped(339, "S{l;g;g;n65535 1;n3}", "5 0 220 1 2");
  EXPECT_TRUE(ADP_BalanceInfo_I::HasCoolingModule());
  PutTyped(339, "S{l;g;g;n65535 1;n3}", "4 0 220 1 2");
  EXPECT_FALSE(ADP_BalanceInfo_I::HasCoolingModule());
}

TEST_F(Adapters, ModuleTextsAreKeptAndCut) {
  std::string text = "x";
  // Without a cooling module nothing is asked.
  EXPECT_FALSE(ADP_BalanceInfo_I::GetCoolingProcudtionInformation(text, 30, false));
  EXPECT_EQ(text, "");
  // The type s250 stands for 250 characters and the closing zero, so the buffer has to be 251
  // bytes even for a short text. The rest is zero, which ends the text after its 19 characters.
  std::string kept(251, '\0');
  std::memcpy(kept.data(), "LVL 0042 production", 19);
  ASSERT_EQ(Storage::WriteNVSystemData(40065, kept.data(), 0, "s250"), 0);
  EXPECT_TRUE(ADP_BalanceInfo_I::GetLevelingProductionInfo(text, 30, false));
  EXPECT_EQ(text, "LVL 0042 production");
  // The second argument limits the length of the text: 8 leaves LVL 0042. The kept text itself is
  // not shortened by the earlier reads.
  EXPECT_TRUE(ADP_BalanceInfo_I::GetLevelingProductionInfo(text, 8, false));
  EXPECT_EQ(text, "LVL 0042");
  // Forced, the module is asked; without a link it has nothing to say.
  EXPECT_FALSE(ADP_BalanceInfo_I::GetLevelingProductionInfo(text, 30, true));
  XP0324 loads{{1, 2, 3}};
  EXPECT_FALSE(ADP_BalanceInfo_I::GetCalLoads(loads));  // parameter 212 not valid
  EXPECT_FALSE(System::GetCellType(text));
  EXPECT_EQ(text, "");
}

TEST_F(Adapters, WeightRecordsConvertWithBusinessUnits) {
  TestSupport::Balance kg;
  kg.definitionUnit = 1;
  TestSupport::LoadBalance(kg);
  const uint8_t definition = 25;
  // The active unit is set to the platform's definition unit, so the conversion below has to give
  // its code 1 and not 25.
  TestSupport::PutElement(41021, 0, 0, &definition, 1);
  Utilities::WP_WEIGHT_tWeight weight{};
  PlatformCore::WP_WeightMngr_C::WeightInGramToWeightStructure(1500.0, 0, weight);
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  ASSERT_TRUE(Weighing::ConvertWeightToActualUnit(weight, rounded, 0, 1));
  EXPECT_EQ(rounded.unit, 1u);  // the definition unit by its code
  ASSERT_TRUE(Weighing::ConvertWeightToUnit(weight, rounded, 3, 1));
  EXPECT_EQ(rounded.unit, 3u);
  // The marker 77 shows that a refused unit leaves the record untouched, unlike the getters that
  // clear their result on failure.
  rounded.unit = 77;
  EXPECT_FALSE(Weighing::ConvertWeightToUnit(weight, rounded, 27, 1));  // percent
  EXPECT_EQ(rounded.unit, 77u);                                         // nothing converted
}

TEST_F(Adapters, LoadsAndServiceValuesOfTheWeighingParameters) {
  double load = -1;
  EXPECT_TRUE(Weighing::GetWtRangeMaxLoad(load));
  EXPECT_DOUBLE_EQ(load, 220.0);  // the capacity of the default profile
  // The three minimum loads differ, so a mix-up of ranges would be seen, and all of them are exact
  // in binary, so widening them to double changes nothing.
  const float minimum[3] = {0.5f, 0.25f, 0.f};
  for (uint16_t range = 0; range < 3; ++range) TestSupport::PutElement(329, range, 0, &minimum[range], 4);
  EXPECT_FALSE(Weighing::GetWtRangeMinLoad(load, 0));  // not reported yet
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(329, true);
  for (uint16_t range = 0; range < 3; ++range) {
    ASSERT_TRUE(Weighing::GetWtRangeMinLoad(load, range));
    EXPECT_DOUBLE_EQ(load, minimum[range]) << range;
  }
  // The ranges are 0 to 2. Range 3 is refused and the load is set to 0 instead of keeping the last
  // range's value.
  EXPECT_FALSE(Weighing::GetWtRangeMinLoad(load, 3));
  EXPECT_EQ(load, 0);
}

// Parameters 348 and 372 are the masks of the allowed weighing modes and value releases:
// neither the service interval nor the operating time at the last service comes from
// them. The operating time is the one the last-service snapshot took of the module's
// counter; the interval has no source and is not available.
TEST_F(Adapters, ServiceTimesDoNotComeFromTheModeAndReleaseMasks) {
  // Both masks are filled and marked valid on purpose: a getter that took its value from one of
  // them would now succeed with a wrong number.
  const uint16_t modes = 0x007F;
  const uint32_t releases = 0x1F;
  TestSupport::PutSimple(348, 0, &modes, 2);
  TestSupport::PutSimple(372, 0, &releases, 4);
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(348, true);
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(372, true);
  uint16_t interval = 9;
  EXPECT_FALSE(System::GetServiceInterval(interval));
  EXPECT_EQ(interval, 0);
  uint32_t atService = 9;
  EXPECT_FALSE(System::GetOperatingHoursSinceLastService(atService)) << "no service recorded yet";
  EXPECT_EQ(atService, 0u);

  CFG_LastServiceUsage_ST snapshot{};
  snapshot.param11017 = 77;
  // The operating time comes from this field: 7 * 3600 + 12 = 25212, returned as it is and not
  // divided into hours. The neighbouring fields hold 77 and 5, so reading the wrong one would be
  // noticed.
  snapshot.param11018 = 7 * 3600 + 12;
  snapshot.param11020 = 5;
  ASSERT_EQ(Storage::WriteNVSystemData(40122, &snapshot, sizeof snapshot, nullptr), 0);
  ASSERT_TRUE(System::GetOperatingHoursSinceLastService(atService));
  EXPECT_EQ(atService, 7u * 3600 + 12);
  // Another release mask must leave the operating time where it was, since that comes from the
  // snapshot alone.
  const uint32_t otherReleases = 0x3;
  TestSupport::PutSimple(372, 0, &otherReleases, 4);
  ASSERT_TRUE(System::GetOperatingHoursSinceLastService(atService));
  EXPECT_EQ(atService, 7u * 3600 + 12);
  EXPECT_FALSE(System::GetServiceInterval(interval));
}

// A balance whose first range shows ten digits per step of its finer range: the
// current decimal places follow the range of the last stable weight.
TEST_F(Adapters, DecimalPlacesFollowTheRangeOfTheLastStableWeight) {
  TestSupport::Balance dual;
  // A step of 10 against 1 makes the second range finer by one decimal place, which is the
  // difference of 1 expected below.
  dual.definitionStep = 10;
  dual.range1Step = 1;
  dual.limit1 = 60.f;
  TestSupport::LoadBalance(dual);
  const int32_t coarse = System::GetCurrentDecimalPlaces(false, false);
  // With the first argument true the finer range counts even before there is any weight, while
  // false falls back to the coarse one.
  EXPECT_EQ(System::GetCurrentDecimalPlaces(true, false), coarse + 1);  // the user step factor is 1
  SYS_WeightMngr_C* weights = SYS_WeightMngr_C::Instance();
  // The weight manager is shared by the whole process, so the Init here is matched by the Release
  // at the end of the test.
  weights->Init();
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.netWeight = 12.5;
  // The range is taken from this field and not worked out from the net weight: the same 12.5 gives
  // the fine places with range 1 and the coarse ones with range 0.
  weight.netRange = 1;
  weight.stable = 1;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  weights->On_AnyWeightUpdate(weight);
  EXPECT_EQ(System::GetCurrentDecimalPlaces(false, false), coarse + 1);
  weight.netRange = 0;
  weights->On_AnyWeightUpdate(weight);
  EXPECT_EQ(System::GetCurrentDecimalPlaces(false, false), coarse);
  // The weight names the fine range again but is not stable, so the places must stay at those of
  // the last stable weight, which was in range 0.
  weight.netRange = 1;
  weight.stable = 0;  // a moving weight leaves the last stable one
  weights->On_AnyWeightUpdate(weight);
  EXPECT_EQ(System::GetCurrentDecimalPlaces(false, false), coarse);
  weights->Release();
}
