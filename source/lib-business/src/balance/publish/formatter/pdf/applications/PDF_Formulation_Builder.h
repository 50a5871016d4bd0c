#pragma once
// The formulation report, always a series: the balance, the series identifications, the
// summary (count and totals) and one item per entry, tare steps and components in the
// order they were taken. A tare step shows only its tare; a component its
// identifications, its value named by its kind (net, gross, fill-up), its quality and
// the tare and gross texts the application wrote for it.
//
// Everything comes from the published record and the entry list it carries, the copy
// the application took when it published: the application may take the next component
// or close its formulation while the channel builds the file. A record without a list
// (none was handed over) falls back to the stored entries, whose texts the store does
// not keep: its tare steps are listed up to the first component.

#include <string>

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_Formulation_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_Formulation_Builder_C(PaperSize_E paperSize);
  ~PDF_Formulation_Builder_C() override;

  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  void setResultsSamplesSeriesOn(const PUB_FormulationResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;
  void AddSectionNetWeightGrossWeight(WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight,
                                      const Utilities::SYS_Clock_ST& clock) override;
  std::string GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void AddTareWeight(std::list<LabelValueLine_ST>& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                     Utilities::WP_UNIT_tUnitSelection unitSelection,
                     Utilities::WP_WEIGHT_tValSelection valueSelection) override;
  void AddGrossWeight(std::list<LabelValueLine_ST>& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                      Utilities::WP_UNIT_tUnitSelection unitSelection,
                      Utilities::WP_WEIGHT_tValSelection valueSelection) override;
  // Formulation details never hold an info weight.
  void AddInfoWeight(std::list<LabelValueLine_ST>&, const Utilities::WP_WEIGHT_tWeight&,
                     Utilities::WP_UNIT_tUnitSelection, Utilities::WP_WEIGHT_tValSelection) override {}

  void AddSectionTareWeight(WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight,
                            const Utilities::SYS_Clock_ST& clock);
  float AddBlockResultsSummary(float y);

  // Entries of a list beyond this are not the application's (999 components, 999 tares).
  static constexpr uint16_t kMaxEntries = 1998;

 protected:
  const PUB_FormulationResultData_ST* m_pResultsSamples{nullptr};  // not owned
  // The entry being drawn and the one its detail texts come from, only while the samples
  // block runs.
  const ADP_FormulationSamples_ST* m_pSampleInfo{nullptr};
  const ADP_FormulationSamples_ST* m_currentResultEntry{nullptr};

 private:
  void FillEntry(FormulationResultInfo_ST& item, const ADP_FormulationSamples_ST& entry, uint16_t index);
  // The number and unit of an entry's text as approval brackets need them: two pieces,
  // or three after the "D" mark; false (and a WARN line) for any other text.
  static bool SplitWeightText(const std::string& text, std::string& number, std::string& unit);
  // The unit factor of the main unit: the entry values are in it.
  static double MainUnitFactor();
};

}  // namespace BalanceBusiness
