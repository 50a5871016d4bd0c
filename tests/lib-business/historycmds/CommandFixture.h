#pragma once
// The command-core fixture with the XM group open.

#include <string>
#include <vector>

#include "CommandCoreFixture.h"

namespace HistoryTest {

using CommandFixture = BusinessTest::CommandCoreFixture<0x008>;  // the XM group
using Lines = std::vector<std::string>;

}  // namespace HistoryTest
