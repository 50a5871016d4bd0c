#pragma once
// The PC-software documents of formulation and totaling results: the frame of the base
// with the series' identifiers, the levelling now, one ResultItem per saved weighing
// and the totals. The weighings come from the application's saved series, read
// through the builder's series reader (the snapshot taken when the result was
// published); the published record gives the identifiers and the totals.

#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base.h"

namespace BalanceBusiness {

class PUB_XmlFormatter_QTV_Network_Formulation_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_Formulation_C();
  [[nodiscard]] bool createTaskNode(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createTaskIdentifiersNode(Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;

 private:
  const PUB_FormulationResultData_ST& Formulation() const;
};

class PUB_XmlFormatter_QTV_Network_Totaling_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_Totaling_C();
  [[nodiscard]] bool createTaskNode(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createTaskIdentifiersNode(Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;

 private:
  const PUB_TotalingResultData_ST& Totaling() const;
};

}  // namespace BalanceBusiness
