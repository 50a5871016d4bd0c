#pragma once
// The service software's record commands: weighing profiles (XM1071, XM1072,
// XM1110, XM1111), calibration certificates (XM1073, XM1074), certified minimum
// weights (XM1075, XM1076) and the service profile (XM1084). They read and write the
// user-data store only and take its locks, none of their own; a failure after a
// first write leaves that write in place.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "command/CMD_CommandBase.h"
#include "system/SYS_Clock.h"

namespace BalanceBusiness {

namespace CHT_ProfileRecords {
// Copies text into a field of room bytes with its terminating zero (the rest zeroed),
// cut at a UTF-8 character boundary; false when the whole text did not fit.
bool CopyText(uint8_t* field, size_t room, std::string_view text);
// Characters of a UTF-8 text (bytes that do not continue a character).
size_t Utf8Length(std::string_view text);
// "YYYY-MM-DD" (years 2000 to 2037) of a certificate; false when malformed.
bool ParseCertificateDate(std::string_view text, Utilities::SYS_Date_ST& date);
// Readability index 0 to 9 and step factor; other factors read as index 1, other
// indexes as factor 1.
uint16_t FactorOfIndex(uint16_t index);
uint16_t IndexOfFactor(uint16_t factor);
// The module's allowed-readability bit of a factor, -1 for none.
int AllowedBitOfFactor(uint16_t factor);
// The parse records have the native layout of their type strings.
bool LayoutsAgree();
}  // namespace CHT_ProfileRecords

class CHT_RecordCommand_C : public SecurityCore::CMD_CommandBase_C {
 protected:
  using CMD_CommandBase_C::CMD_CommandBase_C;
  // word E n "text"
  void ReplyError(int number, const char* text);
};

class CHT_CmdXM1071_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1071_C() : CHT_RecordCommand_C("XM1071") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1072_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1072_C() : CHT_RecordCommand_C("XM1072") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1073_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1073_C() : CHT_RecordCommand_C("XM1073") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1074_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1074_C() : CHT_RecordCommand_C("XM1074") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1075_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1075_C() : CHT_RecordCommand_C("XM1075") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1076_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1076_C() : CHT_RecordCommand_C("XM1076") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1084_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1084_C() : CHT_RecordCommand_C("XM1084") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1110_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1110_C() : CHT_RecordCommand_C("XM1110") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdXM1111_C final : public CHT_RecordCommand_C {
 public:
  CHT_CmdXM1111_C() : CHT_RecordCommand_C("XM1111") {}
  int QueryData() override;
  int WriteData() override;
};

}  // namespace BalanceBusiness
