#pragma once
// The weighing parameter commands M01 to M67: weighing mode, environment, automatic
// zero, readability and value release (written to the module and then into the
// current application's weighing profile), the module parameter 41067, the two
// external weights and the custom units. Run on the command core's thread; no lock
// of their own (the module link serialises parameter writes).

#include <cstdint>

#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

// The one-parameter profile-bound settings share their algorithm.
class CHT_ProfileBoundCommand_C : public SecurityCore::CMD_CommandBase_C {
 public:
  int QueryData() override;
  int WriteData() override;

 protected:
  CHT_ProfileBoundCommand_C(const char* word, uint16_t ident, const char* definition, uint16_t profileByte)
      : CMD_CommandBase_C(word), m_ident(ident), m_definition(definition), m_profileByte(profileByte) {}
  // The command's own refusal of the parsed value: 0 none, otherwise the status.
  virtual int Check(uint8_t value) = 0;
  // The value the profile takes once the module has the new one.
  virtual uint16_t ProfileValue(uint8_t value) { return value; }
  virtual bool LogsParseFailure() const { return false; }
  virtual bool LogsStoreFailure() const { return false; }
  // The profile field is 16 bits wide (the readability step factor).
  virtual bool WideProfileField() const { return false; }

 private:
  const uint16_t m_ident;
  const char* const m_definition;
  const uint16_t m_profileByte;
};

class CHT_CmdM01_C final : public CHT_ProfileBoundCommand_C {
 public:
  CHT_CmdM01_C() : CHT_ProfileBoundCommand_C("M01", 41001, "k6", 118) {}

 protected:
  int Check(uint8_t value) override;
};

class CHT_CmdM02_C final : public CHT_ProfileBoundCommand_C {
 public:
  CHT_CmdM02_C() : CHT_ProfileBoundCommand_C("M02", 41002, "k5", 119) {}

 protected:
  int Check(uint8_t value) override;
  bool LogsParseFailure() const override { return true; }
};

class CHT_CmdM03_C final : public CHT_ProfileBoundCommand_C {
 public:
  CHT_CmdM03_C() : CHT_ProfileBoundCommand_C("M03", 41003, "k1", 120) {}
  int QueryData() override;

 protected:
  int Check(uint8_t value) override;
  bool LogsStoreFailure() const override { return true; }
};

class CHT_CmdM23_C final : public CHT_ProfileBoundCommand_C {
 public:
  CHT_CmdM23_C() : CHT_ProfileBoundCommand_C("M23", 41023, "k5", 122) {}

 protected:
  int Check(uint8_t value) override;
  uint16_t ProfileValue(uint8_t value) override;
  bool WideProfileField() const override { return true; }
};

class CHT_CmdM29_C final : public CHT_ProfileBoundCommand_C {
 public:
  CHT_CmdM29_C() : CHT_ProfileBoundCommand_C("M29", 41029, "k4", 121) {}

 protected:
  int Check(uint8_t value) override;
  bool LogsParseFailure() const override { return true; }
};

class CHT_CmdM67_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM67_C() : CMD_CommandBase_C("M67") {}
  int QueryData() override;
  int WriteData() override;
};

// The external adjustment weight (41019) and the external test weight (41020).
class CHT_ExternalWeightCommand_C : public SecurityCore::CMD_CommandBase_C {
 public:
  int QueryData() override;
  int WriteData() override;

 protected:
  CHT_ExternalWeightCommand_C(const char* word, uint16_t item, int unitRefusal)
      : CMD_CommandBase_C(word), m_item(item), m_unitRefusal(unitRefusal) {}

 private:
  const uint16_t m_item;
  const int m_unitRefusal;
};

class CHT_CmdM19_C final : public CHT_ExternalWeightCommand_C {
 public:
  CHT_CmdM19_C();
};

class CHT_CmdM20_C final : public CHT_ExternalWeightCommand_C {
 public:
  CHT_CmdM20_C();
};

class CHT_CmdM22_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdM22_C() : CMD_CommandBase_C("M22") {}
  int QueryData() override;
  int WriteData() override;

  // The decimals of a custom unit's readability step: kind 1 multiplication, 2
  // division; 0 for a factor (or working value) of 0 or below.
  [[nodiscard]] static int StepDecimals(uint16_t kind, double factor, double baseResolution, double upperLimit);
};

}  // namespace BalanceBusiness
