/*
 * Hashes passwords with bcrypt and checks them against intact and damaged hashes.
 * hashPasswordWithCost takes the cost as an argument, while UTL_ConvertToHashedPassword uses 12. A
 * bcrypt string carries its own cost and salt, so UTL_Check_PasswordWithHash needs only the
 * password and that string, whichever function made it.
 */
#include <gtest/gtest.h>

#include <string>

#include "SecretScan.h"
#include "common/UTL_Password.h"

// Cost 4 keeps these tests quick; the one test at the real cost checks its form.
TEST(UtlPassword, HashesVerifyAndWrongPasswordsDoNot) {
  TestSupport::RegisterUserPassword("s3cret!");
  TestSupport::RegisterUserPassword("s3cret?");
  std::string first, second;
  ASSERT_EQ(Utilities::detail::hashPasswordWithCost("s3cret!", first, 4), 1);
  ASSERT_EQ(Utilities::detail::hashPasswordWithCost("s3cret!", second, 4), 1);
  EXPECT_NE(first, second);  // a fresh salt each time
  EXPECT_TRUE(UTL_Check_PasswordWithHash("s3cret!", first));
  EXPECT_TRUE(UTL_Check_PasswordWithHash("s3cret!", second));
  EXPECT_FALSE(UTL_Check_PasswordWithHash("s3cret?", first));
  EXPECT_FALSE(UTL_Check_PasswordWithHash("", first));

  std::string empty;
  ASSERT_EQ(Utilities::detail::hashPasswordWithCost("", empty, 4), 1);
  EXPECT_TRUE(UTL_Check_PasswordWithHash("", empty));
  EXPECT_FALSE(UTL_Check_PasswordWithHash("x", empty));
}

TEST(UtlPassword, MalformedStoredHashesNeverMatch) {
  std::string good;
  ASSERT_EQ(Utilities::detail::hashPasswordWithCost("pw", good, 4), 1);
  std::string badCost = good;
  // A cost 4 hash starts with "$2a$04$", so index 4 is the first cost digit. Index 10 lies in the
  // salt that follows, whose alphabet has no '!'.
  badCost[4] = 'x';
  std::string badSalt = good;
  badSalt[10] = '!';
  // A full hash has 60 characters, so 59 is one too few.
  for (const std::string& hash : {std::string(), std::string("plain"), good.substr(0, 59), badCost, badSalt}) {
    SCOPED_TRACE(hash);
    EXPECT_FALSE(UTL_Check_PasswordWithHash("pw", hash));
  }
}

TEST(UtlPassword, UsesBcryptVersion2aWithCost12) {
  std::string hash = "replaced";
  ASSERT_EQ(UTL_ConvertToHashedPassword("operator", hash), 1);
  EXPECT_EQ(hash.size(), 60u);
  EXPECT_EQ(hash.substr(0, 7), "$2a$12$");
  EXPECT_TRUE(UTL_Check_PasswordWithHash("operator", hash));
  EXPECT_FALSE(UTL_Check_PasswordWithHash("Operator", hash));
}
