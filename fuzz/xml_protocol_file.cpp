// Arbitrary bytes as the protocol document already at the export path: the basic
// weighing writer appends one sample and saves. The saved file always loads, and the
// last child of its Task/Results is the new Result, whatever the old file held.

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
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

namespace {
std::string g_root;
std::string g_path;
uint32_t g_run = 0;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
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
    std::ofstream file(g_path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) return 0;
  }
  const std::string id = "fuzz-" + std::to_string(++g_run);
  static BalanceBusiness::PUB_FormatUnion record;
  BalanceBusiness::PUB_Identification_ST& sampleId = record.singleSample.identifications.entries[3];
  sampleId.enabled = 1;
  std::memset(sampleId.value, 0, sizeof sampleId.value);
  std::memcpy(sampleId.value, id.data(), id.size());
  if (BalanceBusiness::PUB_XmlFormatApplication_C::PublishBasicWeighingWeight(record.singleSample, g_path) == 0)
    std::abort();
  pugi::xml_document doc;
  if (!doc.load_file(g_path.c_str())) std::abort();
  const pugi::xml_node results = doc.document_element().child("Task").child("Results");
  pugi::xml_node last = results.last_child();
  while (last && last.type() != pugi::node_element) last = last.previous_sibling();
  if (!last || std::strcmp(last.name(), "Result") != 0 || id != last.child_value("SampleID")) std::abort();
  return 0;
}
