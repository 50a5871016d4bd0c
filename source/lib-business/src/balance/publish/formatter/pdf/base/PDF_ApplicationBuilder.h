#pragma once
// The base of the application report builders: the build sequence of one report
// (settings, header and footer, the application's blocks, the save), the report and
// application settings it reads, and the blocks and sections every application shares
// (balance, series identifications, a single result, statistics, and the sample
// sections: identifications, main result line, quality, result details).
//
// A builder makes one report on the thread of the report entry and is deleted after
// it. It draws nothing itself: it fills the line and block records and hands them to
// the document it owns. The application type is the builder's own, never the running
// application's: a record published by one application and built into a file while
// another one runs still gets its application's name, settings and samples. Missing
// data is logged and its block left out; only a failed save fails the report.

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/pdf/base/PDF_BuilderBase.h"
#include "balance/publish/formatter/pdf/utilities/PDF_BlockRecords.h"
#include "balance/publish/formatter/pdf/utilities/PDF_LineRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_WeighingTypes.h"

namespace BalanceInterface {
class UI_SettingAccess_I;
}

namespace BalanceBusiness {

struct Pdf_Header_Footer_Info_ST;

class PDF_ApplicationBuilder_C : public PDF_BuilderBase_C {
 public:
  PDF_ApplicationBuilder_C(PaperSize_E paperSize, APP_ApplicationType_E type);
  ~PDF_ApplicationBuilder_C() override;

  // The whole report into path; true when the file was saved. Once per builder.
  [[nodiscard]] bool GeneratePdfFile(const std::string& path) override;

  // The published record; it must outlive GeneratePdfFile. Each application takes the
  // records it reports, the others are ignored.
  virtual void SetSingleSampleSeriesOff(const PUB_SingleSample_ST&) {}
  virtual void SetSingleSampleSeriesOff(const PUB_DensityResultData_ST&) {}
  virtual void SetSingleSampleSeriesOff(const PUB_BackWeighingResultData_ST&) {}
  virtual void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST&) {}
  virtual void setResultsSamplesSeriesOn(const PUB_FormulationResultData_ST&) {}
  virtual void setResultsSamplesSeriesOn(const PUB_TotalingResultData_ST&) {}

  // The blocks: each takes the position the previous one ended at (0: nothing placed
  // yet) and returns where it ended; a block left out returns its position unchanged.
  virtual float AddBlockBalance(float y, const APP_ReportsContextualData_ST& settings);
  virtual float AddBlockApplicationSettings(float y) { return y; }
  virtual float AddBlockResult(float y, const APP_AppIdentificationsData_ST& ids,
                               const Utilities::WP_WEIGHT_tWeight& weight, const Utilities::SYS_Clock_ST& clock,
                               const PUB_QualityInfo_ST& quality);
  virtual float AddBlockSeriesIdentifications(float y, const PUB_SeriesIdentifications_ST* ids);
  virtual float AddBlockResultsStatistics(float y, const PUB_StatisticsResultData_ST& statistics);
  virtual float AddBlockResultsSamples(float y) { return y; }
  // The application's blocks in its order; the final position.
  virtual float AddPdfContent() = 0;

  // The sections of the blocks.
  virtual void AddSectionIDLabelTypeSample(std::list<LabelValueLine_ST>& lines,
                                           const APP_AppIdentificationsData_ST& ids, bool all);
  virtual void AddSectionIDLabelTypeSeries(std::list<LabelValueLine_ST>& lines,
                                           const PUB_SeriesIdentifications_ST* ids);
  virtual void AddSectionNetWeightGrossWeight(WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight,
                                              const Utilities::SYS_Clock_ST& clock);
  virtual std::string GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual std::string GetSectionDateTime(const Utilities::SYS_Clock_ST& clock);
  // "D " when unstable, "* " when pretared, the number, a blank and the unit.
  virtual std::string GetSectionValue(const Utilities::WP_WEIGHT_tWeight& weight,
                                      Utilities::WP_UNIT_tUnitSelection unitSelection,
                                      Utilities::WP_WEIGHT_tValSelection valueSelection);
  virtual void AddSectionQualityInfo(std::list<LabelValueRichLine_ST>& lines, const PUB_QualityInfo_ST& quality);
  virtual void AddResultState(std::list<LabelValueRichLine_ST>& lines, const PUB_QualityInfo_ST& quality);
  virtual void AddSmallestNetWeightState(std::list<LabelValueRichLine_ST>& lines, const PUB_QualityInfo_ST& quality);
  virtual void AddToleranceState(std::list<LabelValueRichLine_ST>& lines, const PUB_QualityInfo_ST& quality);
  virtual void AddLevelState(std::list<LabelValueRichLine_ST>& lines, const PUB_QualityInfo_ST& quality);
  virtual void AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                           const Utilities::WP_WEIGHT_tWeight& weight);
  virtual void AddTareWeight(std::list<LabelValueLine_ST>& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                             Utilities::WP_UNIT_tUnitSelection unitSelection,
                             Utilities::WP_WEIGHT_tValSelection valueSelection);
  virtual void AddGrossWeight(std::list<LabelValueLine_ST>& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                              Utilities::WP_UNIT_tUnitSelection unitSelection,
                              Utilities::WP_WEIGHT_tValSelection valueSelection);
  virtual void AddInfoWeight(std::list<LabelValueLine_ST>& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                             Utilities::WP_UNIT_tUnitSelection unitSelection,
                             Utilities::WP_WEIGHT_tValSelection valueSelection);

  // The application settings' measurement-series switch: a series report.
  bool IsSeriesOn() const { return m_bSeriesOn; }
  // The application the report belongs to.
  APP_ApplicationType_E ApplicationType() const { return m_appType; }

  // Where an application keeps its settings and its series; settings 0 for a type
  // without a report.
  struct Items_ST {
    uint16_t settings{0};
    uint16_t series{0};
    uint16_t samples{0};
    uint16_t profileAt{0};  // the weighing profile in the series record
  };
  static Items_ST ItemsOf(APP_ApplicationType_E type);

 protected:
  void initializeData();
  void GetContextualData(BALTypes& settings);
  void initApplicationName();
  void initUserName();
  void initTitleDateTime();
  void initFooterData();
  void setFootDateTime(const std::string& dateTime);
  void initPdfHeaderFooterValue();
  void initPdfHeader(Pdf_Header_Footer_Info_ST& info);
  void initPdfFooter(Pdf_Header_Footer_Info_ST& info);
  static std::string AdapterClockStr(const Utilities::SYS_Clock_ST& clock);
  // An empty text becomes the date and time of the balance clock; any other stays.
  static void FormatTimestamp(std::string& dateTime);
  // The target and tolerance lines; m_targetTolerancesData must be set.
  void GetBlockGeneralApplicationSettings(GeneralBlockInfo_ST& block);
  // The application settings block with the lines fill puts in, left out when the
  // report leaves the settings out or fill puts none in. With needsTargets it is also
  // left out while the target and tolerances are not read.
  float AddApplicationSettingsBlock(float y, bool needsTargets, const std::function<void(GeneralBlockInfo_ST&)>& fill);
  // The result blocks of an application with a series switch: with series on, the
  // identifications, statistics and samples of results; otherwise single(y) draws the
  // one sample, which hasSingle says is there.
  float AddResultBlocks(float y, bool series, const PUB_ApplicationResultData_ST* results, bool hasSingle,
                        const std::function<float(float)>& single);
  // The identifications, statistics and samples of a series result.
  float AddSeriesBlocks(float y, const PUB_ApplicationResultData_ST* results);
  // The statistics block of a series, with or without the sum line.
  float AddStatisticsBlock(float y, const PUB_StatisticsResultData_ST& statistics, bool withSum);
  // The lines of a step of the back-weighing applications: once done, its weight and
  // time, states and details as the application's sections draw them; before that its
  // name and "---" for the rest.
  void AddBackWeighingStep(WeightInfo_ST& line, std::list<LabelValueRichLine_ST>& quality,
                           std::list<LabelValueLine_ST>& details, const ADP_BackWeighingStep_ST& step);
  // The parts of a step not done yet.
  void AddMissingStepWeight(WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight);
  void AddMissingStepQuality(std::list<LabelValueRichLine_ST>& lines);
  void AddMissingStepDetails(std::list<LabelValueLine_ST>& lines, const Utilities::WP_WEIGHT_tWeight& weight);
  // The samples block of an application whose items are the stored samples as they are.
  float AddPlainResultsSamples(float y, const PUB_ApplicationResultData_ST* results);

  // A switch of the report settings (a byte position of the layout record).
  bool ReportFlag(size_t field) const;
  // The unit text of selection 1 or 3 with its blank, or of a unit.
  static std::string UnitText(Utilities::WP_UNIT_tUnitSelection selection);
  // The number of a converted weight with its unit, in approval brackets where they
  // apply (m_approvedDigit is set from it).
  std::string NumberText(const Utilities::WP_WEIGHT_tRoundedWeight& rounded, Utilities::WP_UNIT_tUnitSelection unit);

  // The samples of a series result in order, at most 999: those of the list it carries,
  // or the application's stored series when it carries none (nothing once the series
  // is closed). each returns false to stop; the number it was called for.
  using EachSample = std::function<bool(const ADP_ApplicationSamples_ST&, uint16_t)>;
  uint16_t ForEachSeriesSample(const PUB_ApplicationResultData_ST* result, const EachSample& each);
  // The same for a list of listed entries (null: the stored series).
  uint16_t ForEachSeriesSample(const void* list, uint16_t listed, const EachSample& each);
  // The item of a stored sample as every series report shows it: title, number,
  // identifications, result line, quality, details and, with the statistics on, the
  // excluded line.
  void FillSampleItem(ApplicationResultInfo_ST& item, const ADP_ApplicationSamples_ST& sample, uint16_t index);
  // One item per sample, the last one closing the section: fill(item, sample, index)
  // fills it, draw(item, y) places it. Returns the position below the last item.
  template <typename Item, typename Fill, typename Draw>
  float AddSampleItems(float y, const PUB_ApplicationResultData_ST* result, Fill fill, Draw draw) {
    const void* list = result != nullptr ? result->samples : nullptr;
    const uint16_t listed = result != nullptr ? PUB_ListedCount(*result) : 0;
    return AddSampleItems<Item>(y, list, listed, fill, draw);
  }
  template <typename Item, typename Fill, typename Draw>
  float AddSampleItems(float y, const void* list, uint16_t listed, Fill fill, Draw draw) {
    // An item is placed once the next sample is known: a stored series may end early at
    // a sample the store refuses, and the last item drawn must still close the section.
    std::optional<Item> pending;
    (void)ForEachSeriesSample(list, listed, [&](const ADP_ApplicationSamples_ST& sample, uint16_t index) {
      if (pending) y = draw(*pending, y);
      pending.emplace();
      fill(*pending, sample, index);
      return true;
    });
    if (pending) {
      pending->isLastItem = true;
      y = draw(*pending, y);
    }
    return y;
  }

  std::string m_title;
  std::string m_dateTime;
  std::string m_userName;
  bool m_bSignature{false};
  std::string m_footDateTime;
  bool m_bSeriesOn{false};
  APP_ReportsContextualData_ST m_contextualData{};
  BALTypes m_appSettingData{};
  CFG_Tolerance_Profile_ST m_weighingProfile{};
  const APP_TargetTolerancesData_ST* m_targetTolerancesData{nullptr};  // into m_targetTolerances
  const APP_GeneralSetting_ST* m_generalSetting{nullptr};              // into m_general
  BalanceInterface::UI_SettingAccess_I* m_settingAccess{nullptr};      // not owned
  bool m_bApproved{false};
  bool m_bShowApprovedBrackets{false};
  uint16_t m_approvedDigit{0};

 private:
  const APP_ApplicationType_E m_appType;
  // Typed copies of the front of m_appSettingData.
  APP_GeneralSetting_ST m_general{};
  APP_TargetTolerancesData_ST m_targetTolerances{};
};

}  // namespace BalanceBusiness
