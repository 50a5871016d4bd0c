/*
 * Checks that the base path keeps its trailing slash.
 */
#include <gtest/gtest.h>

#include "system/SYS_Path.h"
TEST(Path, Basepath) { EXPECT_EQ(Utilities::basepath("/usr/bin/app"), "/usr/bin/"); }
