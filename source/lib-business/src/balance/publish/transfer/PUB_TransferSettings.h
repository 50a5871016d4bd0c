#pragma once
// The transfer settings (user data 60241) as the transfer channels read them: the
// switches and delimiters of the keyboard output and the host channel's output mode.

#include <cstdint>

namespace BalanceBusiness {

enum BAL_PublishDecimalDelimiterType_E : int32_t { BAL_DECIMAL_COMMA = 0, BAL_DECIMAL_POINT = 1 };
enum BAL_PublishFieldDelimiterType_E : int32_t {
  BAL_FIELD_NONE = 0,
  BAL_FIELD_TAB = 1,
  BAL_FIELD_COMMA = 2,
  BAL_FIELD_SEMICOLON = 3,
  BAL_FIELD_SPACE = 4,
};
enum BAL_PublishEndCharacterType_E : int32_t {
  BAL_END_CRLF = 0,
  BAL_END_CR = 1,
  BAL_END_LF = 2,
  BAL_END_TAB = 3,
  BAL_END_ENTER = 4,
  BAL_END_NONE = 5,
};

struct PUB_TransferSettings_ST {
  bool transferOn{false};
  bool continuousStarted{false};
  uint8_t updatesPerSecond{0};
  int32_t continuousFormat{0};
  int32_t service{0};
  bool sampleId{false};
  bool descriptionId[3]{};
  bool date{false};
  bool time{false};
  bool signAlways{false};
  bool weightStatus{false};
  bool netIndicator{false};
  bool unit{false};
  int32_t decimalDelimiter{BAL_DECIMAL_POINT};
  int32_t fieldDelimiter{BAL_FIELD_NONE};
  int32_t endOfLine{BAL_END_NONE};
  int32_t outputMode{0};

  // The 40 bytes of the record.
  static PUB_TransferSettings_ST FromBytes(const uint8_t* bytes);
  // From the store; false (and the defaults above) when it cannot be read.
  static bool Read(PUB_TransferSettings_ST& settings);
};

}  // namespace BalanceBusiness
