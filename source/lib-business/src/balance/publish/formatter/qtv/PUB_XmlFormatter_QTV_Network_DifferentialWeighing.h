#pragma once
// The PC-software document of a differential-weighing result: the frame of the base
// with the series' identifiers, the levelling now, the number of samples and, per
// sample of the list published with the result, its initial and final weighings and
// the differences. The series state is read through the builder's series reader.

#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base.h"

namespace BalanceBusiness {

class PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C final : public PUB_XmlFormatter_QTV_Network_Base_C {
 public:
  PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C();
  [[nodiscard]] bool createTaskNode(Utilities::UTL_XmlNode_C& root, Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createTaskIdentifiersNode(Utilities::UTL_XmlNode_C& task) override;
  [[nodiscard]] bool createResultsNode(Utilities::UTL_XmlNode_C& task) override;

 private:
  const PUB_ApplicationResultData_ST& Result() const;
  // The samples of the published list; null when there is none.
  const ADP_DifferentialWeighingSample_ST* Samples(uint16_t& count) const;
  bool SeriesOpen() const { return m_seriesCount != 0; }

  uint16_t m_seriesCount{0};  // of the copied state: 0 without an open series
};

}  // namespace BalanceBusiness
