/*
 * Checks the value conversions beneath the client without a bus: dotted text to host-order
 * addresses and on to wire order, prefix limits, and the ipv4 section of a profile in both
 * directions. Malformed addresses and prefixes come back as zero, while missing sections or
 * elements throw std::domain_error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Ipv4Codec.h"
#include "zent-network/Exception.h"
#include "zent-network/Types.h"

using namespace qz::zent::network;
using namespace qz::zent::network::libs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(NetworkValues, ExceptionTextStartsWithItsTypeName) {
  const OperationFailedException e("create sdbus connection to service failed!");
  EXPECT_STREQ(e.what(), "qz.zent.network.OperationFailedException create sdbus connection to service failed!");
}

TEST(NetworkValues, AddressesAreHostOrderWithTheFirstOctetOnTop) {
  const Ipv4Address a = ParseDottedQuad("192.168.1.10");
  EXPECT_EQ(a >> 24, 192u);
  EXPECT_EQ(a & 0xFF, 10u);
  const uint32_t wire = ToWire(a);
  // Looking at the bytes in memory makes the check independent of the host's byte order: 192
  // (0xC0) comes first, 10 (0x0A) last.
  const auto* bytes = reinterpret_cast<const uint8_t*>(&wire);
  EXPECT_EQ(bytes[0], 0xC0);
  EXPECT_EQ(bytes[3], 0x0A);
  EXPECT_EQ(FromWire(wire), a);
  // The length 9 keeps the NUL and the x in the string; a parser that stopped at the NUL would
  // accept 1.2.3.4.
  EXPECT_EQ(ParseDottedQuad(std::string("1.2.3.4\0x", 9)), 0u);
  for (const char* bad : {"", "192.168.1", "192.168.1.256", "gateway", "1.2.3.4 "})
    EXPECT_EQ(ParseDottedQuad(bad), 0u) << bad;
}

TEST(NetworkValues, PrefixesAreNormalised) {
  struct Row {
    uint32_t in;
    uint8_t out;
  };
  // 32 is the last valid length; the larger values give 0 rather than being cut down to 32.
  for (const Row& r :
       {Row{0, 0}, Row{1, 1}, Row{24, 24}, Row{31, 31}, Row{32, 32}, Row{33, 0}, Row{40, 0}, Row{0xFFFFFFFF, 0}})
    EXPECT_EQ(NormalisePrefix(r.in), r.out) << r.in;
}

TEST(NetworkValues, ReadElementNamesWhatIsMissing) {
  ConnectionSettings s;
  s["connection"]["id"] = sdbus::Variant(std::string("x"));
  try {
    ReadElement("ipv4", "method", s);
    ADD_FAILURE();
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "section [ipv4] not found but needed");
  }
  try {
    ReadElement("connection", "interface-name", s);
    ADD_FAILURE();
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "element [interface-name] not found but needed");
  }
}

TEST(NetworkValues, ManualWithoutAddressesIsAnErrorAndAShortEntryGivesZero) {
  ConnectionSettings s;
  s["ipv4"]["method"] = sdbus::Variant(std::string("manual"));
  EXPECT_THROW(DecodeIpv4Settings(s), std::domain_error);
  // An entry needs address, prefix and gateway. One with just two numbers is not half used: its 24
  // is lost too.
  s["ipv4"]["addresses"] = sdbus::Variant(std::vector<std::vector<uint32_t>>{{1, 24}});
  const auto got = DecodeIpv4Settings(s);
  EXPECT_FALSE(got.dhcp);
  EXPECT_EQ(got.interface.address, 0u);
  EXPECT_EQ(got.interface.prefix, 0);
}

TEST(NetworkValues, EncodingReplacesBothSections) {
  ConnectionSettings s;
  s["ipv4"]["may-fail"] = sdbus::Variant(true);
  s["ipv6"]["addr-gen-mode"] = sdbus::Variant(int32_t{1});
  s["connection"]["id"] = sdbus::Variant(std::string("end0"));
  Ipv4Settings in;
  in.dhcp = false;
  in.interface.address = ParseDottedQuad("192.168.1.10");
  in.interface.prefix = 24;
  in.interface.gateway = ParseDottedQuad("192.168.1.1");
  in.dnsServers.servers = {0, ParseDottedQuad("8.8.8.8"), ParseDottedQuad("8.8.4.4")};
  EncodeIpv4Settings(s, in);
  // method, addresses and dns are left; may-fail is gone because the section is rebuilt, not
  // merged.
  EXPECT_EQ(s["ipv4"].size(), 3u);
  EXPECT_EQ(s["ipv6"].size(), 1u);
  EXPECT_EQ(s["ipv6"]["method"].get<std::string>(), "ignore");
  EXPECT_EQ(s.count("connection"), 1u);
  // Only the first two are taken, then the zero one is dropped.
  EXPECT_THAT(s["ipv4"]["dns"].get<std::vector<uint32_t>>(), ElementsAre(ToWire(ParseDottedQuad("8.8.8.8"))));
  const auto back = DecodeIpv4Settings(s);
  EXPECT_EQ(back.interface.address, in.interface.address);
  EXPECT_EQ(back.interface.gateway, in.interface.gateway);
  EXPECT_EQ(back.interface.prefix, 24);

  // Encoding DHCP over the static result must leave no stale addresses, while dns stays present as
  // an empty list.
  in.dhcp = true;
  in.dnsServers.servers.clear();
  EncodeIpv4Settings(s, in);
  EXPECT_EQ(s["ipv4"].count("addresses"), 0u);
  EXPECT_THAT(s["ipv4"]["dns"].get<std::vector<uint32_t>>(), IsEmpty());
}
