/*
 * Turns the plain test structs into the publish records that the XML writers take, and calls the
 * writer chosen by the application. Samples and series each fill one member of a publish union
 * made on the heap for that call. The formulation function builds a document frame itself and
 * saves it. The results come back unchanged from the writers, and the tests read 0 as failure.
 */
#include "XmlRecords.h"

#include <cstring>
#include <memory>

#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/xml/PUB_XmlFormat.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"

namespace BusinessTest::XmlRecords {
namespace {

using namespace BalanceBusiness;

// Clears the whole field and copies at most N - 1 bytes, so the text always ends in a zero byte:
// with N = 4, "abcde" becomes "abc".
template <size_t N>
void Copy(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Takes the first three identifiers and ignores further ones. Entries without an identifier stay
// zero and so count as not present.
void FillSeries(PUB_SeriesIdentifications_ST& series, const std::vector<SeriesId>& ids) {
  std::memset(&series, 0, sizeof series);
  for (size_t i = 0; i < ids.size() && i < 3; ++i) {
    series.entries[i].present = ids[i].present ? 1 : 0;
    Copy(series.entries[i].description, ids[i].label);
    Copy(series.entries[i].value, ids[i].value);
  }
}

}  // namespace

int PublishSample(App app, const Sample& sample, const std::string& path) {
  auto record = std::make_unique<PUB_FormatUnion>();
  PUB_SingleSample_ST& s = record->singleSample;
  s.weight = sample.weight;
  // Copies raw bytes by the size of the target, so both identification records must have the same
  // layout.
  std::memcpy(&s.identifications, &sample.ids, sizeof s.identifications);
  s.timeStamp = sample.clock;
  s.resultState = sample.result;
  s.levelState = sample.level;
  s.minimumWeightState = sample.brevolt;
  s.toleranceState = sample.tolerance;
  Copy(s.deviation, sample.deviation);
  Copy(s.deviationUnit, sample.deviationUnit);
  switch (app) {
    case App::Basic:
      return PUB_XmlFormatApplication_C::PublishBasicWeighingWeight(s, path);
    case App::Pieces:
      return PUB_XmlFormatApplication_C::PublishPieceCountingWeight(s, path);
    case App::Check:
      return PUB_XmlFormatApplication_C::PublishCheckWeighingWeight(s, path);
    case App::Dynamic:
      return PUB_XmlFormatApplication_C::PublishDynamicWeight(s, path);
  }
  // Reached only with a value outside the enum; it reports failure like a writer would.
  return 0;
}

int PublishSeries(App app, const std::vector<ADP_ApplicationSamples_ST>* listed, const std::vector<SeriesId>& ids,
                  const std::string& path) {
  auto record = std::make_unique<PUB_FormatUnion>();
  PUB_ApplicationResultData_ST& r = record->applicationResult;
  if (listed != nullptr) {
    // The record borrows the vector's memory, so the vector must stay unchanged until the writer
    // returns. The count is narrowed to 16 bits, which limits a series to 65535 samples.
    r.samples = listed->data();
    r.resultNumber = static_cast<uint16_t>(listed->size());
    r.sampleCount = r.resultNumber;
  }
  FillSeries(r.series, ids);
  switch (app) {
    case App::Basic:
      return PUB_XmlFormatApplication_C::PublishBasicWeighResult(r, path);
    case App::Pieces:
      return PUB_XmlFormatApplication_C::PublishPieceCountingResult(r, path);
    case App::Check:
      return PUB_XmlFormatApplication_C::PublishCheckWeighingResult(r, path);
    case App::Dynamic:
      return PUB_XmlFormatApplication_C::PublishDynamicResult(r, path);
  }
  return 0;
}

int SaveFormulationFrame(uint16_t components, const std::vector<SeriesId>& ids, const std::string& path) {
  PUB_SeriesIdentifications_ST series{};
  FillSeries(series, ids);
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C results;
  // The common nodes come first because the identifiers are added to the document they create. If
  // either step fails, nothing is saved.
  if (!PUB_XmlFormat_C::createCommonNodes(path, doc, results, PUB_XML_FORMULATION) ||
      !PUB_XmlFormat_C::createTaskIdentifiersNode(doc, &series, components))
    return 0;
  return PUB_XmlFormat_C::SaveDocument(doc, path);
}

}  // namespace BusinessTest::XmlRecords
