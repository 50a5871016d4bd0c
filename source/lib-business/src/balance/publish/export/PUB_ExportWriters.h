#pragma once
// What the USB stick and the file share channels share: the publishing settings they
// read, the publish types they export, the folder they write to and the writer of
// each type and export file type.

#include <cstdint>
#include <string>

#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/PUB_PublishTypes.h"

namespace BalanceBusiness {

enum BAL_PublishFileType_E : int32_t {
  BAL_PUBLISH_FILE_PDF = 0,
  BAL_PUBLISH_FILE_XML = 1,
  BAL_PUBLISH_FILE_CSV = 2,
  BAL_PUBLISH_FILE_TXT = 3,
  BAL_PUBLISH_FILE_UNREAD = 4,
};

// The fields of the publishing settings that decide where and how a record is exported.
struct PUB_ExportSettings_ST {
  bool read{false};
  bool exportOn{false};
  int32_t storage{-1};  // BAL_PublishExportStorage_E
  int32_t fileType{BAL_PUBLISH_FILE_UNREAD};
  int32_t delimiter{-1};
  // A change of one of these starts a new export file.
  [[nodiscard]] bool SameFile(const PUB_ExportSettings_ST& other) const {
    return exportOn == other.exportOn && storage == other.storage && fileType == other.fileType &&
           delimiter == other.delimiter;
  }
};

PUB_ExportSettings_ST PUB_ReadExportSettings();

// The fifteen sample and result types that are written as export files.
bool PUB_IsExportedType(uint32_t type);

// The results folder below a device's mount point, as a path of this file system: a
// device path is mapped into the sandbox root, a path already inside it is kept.
std::string PUB_ExportResultsFolder(const std::string& mountPoint);

// Asks for the export file of the record in folder and writes the record with the
// writer of the file type; false when there is no file or the writer failed. Logs
// "file_name---------- = %s,%d".
bool PUB_WriteExportRecord(const char* source, uint32_t type, int32_t fileType, const PUB_FormatUnion& record,
                           const std::string& folder);

}  // namespace BalanceBusiness
