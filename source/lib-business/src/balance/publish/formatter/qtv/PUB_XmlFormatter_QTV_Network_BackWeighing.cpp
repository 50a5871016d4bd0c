/*
 * Builds the back-weighing document from the result record of the queue entry, with the header
 * taken over from the base. The task holds the identifiers, the level status and one sample with
 * its two weighings, in that order, and the first step that fails ends the build. The weights are
 * formatted here, while the differences arrive as finished texts that are only split into value
 * and unit. A byte of the contextual settings selects which differences are written.
 */
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_BackWeighing.h"

#include <string>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/formatter/PUB_RecordViews.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_XmlNode_C;

constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_BackWeighing";
// A byte offset in the contextual settings. A value of 0x06, for example, lets the percentage and
// the absolute percentage through beside the plain difference, which has no switch.
constexpr size_t kDifferenceSwitches = 153;  // bit 1 percentage, 2 absolute, 3 AtroAM, 4 AtroAD

// Lives as long as the program, because BackWeighing returns a reference to it.
const PUB_BackWeighingResultData_ST kNoRecord{};

}  // namespace

PUB_XmlFormatter_QTV_Network_BackWeighing_C::PUB_XmlFormatter_QTV_Network_BackWeighing_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_BACK_WEIGHING) {}

// Callers need no null check: without a record they work on empty fields, and the elements are
// still built.
const PUB_BackWeighingResultData_ST& PUB_XmlFormatter_QTV_Network_BackWeighing_C::BackWeighing() const {
  return Record() != nullptr ? Record()->backWeighingResult : kNoRecord;
}

bool PUB_XmlFormatter_QTV_Network_BackWeighing_C::createCommonNodes(const std::string& fileName,
                                                                    Utilities::UTL_XmlDoc_C& doc,
                                                                    const PUB_SingleSample_ST& sample) {
  DeleteStaleFile(fileName);
  CopySample(sample);
  UTL_XmlNode_C root;
  // The export format's root is replaced: the PC software reads back weighing as a
  // differential weighing protocol.
  (void)PUB_XmlFormat_C::BuildGeneralRoot(doc, root, PUB_XML_BACK_WEIGHING, "1.0");
  (void)doc.setRootNode("DifferentialWeighingProtocol", "1.0", root);
  if (!createHeaderNode(root)) return false;
  UTL_XmlNode_C task;
  return createTaskNode(root, task);
}

// Unlike the task of the base, this one has no target and tolerances, and it adds the level
// status, which is read at build time and not taken from the record.
bool PUB_XmlFormatter_QTV_Network_BackWeighing_C::createTaskNode(UTL_XmlNode_C& root, UTL_XmlNode_C& task) {
  if (!TaskElement(root, task, "Back-weighing")) return false;
  if (!createTaskIdentifiersNode(task)) return false;
  if (!LiveLevelStatus(task, kSrc)) return false;
  return createResultsNode(task);
}

bool PUB_XmlFormatter_QTV_Network_BackWeighing_C::createTaskIdentifiersNode(UTL_XmlNode_C& task) {
  return BlockTaskIdentifiers(task, BackWeighing().identifications);
}

bool PUB_XmlFormatter_QTV_Network_BackWeighing_C::createResultsNode(UTL_XmlNode_C& task) {
  // The pointer is null when the settings could not be loaded. The difference switches below come
  // from those settings, so the build stops here instead of dropping differences silently.
  if (m_pContextualData == nullptr) return Failed(kSrc, "m_pContextualData is null.", __func__, __LINE__);
  const PUB_BackWeighingResultData_ST& record = BackWeighing();
  UTL_XmlNode_C results;
  if (!Element(task, results, "Results")) return CreateFailed(kSrc, "Results", __func__, __LINE__);
  UTL_XmlNode_C sample;
  if (!Element(results, sample, "Sample")) return CreateFailed(kSrc, "Sample", __func__, __LINE__);
  if (!Text(sample, "SampleNumber", "1")) return CreateFailed(kSrc, "SampleNumber", __func__, __LINE__);
  if (SampleIdentificationOn()) {
    // Entry 3 identifies the sample; entries 0 to 2 have already been written as task identifiers.
    const PUB_Identification_ST& id = record.identifications.entries[3];
    if (!TextWithAttribute(sample, "ResultIdentifier", Trimmed(FieldText(id.value, sizeof id.value)), "description",
                           "Sample ID"))
      return CreateFailed(kSrc, "ResultIdentifier", __func__, __LINE__);
  }
  const ADP_BackWeighingStep_ST initial = PUB_RecordPart<ADP_BackWeighingStep_ST>(record.initialStep);
  const ADP_BackWeighingStep_ST final = PUB_RecordPart<ADP_BackWeighingStep_ST>(record.finalStep);
  UTL_XmlNode_C item;
  if (!Element(sample, item, "ResultItem")) return CreateFailed(kSrc, "ResultItem", __func__, __LINE__);
  if (!StepWeighing(item, "Initial weight", initial.weight, m_unit, kSrc)) return false;
  // The same handle now refers to the second ResultItem, so the differences at the end are placed
  // beside the final weight.
  if (!Element(sample, item, "ResultItem")) return CreateFailed(kSrc, "ResultItem", __func__, __LINE__);
  if (!StepWeighing(item, "Final weight", final.weight, m_unit, kSrc)) return false;
  const DifferenceTexts texts{FieldText(record.difference, sizeof record.difference),
                              FieldText(record.differencePercent, sizeof record.differencePercent),
                              FieldText(record.absolutePercent, sizeof record.absolutePercent),
                              FieldText(record.atroAM, sizeof record.atroAM),
                              FieldText(record.atroAD, sizeof record.atroAD)};
  return Differences(item, texts, Settings()[kDifferenceSwitches], kSrc);
}

}  // namespace BalanceBusiness
