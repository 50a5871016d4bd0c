/*
 * Every publish call runs one sequence: put the published list in the shared context, open the
 * document and its common nodes, write the task identifiers, build the result elements, save.
 * Single samples go through WriteSample or WriteOneResult, series through WriteSeries or
 * WriteResults; the public methods choose the document kind and the builder. Most series builders
 * take no list argument, so the list has to be in the context before they run, and a ListedSamples
 * guard keeps it there until the writer returns. A step that fails makes the writer return 0
 * before SaveDocument is reached.
 */
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"

#include <cstring>
#include <memory>

#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/xml/PUB_XmlFormat.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_XmlDoc_C;
using Utilities::UTL_XmlNode_C;
using F = PUB_XmlFormat_C;

// WriteSample copies one type over the other byte by byte. Equal size keeps that copy inside the
// source, but says nothing about field order, so a field moved in one type must be moved in the
// other too.
static_assert(sizeof(PUB_IdentificationBlock_ST) == sizeof(APP_AppIdentificationsData_ST));

// The published list belongs to this publication only: never left behind in the context.
struct ListedSamples {
  // A null list is meaningful: createOneSeriesResultNode then reads the stored series instead of
  // published records.
  ListedSamples(const void* samples, uint16_t count) { F::SetListedSamples(samples, count); }
  // Runs on the early failure returns as well. It resets to null and not to an earlier list, so
  // two guards must not be nested.
  ~ListedSamples() { F::SetListedSamples(nullptr, 0); }
  // A copy would clear the list in its destructor while the first guard is still in use.
  ListedSamples(const ListedSamples&) = delete;
  ListedSamples& operator=(const ListedSamples&) = delete;
};

// Dresses a live sample as a stored record, so that it passes through the same createOneResultNode
// as the samples of a stored series.
int WriteSample(const PUB_SingleSample_ST& sample, const std::string& path, PUB_XmlType_E kind, bool deviation) {
  const ListedSamples none(nullptr, 0);
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C results;
  const uint16_t components = 0;
  // The order matters: createCommonNodes receives doc and results empty, and all later steps build
  // on them. A single sample has no series identifications, hence the null.
  if (!F::createCommonNodes(path, doc, results, kind) || !F::createTaskIdentifiersNode(doc, nullptr, components))
    return 0;
  // A stored-sample record with the published quality values only.
  auto record = std::make_unique<ADP_ApplicationSamples_ST>();
  // Whatever is not assigned below stays zero. That includes the record's own ids, weight and
  // clock, which createOneResultNode receives as separate arguments.
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  // The casts keep the numeric values, and createOneResultNode compares plain numbers, for example
  // resultState 0 and levelState 2 for "OK". The published enums must therefore keep the stored
  // codes.
  record->resultState = static_cast<int32_t>(sample.resultState);
  record->levelState = static_cast<int32_t>(sample.levelState);
  record->brevoltState = static_cast<int32_t>(sample.minimumWeightState);
  record->toleranceState = static_cast<int32_t>(sample.toleranceState);
  // Set for check weighing alone, the one application for which CreateWeightTolStateInfo writes a
  // Deviation element.
  if (deviation) {
    // The copies below take their length from the source, so a smaller target array would be
    // overrun.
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
  // The true places the measured values in a Sample child of Result; the final 1 has no effect on
  // the output.
  if (!F::createOneResultNode(*ids, result, *record, sample.weight, sample.timeStamp, true, 1)) return 0;
  return F::SaveDocument(doc, path);
}

int WriteSeries(const PUB_ApplicationResultData_ST& data, const std::string& path, PUB_XmlType_E kind) {
  // Must stand before createOneSeriesResultNode, which is not given data and finds the records
  // through the context.
  const ListedSamples listed(data.samples, PUB_ListedCount(data));
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C results;
  const uint16_t components = 0;
  if (!F::createCommonNodes(path, doc, results, kind) || !F::createTaskIdentifiersNode(doc, &data.series, components) ||
      !F::createOneSeriesResultNode(results))
    return 0;
  return F::SaveDocument(doc, path);
}

// The frame of a sample writer around one Result that fill builds.
template <typename Fill>
int WriteOneResult(const std::string& path, PUB_XmlType_E kind, Fill fill) {
  // fill receives an empty Result that already hangs in the document. If it returns false, the
  // half-built tree is dropped unsaved.
  const ListedSamples none(nullptr, 0);
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C results;
  const uint16_t components = 0;
  if (!F::createCommonNodes(path, doc, results, kind) || !F::createTaskIdentifiersNode(doc, nullptr, components))
    return 0;
  UTL_XmlNode_C result;
  if (!results.BuildEmptyNode(result, "Result")) {
    F::Fail("Create <Result> node failed.", __func__, __LINE__);
    return 0;
  }
  if (!fill(result)) return 0;
  return F::SaveDocument(doc, path);
}

// The frame of a result writer around the series builders that build runs.
template <typename Build>
int WriteResults(const std::string& path, PUB_XmlType_E kind, const PUB_SeriesIdentifications_ST& series,
                 uint16_t components, const void* listed, uint16_t listedCount, Build build) {
  // The list travels as an untyped pointer, so the caller must pair it with a builder that reads
  // exactly that entry type.
  const ListedSamples samples(listed, listedCount);
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C results;
  // build runs last, so its elements are added after the task identifiers; it reports failure by
  // returning false.
  if (!F::createCommonNodes(path, doc, results, kind) || !F::createTaskIdentifiersNode(doc, &series, components) ||
      !build(results))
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

int PUB_XmlFormatApplication_C::PublishFormulationResult(const PUB_FormulationResultData_ST& result,
                                                         const std::string& path) {
  return WriteResults(path, PUB_XML_FORMULATION, result.series, result.componentCount, result.components,
                      PUB_ListedCount(result), [&result](UTL_XmlNode_C& results) {
                        // This has to be true: false would make WriteResults give up before the
                        // save. With components, a failure in the series builder skips the result
                        // node.
                        if (result.componentCount == 0) return true;
                        return F::createOneSeriesformulationNode(results) &&
                               F::createformulationResultNode(result, results);
                      });
}
int PUB_XmlFormatApplication_C::PublishDensityWeight(const PUB_DensityResultData_ST& sample, const std::string& path) {
  // Capturing by reference is enough, because WriteOneResult calls the lambda before it returns.
  return WriteOneResult(path, PUB_XML_DENSITY,
                        [&sample](UTL_XmlNode_C& result) { return F::createDensityResultNode(sample, result); });
}
int PUB_XmlFormatApplication_C::PublishDensityResult(const PUB_ApplicationResultData_ST& result,
                                                     const std::string& path) {
  // Nothing is captured: the density builder is given only the parent node.
  return WriteResults(path, PUB_XML_DENSITY, result.series, 0, result.samples, PUB_ListedCount(result),
                      [](UTL_XmlNode_C& results) { return F::createOneSeriesDensityNode(results); });
}
int PUB_XmlFormatApplication_C::PublishDiffWeighResult(const PUB_ApplicationResultData_ST& result,
                                                       const std::string& path) {
  // The list counts the task's samples; its entries are differential weighing samples,
  // which only the differential weighing builder reads, from the record itself.
  return WriteResults(
      path, PUB_XML_DIFFERENTIAL_WEIGHING, result.series, 0, result.samples, PUB_ListedCount(result),
      [&result](UTL_XmlNode_C& results) { return F::createOneSeriesDifferentialWeighingNode(results, result); });
}
int PUB_XmlFormatApplication_C::PublishBackweighingWeight(const PUB_BackWeighingResultData_ST& sample,
                                                          const std::string& path) {
  return WriteOneResult(path, PUB_XML_BACK_WEIGHING,
                        [&sample](UTL_XmlNode_C& result) { return F::CreateBackweighingResultNode(sample, result); });
}
int PUB_XmlFormatApplication_C::PublishBackweighingResult(const PUB_ApplicationResultData_ST& result,
                                                          const std::string& path) {
  // The entries are back-weighing samples, so this needs its own series builder and cannot go
  // through WriteSeries.
  return WriteResults(path, PUB_XML_BACK_WEIGHING, result.series, 0, result.samples, PUB_ListedCount(result),
                      [](UTL_XmlNode_C& results) { return F::createOneSeriesResultNodeForBackweighing(results); });
}
int PUB_XmlFormatApplication_C::PublishTotalingResult(const PUB_TotalingResultData_ST& result,
                                                      const std::string& path) {
  // The totaling record brings its own count, which is handed on directly as the length of the
  // list.
  return WriteResults(path, PUB_XML_TOTALING, result.series, 0, result.samples, result.sampleCount,
                      [](UTL_XmlNode_C& results) { return F::createOneSeriesResultNodeForTotaling(results); });
}

}  // namespace BalanceBusiness
