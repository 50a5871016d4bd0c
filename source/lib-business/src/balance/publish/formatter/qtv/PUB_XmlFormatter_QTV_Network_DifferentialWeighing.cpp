/*
 * Builds the Task element of a differential-weighing document from two sources: the series state,
 * read through the series reader, and the sample list in the published record. createTaskNode has
 * to run first, because it copies the state and sets m_seriesCount, on which the identifiers and
 * the results depend through SeriesOpen(). Without an open series both of those nodes stay empty
 * elements and still count as a success.
 */
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_DifferentialWeighing.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/qtv/PUB_QtvSeriesReader.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_XmlNode_C;

constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_DifferentialWeighing";
constexpr uint16_t kState = 51408;
constexpr size_t kDifferenceSwitches = 162;  // bit 1 percentage, 2 absolute, 3 AtroAM, 4 AtroAD
constexpr uint16_t kMaxSamples = 999;
constexpr int kMaxFinals = 3;

// Result() returns a reference, so the case without a record needs an object that outlives the
// call.
const PUB_ApplicationResultData_ST kNoRecord{};

// The number appears only when there are several finals: with finals 1, step 1 is "Final"; with
// finals 3, the steps become "Final 1", "Final 2" and "Final 3".
std::string StepName(int step, int finals) {
  if (step == 0) return "Initial";
  if (finals == 1) return "Final";
  return "Final " + std::to_string(step);
}

}  // namespace

PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C::PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_DIFFERENTIAL_WEIGHING) {}

const PUB_ApplicationResultData_ST& PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C::Result() const {
  return Record() != nullptr ? Record()->applicationResult : kNoRecord;
}

// A null list gives a count of 0, so a loop up to count never touches the pointer. A longer list
// is cut: 1200 published samples give 999.
const ADP_DifferentialWeighingSample_ST* PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C::Samples(
    uint16_t& count) const {
  const auto* samples = PUB_ResultSamples<ADP_DifferentialWeighingSample_ST>(Result().samples);
  count = samples != nullptr ? std::min(Result().sampleCount, kMaxSamples) : 0;
  return samples;
}

bool PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C::createTaskNode(UTL_XmlNode_C& root, UTL_XmlNode_C& task) {
  if (!TaskElement(root, task, "Differential weighing")) return false;
  auto state = std::make_unique<BALTypes>();
  // A state that cannot be read ends the Task here, while a state without an open series goes on
  // with empty nodes.
  if (!Reader().ReadState(kState, *state))
    return Failed(kSrc, "Read differential backup data failed.", __func__, __LINE__);
  (void)PUB_QtvSeriesReader_I::SeriesOpen(*state, m_seriesCount);
  uint16_t stated = 0;  // the state's own count, not the 999 a document lists at most
  // Copied bytewise, as the count lies inside a raw byte buffer. It stays 0 without an open
  // series; a state count of 1200 is written as 1200 although Results lists 999 at most.
  if (SeriesOpen()) std::memcpy(&stated, state->bytes + 2, sizeof stated);
  (void)createTaskIdentifiersNode(task);  // logged; the document goes on
  if (!LiveLevelStatus(task, kSrc)) return false;
  if (!Text(task, "NumberOfSamples", std::to_string(stated)))
    return CreateFailed(kSrc, "NumberOfSamples", __func__, __LINE__);
  return createResultsNode(task);
}

// The element is created before the series is checked, so the document has TaskIdentifiers even
// when there is nothing to put in it.
bool PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C::createTaskIdentifiersNode(UTL_XmlNode_C& task) {
  UTL_XmlNode_C identifiers;
  if (!Element(task, identifiers, "TaskIdentifiers")) return CreateFailed(kSrc, "TaskIdentifiers", __func__, __LINE__);
  if (!SeriesOpen()) return true;
  uint16_t count = 0;
  const ADP_DifferentialWeighingSample_ST* samples = Samples(count);
  // Entries 0 to 2 belong to the series; entry 3 is the sample's own and is written in
  // createResultsNode. The count is tested before samples[0] is read, since the list may be null.
  for (int i = 0; i < 3; ++i) {
    const PUB_SeriesIdentification_ST& entry = Result().series.entries[i];
    // As stored: the PC software gets the identifiers' white space too.
    const bool present = entry.present != 0 && count != 0 && samples[0].ids.entries[i].active != 0;
    if (!TaskIdentifier(identifiers, present, FieldText(entry.value, sizeof entry.value),
                        FieldText(entry.description, sizeof entry.description)))
      return false;
  }
  return true;
}

bool PUB_XmlFormatter_QTV_Network_DifferentialWeighing_C::createResultsNode(UTL_XmlNode_C& task) {
  if (m_pContextualData == nullptr) return Failed(kSrc, "m_pContextualData is null.", __func__, __LINE__);
  UTL_XmlNode_C results;
  if (!Element(task, results, "Results")) return CreateFailed(kSrc, "Results", __func__, __LINE__);
  if (!SeriesOpen()) return true;
  uint16_t count = 0;
  const ADP_DifferentialWeighingSample_ST* samples = Samples(count);
  const uint8_t switches = Settings()[kDifferenceSwitches];
  for (uint16_t n = 0; n < count; ++n) {
    const ADP_DifferentialWeighingSample_ST& s = samples[n];
    UTL_XmlNode_C sample;
    if (!Element(results, sample, "Sample")) return CreateFailed(kSrc, "Sample", __func__, __LINE__);
    if (!Text(sample, "SampleNumber", std::to_string(s.number)))
      return CreateFailed(kSrc, "SampleNumber", __func__, __LINE__);
    const APP_AppIdentification_ST& id = s.ids.entries[3];
    if (id.active != 0 && !TextWithAttribute(sample, "ResultIdentifier", FieldText(id.value, sizeof id.value),
                                             "description", "Sample ID"))
      return CreateFailed(kSrc, "ResultIdentifier", __func__, __LINE__);
    // Steps run from 0 to finals inclusive: step 0 is the initial weighing and step n lies at
    // finals[n - 1]. The limit is tested before the array is indexed, so a stored finalCount of 5
    // writes steps 0 to 3 and fails at step 4.
    const int finals = s.finalCount;
    for (int step = 0; step <= finals; ++step) {
      if (step > kMaxFinals) return Failed(kSrc, "Wrong index for initial or finial weight.", __func__, __LINE__);
      const ADP_BackWeighingStep_ST& weighed = step == 0 ? s.initial : s.finals[step - 1].step;
      UTL_XmlNode_C item;
      if (!Element(sample, item, "ResultItem")) return CreateFailed(kSrc, "ResultItem", __func__, __LINE__);
      const std::string name = StepName(step, finals);
      if (!StepWeighing(item, name.c_str(), weighed.weight, m_unit, kSrc, weighed.done != 0)) return false;
      // A final that is not done keeps its named ResultItem but gets no differences; the initial
      // weighing has none to give.
      if (step == 0 || weighed.done == 0) continue;
      const ADP_DifferentialFinal_ST& f = s.finals[step - 1];
      const DifferenceTexts texts{
          FieldText(f.difference, sizeof f.difference), FieldText(f.differencePercent, sizeof f.differencePercent),
          FieldText(f.absolutePercent, sizeof f.absolutePercent), FieldText(f.atroMoisture, sizeof f.atroMoisture),
          FieldText(f.atroDry, sizeof f.atroDry)};
      if (!Differences(item, texts, switches, kSrc)) return false;
    }
  }
  return true;
}

}  // namespace BalanceBusiness
