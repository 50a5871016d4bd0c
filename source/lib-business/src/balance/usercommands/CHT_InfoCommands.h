#pragma once
// The identification commands that report fixed texts and the balance's own numbers:
// I1 (texts), I2 (model and capacity), I3 (application version and TDNR), I4 (serial
// number), I10 (balance id), I14 (the module table), I28 (levelling), I37 (ranges),
// I33 (service counter), I35 (the list texts), I50 (remaining ranges), I53 (the IPv4 configuration), I59 (balance
// state), I36 and I71 (weighing parameters), I72 (the serial number's check word) and I83 (module versions). Run on the
// command core's thread, inside its mutex.

#include <cstdint>
#include <string>

#include "command/CMD_CommandBase.h"
#include "command/CMD_ListCommandBase.h"

namespace BalanceBusiness {

// The I83 tables, filled by every I83 object as it is made (inside the core's mutex,
// the only place that writes them). Each text carries its double quotes.
extern std::string moduleName[4];
extern std::string SWVerList[4];

class CHT_CmdI1_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI1_C() : CMD_CommandBase_C("I1") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI2_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI2_C() : CMD_CommandBase_C("I2") {}
  int QueryData() override;
  int WriteData() override;
};

// The module table, six categories of up to four entries: names, model, software
// identification numbers, software versions, serial numbers and TDNR. Every parameter
// text is a query; the table is read afresh on the object's first request.
class CHT_CmdI14_C : public SecurityCore::CMD_ListCommandBase_C {
 public:
  static constexpr unsigned kCategories = 6;
  static constexpr unsigned kEntries = 4;

  CHT_CmdI14_C();
  int Query_SubCommand_Data(unsigned int category, bool isLast) override;
  // The texts of the modules as far as the table names them; each true when not empty.
  virtual bool QuerySystemPN(std::string& text);
  virtual bool QueryLevelingPN(std::string& text);
  virtual bool QueryDSFunctionPN(std::string& text);
  virtual bool QuerySystemSN(std::string& text);
  virtual bool QueryLevelingSN(std::string& text);
  virtual bool QueryDSFunctionSN(std::string& text);

 private:
  void LoadTable();
  int SendEntry(unsigned category, unsigned entry, bool last);

  bool m_loaded{false};
  unsigned m_entries[kCategories]{kEntries, kEntries, kEntries, kEntries, kEntries, kEntries};
};

class CHT_CmdI28_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI28_C() : CMD_CommandBase_C("I28") {}
  int QueryData() override;
};

class CHT_CmdI37_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI37_C() : CMD_CommandBase_C("I37") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI3_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI3_C() : CMD_CommandBase_C("I3") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI4_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI4_C() : CMD_CommandBase_C("I4") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI10_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI10_C() : CMD_CommandBase_C("I10") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI33_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI33_C() : CMD_CommandBase_C("I33") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI35_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI35_C() : CMD_CommandBase_C("I35") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI36_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI36_C() : CMD_CommandBase_C("I36") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI50_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI50_C() : CMD_CommandBase_C("I50") {}
  int QueryData() override;
};

class CHT_CmdI53_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI53_C() : CMD_CommandBase_C("I53") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI59_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI59_C() : CMD_CommandBase_C("I59") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI71_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI71_C() : CMD_CommandBase_C("I71") {}
  int QueryData() override;
  int WriteData() override;
};

class CHT_CmdI72_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI72_C() : CMD_CommandBase_C("I72") {}
  int QueryData() override;
  int WriteData() override;
  // The check word of a serial number and a service counter.
  [[nodiscard]] static uint32_t CheckWord(const std::string& serial, uint16_t counter);
};

class CHT_CmdI83_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdI83_C();
  int QueryData() override;
  int WriteData() override;

 private:
  std::string Line(char status, int index) const;
};

}  // namespace BalanceBusiness
