#pragma once
// The test weight whose details a routine-test result page opened: the result page
// stores its sequence number, the weight detail page it opens reads it when it is made.
// One instance for the process, made on first use and never deleted (the pages may ask
// for it until the end). GUI thread; not published to QML.

#include <cstdint>

#include "common/GUI_QMLDefinitions.h"

namespace HMI {

class SCR_TestScreenGeneralDataHandler_C : public GUI_QMLDefinitions_C {
  Q_OBJECT

 public:
  static SCR_TestScreenGeneralDataHandler_C* Instance();
  void Initialize() {}

  void setCurrentTestWeightSeq(unsigned char sequence) { m_currentTestWeightSeq = sequence; }
  unsigned char getCurrentTestWeightSeq() const { return m_currentTestWeightSeq; }

 private:
  SCR_TestScreenGeneralDataHandler_C() : GUI_QMLDefinitions_C(nullptr) {}

  [[maybe_unused]] int m_unused{-1};  // nothing reads it
  uint8_t m_currentTestWeightSeq{0};
};

}  // namespace HMI
