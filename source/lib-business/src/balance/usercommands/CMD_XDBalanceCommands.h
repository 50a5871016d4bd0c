#pragma once
// The balance data commands a second display, a terminal or a PC reads: the weight in
// a fixed layout (XD2 to XD5), the identity texts (XD6, XD9, XD10), the XD11 stream
// request and a flag kept in memory (XD12).

#include <string>

#include "command/CMD_CommandBase.h"
#include "command/CMD_ParameterCommands.h"
#include "weighing/WP_WeighingTypes.h"

namespace BalanceBusiness {

// The weight line of XD2 to XD5 for a converted weight; empty when it is refused (I).
struct CMD_XDWeightLine_ST {
  bool refused{false};
  std::string text;
};

class CMD_XDWeight_C : public SecurityCore::CMD_CommandBase_C {
 public:
  enum class Kind { kUnit2, kApplication, kStable, kAny };
  CMD_XDWeight_C(const char* word, Kind kind) : CMD_CommandBase_C(word), m_kind(kind) {}
  int QueryData() override;

  // The reply line for a converted weight (word, status, fields), or refused.
  [[nodiscard]] static CMD_XDWeightLine_ST Line(const char* word, Kind kind,
                                                const Utilities::WP_WEIGHT_tRoundedWeight& rounded,
                                                const std::string& weightText, const std::string& unitText, int step,
                                                bool approved, int32_t lftMode);
  [[nodiscard]] static int ApprovalValue(bool approved, uint32_t valueKind, int32_t lftMode);
  // The platform code of the current application's unit; 0 without an application or
  // with a unit the platform has no code for.
  [[nodiscard]] static uint32_t ApplicationUnit();

 private:
  Kind m_kind;
};

class CMD_XD2_C final : public CMD_XDWeight_C {
 public:
  CMD_XD2_C() : CMD_XDWeight_C("XD2", Kind::kUnit2) {}
};
class CMD_XD3_C final : public CMD_XDWeight_C {
 public:
  CMD_XD3_C() : CMD_XDWeight_C("XD3", Kind::kApplication) {}
};
class CMD_XD4_C final : public CMD_XDWeight_C {
 public:
  CMD_XD4_C() : CMD_XDWeight_C("XD4", Kind::kStable) {}
};
class CMD_XD5_C final : public CMD_XDWeight_C {
 public:
  CMD_XD5_C() : CMD_XDWeight_C("XD5", Kind::kAny) {}
};

// The manufacturer text: the value and the default of XP0332.
class CMD_XD6_C final : public PlatformCore::CMD_NVValueCommand_C {
 public:
  CMD_XD6_C();
};

// XD7 and XD8 start the internal or external adjustment for this host; the adjustment
// answers on the connection later, with the word it was handed.
class CMD_XDAdjust_C : public SecurityCore::CMD_CommandBase_C {
 public:
  explicit CMD_XDAdjust_C(const char* word) : CMD_CommandBase_C(word) {}
  int QueryData() override;
  int WriteData() override;
};

class CMD_XD7_C final : public CMD_XDAdjust_C {
 public:
  CMD_XD7_C() : CMD_XDAdjust_C("XD7") {}
};
class CMD_XD8_C final : public CMD_XDAdjust_C {
 public:
  CMD_XD8_C() : CMD_XDAdjust_C("XD8") {}
};

class CMD_XD9_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XD9_C() : CMD_CommandBase_C("XD9") {}
  int QueryData() override;
  int WriteData() override;
};

class CMD_XD10_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XD10_C() : CMD_CommandBase_C("XD10") {}
  int QueryData() override;
};

// Answered by the stream task; the object itself says nothing.
class CMD_XD11_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XD11_C() : CMD_CommandBase_C("XD11") {}
  int QueryData() override;
};

class CMD_XD12_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CMD_XD12_C() : CMD_CommandBase_C("XD12") {}
  int QueryData() override;
  int WriteData() override;
  // The flag, 0 after start; never stored.
  static bool Flag();
  static void SetFlag(bool on);
};

}  // namespace BalanceBusiness
