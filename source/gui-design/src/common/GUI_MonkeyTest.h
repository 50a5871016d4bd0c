#pragma once
// The recording hook of the graphical test automation: the screen manager reports each
// global key it handles. It records nothing; no file is ever opened.

#include <cstdio>
#include <string>

namespace HMI {

class GUI_MonkeyTest_C {
 public:
  static void initCsvFile();
  static void writeMonkeyTestCsvFile(const std::string& entry);

  static std::string m_strFileName;
  static FILE* m_fp;
};

}  // namespace HMI
