// Arbitrary bytes as the protocol document already at the export path: a writer,
// chosen by the input's length, appends one result and saves (basic weighing, density
// and back weighing samples; totaling, formulation, density, back weighing and
// differential weighing results from their published lists). The saved file always
// loads, and the last Result of its Task/Results is the new one, whatever the old file
// held.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "QuietLog.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

namespace {
std::string g_root;
std::string g_path;
// Counts the runs of this process, so that each run's sample identification differs from the one
// before.
uint32_t g_run = 0;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  // mkdtemp replaces the six X in place, which needs a writable buffer, and creates a folder of
  // its own for this process. Fuzzers running in parallel therefore do not share a protocol file.
  std::string folder = "/tmp/belsora-fuzz-xml-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  g_path = g_root + "/protocol.xml";
  std::filesystem::create_directories(g_root + "/dev");
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  BalanceBusiness::SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
  BalanceBusiness::UTL_HistoryMngr_C::Instance()->Init();
  BalanceBusiness::APP_ReportsContextualData_ST report{};
  // Every on/off item of the report layout (bytes 97 to 124), so every element is written.
  for (size_t at = 97; at <= 124; ++at) report.bytes[at] = 1;
  BalanceBusiness::UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  // The fuzzer interface has no teardown call, so cleanup hangs on process exit. The history
  // manager is released before the storage that was set up ahead of it. g_root still exists here,
  // since it was constructed before this handler was registered. The error_code form of remove_all
  // reports file errors without throwing, and an exception leaving an exit handler would end the
  // process.
  std::atexit([] {
    BalanceBusiness::UTL_HistoryMngr_C::Instance()->Release();
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    // Truncating drops the document saved by the previous run. The enclosing block closes the
    // file, and so flushes it, before a writer opens the same path.
    std::ofstream file(g_path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) return 0;
  }
  // The first run uses "fuzz-1", the second "fuzz-2". The check at the end looks for this text to
  // tell the new Result from older ones.
  const std::string id = "fuzz-" + std::to_string(++g_run);
  using namespace BalanceBusiness;
  using Writer = PUB_XmlFormatApplication_C;
  // Static, so the contents carry over from run to run; setId renews the identification each time.
  static PUB_FormatUnion record;
  // The on/off flag is passed separately because some records call it enabled and others active.
  auto setId = [&id](auto& entry, auto& enabled) {
    enabled = 1;
    entry.type = 1;
    // Clearing the whole value first means the zeros behind the copied id end the text.
    std::memset(entry.value, 0, sizeof entry.value);
    std::memcpy(entry.value, id.data(), id.size());
  };
  // Copies at most width - 1 characters, so the last byte stays 0: "1.15 cm3" in a field of 6
  // would become "1.15 " with its NUL. The width must be above 0, or width - 1 wraps around.
  auto put = [](char* field, size_t width, const char* text) {
    std::memset(field, 0, width);
    std::memcpy(field, text, std::min(std::strlen(text), width - 1));
  };
  int written = 0;
  // The input's length picks the writer, so the bytes themselves stay free to be any old document.
  // A length of 21 gives 21 % 8 = 5, the density result; an empty input gives 0, basic weighing on
  // an empty file.
  switch (size % 8) {
    case 0: {
      // Every case fills entry 3, the one expected to come out as the SampleID element read back
      // at the end.
      PUB_Identification_ST& sampleId = record.singleSample.identifications.entries[3];
      setId(sampleId, sampleId.enabled);
      written = Writer::PublishBasicWeighingWeight(record.singleSample, g_path);
      break;
    }
    case 1: {
      static PUB_DensityResultData_ST density;
      setId(density.identifications.entries[3], density.identifications.entries[3].enabled);
      put(density.density, sizeof density.density, "1.2345 g/cm3");
      put(density.volume, sizeof density.volume, "1.15 cm3");
      written = Writer::PublishDensityWeight(density, g_path);
      break;
    }
    case 2: {
      static PUB_BackWeighingResultData_ST back;
      setId(back.identifications.entries[3], back.identifications.entries[3].enabled);
      ADP_BackWeighingStep_ST step{};
      step.done = 1;
      PUB_PutRecordPart(back.initialStep, step);
      back.differencePresent = 1;
      put(back.difference, sizeof back.difference, "-1.25 g");
      written = Writer::PublishBackweighingWeight(back, g_path);
      break;
    }
    case 3: {
      static ADP_ApplicationSamples_ST sample;
      setId(sample.ids.entries[3], sample.ids.entries[3].active);
      sample.netValue = 10;
      static PUB_TotalingResultData_ST totaling;
      // The result holds only a pointer to the sample. Both are static, so the pointer stays valid
      // between runs, and the count has to match the single object behind it.
      totaling.samples = &sample;
      totaling.sampleCount = 1;
      written = Writer::PublishTotalingResult(totaling, g_path);
      break;
    }
    case 4: {
      static ADP_FormulationSamples_ST component;
      setId(component.ids.entries[3], component.ids.entries[3].active);
      component.number = 1;
      component.netValid = 1;
      component.net = 10;
      static PUB_FormulationResultData_ST formulation;
      formulation.components = &component;
      formulation.componentCount = 1;
      put(formulation.netTotal, sizeof formulation.netTotal, "10.00");
      written = Writer::PublishFormulationResult(formulation, g_path);
      break;
    }
    case 5: {
      static ADP_DensitySamples_ST sample;
      setId(sample.ids.entries[3], sample.ids.entries[3].active);
      put(sample.density, sizeof sample.density, "8.8970 g/cm3");
      static PUB_ApplicationResultData_ST density;
      density.samples = &sample;
      density.resultNumber = 1;
      written = Writer::PublishDensityResult(density, g_path);
      break;
    }
    case 6: {
      static ADP_BackWeighingSamples_ST sample;
      setId(sample.ids.entries[3], sample.ids.entries[3].active);
      sample.initialWeight.done = 1;
      sample.differenceValid = 1;
      put(sample.differenceValueText, sizeof sample.differenceValueText, "-1.25 g");
      static PUB_ApplicationResultData_ST back;
      back.samples = &sample;
      back.resultNumber = 1;
      written = Writer::PublishBackweighingResult(back, g_path);
      break;
    }
    // Only the remainder 7 arrives here.
    default: {
      static ADP_DifferentialWeighingSample_ST sample;
      setId(sample.ids.entries[3], sample.ids.entries[3].active);
      sample.number = 1;
      sample.finalCount = 2;
      put(sample.finals[0].difference, sizeof sample.finals[0].difference, "-0.50 g");
      static PUB_ApplicationResultData_ST diff;
      diff.samples = &sample;
      diff.resultNumber = 1;
      written = Writer::PublishDiffWeighResult(diff, g_path);
      break;
    }
  }
  // No input excuses a failed write: even when the old file is not XML, the writer has to report
  // success.
  if (written == 0) std::abort();
  pugi::xml_document doc;
  if (!doc.load_file(g_path.c_str())) std::abort();
  // pugixml returns an empty node for a missing child, and calls on an empty node are allowed. A
  // file without Task or Results therefore ends in the abort below, not in a crash here.
  const pugi::xml_node results = doc.document_element().child("Task").child("Results");
  // The totals of a formulation follow its last Result.
  pugi::xml_node last = results.last_child();
  // Walks back over text, comments and elements of other names. With the children Result, Result
  // and one totals element, it stops at the second Result.
  while (last && (last.type() != pugi::node_element || std::strcmp(last.name(), "Result") != 0))
    last = last.previous_sibling();
  // A Result without SampleID gives an empty text, which never equals an id starting with "fuzz-".
  if (!last || id != last.child_value("SampleID")) std::abort();
  return 0;
}
