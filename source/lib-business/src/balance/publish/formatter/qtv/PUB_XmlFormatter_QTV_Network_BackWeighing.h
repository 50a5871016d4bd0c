#pragma once
// The PC-software document of a back-weighing sample: the frame of the base under the
// root DifferentialWeighingProtocol, whatever application runs, with the initial and
// the final weighing of the sample and the differences between them.

#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base.h"

namespace BalanceBusiness {

class PUB_XmlFormatter_QTV_Network_BackWeighing_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_BackWeighing_C();
  [[nodiscard]] bool createCommonNodes(const std::string& fileName, Utilities::UTL_XmlDoc_C& doc,
                                       const PUB_SingleSample_ST& sample) override;
  [[nodiscard]] bool createTaskNode(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createTaskIdentifiersNode(Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;

 private:
  const PUB_BackWeighingResultData_ST& BackWeighing() const;
};

}  // namespace BalanceBusiness
