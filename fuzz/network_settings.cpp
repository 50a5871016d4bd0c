// Connection settings as NetworkManager hands them over: made-up a{sa{sv}} maps with
// the keys the client reads, values of right and wrong types. Decoding must give
// settings or a domain or bus error, never anything else; decoded settings written
// back must decode to the same settings.
#include <sdbus-c++/sdbus-c++.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ipv4Codec.h"
#include "QuietLog.h"

using qz::zent::network::Ipv4Settings;
using namespace qz::zent::network::libs;

namespace {

// Hands out the fuzz bytes in order. Reads past the end yield 0 rather than fail, so every input,
// however short, builds a complete map.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool empty() const { return m_at >= m_size; }
  uint8_t byte() { return empty() ? 0 : m_data[m_at++]; }
  // High byte first, zero-filled at the end: a lone last byte 0x0A gives 0x0A000000.
  uint32_t word() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | byte();
    return v;
  }
  std::string text() {
    std::string s;
    // D-Bus strings are UTF-8; NetworkManager never sends anything else.
    for (uint8_t n = byte() % 12; n > 0 && !empty(); --n) s.push_back(static_cast<char>(' ' + byte() % 95));
    return s;
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at{0};
};

// The first byte picks the type regardless of the key the value will go under, which is how wrong
// types arise. Once the input has run out, the zeros select case 0 and "auto".
sdbus::Variant Value(Input& in) {
  switch (in.byte() % 6) {
    case 0: {
      static const char* methods[] = {"auto", "manual", "link-local", "disabled"};
      const uint8_t pick = in.byte();
      return sdbus::Variant(pick < 200 ? std::string(methods[pick % 4]) : in.text());
    }
    case 1: {
      std::vector<uint32_t> list;
      // Zero entries are forced for a quarter of the byte values, since a random word would hardly
      // ever be 0.
      for (uint8_t n = in.byte() % 5; n > 0; --n) list.push_back(in.byte() < 64 ? 0 : in.word());
      return sdbus::Variant(list);
    }
    case 2: {
      std::vector<std::vector<uint32_t>> list;
      for (uint8_t n = in.byte() % 3; n > 0; --n) {
        std::vector<uint32_t> entry;
        // Half the elements stay below 256, so plausible prefixes such as 24 turn up often beside
        // full words.
        for (uint8_t m = in.byte() % 5; m > 0; --m) entry.push_back(in.byte() < 128 ? in.byte() : in.word());
        list.push_back(entry);
      }
      return sdbus::Variant(list);
    }
    case 3:
      return sdbus::Variant(in.word());
    case 4:
      return sdbus::Variant(in.byte() & 1);
    default:
      return sdbus::Variant(in.text());
  }
}

// A field added to Ipv4Settings must be compared here too, or its loss in the round trip goes
// unnoticed.
bool Same(const Ipv4Settings& a, const Ipv4Settings& b) {
  return a.dhcp == b.dhcp && a.interface.prefix == b.interface.prefix && a.interface.address == b.interface.address &&
         a.interface.gateway == b.interface.gateway && a.dnsServers.servers == b.dnsServers.servers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* sections[] = {"ipv4", "connection", "ipv6"};
  static const char* keys[] = {"method", "dns", "addresses", "interface-name", "id"};
  Input in(data, size);
  ConnectionSettings settings;
  while (!in.empty()) {
    const uint8_t pick = in.byte();
    // One byte picks both names: 5 gives "ipv6" (5 % 3 = 2) and "dns" (5 / 3 = 1). A repeated pair
    // overwrites the earlier value.
    settings[sections[pick % 3]][keys[(pick / 3) % 5]] = Value(in);
  }
  Ipv4Settings decoded;
  // Only these two exception types count as a refusal; any other escapes and ends the run as a
  // finding.
  try {
    decoded = DecodeIpv4Settings(settings);
  } catch (const std::domain_error&) {
    return 0;
  } catch (const sdbus::Error&) {
    return 0;  // a value of the wrong type
  }
  if (decoded.dnsServers.servers.size() > 2 || decoded.interface.prefix > 32) std::abort();
  if (decoded.dhcp && (decoded.interface.address || decoded.interface.gateway || decoded.interface.prefix))
    std::abort();
  // Encodes into the map just decoded, so entries from the input are still there when it is read
  // again.
  EncodeIpv4Settings(settings, decoded);
  // Outside the try block on purpose: settings that were accepted once may not be refused after
  // encoding.
  if (!Same(DecodeIpv4Settings(settings), decoded)) std::abort();
  return 0;
}
