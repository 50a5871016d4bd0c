#pragma once
// The PC-software document of a density sample: the frame of the base with the density
// Task (identifiers, the determination's parameters, the levelling now, the weighings
// in air and in liquid and the calculated values). A Results that stops half-way
// still leaves a document to send.

#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base.h"

namespace BalanceBusiness {

class PUB_XmlFormatter_QTV_Network_Density_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_Density_C();
  [[nodiscard]] bool createTaskNode(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createTaskIdentifiersNode(Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createDensityParametersNode(Utilities::UTL_XmlNode_C& task);

 private:
  const PUB_DensityResultData_ST& Density() const;
};

}  // namespace BalanceBusiness
