/*
 * Reads the publishing settings out of their raw user data record and turns one weighing record
 * into an entry of an export file. PUB_WriteExportRecord gets a file path for the folder, then the
 * file type picks one of four format functions, and in it the publish type picks the writer call
 * and the member of the record that goes with it. An unknown file type or publish type ends in
 * false, like a writer that failed. Nothing is kept between calls here; which file a path names is
 * decided by UTL_Utilities_C.
 */
#include "balance/publish/export/PUB_ExportWriters.h"

#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/txt/PUB_TxtFormatApplication.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {

// Id of the user data record that holds the publishing settings. Both export proxies compare the
// id of a changed record with their own constant of the same value, so the three must stay equal
// or a change of settings goes unnoticed.
constexpr uint16_t kPublishSettings = 60240;
// Byte offsets into the settings record: a flag of one byte, then words of four bytes. The bytes
// between the file type, which ends at 15, and the delimiter at 20 are not read here.
constexpr size_t kExportOnAt = 1;
constexpr size_t kStorageAt = 8;
constexpr size_t kFileTypeAt = 12;
constexpr size_t kDelimiterAt = 20;
// Starts with a slash because it is appended directly to the mount point.
constexpr const char* kResults = "/QUORBEL PRALDE/Results";

// Copies the four bytes instead of casting the pointer, so the offset need not be aligned for an
// int32_t. The value is taken in the byte order of the machine, and the caller has to make sure
// that four bytes are there.
int32_t Word(const uint8_t* bytes) {
  int32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The type must match the member the record was filled with, as nothing else tells which one is
// valid. Density is the case to watch: a sample is in densityResult, while its result is in
// applicationResult like those of most other applications. The PDF writers answer with a bool, and
// an unlisted type counts as not written.
bool Pdf(uint32_t type, const PUB_FormatUnion& r, const std::string& path) {
  using W = PUB_PdfFormatApplication_C;
  switch (type) {
    case PUB_TYPE_BASIC_SAMPLE:
      return W::PublishBasicWeighingWeight(r.singleSample, path);
    case PUB_TYPE_PIECE_SAMPLE:
      return W::PublishPieceCountingWeight(r.singleSample, path);
    case PUB_TYPE_CHECK_SAMPLE:
      return W::PublishCheckWeighingWeight(r.singleSample, path);
    case PUB_TYPE_DENSITY_SAMPLE:
      return W::PublishDensityWeight(r.densityResult, path);
    case PUB_TYPE_DYNAMIC_SAMPLE:
      return W::PublishDynamicWeight(r.singleSample, path);
    case PUB_TYPE_BACK_WEIGHING_SAMPLE:
      return W::PublishBackweighingWeight(r.backWeighingResult, path);
    case PUB_TYPE_BASIC_RESULT:
      return W::PublishBasicWeighResult(r.applicationResult, path);
    case PUB_TYPE_PIECE_RESULT:
      return W::PublishPieceCountingResult(r.applicationResult, path);
    case PUB_TYPE_CHECK_RESULT:
      return W::PublishCheckWeighingResult(r.applicationResult, path);
    case PUB_TYPE_DYNAMIC_RESULT:
      return W::PublishDynamicResult(r.applicationResult, path);
    case PUB_TYPE_BACK_WEIGHING_RESULT:
      return W::PublishBackweighingResult(r.applicationResult, path);
    case PUB_TYPE_DENSITY_RESULT:
      return W::PublishDensityResult(r.applicationResult, path);
    case PUB_TYPE_FORMULATION_RESULT:
      return W::PublishFormulationResult(r.formulationResult, path);
    case PUB_TYPE_TOTALING_RESULT:
      return W::PublishTotalingResult(r.totalingResult, path);
    case PUB_TYPE_DIFFERENTIAL_RESULT:
      return W::PublishDiffWeighResult(r.applicationResult, path);
    default:
      return false;
  }
}

// Same choice as in Pdf, but these writers answer with an int that PUB_WriteExportRecord reads as
// failed when it is 0. That is why an unlisted type returns 0 here.
int Csv(uint32_t type, const PUB_FormatUnion& r, const std::string& path) {
  using W = PUB_CsvFormatApplication_C;
  switch (type) {
    case PUB_TYPE_BASIC_SAMPLE:
      return W::PublishBasicWeighingWeight(r.singleSample, path);
    case PUB_TYPE_PIECE_SAMPLE:
      return W::PublishPieceCountingSample(r.singleSample, path);
    case PUB_TYPE_CHECK_SAMPLE:
      return W::PublishCheckWeighingSample(r.singleSample, path);
    case PUB_TYPE_DENSITY_SAMPLE:
      return W::PublishDensitySample(r.densityResult, path);
    case PUB_TYPE_DYNAMIC_SAMPLE:
      return W::PublishDynamicWeight(r.singleSample, path);
    case PUB_TYPE_BASIC_RESULT:
      return W::PublishBasicWeighResult(r.applicationResult, path);
    case PUB_TYPE_PIECE_RESULT:
      return W::PublishPieceCountingResult(r.applicationResult, path);
    case PUB_TYPE_CHECK_RESULT:
      return W::PublishCheckWeighingResult(r.applicationResult, path);
    case PUB_TYPE_DYNAMIC_RESULT:
      return W::PublishDynamicResult(r.applicationResult, path);
    case PUB_TYPE_DENSITY_RESULT:
      return W::PublishDensityResult(r.applicationResult, path);
    case PUB_TYPE_FORMULATION_RESULT:
      return W::PublishFormulationResult(r.formulationResult, path);
    case PUB_TYPE_TOTALING_RESULT:
      return W::PublishTotalingResult(r.totalingResult, path);
    case PUB_TYPE_DIFFERENTIAL_RESULT:
      return W::PublishDiffWeighResult(r.applicationResult, path);
    case PUB_TYPE_BACK_WEIGHING_SAMPLE:
      return W::PublishBackWeight(r.backWeighingResult, path);
    case PUB_TYPE_BACK_WEIGHING_RESULT:
      return W::PublishBackResult(r.applicationResult, path);
    default:
      return 0;
  }
}

// A type added here also belongs in the other three format functions and in PUB_IsExportedType; a
// type accepted there without a case here would be queued and then fail at the write.
int Txt(uint32_t type, const PUB_FormatUnion& r, const std::string& path) {
  using W = PUB_TxtFormatApplication_C;
  switch (type) {
    case PUB_TYPE_BASIC_SAMPLE:
      return W::PublishBasicWeighingWeight(r.singleSample, path);
    case PUB_TYPE_PIECE_SAMPLE:
      return W::PublishPieceCountingWeight(r.singleSample, path);
    case PUB_TYPE_CHECK_SAMPLE:
      return W::PublishCheckWeighingWeight(r.singleSample, path);
    case PUB_TYPE_DENSITY_SAMPLE:
      return W::PublishDensityWeight(r.densityResult, path);
    case PUB_TYPE_DYNAMIC_SAMPLE:
      return W::PublishDynamicWeight(r.singleSample, path);
    case PUB_TYPE_BACK_WEIGHING_SAMPLE:
      return W::PublishBackWeighingWeight(r.backWeighingResult, path);
    case PUB_TYPE_BASIC_RESULT:
      return W::PublishBasicWeighResult(r.applicationResult, path);
    case PUB_TYPE_PIECE_RESULT:
      return W::PublishPieceCountingResult(r.applicationResult, path);
    case PUB_TYPE_CHECK_RESULT:
      return W::PublishCheckWeighingResult(r.applicationResult, path);
    case PUB_TYPE_DYNAMIC_RESULT:
      return W::PublishDynamicResult(r.applicationResult, path);
    case PUB_TYPE_BACK_WEIGHING_RESULT:
      return W::PublishBackWeighingResult(r.applicationResult, path);
    case PUB_TYPE_DENSITY_RESULT:
      return W::PublishDensityResult(r.applicationResult, path);
    case PUB_TYPE_FORMULATION_RESULT:
      return W::PublishFormulationResult(r.formulationResult, path);
    case PUB_TYPE_TOTALING_RESULT:
      return W::PublishTotalingResult(r.totalingResult, path);
    case PUB_TYPE_DIFFERENTIAL_RESULT:
      return W::PublishDiffWeighResult(r.applicationResult, path);
    default:
      return 0;
  }
}

// Follows the int convention of Csv and Txt: 0 is a failure, and any other value counts as
// written.
int Xml(uint32_t type, const PUB_FormatUnion& r, const std::string& path) {
  using W = PUB_XmlFormatApplication_C;
  switch (type) {
    case PUB_TYPE_BASIC_SAMPLE:
      return W::PublishBasicWeighingWeight(r.singleSample, path);
    case PUB_TYPE_PIECE_SAMPLE:
      return W::PublishPieceCountingWeight(r.singleSample, path);
    case PUB_TYPE_CHECK_SAMPLE:
      return W::PublishCheckWeighingWeight(r.singleSample, path);
    case PUB_TYPE_DENSITY_SAMPLE:
      return W::PublishDensityWeight(r.densityResult, path);
    case PUB_TYPE_DYNAMIC_SAMPLE:
      return W::PublishDynamicWeight(r.singleSample, path);
    case PUB_TYPE_BACK_WEIGHING_SAMPLE:
      return W::PublishBackweighingWeight(r.backWeighingResult, path);
    case PUB_TYPE_BASIC_RESULT:
      return W::PublishBasicWeighResult(r.applicationResult, path);
    case PUB_TYPE_PIECE_RESULT:
      return W::PublishPieceCountingResult(r.applicationResult, path);
    case PUB_TYPE_CHECK_RESULT:
      return W::PublishCheckWeighingResult(r.applicationResult, path);
    case PUB_TYPE_DYNAMIC_RESULT:
      return W::PublishDynamicResult(r.applicationResult, path);
    case PUB_TYPE_DENSITY_RESULT:
      return W::PublishDensityResult(r.applicationResult, path);
    case PUB_TYPE_FORMULATION_RESULT:
      return W::PublishFormulationResult(r.formulationResult, path);
    case PUB_TYPE_TOTALING_RESULT:
      return W::PublishTotalingResult(r.totalingResult, path);
    case PUB_TYPE_DIFFERENTIAL_RESULT:
      return W::PublishDiffWeighResult(r.applicationResult, path);
    case PUB_TYPE_BACK_WEIGHING_RESULT:
      return W::PublishBackweighingResult(r.applicationResult, path);
    default:
      return 0;
  }
}

}  // namespace

// Decodes a fresh copy of the settings at each call, so callers see a change even before they have
// been notified of it. When the record can't be read the defaults come back: read and exportOn
// false, storage and delimiter -1, file type BAL_PUBLISH_FILE_UNREAD. Callers that test exportOn
// then treat export as off.
PUB_ExportSettings_ST PUB_ReadExportSettings() {
  // The buffer lives on the heap and is freed on both return paths.
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  PUB_ExportSettings_ST s;
  // The last field read starts at 20 and takes four bytes, so a record of 23 bytes is refused and
  // one of 24 is enough. This one test covers the other offsets too, since they are all lower.
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kPublishSettings, *value, length) || length < kDelimiterAt + 4)
    return s;
  s.read = true;
  // Any value but zero counts as switched on.
  s.exportOn = value->bytes[kExportOnAt] != 0;
  s.storage = Word(value->bytes + kStorageAt);
  s.fileType = Word(value->bytes + kFileTypeAt);
  s.delimiter = Word(value->bytes + kDelimiterAt);
  return s;
}

// Holds the same fifteen types as the four format functions above. The proxies ask this before
// they queue a record, so that a type without a writer is turned away early.
bool PUB_IsExportedType(uint32_t type) {
  switch (type) {
    case PUB_TYPE_BASIC_SAMPLE:
    case PUB_TYPE_PIECE_SAMPLE:
    case PUB_TYPE_CHECK_SAMPLE:
    case PUB_TYPE_DENSITY_SAMPLE:
    case PUB_TYPE_DYNAMIC_SAMPLE:
    case PUB_TYPE_BACK_WEIGHING_SAMPLE:
    case PUB_TYPE_BASIC_RESULT:
    case PUB_TYPE_PIECE_RESULT:
    case PUB_TYPE_CHECK_RESULT:
    case PUB_TYPE_DYNAMIC_RESULT:
    case PUB_TYPE_BACK_WEIGHING_RESULT:
    case PUB_TYPE_DENSITY_RESULT:
    case PUB_TYPE_FORMULATION_RESULT:
    case PUB_TYPE_TOTALING_RESULT:
    case PUB_TYPE_DIFFERENTIAL_RESULT:
      return true;
    default:
      return false;
  }
}

std::string PUB_ExportResultsFolder(const std::string& mountPoint) {
  const std::string root = Utilities::root_folder();
  // The slash test keeps a mere common prefix from matching. With the root /box, the mount point
  // /box/usb is inside and kept, while /box2/usb has a 2 where the slash should be and is mapped.
  // A mount point equal to the root isn't longer than it and is mapped too, as is everything when
  // the root is empty. The comparison counts on a root without a slash at its end.
  const bool inside = !root.empty() && mountPoint.size() > root.size() &&
                      mountPoint.compare(0, root.size(), root) == 0 && mountPoint[root.size()] == '/';
  return (inside ? mountPoint : Utilities::root_path(mountPoint)) + kResults;
}

bool PUB_WriteExportRecord(const char* source, uint32_t type, int32_t fileType, const PUB_FormatUnion& record,
                           const std::string& folder) {
  // The path is logged before it is tested, so the log also shows the case in which no file name
  // could be made.
  const std::string path = UTL_Utilities_C::Instance()->getExportFilepath(folder);
  Utilities::SYS_DEBUG_Message(source, __LINE__, Utilities::SYS_DEBUG_INFO, "file_name---------- = %s,%d", path,
                               static_cast<int>(fileType));
  if (path.empty()) return false;
  // A file type of 4, the unread default, or any other unknown number reaches the default branch
  // and writes nothing.
  switch (fileType) {
    case BAL_PUBLISH_FILE_PDF:
      // One new file per report: a report that is not saved leaves no empty file.
      if (Pdf(type, record, path)) return true;
      (void)::unlink(path.c_str());
      return false;
    case BAL_PUBLISH_FILE_XML:
      // XML, CSV and TXT differ from PDF after a failure: the file stays where it is, and only the
      // result tells the caller.
      return Xml(type, record, path) != 0;
    case BAL_PUBLISH_FILE_CSV:
      return Csv(type, record, path) != 0;
    case BAL_PUBLISH_FILE_TXT:
      return Txt(type, record, path) != 0;
    default:
      return false;
  }
}

}  // namespace BalanceBusiness
