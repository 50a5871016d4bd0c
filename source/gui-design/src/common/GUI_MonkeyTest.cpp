#include "common/GUI_MonkeyTest.h"

#include "system/SYS_Diagnostics.h"

namespace HMI {

std::string GUI_MonkeyTest_C::m_strFileName;
FILE* GUI_MonkeyTest_C::m_fp = nullptr;

void GUI_MonkeyTest_C::initCsvFile() {
  m_strFileName = Utilities::getMonkeyTestXYPositionFilePath() + "/" + "monkey_test_record.csv";
}

void GUI_MonkeyTest_C::writeMonkeyTestCsvFile(const std::string& entry) { (void)entry; }

}  // namespace HMI
