#pragma once
// What the report tests share beyond one fixture: a document that notes every record a
// report builder hands over (as readable lines) before it draws it, builders with that
// document in place of their own, and the user data, stored series and balance data a
// report reads, set in the sandbox's store.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PdfFixture.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"

namespace PdfTest {

// The records of one or more reports as lines: "header ...", "save ...", and per block
// a line naming it and its position, then its lines indented by two blanks.
class BlockLog {
 public:
  void Add(const std::vector<std::string>& lines);
  std::vector<std::string> Lines() const;
  // The lines of the first block whose head line starts with head (without the head).
  std::vector<std::string> Block(const std::string& head) const;
  // The head lines (the lines that are not indented).
  std::vector<std::string> Heads() const;
  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

class RecordingDocument : public TestDocument {
 public:
  explicit RecordingDocument(BlockLog& log) : m_log(log) {}
  void initHeaderAndFooter(const BalanceBusiness::Pdf_Header_Footer_Info_ST& info) override;
  bool SaveToFile(const std::string& path) override;
  float addBalanceInfoBlock(const BalanceBusiness::BalanceInfo_ST& block, float y) override;
  float addAppSettingsBlock(const BalanceBusiness::GeneralBlockInfo_ST& block, float y) override;
  float addResultsStatisticsBlock(const BalanceBusiness::GeneralBlockInfo_ST& block, float y) override;
  float addResultsSummaryBlock(const BalanceBusiness::GeneralBlockInfo_ST& block, float y) override;
  float addSeriesIdentificationsBlock(const BalanceBusiness::GeneralBlockInfo_ST& block, float y) override;
  float addResultBlock(const BalanceBusiness::ApplicationResultInfo_ST& block, float y) override;
  float addResultBlock(const BalanceBusiness::CheckWeighingResultInfo_ST& block, float y) override;
  float addResultBlock(const BalanceBusiness::DensityResultInfo_ST& block, float y) override;
  float addResultBlock(const BalanceBusiness::BackWeighingResultInfo_ST& block, float y) override;
  float addResultsSamplesBlock(const BalanceBusiness::ApplicationResultInfo_ST& block, float y) override;
  float addResultsSamplesBlock(const BalanceBusiness::CheckWeighingResultInfo_ST& block, float y) override;
  float addResultsSamplesBlock(const BalanceBusiness::FormulationResultInfo_ST& block, float y) override;
  float addResultsSamplesBlock(const BalanceBusiness::DensityResultInfo_ST& block, float y) override;
  float addResultsSamplesBlock(const BalanceBusiness::BackWeighingResultInfo_ST& block, float y) override;
  float addResultsSamplesBlock(const BalanceBusiness::DifferentialWeighingResultInfo_ST& block, float y) override;

 private:
  BlockLog& m_log;
};

// A builder that hands its records to a recording document; calls, when given, get
// every drawing call.
template <typename Builder>
class Recorded : public Builder {
 public:
  explicit Recorded(BlockLog& log, CallLog* calls = nullptr) : Builder(BalanceBusiness::PDF_BuilderBase_C::A4) {
    auto document = std::make_unique<RecordingDocument>(log);
    if (calls != nullptr) document->setDrawRecorder(calls);
    m_document = document.get();
    this->m_pdfDoc = std::move(document);
  }
  RecordingDocument& document() { return *m_document; }

 private:
  RecordingDocument* m_document{nullptr};
};

struct ReportData {
  // The report layout: the items on by byte position (PUB_REPORT_...), a header title.
  static void SetReport(const std::vector<size_t>& items, const std::string& title = "");
  // Every item of the layout a report reads.
  static std::vector<size_t> AllItems();
  // The application settings record of a type: the general part, the target and
  // tolerances (basic, check weighing and piece counting) and the check threshold.
  struct Settings {
    BalanceBusiness::APP_GeneralSetting_ST general{};
    BalanceBusiness::APP_TargetTolerancesData_ST target{};
    bool thresholdOn{false};
    int32_t threshold{0};
    // The application's own part of the record, written last.
    std::function<void(uint8_t*)> extra;
  };
  static Settings DefaultSettings();
  static void StoreSettings(BalanceBusiness::APP_ApplicationType_E type, const Settings& settings);
  static void SetUserManagement(bool on);
  static void SetApprovalBrackets(bool on);
  // The legal-for-trade mode the module reports (0 not approved).
  static void SetLftMode(int32_t mode);
  static void SetBalanceIdentity(const std::string& type, const std::string& serial);
  // A weighing profile in the profile list (the non-volatile array).
  static void StoreProfile(uint16_t index, const std::string& name);
  // The application's series record: open flag, count and the profile in force.
  static void StoreSeriesRecord(BalanceBusiness::APP_ApplicationType_E type, bool open, uint16_t count,
                                const std::string& profile = "");
  static void StoreSample(BalanceBusiness::APP_ApplicationType_E type, uint16_t index,
                          const BalanceBusiness::ADP_ApplicationSamples_ST& sample);
  static Utilities::WP_WEIGHT_tWeight Weight(double net, double tare = 0, uint32_t tareKind = 0, bool stable = true);
  static BalanceBusiness::ADP_ApplicationSamples_ST Sample(double net, uint32_t excluded = 0);
  static BalanceBusiness::PUB_SingleSample_ST Published(double net);
  static void SetId(BalanceBusiness::APP_AppIdentification_ST& id, const std::string& label, const std::string& value,
                    uint8_t type = 1);
  static void SetId(BalanceBusiness::PUB_Identification_ST& id, const std::string& label, const std::string& value,
                    uint8_t type = 1);
  static void SetSeriesId(BalanceBusiness::PUB_SeriesIdentification_ST& id, const std::string& label,
                          const std::string& value);
};

}  // namespace PdfTest
