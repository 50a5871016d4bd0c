#pragma once
// The block records the report builders fill and the document's block operations draw:
// one record per titled block of a report. Plain values of line records; an empty
// list or text is not drawn. A weight line (a WeightInfo_ST of a back weighing or
// differential record) counts as present when its value is not empty.

#include <cstdint>
#include <list>
#include <string>

#include "balance/publish/formatter/pdf/utilities/PDF_LineRecords.h"

namespace BalanceBusiness {

// The application settings, the statistics or summary and the series identifications.
struct GeneralBlockInfo_ST {
  std::string title;
  std::list<LabelValueLine_ST> lstLinesInfo;
};

struct BalanceInfo_ST {
  std::string title;
  std::list<LabelValueLine_ST> identificationLines;  // type, identification, serial number, software
  std::list<LabelValueLine_ST> qualityLines;         // weighing profile, adjustment, routine tests
};

// One result, or one item of a series.
struct ApplicationResultInfo_ST {
  std::string title;
  uint32_t itemNumber{0};    // 1-based within the series, printed in the item column
  bool isLastItem{false};    // set for the last item of a series only
  std::string excludedText;  // the excluded-from-statistics line; empty when the item counts
  std::list<LabelValueLine_ST> sampleIds;
  WeightInfo_ST result;
  std::list<LabelValueRichLine_ST> qualityInfo;
  std::list<LabelValueLine_ST> resultDetails;
};

struct CheckWeighingResultInfo_ST : ApplicationResultInfo_ST {
  CheckWeighingToleranceInfo_ST tolerance;
};

// One component of a formulation; it has no excluded-from-statistics line.
struct FormulationResultInfo_ST {
  std::string title;
  uint32_t itemNumber{0};
  bool showTitle{false};  // the section title above this item
  bool isLastItem{false};
  std::list<LabelValueLine_ST> sampleIds;
  WeightInfo_ST result;
  std::list<LabelValueRichLine_ST> qualityInfo;
  std::list<LabelValueLine_ST> resultDetails;
};

struct DensityResultInfo_ST {
  std::string title;
  uint32_t itemNumber{0};
  bool isLastItem{false};
  std::string excludedText;
  std::list<LabelValueLine_ST> sampleIds;
  WeightInfo_ST result;  // the first line has no result details
  std::list<LabelValueRichLine_ST> qualityInfo;
  WeightInfo_ST result2;
  std::list<LabelValueRichLine_ST> qualityInfo2;
  std::list<LabelValueLine_ST> resultDetails2;
  WeightInfo_ST result3;
  std::list<LabelValueRichLine_ST> qualityInfo3;
  std::list<LabelValueLine_ST> resultDetails3;
};

struct BackWeighingResultInfo_ST {
  std::string title;
  uint32_t itemNumber{0};
  bool isLastItem{false};
  std::string excludedText;
  std::list<LabelValueLine_ST> sampleIds;
  std::list<LabelValueLine_ST> differenceLines;
  WeightInfo_ST initialWeight;
  std::list<LabelValueRichLine_ST> qualityInfo1;
  std::list<LabelValueLine_ST> resultDetails1;
  WeightInfo_ST finalWeight;
  std::list<LabelValueRichLine_ST> qualityInfo2;
  std::list<LabelValueLine_ST> resultDetails2;
};

struct DifferentialWeighingResultInfo_ST {
  std::string title;
  uint32_t itemNumber{0};
  bool isLastItem{false};
  std::string excludedText;
  std::list<LabelValueLine_ST> sampleIds;
  std::list<LabelThreeValueLine_ST> differenceLines;
  WeightInfo_ST weight1;
  std::list<LabelValueRichLine_ST> qualityInfo1;
  std::list<LabelValueLine_ST> resultDetails1;
  WeightInfo_ST weight2;
  std::list<LabelValueRichLine_ST> qualityInfo2;
  std::list<LabelValueLine_ST> resultDetails2;
  WeightInfo_ST weight3;
  std::list<LabelValueRichLine_ST> qualityInfo3;
  std::list<LabelValueLine_ST> resultDetails3;
  WeightInfo_ST weight4;
  std::list<LabelValueRichLine_ST> qualityInfo4;
  std::list<LabelValueLine_ST> resultDetails4;
};

}  // namespace BalanceBusiness
