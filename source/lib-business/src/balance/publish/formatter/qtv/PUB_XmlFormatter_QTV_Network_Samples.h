#pragma once
// The PC-software documents of single samples (basic weighing, piece counting, check
// weighing, dynamic weighing): the frame of the base with each application's Results,
// the minimum-weight block of basic weighing and the measuring time of dynamic weighing.

#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base.h"

namespace BalanceBusiness {

class PUB_XmlFormatter_QTV_Network_BasicWeighing_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_BasicWeighing_C();
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createBalanceNode(Utilities::UTL_XmlNode_C& header, Utilities::UTL_XmlNode_C& balance) override;
};

class PUB_XmlFormatter_QTV_Network_PieceCounting_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_PieceCounting_C();
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;
};

class PUB_XmlFormatter_QTV_Network_CheckWeighing_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_CheckWeighing_C();
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;
};

class PUB_XmlFormatter_QTV_Network_Dynamic_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_Dynamic_C();
  [[nodiscard]] bool createTaskNode(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;
};

}  // namespace BalanceBusiness
