// The values, text rules and wire records of libzent-mounting, without a bus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "zent-mounting/Exception.h"
#include "zent-mounting/Serializer.h"
#include "zent-mounting/Uri.h"
#include "zent-mounting/Values.h"

using namespace qz::zent::mounting;
using ::testing::StartsWith;

namespace {

// Runs f and returns the text of the std::exception it throws, copied before the exception object
// is gone. An empty string means that nothing was thrown, and the error record table below relies
// on this for code 4. Anything not derived from std::exception passes through and fails the test.
template <typename F>
std::string thrownText(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(MountingException, TextIsPrefixShortTypeNameAndMessage) {
  EXPECT_STREQ(PermissionDeniedException().what(), "[qz.zent.mounting.PermissionDenied] See mounting configuration");
  EXPECT_STREQ(OperationFailedException("x").what(), "[qz.zent.mounting.OperationFailed] x");
  EXPECT_STREQ(InvalidArgumentException("y").what(), "[qz.zent.mounting.InvalidArgument] y");
  // An empty message still leaves the blank after the closing bracket, so the prefix has the same
  // shape with or without a message.
  EXPECT_STREQ(PathResolvingException("").what(), "[qz.zent.mounting.PathResolving] ");
  const PathResolvingException e("z");
  EXPECT_EQ(e.GetType(), Exception::Type::PathResolving);
  // GetMessage returns the bare message, while what() returns it with the prefix; the serializer
  // tests further down expect the bare form in a record.
  EXPECT_EQ(e.GetMessage(), "z");
}

TEST(MountingUri, SplitsAndRefusesByTheRules) {
  struct Row {
    const char* text;
    bool valid;
    const char* scheme;
    const char* host;
    const char* path;
  };
  const Row rows[] = {
      {"smb://server/share/dir", true, "smb", "server", "share/dir"},
      {"//10.0.0.5/data", true, "", "10.0.0.5", "data"},
      {"smb:////x", true, "smb", "/", "x"},
      {"a_1://h/p/", true, "a_1", "h", "p/"},
      {"smb://server/", false, "", "", ""},
      {"smb://server", false, "", "", ""},
      {"smb:/server/share", false, "", "", ""},
      {"smb:///share", false, "", "", ""},
      {"smb://ser\nver/share", false, "", "", ""},
      {"smb://server/sh\rare", false, "", "", ""},
      {"s-b://server/share", false, "", "", ""},
      {"server/share", false, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    if (row.valid) {
      const Uri::Components c = Uri::ToUriComponents(row.text);
      EXPECT_EQ(c.scheme, row.scheme);
      EXPECT_EQ(c.host, row.host);
      EXPECT_EQ(c.path, row.path);
    } else {
      // The message repeats the refused text unchanged, line breaks included. The scheme, host and
      // path columns are not looked at for these rows.
      EXPECT_EQ(thrownText([&] { Uri::ToUriComponents(row.text); }),
                std::string("[qz.zent.mounting.InvalidArgument] Invalid URI (") + row.text + ")");
    }
  }
  // RemoveScheme keeps the two slashes, so its result is again a text that splits as a URI. A text
  // without a scheme comes back as it is, and one that is no URI does not throw.
  EXPECT_EQ(Uri::RemoveScheme("smb://host/a/b"), "//host/a/b");
  EXPECT_EQ(Uri::RemoveScheme("//host/a/b"), "//host/a/b");
  EXPECT_EQ(Uri::RemoveScheme("no uri"), "no uri");
}

TEST(MountingValidator, AnswersTheTableOfTexts) {
  struct Row {
    const char* text;
    bool absolute;
    bool smb;
    bool ipv4;
  };
  // The three answers are independent of each other. "//host/share" is both an absolute name and
  // an SMB URL, and "/mnt/../x" counts as absolute because the dots are not resolved. For IPv4 an
  // octet has one to three digits with a value up to 255: "010" passes, "0001" has a digit too
  // many and 256 is too large. A port makes the host no IPv4 address but leaves the SMB URL valid.
  // The "192x168x1x20" row would pass if the separator matched any character instead of a dot.
  const Row rows[] = {
      {"smb://host/share", false, true, false},
      {"//host/share", true, true, false},
      {"cifs://host/share", false, false, false},
      {"SMB://host/share", false, false, false},
      {"smb://host/", false, false, false},
      {"/", true, false, false},
      {"/mnt/../x", true, false, false},
      {"", false, false, false},
      {"mnt/usb", false, false, false},
      {"smb://192.168.1.20/share", false, true, true},
      {"//010.0.0.1/x", true, true, true},
      {"smb://255.255.255.255/x", false, true, true},
      {"smb://192.168.1.256/share", false, true, false},
      {"smb://192.168.1/share", false, true, false},
      {"smb://1.2.3.4.5/share", false, true, false},
      {"smb://192.168.1.20:445/share", false, true, false},
      {"smb://192x168x1x20/share", false, true, false},
      {"smb://1..2.3/share", false, true, false},
      {"smb://0001.2.3.4/share", false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Validator::IsValidAbsoluteFileName(row.text), row.absolute);
    EXPECT_EQ(Validator::IsValidSmbUrl(row.text), row.smb);
    EXPECT_EQ(Validator::IsHostIpv4(row.text), row.ipv4);
  }
}

TEST(MountingValidator, RefusesHugeTextsWithoutCrashing) {
  // Apart from their length of over a million characters these texts follow the rules, so it is
  // the length alone that gets them refused. The validators answer false, whereas Uri and Source
  // throw.
  const std::string huge = "smb://h/" + std::string(1 << 20, 'x');
  EXPECT_FALSE(Validator::IsValidSmbUrl(huge));
  EXPECT_FALSE(Validator::IsHostIpv4("smb://1.2.3.4/" + std::string(1 << 20, 'x')));
  EXPECT_THROW(Uri::ToUriComponents(huge), InvalidArgumentException);
  // The limit holds for plain absolute paths as well, not just for URLs.
  EXPECT_THROW(Source("/" + std::string(1 << 20, 'x')), InvalidArgumentException);
  EXPECT_THROW(Source{huge}, InvalidArgumentException);
}

TEST(MountingValidator, JudgesA4096ByteTextByTheRulesOnAThread) {
  const std::string atLimit = "smb://1.2.3.4/" + std::string(kMaxUriLength - 14, 'x');
  ASSERT_EQ(atLimit.size(), kMaxUriLength);
  // Each flag starts with the opposite of the expected answer, so a check that did not run cannot
  // pass by accident.
  bool smb = false, ipv4 = false, source = false, over = true;
  // The checks run on the worker's own stack, where matching that recurses once per character
  // would need its space. An exception leaving this lambda, for instance from the Source
  // constructor, would end the whole test program through std::terminate.
  std::thread worker([&] {
    smb = Validator::IsValidSmbUrl(atLimit);
    ipv4 = Validator::IsHostIpv4(atLimit);
    source = Source(atLimit).IsSmbUrl();
    over = Validator::IsValidSmbUrl(atLimit + "x");
  });
  // The flags are plain bools written by the worker, so they may be read only after the join.
  worker.join();
  EXPECT_TRUE(smb);
  EXPECT_TRUE(ipv4);
  EXPECT_TRUE(source);
  EXPECT_FALSE(over);
}

TEST(MountingPermissions, ParsesExactlyThreeOctalDigits) {
  EXPECT_EQ(Permissions("755").GetMode(), 0755U);
  EXPECT_EQ(Permissions("755").ToUmask(), "022");
  // The umask is the complement of the mode within nine bits, printed as three octal digits: 0777
  // minus 0750 gives 027. Leading zeros stay, as "022" and "000" show.
  EXPECT_EQ(Permissions("750").ToUmask(), "027");
  EXPECT_EQ(Permissions("777").ToUmask(), "000");
  EXPECT_EQ(Permissions("000").ToUmask(), "777");
  EXPECT_EQ(Permissions("776").ToUmask(), "001");
  EXPECT_EQ(Permissions(0U).ToUmask(), "777");
  // Bits above the nine permission bits do not reach the umask: 07755 gives the same "022" as
  // 0755.
  EXPECT_EQ(Permissions(07755U).ToUmask(), "022");
  EXPECT_EQ(Permissions(std::string("644").c_str()), Permissions(0644U));
  // "-12", "+75" and " 75" have the right length and would get through a number parser that skips
  // blanks and takes signs. Each character therefore has to be an octal digit itself, which also
  // rules out the 8 in "758".
  for (const char* bad : {"0755", "75", "758", "   ", "-12", "+75", " 75", "75 ", "", "7a5"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(thrownText([&] { Permissions p(bad); }),
              std::string("[qz.zent.mounting.InvalidArgument] Invalid octal value (") + bad + ")");
  }
}

TEST(MountingSettings, DefaultsBuilderAndEquality) {
  const Settings s;
  EXPECT_FALSE(s.IsReadOnly());
  EXPECT_TRUE(s.IsWriteCache());
  EXPECT_FALSE(s.IsUserOwner());
  EXPECT_FALSE(s.GetPermissions().has_value());
  EXPECT_FALSE(s.GetSmbCredential().has_value());
  // Without an explicit owner the settings take the ids of the running process, so the expected
  // values are asked for here and not written as constants.
  EXPECT_EQ(s.GetUserId(), ::getuid());
  EXPECT_EQ(s.GetGroupId(), ::getgid());

  SettingsBuilder builder;
  EXPECT_EQ(builder.Build(), Settings());
  // Build leaves the builder as it was, so it can be called repeatedly and the builder can be
  // changed further in between.
  EXPECT_EQ(builder.Build(), builder.Build());

  // A later call replaces the earlier value, both for permissions and for the credential,
  // whichever overload sets it.
  builder.SetPermissions(Permissions("700")).SetPermissions(Permissions("755"));
  EXPECT_EQ(builder.Build().GetPermissions(), Permissions("755"));
  builder.SetSmbCredential("a", "1").SetSmbCredential(SmbCredential("b", "2"));
  EXPECT_EQ(builder.Build().GetSmbCredential()->GetUserName(), "b");

  const Settings withPassword1 = SettingsBuilder().SetSmbCredential("u", "p1").Build();
  const Settings withPassword2 = SettingsBuilder().SetSmbCredential("u", "p2").Build();
  // Equality includes the password, so settings that differ in nothing else are unequal.
  EXPECT_NE(withPassword1, withPassword2);
  // Mode 0 that was set is different from no mode at all; treating 0 as "not set" would make these
  // two equal.
  EXPECT_NE(SettingsBuilder().SetPermissions(Permissions(0U)).Build(), Settings());
  EXPECT_NE(SettingsBuilder().SetUserId(4711).Build(), Settings());

  // A copy owns its own parts.
  Settings copy = withPassword1;
  // Overwriting the copy drops its credential. If the copy shared that part with the original, the
  // password check below would fail.
  copy = SettingsBuilder().Build();
  EXPECT_EQ(withPassword1.GetSmbCredential()->GetPassword(), "p1");
}

TEST(MountingSourceAndMountPoint, AcceptAndRefuseByTheRules) {
  // A source is either an absolute path or a valid SMB URL, and its text is kept unchanged.
  // "//server/share" meets both conditions and is reported as an SMB URL.
  for (const char* good : {"/dev/sda1", "//server/share", "smb://server/share"}) {
    EXPECT_EQ(Source(good).GetText(), good);
  }
  EXPECT_TRUE(Source("//server/share").IsSmbUrl());
  EXPECT_FALSE(Source("/dev/sda1").IsSmbUrl());
  for (const char* bad : {"sda1", "smb://server", "ftp://server/share", ""}) {
    EXPECT_EQ(thrownText([&] { Source s(bad); }),
              std::string("[qz.zent.mounting.InvalidArgument] Invalid source (") + bad + ")");
  }
  EXPECT_EQ(MountPoint("/").GetPath(), "/");
  EXPECT_EQ(MountPoint("/mnt/usb").GetPath(), "/mnt/usb");
  for (const char* bad : {"", "mnt/usb"}) {
    EXPECT_EQ(thrownText([&] { MountPoint m(bad); }),
              std::string("[qz.zent.mounting.InvalidArgument] Invalid mount point (") + bad + ")");
  }
}

TEST(MountingFileSystem, ConvertsTheFourNamesOnly) {
  EXPECT_EQ(FileSystem::ConvertType(FileSystem::Type::Ext4), "ext4");
  EXPECT_EQ(FileSystem::ConvertType("ext4"), FileSystem::Type::Ext4);
  EXPECT_EQ(FileSystem::ConvertType("vfat"), FileSystem::Type::Vfat);
  // The number is pinned because it is visible outside the enum; renumbering the types would break
  // code that relies on the value.
  EXPECT_EQ(static_cast<uint32_t>(FileSystem::ConvertType("ext4")), 3U);
  // Names are compared exactly and with case, so "Ext4" is refused although "ext4" is known.
  for (const char* bad : {"Ext4", "ext3", "FAT32", "", "swap"}) {
    EXPECT_EQ(thrownText([&] { FileSystem::ConvertType(bad); }), "[qz.zent.mounting.OperationFailed] Unknown type");
  }
  // A number outside the enum throws in this direction as well, instead of giving an empty or
  // made-up name.
  EXPECT_EQ(thrownText([] { FileSystem::ConvertType(static_cast<FileSystem::Type>(9)); }),
            "[qz.zent.mounting.OperationFailed] Unknown type");
  EXPECT_EQ(Partition(Source("/dev/a"), FileSystem(FileSystem::Type::Vfat), "L"),
            Partition(Source("/dev/a"), FileSystem(FileSystem::Type::Vfat), "L"));
  EXPECT_NE(Partition(Source("/dev/a"), FileSystem(FileSystem::Type::Vfat), "L"),
            Partition(Source("/dev/a"), FileSystem(FileSystem::Type::Vfat), ""));
}

TEST(MountingSerializer, ErrorRecordsBecomeTheirExceptions) {
  struct Row {
    uint32_t code;
    const char* message;
    const char* what;
  };
  // Code 4 stands for success: nothing is thrown, whatever the message says. Code 2 drops the
  // message it came with for the fixed text of its exception. The codes 5 and 4294967295, which is
  // what the cast of -1 gives, are unknown and end in the general error, again without their
  // message.
  const Row rows[] = {
      {0, "m0", "[qz.zent.mounting.OperationFailed] m0"},
      {1, "m1", "[qz.zent.mounting.InvalidArgument] m1"},
      {2, "anything", "[qz.zent.mounting.PermissionDenied] See mounting configuration"},
      {3, "m3", "[qz.zent.mounting.PathResolving] m3"},
      {4, "whatever", ""},
      {5, "m5", "[qz.zent.mounting.OperationFailed] General error (internal)"},
      {static_cast<uint32_t>(-1), "m", "[qz.zent.mounting.OperationFailed] General error (internal)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(thrownText([&] { Serializer::Deserialize(UnsignedErrorRecord(row.code, row.message)); }), row.what);
  }
  EXPECT_EQ(Serializer::SerializeNoException(), ErrorRecord(4, ""));
  EXPECT_EQ(Serializer::Serialize(PermissionDeniedException()), ErrorRecord(2, "See mounting configuration"));
  EXPECT_EQ(Serializer::Serialize(PathResolvingException("Could not resolve: x")),
            ErrorRecord(3, "Could not resolve: x"));
}

TEST(MountingSerializer, SettingsRecordsRoundTrip) {
  EXPECT_EQ(Serializer::Serialize(Settings()),
            SettingsRecord(false, true, false, false, 0U, false, "", "", ::getuid(), ::getgid()));
  // The second and third entries hold values that are present but look empty: mode 0 and a
  // credential with two empty texts. They survive the round trip only because the record carries a
  // separate presence flag for each.
  std::vector<Settings> values{
      Settings(), SettingsBuilder().SetPermissions(Permissions(0U)).Build(),
      SettingsBuilder().SetSmbCredential("", "").Build(),
      SettingsBuilder().SetUserId(1000).SetGroupId(1001).SetPermissions(Permissions("750")).Build()};
  // The three low bits of flags run through all eight combinations; flags 5, for example, is
  // read-only and user owner without write cache.
  for (int flags = 0; flags < 8; ++flags) {
    values.push_back(SettingsBuilder()
                         .SetReadOnly(flags & 1)
                         .SetWriteCache(flags & 2)
                         .SetUserOwner(flags & 4)
                         .SetSmbCredential("user", "secret")
                         .Build());
  }
  for (const Settings& s : values) EXPECT_EQ(Serializer::Deserialize(Serializer::Serialize(s)), s);

  // The presence flags decide, not the values: 0755, "u" and "p" are in the record, but both flags
  // are false, so neither permissions nor a credential come out.
  const Settings ignored =
      Serializer::Deserialize(SettingsRecord(true, false, true, false, 0755U, false, "u", "p", 7, 8));
  EXPECT_FALSE(ignored.GetPermissions().has_value());
  EXPECT_FALSE(ignored.GetSmbCredential().has_value());
  EXPECT_TRUE(ignored.IsReadOnly());
  EXPECT_EQ(ignored.GetGroupId(), 8U);
  // The wire mode is taken as it is.
  EXPECT_EQ(Serializer::Deserialize(SettingsRecord(false, true, false, true, 07777U, false, "", "", 0, 0))
                .GetPermissions()
                ->GetMode(),
            07777U);
}

TEST(MountingSerializer, PartitionListsRoundTripAndFailWhole) {
  const std::vector<Partition> two{Partition(Source("/dev/sda1"), FileSystem(FileSystem::Type::Vfat), "STICK"),
                                   Partition(Source("/dev/sda2"), FileSystem(FileSystem::Type::Ext4), "")};
  const ListPartitionsReply reply = Serializer::SerializeListPartitions(two);
  EXPECT_EQ(std::get<0>(reply),
            PartitionList({PartitionRecord("/dev/sda1", "vfat", "STICK"), PartitionRecord("/dev/sda2", "ext4", "")}));
  EXPECT_EQ(std::get<1>(reply), ErrorRecord(4, ""));
  EXPECT_EQ(Serializer::DeserializeListPartitions(reply), two);

  const auto one = Serializer::DeserializeListPartitions({{PartitionRecord("/dev/sda1", "ext4", "DATA")}, {4, ""}});
  ASSERT_EQ(one.size(), 1U);
  EXPECT_EQ(static_cast<uint32_t>(one[0].GetFileSystem().GetType()), 3U);
  EXPECT_EQ(one[0].GetLabel(), "DATA");

  // An entry that cannot be converted makes the whole call throw, so the caller gets no list that
  // silently lacks a partition.
  EXPECT_EQ(thrownText([] {
              Serializer::DeserializeListPartitions({{PartitionRecord("/dev/sda1", "ext3", "")}, {4, ""}});
            }),
            "[qz.zent.mounting.OperationFailed] Unknown type");
  EXPECT_THAT(thrownText([] {
                Serializer::DeserializeListPartitions({{PartitionRecord("sda1", "ext4", "")}, {4, ""}});
              }),
              StartsWith("[qz.zent.mounting.InvalidArgument] Invalid source ("));
  // The error record wins over the list: the partition here is valid, yet the caller sees the
  // error.
  EXPECT_EQ(thrownText([] {
              Serializer::DeserializeListPartitions({{PartitionRecord("/dev/sda1", "ext4", "")}, {1, "bad"}});
            }),
            "[qz.zent.mounting.InvalidArgument] bad");
  // The overload for an exception answers with an empty list and the error's code and bare
  // message.
  const ListPartitionsReply failed = Serializer::SerializeListPartitions(OperationFailedException("Unknown type"));
  EXPECT_TRUE(std::get<0>(failed).empty());
  EXPECT_EQ(std::get<1>(failed), ErrorRecord(0, "Unknown type"));
}
