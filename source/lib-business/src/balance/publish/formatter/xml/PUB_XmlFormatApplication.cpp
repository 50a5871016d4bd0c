#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"

#include <cstring>
#include <memory>

#include "balance/publish/formatter/xml/PUB_XmlFormat.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_XmlDoc_C;
using Utilities::UTL_XmlNode_C;
using F = PUB_XmlFormat_C;

static_assert(sizeof(PUB_IdentificationBlock_ST) == sizeof(APP_AppIdentificationsData_ST));

// The published list belongs to this publication only: never left behind in the context.
struct ListedSamples {
  ListedSamples(const void* samples, uint16_t count) {
    F::SetListedSamples(static_cast<const ADP_ApplicationSamples_ST*>(samples), count);
  }
  ~ListedSamples() { F::SetListedSamples(nullptr, 0); }
  ListedSamples(const ListedSamples&) = delete;
  ListedSamples& operator=(const ListedSamples&) = delete;
};

int WriteSample(const PUB_SingleSample_ST& sample, const std::string& path, PUB_XmlType_E kind, bool deviation) {
  const ListedSamples none(nullptr, 0);
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C results;
  const uint16_t components = 0;
  if (!F::createCommonNodes(path, doc, results, kind) || !F::createTaskIdentifiersNode(doc, nullptr, components))
    return 0;
  // A stored-sample record with the published quality values only.
  auto record = std::make_unique<ADP_ApplicationSamples_ST>();
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  record->resultState = static_cast<int32_t>(sample.resultState);
  record->levelState = static_cast<int32_t>(sample.levelState);
  record->brevoltState = static_cast<int32_t>(sample.minimumWeightState);
  record->toleranceState = static_cast<int32_t>(sample.toleranceState);
  if (deviation) {
    static_assert(sizeof record->differenceToTarget == sizeof sample.deviation &&
                  sizeof record->differenceUnit == sizeof sample.deviationUnit);
    std::memcpy(record->differenceToTarget, sample.deviation, sizeof sample.deviation);
    std::memcpy(record->differenceUnit, sample.deviationUnit, sizeof sample.deviationUnit);
  }
  auto ids = std::make_unique<APP_AppIdentificationsData_ST>();
  std::memcpy(static_cast<void*>(ids.get()), &sample.identifications, sizeof *ids);
  UTL_XmlNode_C result;
  if (!results.BuildEmptyNode(result, "Result")) {
    F::Fail("Create <Result> node failed.", __func__, __LINE__);
    return 0;
  }
  if (!F::createOneResultNode(*ids, result, *record, sample.weight, sample.timeStamp, true, 1)) return 0;
  return F::SaveDocument(doc, path);
}

int WriteSeries(const PUB_ApplicationResultData_ST& data, const std::string& path, PUB_XmlType_E kind) {
  const ListedSamples listed(data.samples, data.sampleCount);
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C results;
  const uint16_t components = 0;
  if (!F::createCommonNodes(path, doc, results, kind) || !F::createTaskIdentifiersNode(doc, &data.series, components) ||
      !F::createOneSeriesResultNode(results))
    return 0;
  return F::SaveDocument(doc, path);
}

}  // namespace

int PUB_XmlFormatApplication_C::PublishBasicWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  return WriteSample(sample, path, PUB_XML_WEIGHING, false);
}
int PUB_XmlFormatApplication_C::PublishBasicWeighResult(const PUB_ApplicationResultData_ST& result,
                                                        const std::string& path) {
  return WriteSeries(result, path, PUB_XML_WEIGHING);
}
int PUB_XmlFormatApplication_C::PublishPieceCountingWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  return WriteSample(sample, path, PUB_XML_COUNTING, false);
}
int PUB_XmlFormatApplication_C::PublishPieceCountingResult(const PUB_ApplicationResultData_ST& result,
                                                           const std::string& path) {
  return WriteSeries(result, path, PUB_XML_COUNTING);
}
int PUB_XmlFormatApplication_C::PublishCheckWeighingWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  return WriteSample(sample, path, PUB_XML_CHECK_WEIGHING, true);
}
int PUB_XmlFormatApplication_C::PublishCheckWeighingResult(const PUB_ApplicationResultData_ST& result,
                                                           const std::string& path) {
  return WriteSeries(result, path, PUB_XML_CHECK_WEIGHING);
}
int PUB_XmlFormatApplication_C::PublishDynamicWeight(const PUB_SingleSample_ST& sample, const std::string& path) {
  return WriteSample(sample, path, PUB_XML_DYNAMIC_WEIGHING, false);
}
int PUB_XmlFormatApplication_C::PublishDynamicResult(const PUB_ApplicationResultData_ST& result,
                                                     const std::string& path) {
  return WriteSeries(result, path, PUB_XML_DYNAMIC_WEIGHING);
}

}  // namespace BalanceBusiness
