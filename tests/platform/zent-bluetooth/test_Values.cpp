/*
 * Checks the parts of the library that need no Bluetooth service: exception texts, the choice of a
 * pairing exception from an error text, the address taken from an object path, and the profile
 * created for a UUID. Callers meet these values as plain texts and pointers, so the tests compare
 * exact wording, empty results and null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DbusTestBus.h"
#include "zent-bluetooth/Device.h"
#include "zent-bluetooth/Exception.h"
#include "zent-bluetooth/Profile.h"

namespace bt = qz::zent::bluetooth;
using ::testing::HasSubstr;

TEST(BluetoothExceptions, TextsCarryTheTagTheTypeAndTheMessage) {
  EXPECT_STREQ(bt::OperationFailedException("no bus").what(), "[qz.zent.bluetooth.OperationFailedException] no bus");
  EXPECT_STREQ(bt::InvalidArgumentException("x").what(), "[qz.zent.bluetooth.InvalidArgumentException] x");
  // The exceptions built without an argument bring a fixed message, and their tag names the
  // pairing group before the type.
  EXPECT_STREQ(bt::AlreadyExistException().what(),
               "[qz.zent.bluetooth.ExceptionPairing.ExceptionAlreadyExist] already exists");
  EXPECT_STREQ(bt::AuthenticationException().what(),
               "[qz.zent.bluetooth.ExceptionPairing.ExceptionAuthentication] authentication error");
  EXPECT_STREQ(bt::CommFailedException().what(),
               "[qz.zent.bluetooth.ExceptionPairing.ExceptionCommFailed] communication error");
  EXPECT_STREQ(bt::ConnectingException("c").what(), "[qz.zent.bluetooth.ExceptionConnecting] c");
  EXPECT_STREQ(bt::PairingException("p").what(), "[qz.zent.bluetooth.ExceptionPairing] p");
}

TEST(PairingExceptionHelper, ChoosesTheExceptionOfTheFirstKnownName) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"[org.bluez.Error.AlreadyExists] Already Exists", "ExceptionAlreadyExist] already exists"},
      {"[org.bluez.Error.AuthenticationCanceled] x", "ExceptionAuthentication] authentication error"},
      {"[org.bluez.Error.AuthenticationFailed] x", "ExceptionAuthentication] authentication error"},
      {"[org.bluez.Error.AuthenticationRejected] x", "ExceptionAuthentication] authentication error"},
      {"[org.bluez.Error.AuthenticationTimeout] x", "ExceptionAuthentication] authentication error"},
      {"[org.bluez.Error.ConnectionAttemptFailed] Page Timeout", "ExceptionCommFailed] communication error"},
      {"[org.bluez.Error.InProgress] In Progress",
       "[qz.zent.bluetooth.ExceptionPairing] [org.bluez.Error.InProgress] In Progress"},
  };
  // The catch below takes the base type, so the more specific exceptions must derive from
  // PairingException; another type would end the test as a failure. A name without its own type,
  // such as InProgress, keeps the whole text.
  for (const auto& c : cases) {
    try {
      bt::PairingExceptionHelper::FindAndThrow(c.text);
    } catch (const bt::PairingException& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.expected)) << c.text;
      // Skips the failure below, which is reached only when the helper returns without throwing.
      continue;
    }
    ADD_FAILURE() << "nothing thrown for " << c.text;
  }
}

TEST(BluezDeviceInfo, TakesTheAddressFromTheLastDevicePart) {
  // The part after "dev_" becomes the address, with each underscore turned into a colon.
  EXPECT_EQ(bt::BluezDeviceInfo::GetAddressFromObjectPath("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF"),
            "AA:BB:CC:DD:EE:FF");
  EXPECT_EQ(bt::BluezDeviceInfo::GetAddressFromObjectPath("/org/bluez/hci1/dev_00_11_22_33_44_55"),
            "00:11:22:33:44:55");
  testing::internal::CaptureStdout();
  // A path that ends at the adapter has no device part: the result is an empty text and a printed
  // line, not an exception.
  EXPECT_EQ(bt::BluezDeviceInfo::GetAddressFromObjectPath("/org/bluez/hci0"), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** did not find address in object path /org/bluez/hci0\n");
}

TEST(ProfileFactory, KnowsTheSerialPortProfileInEitherCase) {
  // The profile's link opens a bus connection of its own.
  TestSupport::DbusTestBus bus;
  auto spp = bt::ProfileFactory::CreateProfile("00001101-0000-1000-8000-00805f9b34fb", "00:12:6F:AA:BB:CC");
  ASSERT_NE(spp, nullptr);
  EXPECT_NE(dynamic_cast<bt::SppProfile*>(spp.get()), nullptr);
  // The UUID was passed with lower-case digits and comes back in upper case, so the lookup cannot
  // be an exact text comparison.
  EXPECT_EQ(spp->GetUuid(), "00001101-0000-1000-8000-00805F9B34FB");
  // An unknown UUID gives a null pointer and no exception, so a caller has to check the result.
  EXPECT_EQ(bt::ProfileFactory::CreateProfile("0000110a-0000-1000-8000-00805f9b34fb", "00:12:6F:AA:BB:CC"), nullptr);
  EXPECT_EQ(bt::ProfileFactory::CreateProfile("", ""), nullptr);
}
