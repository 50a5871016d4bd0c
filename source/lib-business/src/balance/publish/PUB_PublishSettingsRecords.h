#pragma once
// The stored layouts of the publishing settings as the settings screens edit them:
// printout and file export (user data 60240) and data transfer (60241). Switches are
// bytes (any non-zero byte is on), enumerations 32-bit; the reserved bytes are kept as
// stored. The channels read the same items through their own decoders.

#include <cstddef>
#include <cstdint>

#include "balance/publish/transfer/PUB_TransferSettings.h"

namespace BalanceBusiness {

// 0: the maker's command-set format; 1 and 2: those of two earlier balance families.
enum BAL_PublishTransferOutputFormat_E : int32_t {
  BAL_TRANSFER_FORMAT_KVEL = 0,
  BAL_TRANSFER_FORMAT_EARLIER_1 = 1,
  BAL_TRANSFER_FORMAT_EARLIER_2 = 2,
};

// The command service's output: single weights, or continuous (1).
enum BAL_PublishTransferOutputMode_E : int32_t {
  BAL_TRANSFER_MODE_SINGLE = 0,
  BAL_TRANSFER_MODE_CONTINUOUS = 1,
};

// User data 60240 (24 bytes).
struct CFG_PublishPrintExport_ST {
  static constexpr size_t kSize = 24;

  uint8_t printoutOn;
  uint8_t exportFileOn;
  uint8_t workflowResults;
  uint8_t adjustmentResults;
  uint8_t testResults;
  uint8_t reserved5[3];
  int32_t exportStorage;  // BAL_PublishExportStorage_E, 0 or 1
  int32_t fileType;       // BAL_PublishFileType_E, 0 to 3
  uint8_t showInPrintoutFile;
  uint8_t reserved17[3];
  int32_t csvFieldDelimiter;  // BAL_PublishFieldDelimiterType_E, 0 to 4
};
static_assert(offsetof(CFG_PublishPrintExport_ST, testResults) == 4 &&
              offsetof(CFG_PublishPrintExport_ST, exportStorage) == 8 &&
              offsetof(CFG_PublishPrintExport_ST, fileType) == 12 &&
              offsetof(CFG_PublishPrintExport_ST, showInPrintoutFile) == 16 &&
              offsetof(CFG_PublishPrintExport_ST, csvFieldDelimiter) == 20 &&
              sizeof(CFG_PublishPrintExport_ST) == CFG_PublishPrintExport_ST::kSize);

// User data 60241 (40 bytes).
struct CFG_PublishTransfer_ST {
  static constexpr size_t kSize = 40;

  uint8_t transferOn;
  uint8_t continuousMode;
  uint8_t updateSeconds;
  uint8_t reserved3;
  int32_t outputFormat;  // BAL_PublishTransferOutputFormat_E, 0 to 2
  int32_t service;       // BAL_PublishTransferServiceType_E, 0 to 2
  uint8_t sampleId;
  uint8_t descriptionId[3];
  uint8_t date;
  uint8_t time;
  uint8_t reserved18[2];
  uint8_t alwaysSign;
  uint8_t weightStatus;
  uint8_t netIndicator;
  uint8_t unit;
  int32_t decimalDelimiter;  // BAL_PublishDecimalDelimiterType_E, 0 or 1
  int32_t fieldDelimiter;    // BAL_PublishFieldDelimiterType_E, 0 to 4
  int32_t endOfLine;         // BAL_PublishEndCharacterType_E, 0 to 5
  int32_t outputMode;        // BAL_PublishTransferOutputMode_E
};
static_assert(offsetof(CFG_PublishTransfer_ST, outputFormat) == 4 && offsetof(CFG_PublishTransfer_ST, service) == 8 &&
              offsetof(CFG_PublishTransfer_ST, sampleId) == 12 && offsetof(CFG_PublishTransfer_ST, date) == 16 &&
              offsetof(CFG_PublishTransfer_ST, time) == 17 && offsetof(CFG_PublishTransfer_ST, alwaysSign) == 20 &&
              offsetof(CFG_PublishTransfer_ST, unit) == 23 &&
              offsetof(CFG_PublishTransfer_ST, decimalDelimiter) == 24 &&
              offsetof(CFG_PublishTransfer_ST, fieldDelimiter) == 28 &&
              offsetof(CFG_PublishTransfer_ST, endOfLine) == 32 && offsetof(CFG_PublishTransfer_ST, outputMode) == 36 &&
              sizeof(CFG_PublishTransfer_ST) == CFG_PublishTransfer_ST::kSize);

}  // namespace BalanceBusiness
