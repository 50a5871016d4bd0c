/*
 * Checks that a new message queue accepts a first message, reported as 1.
 */
#include <gtest/gtest.h>
#include "rtos/COR_MessageQueue.h"
TEST(MessageQueue, Smoke) { PlatformCore::COR_MessageQueue_C q(3, "q"); EXPECT_EQ(q.SendMsgEvent(1,2),1); }
