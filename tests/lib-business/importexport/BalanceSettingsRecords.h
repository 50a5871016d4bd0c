#pragma once
// The balance-settings items as the store keeps them, byte for byte: their offsets, a
// seeded balance that sets every field the settings file carries to a value of its own,
// and which bytes of each item the file carries back.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace BusinessTest {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kPublishingItem = 60240;
constexpr uint16_t kTransferItem = 60241;
constexpr uint16_t kSystemItem = 60024;
constexpr uint16_t kDateTimeItem = 60023;
constexpr uint16_t kGeneralItem = 60027;
constexpr uint16_t kInterfacesItem = 60230;
constexpr uint16_t kDevicesItem = 60025;
constexpr uint16_t kServicesItem = 50110;
constexpr uint16_t kBalanceItems[] = {kPublishingItem, kTransferItem,   kSystemItem,  kDateTimeItem,
                                      kGeneralItem,    kInterfacesItem, kDevicesItem, kServicesItem};

// A device-table entry of 60025.
inline size_t Entry(size_t n) { return 8 + n * 248; }
constexpr size_t kPassword = 483;

// The n bytes at at, which must lie within the item.
inline uint8_t* Span(Bytes& b, size_t at, size_t n) { return &b.at(at + n - 1) - (n - 1); }
inline const uint8_t* Span(const Bytes& b, size_t at, size_t n) { return &b.at(at + n - 1) - (n - 1); }

inline void Put8(Bytes& b, size_t at, uint8_t v) { b.at(at) = v; }
inline void Put16(Bytes& b, size_t at, uint16_t v) { std::memcpy(Span(b, at, 2), &v, sizeof v); }
inline void Put32(Bytes& b, size_t at, int32_t v) { std::memcpy(Span(b, at, 4), &v, sizeof v); }
inline uint16_t Get16(const Bytes& b, size_t at) {
  uint16_t v = 0;
  std::memcpy(&v, Span(b, at, 2), sizeof v);
  return v;
}
inline int32_t Get32(const Bytes& b, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, Span(b, at, 4), sizeof v);
  return v;
}
// The whole field zeroed, then the text (no terminator when it fills the field).
inline void PutText(Bytes& b, size_t at, size_t size, const std::string& text) {
  uint8_t* field = Span(b, at, size);
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size));
}
inline std::string GetText(const Bytes& b, size_t at, size_t size) {
  const char* field = reinterpret_cast<const char*>(Span(b, at, size));
  return std::string(field, strnlen(field, size));
}

// A forty-character share password: beyond the one block every earlier file carried.
inline const std::string& SharePassword() {
  static const std::string password = "Vq7!share-Pass_0123456789-abcdefghijKLMN";
  return password;
}
// The share password as earlier builds exported it under the built-in export key:
// every block of it, three of them.
constexpr const char* kOldFormSharePassword = "3pSOe8KW3BcPM1JpwAC1++YNWNOH4+blRXCEygcJOML4Ylt+CIy1YAzS4FRKmEQ7";

// Every field the file carries set to a value of its own; the modes are manual
// addresses, a command service on the USB-RS232 converter and the PC software on the
// network. The device table holds a USB stick, a barcode reader and a printer on the
// USB-RS232 converter in entry 2.
inline Bytes SeededItem(uint16_t id, Bytes b) {
  switch (id) {
    case kPublishingItem:
      b.assign(24, 0);
      Put8(b, 0, 1), Put8(b, 1, 1), Put8(b, 2, 0), Put8(b, 3, 1), Put8(b, 4, 1);
      Put32(b, 8, 1), Put32(b, 12, 2), Put8(b, 16, 1), Put32(b, 20, 3);
      break;
    case kTransferItem:
      b.assign(40, 0);
      Put8(b, 0, 1), Put8(b, 2, 2), Put32(b, 4, 2), Put32(b, 8, 1);
      for (size_t i = 0; i < 6; ++i) Put8(b, 12 + i, i % 2 == 0 ? 1 : 0);
      Put8(b, 20, 1), Put8(b, 21, 0), Put8(b, 22, 1), Put8(b, 23, 1);
      Put32(b, 24, 1), Put32(b, 28, 2), Put32(b, 32, 3), Put32(b, 36, 1);
      break;
    case kSystemItem:
      b.assign(20, 0);
      Put8(b, 0, 7), Put8(b, 1, 40), Put8(b, 2, 1), Put32(b, 4, 3);
      Put8(b, 8, 0), Put8(b, 9, 1), Put8(b, 10, 1), Put8(b, 11, 1), Put32(b, 12, 1), Put8(b, 16, 2);
      break;
    case kDateTimeItem:
      Put16(b, 0, 4), Put16(b, 4, 1), Put8(b, 8, 1), Put32(b, 12, 14);
      Put8(b, 16, 1), Put8(b, 17, 1), Put8(b, 18, 1), Put8(b, 19, 0), Put8(b, 20, 1);
      PutText(b, 21, 33, "ntp.example.org");
      PutText(b, 54, 33, "192.0.2.7");
      PutText(b, 87, 33, "2001:db8::123");
      PutText(b, 120, 33, "time-c.example.net");
      PutText(b, 153, 32, "Europe/Zurich");
      break;
    case kGeneralItem:
      b = {1, 25, 1, 7, 45, 12, 3, 19, 5, 0, 0, 0x1F, 1, 0};
      break;
    case kInterfacesItem:
      Put8(b, 0, 1), Put8(b, 1, 0);
      PutText(b, 2, 16, "10.1.2.3");
      PutText(b, 18, 16, "255.255.0.0");
      PutText(b, 34, 16, "10.1.0.53");
      PutText(b, 50, 16, "10.1.0.1");
      PutText(b, 66, 25, "zelvo-lab-07");
      Put8(b, 91, 1), Put8(b, 93, 1);
      PutText(b, 94, 25, "Lab balance 7");
      break;
    case kDevicesItem:
      Put8(b, Entry(0), 1), Put32(b, Entry(0) + 4, 0), Put32(b, Entry(0) + 8, 2);
      Put8(b, Entry(1), 1), Put32(b, Entry(1) + 4, 0), Put32(b, Entry(1) + 8, 3);
      Put8(b, Entry(2), 1), Put32(b, Entry(2) + 4, 1), Put32(b, Entry(2) + 8, 1), Put32(b, Entry(2) + 16, 2);
      Put32(b, Entry(2) + 40, 7), Put32(b, Entry(2) + 44, 1), Put32(b, Entry(2) + 48, 2), Put32(b, Entry(2) + 52, 1);
      break;
    case kServicesItem:
      Put8(b, 0, 1), Put16(b, 2, 4001), Put32(b, 4, 1), Put32(b, 8, 1);
      Put32(b, 12, 8), Put32(b, 16, 2), Put32(b, 20, 0), Put32(b, 24, 1), Put32(b, 28, 2);
      Put8(b, 36, 1);
      PutText(b, 37, 89, "files.lab.example");
      PutText(b, 126, 178, "Balances\\Lab 7");
      Put8(b, 304, 1);
      PutText(b, 305, 89, "LAB");
      PutText(b, 394, 89, "balance7");
      PutText(b, kPassword, 89, SharePassword());
      Put8(b, 572, 1), Put16(b, 574, 9010), Put32(b, 576, 2), Put32(b, 596, 1), Put32(b, 600, 1);
      Put8(b, 612, 0), Put32(b, 616, 0);
      break;
    default:
      break;
  }
  return b;
}

struct Carried {
  size_t at;
  size_t size;
};

// The bytes of an item that an export and an import carry, given the item the export
// read (its modes decide); 60025 is told apart (Expected...).
inline std::vector<Carried> CarriedBytes(uint16_t id, const Bytes& s, bool approved) {
  std::vector<Carried> c;
  switch (id) {
    case kPublishingItem:
      c = {{0, 5}, {8, 8}};
      if (approved) c.push_back({16, 1});
      if (Get32(s, 12) == 2) c.push_back({20, 4});
      break;
    case kTransferItem:
      c = {{0, 1}, {2, 1}, {4, 8}, {12, 6}, {20, 4}, {24, 16}};
      break;
    case kSystemItem:
      c = {{0, 2}, {4, 8}, {12, 5}};
      break;
    case kDateTimeItem:
      c = {{0, 2}, {4, 2}, {8, 1}, {12, 9}, {21, 132}, {153, 32}};
      break;
    case kGeneralItem:
      c = {{0, 5}, {7, 2}, {11, 2}};
      break;
    case kInterfacesItem:
      c = {{0, 2}, {66, 25}, {93, 1}, {94, 25}};
      if (s.at(1) == 0) {
        c.insert(c.end(), {{2, 32}, {50, 16}, {91, 1}});
        if (s.at(34) != 0) c.push_back({34, 16});
      }
      break;
    case kServicesItem:
      // The password's first 16 bytes only (kPassword): the import leaves the rest of
      // its field zero.
      c = {{0, 1}, {4, 4}, {572, 1}, {576, 4}, {612, 1}, {616, 4}, {36, kPassword - 36}, {kPassword, 16}};
      switch (Get32(s, 4)) {
        case 0:
          c.push_back({8, 4});
          break;
        case 1:
          c.insert(c.end(), {{8, 4}, {12, 20}});
          break;
        case 2:
          c.insert(c.end(), {{8, 4}, {2, 2}});
          break;
        default:
          break;
      }
      if (Get32(s, 576) == 2) c.push_back({574, 2});
      if (Get32(s, 576) == 0) c.push_back({596, 8});
      break;
    default:
      break;
  }
  return c;
}

// What an import makes of the device table before: every entry inactive, and the
// source's first printer (a USB-RS232 one before a network one before a Bluetooth one)
// in entry 0 with the fields its element carries.
inline Bytes ExpectedDevices(const Bytes& source, Bytes before) {
  for (size_t n = 0; n < 4; ++n) before.at(Entry(n)) = 0;
  for (const int32_t wanted : {1, 2, 3}) {
    for (size_t n = 0; n < 4; ++n) {
      const size_t e = Entry(n);
      if (source.at(e) == 0 || Get32(source, e + 4) != wanted || (wanted == 1 && Get32(source, e + 8) != 1)) continue;
      const size_t t = Entry(0);
      Put8(before, t, 1), Put32(before, t + 4, wanted), Put32(before, t + 8, 1);
      Put32(before, t + 16, Get32(source, e + 16));
      if (wanted == 1)
        std::memcpy(Span(before, t + 40, 16), Span(source, e + 40, 16), 16);
      else if (wanted == 2)
        std::memcpy(Span(before, t + 20, 18), Span(source, e + 20, 18), 18);
      return before;
    }
  }
  return before;
}

}  // namespace BusinessTest
