#pragma once
// The CSV fixture with what the rows of piece counting, check weighing, dynamic
// weighing and totaling read: the running application and its settings item, the
// custom unit "PCS" as piece counting defines it, the stored series of an application,
// and a file read back as rows of cells.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CsvFixture.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BusinessTest {

using Cells = std::vector<std::string>;

class CsvRowsFixture : public CsvFixture {
 protected:
  static constexpr uint32_t kPieces = 26;
  // Offsets of the application settings records.
  static constexpr size_t kThresholdOn = 224;
  static constexpr size_t kThreshold = 228;
  static constexpr size_t kReferencePieces = 228;
  static constexpr size_t kPieceWeight = 237;
  static constexpr size_t kPieceWeightUnit = 256;
  static constexpr size_t kMeasuringTime = 152;

  void SetUp() override {
    CsvFixture::SetUp();
    DefinePieces(0.25);
  }

  // The application that runs and its settings item, from m_settings.
  void Run(uint32_t application, uint16_t settingsItem) {
    m_standIns.runningType.store(static_cast<int>(application));
    CacheItem(settingsItem, m_settings, sizeof m_settings);
  }
  // Unit 26 as piece counting makes it: "PCS", one divided by the piece weight in grams.
  static void DefinePieces(double pieceGrams) {
    Utilities::WP_DATA_tM22 unit{};
    unit.kind = 1;
    unit.factor = 1.0 / pieceGrams;
    unit.readability = 1;
    std::memcpy(unit.text, "PCS", 3);
    ASSERT_TRUE(PlatformCore::WP_WeighingUnit_I::SetCustomUnitSpecs(kPieces, &unit));
  }
  // The series as the application stores it: the entries, then the state that counts them.
  static void StoreSeries(uint16_t state, uint16_t array,
                          const std::vector<BalanceBusiness::ADP_ApplicationSamples_ST>& samples, uint8_t flag) {
    auto entry = std::make_unique<uint8_t[]>(CsvApp::kStoredSampleSize);
    for (size_t i = 0; i < samples.size(); ++i) {
      CsvApp::EncodeStoredSample(samples[i], entry.get());
      ASSERT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::Instance()->WriteNVUserData(
                    array, entry.get(), static_cast<uint16_t>(i), 1, CsvApp::kStoredSampleSize, false),
                1);
    }
    uint8_t bytes[3940] = {};
    bytes[0] = flag;
    const auto count = static_cast<uint16_t>(samples.size());
    std::memcpy(bytes + 2, &count, 2);
    CacheItem(state, bytes, sizeof bytes);
  }
  static BalanceBusiness::ADP_ApplicationSamples_ST ZeroSample() {
    BalanceBusiness::ADP_ApplicationSamples_ST sample;
    std::memset(static_cast<void*>(&sample), 0, sizeof sample);
    return sample;
  }
  static Cells Split(const std::string& row, const std::string& delimiter = "\t") {
    Cells cells;
    size_t from = 0;
    for (size_t at = row.find(delimiter); at != std::string::npos; at = row.find(delimiter, from)) {
      cells.push_back(row.substr(from, at - from));
      from = at + delimiter.size();
    }
    EXPECT_EQ(from, row.size()) << "a cell without its delimiter: " << row;
    return cells;
  }
  // The file's two-byte text as rows of cells; the byte-order mark, if any, dropped.
  static std::vector<Cells> FileRows(const std::string& path, const std::string& delimiter = "\t") {
    const std::string bytes = ReadFile(path);
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    if (!units.empty() && units[0] == u'\uFEFF') units.erase(0, 1);
    const std::string text = Utf8(units);
    std::vector<Cells> rows;
    size_t from = 0;
    for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', from)) {
      rows.push_back(Split(text.substr(from, at - from), delimiter));
      from = at + 1;
    }
    EXPECT_EQ(from, text.size()) << "bytes after the last row end";
    return rows;
  }
  // The cell under a title, or "<none>".
  static std::string Under(const std::vector<Cells>& rows, size_t row, const std::string& title) {
    for (size_t i = 0; i < rows.at(0).size(); ++i)
      if (rows[0][i] == title) return i < rows.at(row).size() ? rows[row][i] : "<short row>";
    return "<none>";
  }
};

}  // namespace BusinessTest
