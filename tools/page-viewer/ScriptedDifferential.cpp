/*
 * Answers the balance access calls for a differential weighing series from sample records built
 * once in the constructor. Make fills one record per sample number, with Step and Final writing
 * its weighings, and the finished list is then shared read-only. The application result hands out
 * that list itself, while the uncompleted list and the searches build filtered copies on each
 * call. Results carry raw pointers into these vectors, so either the result or this object has to
 * keep the vector alive.
 */
#include "ScriptedDifferential.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace Viewer {

namespace {

using namespace BalanceBusiness;
using Sample = ADP_DifferentialWeighingSample_ST;

// N is deduced from the array, so a plain pointer does not compile here. Longer text is cut to N -
// 1 characters and stays terminated.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

// The entry is made active even when the value is empty, so a slot can be in use without a value.
void SetId(APP_AppIdentification_ST& entry, const char* label, const std::string& value, bool sample) {
  Put(entry.label, label);
  Put(entry.value, value);
  entry.active = 1;
  entry.type = sample ? 1 : 0;
}

std::string Grams(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f g", value);
  return text;
}

// The clock is fixed except for the minute; the remainder keeps that below 60 without carrying
// into the hour.
void Step(ADP_BackWeighingStep_ST& step, double grams, int minute) {
  step.done = 1;
  Put(step.text, Grams(grams));
  step.clock.date.year = 2026;
  step.clock.date.month = 12;
  step.clock.date.day = 30;
  step.clock.time.hour = 10;
  step.clock.time.minute = static_cast<uint8_t>(minute % 60);
  step.levelState = 2;
  step.brevoltState = 1;
}

// Fills one back-weighing and also the sample's summary texts, so the round written last is the
// one the summary shows. The initial weight is the divisor and must not be zero. Sample 1 goes
// from 10.25 g to 9.85 g, which gives "-0.40 g" and "-3.90 %".
void Final(Sample& s, int round, double initial, double final) {
  auto& f = s.finals[round];
  Step(f.step, final, 20 + round);
  f.differenceComputed = 1;
  Put(f.difference, Grams(final - initial));
  f.differencePercentPresent = 1;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%", (final - initial) / initial * 100);
  Put(f.differencePercent, text);
  Put(s.differenceText, Grams(final - initial));
  Put(s.lastWeightText, Grams(final));
}

// Value-initialising the record leaves everything not set below at zero, including the progress
// and state of samples that are not started.
Sample Make(int number, uint32_t state) {
  Sample s{};
  s.number = static_cast<uint16_t>(number);
  s.finalCount = number == 3 ? 3 : 1;
  s.spillCorrection = 2;
  char name[32];
  std::snprintf(name, sizeof name, "B-%03d", 100 + number);
  Put(s.sampleId, name);
  SetId(s.ids.entries[3], "Sample ID", name, true);
  SetId(s.ids.entries[0], "Batch", "L-2026-12", false);
  if (number == 1) SetId(s.ids.entries[1], "Operator", "Quality control of the incoming goods, second shift", true);
  // The third identification, which its full-text page (537) shows.
  if (number == 1) SetId(s.ids.entries[2], "Vessel", "Beaker 250 ml, borosilicate glass, tared with its lid", false);
  // Placeholders for samples without a weighing; Step does not touch these two texts, but Final
  // replaces both.
  Put(s.lastWeightText, "---");
  Put(s.differenceText, "---");
  // In process state 0 no sample has been weighed, so the records keep only their number,
  // identifications and placeholders. Any other state gives the same samples, whatever its value.
  if (state == 0) return s;
  const double initial = 10 + number * 0.25;
  // Samples 1 to 6 walk the steps; later ones are not weighed yet.
  switch (number) {
    case 1:
    case 4:
    case 5:
      s.state = 30;
      s.progress = 2;
      Step(s.initial, initial, number);
      Put(s.lastWeightText, Grams(initial));
      // This has to follow the line above, because Final replaces the initial weight with the
      // final one as the last weight.
      Final(s, 0, initial, initial - 0.4);
      s.excluded = number == 4 ? 1 : 0;
      s.resultState = number == 5 ? 1 : 0;
      break;
    case 2:
      s.state = 8;
      s.progress = 1;
      s.containerTare = 1;
      Put(s.tareText, "3.50 g");
      break;
    case 3:
      s.state = 19;
      s.progress = 2;
      s.spillCorrection = 1;
      Step(s.initial, initial, number);
      // Only round 0 is filled although finalCount is 3 for this sample, so the later rounds stay
      // zeroed with done at 0.
      Final(s, 0, initial, initial - 0.3);
      break;
    case 6:
      s.state = 14;
      s.progress = 1;
      s.spillCorrection = 0;
      Step(s.initial, initial, number);
      Put(s.lastWeightText, Grams(initial));
      break;
    default:
      break;
  }
  return s;
}

}  // namespace

// The list is filled through a pointer to a mutable vector and then kept as a pointer to const, so
// results can share it without changing it. A count of zero gives an empty list, not a null
// pointer.
ScriptedDifferential::ScriptedDifferential(int samples, uint32_t state) : m_state(state) {
  auto list = std::make_shared<std::vector<Sample>>();
  for (int i = 1; i <= samples; ++i) list->push_back(Make(i, state));
  m_samples = std::move(list);
}

bool ScriptedDifferential::GetApplicationResult(BALApplicationResult& result, AppType type) {
  result = BALApplicationResult{};
  // Other applications get an empty result and still success, so the caller sees no data rather
  // than a failed call.
  if (type != APP_TYPE_DIFFERENTIAL_WEIGHING) return true;
  result.sampleCount = static_cast<uint16_t>(m_samples->size());
  result.sampleList = m_samples->empty() ? nullptr : m_samples->data();
  // Shares ownership of the vector that sampleList points into, so the pointer stays valid as long
  // as the result is held.
  result.held = m_samples;
  result.applicationState = m_state;
  result.currentSample = 2;
  // In a started series of six samples this counts 1, 4 and 5, which gives 3; in state 0 it is 0.
  result.finishedCount = static_cast<uint16_t>(
      std::count_if(m_samples->begin(), m_samples->end(), [](const Sample& s) { return s.state == 30; }));
  result.statisticsCount = m_state == 0 ? 0 : 4;
  // The statistics are fixed texts that agree with each other, not values computed from the list:
  // -1.50 / 4 is -0.375, and 0.05 / -0.375 is -13.33 %.
  Put(result.mean, "-0.38 g");
  Put(result.sum, "-1.50 g");
  Put(result.minimum, "-0.40 g");
  Put(result.maximum, "-0.30 g");
  Put(result.range, "0.10 g");
  Put(result.deviation, "0.05 g");
  Put(result.relativeDeviation, "-13.33 %");
  return true;
}

// Matches the text anywhere in the decimal sample number. An empty text is found in every number,
// so it selects all samples not in state 30: 2, 3 and 6 of a started series of six.
std::shared_ptr<std::vector<APP_DifferentialUncompleted_ST>> ScriptedDifferential::Uncompleted(
    const std::string& text) const {
  auto entries = std::make_shared<std::vector<APP_DifferentialUncompleted_ST>>();
  for (const auto& s : *m_samples) {
    if (s.state == 30 || std::to_string(s.number).find(text) == std::string::npos) continue;
    APP_DifferentialUncompleted_ST e{};
    e.number = s.number;
    // The length is that of the target field, so the source field must be at least as long.
    std::memcpy(e.sampleId, s.sampleId, sizeof e.sampleId);
    e.backWeighings = s.finalCount;
    e.progress = static_cast<uint32_t>(std::max(0, s.progress));
    entries->push_back(e);
  }
  return entries;
}

bool ScriptedDifferential::GetUncompleteResult(BALApplicationResult& result) {
  result = BALApplicationResult{};
  // The list is kept in a member because the result gets only a raw pointer to it here; the next
  // call replaces the list and ends the life of the earlier one.
  m_uncompleted = Uncompleted("");
  result.sampleCount = static_cast<uint16_t>(m_samples->size());
  result.finishedCount = static_cast<uint16_t>(m_uncompleted->size());
  result.sampleList = m_uncompleted->empty() ? nullptr : m_uncompleted->data();
  result.applicationState = m_state;
  result.currentSample = 2;
  return true;
}

// The element type behind result.list depends on the page: short uncompleted entries for page 1,
// full sample records for any other. The text is compared with the sample number only, and the
// flag for searching by ID is ignored.
bool ScriptedDifferential::GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool,
                                           std::string text, BALSearchResult& result) {
  result = BALSearchResult{};
  if (static_cast<int>(page) == 1) {  // the samples not completed
    auto entries = Uncompleted(text);
    result.total = result.byNumber = result.byId = static_cast<uint16_t>(entries->size());
    result.count = static_cast<uint32_t>(entries->size());
    result.list = entries->empty() ? nullptr : entries->data();
    // Moving the shared pointer leaves the vector where it is, so the list pointer taken above
    // stays valid. The counts must be read before this, since entries is empty afterwards.
    result.held = std::move(entries);
    result.applicationState = m_state;
    return true;
  }
  // Copies the matching records into a list of their own; with 12 samples the text "1" finds 1,
  // 10, 11 and 12.
  auto found = std::make_shared<std::vector<Sample>>();
  for (const auto& s : *m_samples)
    if (std::to_string(s.number).find(text) != std::string::npos) found->push_back(s);
  result.total = result.byNumber = static_cast<uint16_t>(found->size());
  result.byId = static_cast<uint16_t>(found->size());
  result.count = static_cast<uint32_t>(found->size());
  result.list = found->empty() ? nullptr : found->data();
  result.held = std::move(found);
  result.applicationState = m_state;
  return true;
}

bool ScriptedDifferential::GetSingleSampleResult(BALSingleSampleResult& result) {
  result = BALSingleSampleResult{};
  // Index 2 is sample 3, the one with several back-weighings. A shorter series leaves the result
  // as initialised.
  if (m_samples->size() >= 3) std::memcpy(result.bytes, &(*m_samples)[2], sizeof(Sample));
  return true;
}

bool ScriptedDifferential::GetAPPGeneralSettingData(BALTypes& settings) {
  // The buffer is larger than or equal to the setting copied in below, so it is cleared first to
  // leave no old bytes behind it.
  std::memset(settings.bytes, 0, sizeof settings.bytes);
  APP_GeneralSetting_ST general{};
  general.measurementSeriesOn = 1;
  general.statisticsOn = 1;
  std::memcpy(settings.bytes, &general, sizeof general);
  return true;
}

bool ScriptedDifferential::getNextSampleIdInfo(APP_AppIdentificationsData_ST& ids) {
  // Clears the caller's record, so flags that SetId does not write are zero.
  std::memset(&ids, 0, sizeof ids);
  SetId(ids.entries[3], "Sample ID", "B-200", true);
  SetId(ids.entries[0], "Batch", "L-2026-12", false);
  SetId(ids.entries[1], "Operator", "", true);
  SetId(ids.entries[2], "Vessel", "", false);
  return true;
}

}  // namespace Viewer
