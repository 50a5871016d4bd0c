#pragma once
// The command-core fixture with the standard group open.

#include <string>
#include <vector>

#include "CommandCoreFixture.h"

namespace ReportTest {

using CommandFixture = BusinessTest::CommandCoreFixture<0x001>;  // the standard group
using Lines = std::vector<std::string>;

}  // namespace ReportTest
