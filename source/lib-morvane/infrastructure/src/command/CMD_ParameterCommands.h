#pragma once
// The platform's service parameter commands of the XM, XP and XA groups: most read or
// write one value of the non-volatile system data, driven by one table (id, type
// definition, reply form, default when nothing is stored) behind thin classes; a few
// are lists of small tables, fixed identification replies or the versions of
// built-in components.

#include <cstdint>

#include "command/CMD_CommandBase.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_ListCommandBase.h"

namespace PlatformCore {

// How a value command prints and stores its value.
enum class CMD_NVForm_E {
  kPlain,        // the definition's text form
  kDaysHours,    // seconds as days and hours
  kSigned,       // two fields printed as signed numbers
  kThreeDigits,  // two blanks and three digits, any read error 000
  kReadState,    // logged, any read error the default
  kStoreDefault  // nothing stored: the default is stored as well
};

struct CMD_NVValueRow_ST {
  const char* word;
  uint16_t id;
  const char* definition;       // read, stored and printed with it
  const char* writeDefinition;  // the write's parameters; null: the definition
  CMD_NVForm_E form;
  const char* defaultText;  // parsed with the definition when nothing is stored
};

// The manufacturer text of NV 332 when none is stored, shared by XP0332 and XD6, in
// the definition's text form.
inline constexpr const char* kCMD_ManufacturerDefault = "\"QUORBEL PRALDE\"";

// The row of a word, or null.
[[nodiscard]] const CMD_NVValueRow_ST* CMD_FindNVValueRow(const char* word);

class CMD_NVValueCommand_C : public SecurityCore::CMD_CommandBase_C {
 public:
  explicit CMD_NVValueCommand_C(const CMD_NVValueRow_ST& row) : CMD_CommandBase_C(row.word), m_row(&row) {}
  int QueryData() override;
  int WriteData() override;

 protected:
  // For a row the object holds itself: set before the first Process.
  explicit CMD_NVValueCommand_C(const char* word) : CMD_CommandBase_C(word) {}
  // After a successful store.
  virtual void Stored() {}
  const CMD_NVValueRow_ST* m_row{nullptr};
};

#define BELSORA_NV_VALUE_COMMAND(Word)                                     \
  class CMD_##Word##_C final : public CMD_NVValueCommand_C {               \
   public:                                                                 \
    CMD_##Word##_C() : CMD_NVValueCommand_C(*CMD_FindNVValueRow(#Word)) {} \
  };
BELSORA_NV_VALUE_COMMAND(XM1016)
BELSORA_NV_VALUE_COMMAND(XM1021)
BELSORA_NV_VALUE_COMMAND(XM1022)
BELSORA_NV_VALUE_COMMAND(XM1039)
BELSORA_NV_VALUE_COMMAND(XM1040)
BELSORA_NV_VALUE_COMMAND(XM1062)
BELSORA_NV_VALUE_COMMAND(XM1063)
BELSORA_NV_VALUE_COMMAND(XM1080)
BELSORA_NV_VALUE_COMMAND(XM1113)
BELSORA_NV_VALUE_COMMAND(XP0301)
BELSORA_NV_VALUE_COMMAND(XP0302)
BELSORA_NV_VALUE_COMMAND(XP0306)
BELSORA_NV_VALUE_COMMAND(XP0322)
BELSORA_NV_VALUE_COMMAND(XP0332)
BELSORA_NV_VALUE_COMMAND(XP0358)
BELSORA_NV_VALUE_COMMAND(XP0381)
BELSORA_NV_VALUE_COMMAND(XP0382)
BELSORA_NV_VALUE_COMMAND(XP0384)
BELSORA_NV_VALUE_COMMAND(XP0385)
BELSORA_NV_VALUE_COMMAND(XP0386)
BELSORA_NV_VALUE_COMMAND(XP0387)
BELSORA_NV_VALUE_COMMAND(XP0908)
BELSORA_NV_VALUE_COMMAND(XP0930)
BELSORA_NV_VALUE_COMMAND(XP0936)
BELSORA_NV_VALUE_COMMAND(XP0945)
BELSORA_NV_VALUE_COMMAND(XP0946)
BELSORA_NV_VALUE_COMMAND(XP0957)
BELSORA_NV_VALUE_COMMAND(XP0969)
BELSORA_NV_VALUE_COMMAND(XA1009)
#undef BELSORA_NV_VALUE_COMMAND

// The serial number; a store in production mode restarts the module's authentication.
class CMD_XP0304_C final : public CMD_NVValueCommand_C {
 public:
  CMD_XP0304_C() : CMD_NVValueCommand_C(*CMD_FindNVValueRow("XP0304")) {}

 protected:
  void Stored() override;
};

// The generic value commands whose number is their id: built with word and definition.
class CMD_XP03nn_C final : public CMD_NVValueCommand_C {
 public:
  CMD_XP03nn_C(const char* word, const char* definition);

 private:
  CMD_NVValueRow_ST m_ownRow;
};

class CMD_XM0002_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XM0002_C() : CMD_CommandBase_C("XM0002") {}
  int QueryData() override { return SecurityCore::CMD_REPLY_NONE; }
  int WriteData() override { return SecurityCore::CMD_REPLY_A; }
  bool CanProcessCommand() override { return true; }
};

// XM0007, XM0008, XP3109 and XM1081.
class CMD_FixedReply_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  explicit CMD_FixedReply_C(const char* word) : CMD_CommandBase_C(word) {}
  int QueryData() override;
  int WriteData() override;
};

class CMD_XM0021_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CMD_XM0021_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CMD_XM1015_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CMD_XM1015_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CMD_XP0318_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CMD_XP0318_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CMD_XP0319_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CMD_XP0319_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

class CMD_XP0942_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CMD_XP0942_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;
};

}  // namespace PlatformCore
