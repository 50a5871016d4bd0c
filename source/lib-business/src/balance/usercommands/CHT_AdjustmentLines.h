#pragma once
// The reply lines of the adjustment history read-outs (XM0033, XM0061, XM0062), one
// per stored adjustment record, and the value rules behind their fields. Pure
// functions of the record and the decimals of the definition unit, apart from the
// unit factors of the weighing platform that the external lines read.

#include <cstdint>
#include <string>

#include "balance/usercommands/CHT_HistoryLine.h"
#include "balance/utils/UTL_HistoryRecords.h"

namespace BalanceBusiness {

class CHT_AdjustmentLines_C {
 public:
  // Fields of the adjustment record used by the filters.
  [[nodiscard]] static uint32_t Kind(const CFG_HistoryUnions_U& record);
  [[nodiscard]] static uint32_t Method(const CFG_HistoryUnions_U& record);
  // Methods of the internal lines of XM0062 and of the lines of XM0061.
  [[nodiscard]] static bool IsInternalAdjustmentMethod(uint32_t method);
  [[nodiscard]] static bool IsXM0061Method(uint32_t method);

  [[nodiscard]] static CHT_HistoryLine_C XM0033Internal(const CFG_HistoryUnions_U& record, int32_t unitDecimals);
  [[nodiscard]] static CHT_HistoryLine_C XM0033External(const CFG_HistoryUnions_U& record, int32_t unitDecimals);
  [[nodiscard]] static CHT_HistoryLine_C XM0061(const CFG_HistoryUnions_U& record, int32_t unitDecimals);
  [[nodiscard]] static CHT_HistoryLine_C XM0062Internal(const CFG_HistoryUnions_U& record, int32_t unitDecimals);
  [[nodiscard]] static CHT_HistoryLine_C XM0062External(const CFG_HistoryUnions_U& record, int32_t unitDecimals);

  // Value rules; -1 for a method outside 1 to 69.
  [[nodiscard]] static int TypeCode(uint32_t method);
  [[nodiscard]] static int MethodCode(uint32_t method);
  [[nodiscard]] static int GetTrigValue(uint32_t startMode);
  // Record time minus procedure start, both as local calendar time.
  [[nodiscard]] static long long ReplyRSPValue(const CFG_HistoryUnions_U& record);
  [[nodiscard]] static int StageXM0061(const CFG_HistoryUnions_U& record);
  [[nodiscard]] static int GetStageValue(const CFG_HistoryUnions_U& record);
  [[nodiscard]] static int StatusXM0061(uint32_t result);
  [[nodiscard]] static int GetStatusValue(uint32_t result);
  [[nodiscard]] static int ReasonXM0061(uint32_t result);
  [[nodiscard]] static int GetInternalReasonValue(const CFG_HistoryUnions_U& record);
  [[nodiscard]] static int GetExternalReasonValue(uint32_t result);
  [[nodiscard]] static int GetWeightClassValue(uint32_t index);
  // XM0062 external: the adjustment weight in grams as sent.
  [[nodiscard]] static std::string ConvertWeightToGram(const CFG_HistoryUnions_U& record);
};

}  // namespace BalanceBusiness
