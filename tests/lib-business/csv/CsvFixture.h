/*
 * Prepares the data a CSV formatter test needs and builds the text to compare with. The setters
 * write records by byte position into the shared data owner, where the formatter finds them, while
 * adjustments and routine tests go through the history store. Application settings take two steps:
 * Put changes the local copy m_settings, and nothing is visible outside until StoreSettings hands
 * it over. Row, Ucs2 and Golden supply the expected side of a comparison and ReadFile the written
 * file.
 */
#pragma once
// The printout fixture with what the CSV files read: the running application, its
// report layout and settings, the delimiter, the weighing profile list, adjustment and
// routine-test history records, and helpers for the files in the sandbox.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BusinessTest {

using Csv = BalanceBusiness::PUB_CsvFormatter_C;
using CsvApp = BalanceBusiness::PUB_CsvFormatApplication_C;

// Every report item that a CSV row reads.
inline std::vector<size_t> AllCsvItems() {
  using namespace BalanceBusiness;
  // These constants are byte positions in the report layout, so the list can go straight to
  // SetReport to switch all of them on.
  return {PUB_REPORT_HEADER_TITLE_ON,      PUB_REPORT_HEADER_DATE_TIME_ON,    PUB_REPORT_HEADER_USER_ON,
          PUB_REPORT_BALANCE_TYPE_ON,      PUB_REPORT_BALANCE_ID_ON,          PUB_REPORT_BALANCE_SNR_ON,
          PUB_REPORT_SOFTWARE_VERSION_ON,  PUB_REPORT_WEIGHING_PROFILE_ON,    PUB_REPORT_ADJUST_DATE_TIME_ON,
          PUB_REPORT_ROUTINE_TEST_INFO_ON, PUB_REPORT_RESULT_STATE_ON,        PUB_REPORT_ZRT_STATE_ON,
          PUB_REPORT_LEVEL_STATE_ON,       PUB_REPORT_BREVOLT_STATE_ON,       PUB_REPORT_TOLERANCE_STATE_ON,
          PUB_REPORT_APP_SETTINGS_ON,      PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON,
          PUB_REPORT_INFO_WEIGHT_ON,       PUB_REPORT_RESULT_DATE_TIME_ON};
}

class CsvFixture : public PrintoutFixture {
 protected:
  // Byte offsets of the application settings record.
  static constexpr size_t kUnit = 96;
  static constexpr size_t kInfoUnitOn = 105;
  static constexpr size_t kSeriesOn = 143;
  static constexpr size_t kTarget = 152;

  void SetUp() override {
    // The base fixture comes first, because SetDelimiter already writes into the data owner.
    PrintoutFixture::SetUp();
    std::memset(m_settings, 0, sizeof m_settings);
    m_standIns.runningType.store(0);
    SetDelimiter(1);
  }

  // Copies the bytes into a zeroed full-size value, so the rest of it is defined. The size must
  // not exceed that value; it is passed on as the length of the record.
  static void CacheItem(uint16_t id, const void* bytes, size_t size) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes, size);
    BalanceBusiness::UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
  }
  static void SetDelimiter(int32_t type) {
    // Byte 1 switches the export on, the four bytes from 12 choose CSV and the last four, from 20,
    // hold the delimiter type.
    uint8_t publishing[24] = {};
    const int32_t csv = 2;
    std::memcpy(publishing + 12, &csv, 4);
    std::memcpy(publishing + 20, &type, 4);
    publishing[1] = 1;  // export on, for the export path
    CacheItem(60240, publishing, sizeof publishing);
  }
  // The report layout of basic weighing: items on by byte position, a header title.
  static void SetReport(const std::vector<size_t>& items, const std::string& title = "") {
    BalanceBusiness::APP_ReportsContextualData_ST report{};
    // Items are set before the title is copied over the first bytes, so an item position inside
    // the title's length would be overwritten. A title longer than 96 bytes is cut.
    for (const size_t at : items) report.bytes[at] = 1;
    std::memcpy(report.bytes, title.data(), std::min<size_t>(title.size(), 96));
    BalanceBusiness::UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  }
  // Copies byte by byte, so the offset need not be aligned, but T must be trivially copyable.
  // StoreSettings passes on the first 232 bytes only, so a value at or beyond that offset never
  // reaches the application.
  template <typename T>
  void Put(size_t at, const T& value) {
    std::memcpy(m_settings + at, &value, sizeof value);
  }
  // The basic weighing settings as set in m_settings.
  void StoreSettings() { CacheItem(61102, m_settings, 232); }
  static void SetProfile(uint16_t index, const std::string& name) {
    // Byte 1 marks the profile as defined and the name starts at byte 28, cut to 90 bytes. The
    // zeroed entry ends a shorter name.
    uint8_t entry[288] = {};
    entry[1] = 1;
    std::memcpy(entry + 28, name.data(), std::min<size_t>(name.size(), 90));
    BalanceBusiness::UTL_DataOwner_C::Instance()->CacheUserArrayData(BalanceBusiness::UTL_DataOwner_C::kProfiles, entry,
                                                                     sizeof entry, index, 1);
  }
  // Result and clock are written by position, at bytes 120 and 232, after the whole record has
  // been zeroed. The assertion needs a void function, so a test sees a failure in its result and
  // not as a return value.
  void StoreAdjustment(uint32_t result, const Utilities::SYS_Clock_ST& clock) {
    auto record = std::make_unique<BalanceBusiness::CFG_AdjustmentHistory_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->category = 2;
    auto* bytes = reinterpret_cast<uint8_t*>(record.get());
    std::memcpy(bytes + 120, &result, 4);
    std::memcpy(bytes + 232, &clock, sizeof clock);
    ASSERT_EQ(History()->StoreAdjustmentHistory(*record), 1);
  }
  void StoreRoutineTest(uint32_t kind, uint32_t result, const Utilities::SYS_Clock_ST& clock) {
    auto record = std::make_unique<BalanceBusiness::CFG_RoutineTestHistory_ST>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->testType = kind;
    record->clock = clock;
    // The result occupies the first four bytes of the test data.
    std::memcpy(record->test, &result, 4);
    ASSERT_EQ(History()->StoreRoutineTestHistory(*record), 1);
  }
  // The gross weight is derived here, so the three weights always agree: net 50 and tare 5 give
  // gross 55. Sealing comes last, when all fields have their values.
  static Utilities::WP_WEIGHT_tWeight Weight(double net, double tare, uint32_t tareKind, bool stable = true) {
    Utilities::WP_WEIGHT_tWeight weight{};
    weight.netWeight = net;
    weight.tareWeight = tare;
    weight.grossWeight = net + tare;
    weight.tareMode = tareKind;
    weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    weight.stable = stable ? 1 : 0;  // a sealed record in range, moving or not
    Utilities::WP_WEIGHT_Seal(weight);
    return weight;
  }
  // Clears the whole record first, so a short text ends with a zero and nothing of an earlier
  // identification remains. Labels are cut to 100 bytes and values to 800.
  static void SetId(BalanceBusiness::APP_AppIdentification_ST& id, const std::string& label, const std::string& value,
                    bool active, uint8_t type) {
    std::memset(&id, 0, sizeof id);
    std::memcpy(id.label, label.data(), std::min<size_t>(label.size(), 100));
    std::memcpy(id.value, value.data(), std::min<size_t>(value.size(), 800));
    id.active = active ? 1 : 0;
    id.type = type;
  }
  // The same for the publishing record, which names its fields description and enabled.
  static void SetId(BalanceBusiness::PUB_Identification_ST& id, const std::string& label, const std::string& value,
                    bool active, uint8_t type) {
    std::memset(&id, 0, sizeof id);
    std::memcpy(id.description, label.data(), std::min<size_t>(label.size(), 100));
    std::memcpy(id.value, value.data(), std::min<size_t>(value.size(), 800));
    id.enabled = active ? 1 : 0;
    id.type = type;
  }
  std::string Path(const std::string& name) const { return m_root->folder() + "/" + name; }
  static std::string ReadFile(const std::string& path) {
    // Binary mode keeps carriage returns and the zero bytes of UCS-2 text unchanged. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::string Golden(const std::string& name) { return ReadFile(std::string(CSV_GOLDEN_DIR) + "/" + name); }
  // UTF-8 text as UCS-2 little-endian bytes, by Qt.
  static std::string Ucs2(const std::string& text) {
    std::string out;
    for (const char16_t c : Utf16(text)) {
      // The low byte goes first: the euro sign, 0x20AC, becomes AC 20.
      out.push_back(static_cast<char>(c & 0xFF));
      out.push_back(static_cast<char>(c >> 8));
    }
    return out;
  }
  // The row of these cells with the delimiter after each and the carriage return.
  static std::string Row(const std::vector<std::string>& cells, const std::string& delimiter = "\t") {
    // The delimiter also follows the last cell: the cells a and b give a, tab, b, tab, carriage
    // return.
    std::string row;
    for (const std::string& cell : cells) row += cell + delimiter;
    return row + "\r";
  }

  uint8_t m_settings[400];
};

}  // namespace BusinessTest
