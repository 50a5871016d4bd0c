// Compiled into every user-interface test program: the program's application object
// exists before the first test and is destroyed after the last.

#include <gtest/gtest.h>

#include <memory>

#include "common/GUI_QtApplication.h"
#include "system/SYS_Locale.h"

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "gui-test";
    static char* argv[] = {name, nullptr};
    m_application = std::make_unique<HMI::GUI_QtApplication_C>(argc, argv);
    Utilities::SYS_FixNumericLocale();
  }
  void TearDown() override { m_application.reset(); }

 private:
  std::unique_ptr<HMI::GUI_QtApplication_C> m_application;
};

[[maybe_unused]] testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
