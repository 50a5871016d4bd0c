#pragma once
// Writes procedure arguments and results: each value as its tag byte and its
// little-endian payload, appended at the write position of a vector it does not own.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "qzrpc/common/ByteUtil.h"

namespace ovet::lib::qzrpc {

class ProcArgsSerializer;

template <typename T>
concept SerializableStruct = requires(const T& value, ProcArgsSerializer& writer) {
  value.Serialize(writer);
};

class ProcArgsSerializer {
 public:
  enum TagEnum : std::uint8_t {
    kStructTag = 0x00,
    kStringTag = 0x03,
    kDoubleTag = 0x05,
    kEnumTag = 0x06,
    kBoolTag = 0x07,
    kUInt8Tag = 0x09,
    kUInt16Tag = 0x0B,
    kUInt32Tag = 0x0D,
    kArrayTag = 0x80,  // plus the element tag
  };
  static constexpr std::size_t kMaxStringLen = 0xFFFF;

  // Writing starts at the end of bytes; bytes must outlive the writer.
  explicit ProcArgsSerializer(common::ByteUtil::Bytes& bytes);
  ~ProcArgsSerializer();
  ProcArgsSerializer(const ProcArgsSerializer&) = delete;
  ProcArgsSerializer& operator=(const ProcArgsSerializer&) = delete;

  void Write(bool value);
  void Write(std::uint8_t value);
  void Write(std::uint16_t value);
  void Write(std::uint32_t value);
  void Write(double value);
  // A text longer than the 16-bit length can hold is cut to kMaxStringLen bytes, with a warning.
  void Write(const std::string& value);
  void Write(const char* value) { Write(std::string(value ? value : "")); }
  // Enumerations travel as 16-bit values under their own tag.
  void WriteEnum(std::uint16_t value);
  template <typename E>
  requires std::is_enum_v<E>
  void Write(E value) { WriteEnum(static_cast<std::uint16_t>(value)); }
  // Array tag, count byte, then every element's bare payload.
  template <typename T, std::size_t N>
  void Write(const std::array<T, N>& values) {
    static_assert(N <= 255, "the count of an array is one byte");
    WriteByte(static_cast<std::uint8_t>(kArrayTag | TagOf<T>()));
    WriteByte(static_cast<std::uint8_t>(N));
    for (const T& value : values) WritePayload(value);
  }
  // The same with only the first count elements (at most N) after the count byte.
  template <typename T, std::size_t N>
  void WritePrefix(const std::array<T, N>& values, std::size_t count) {
    static_assert(N <= 255, "the count of an array is one byte");
    if (count > N) count = N;
    WriteByte(static_cast<std::uint8_t>(kArrayTag | TagOf<T>()));
    WriteByte(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) WritePayload(values[i]);
  }
  template <typename T>
  requires SerializableStruct<T>
  void Write(const T& value) { value.Serialize(*this); }
  // The structure tag and the derivation byte (0 plain, 1 with one base structure).
  void WriteStructHeader(std::uint8_t derivation);

  [[nodiscard]] std::size_t GetPosition() const;

 private:
  template <typename T>
  static constexpr std::uint8_t TagOf() {
    if constexpr (std::is_enum_v<T>)
      return kEnumTag;
    else if constexpr (std::is_same_v<T, bool>)
      return kBoolTag;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
      return kUInt8Tag;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
      return kUInt16Tag;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
      return kUInt32Tag;
    else if constexpr (std::is_same_v<T, double>)
      return kDoubleTag;
    else
      static_assert(!sizeof(T), "no array encoding for this element type");
  }
  template <typename T>
  void WritePayload(T value) {
    if constexpr (std::is_enum_v<T>) {
      WritePayload(static_cast<std::uint16_t>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      WriteByte(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
      WriteByte(value);
    } else if constexpr (std::is_same_v<T, double>) {
      WriteDoublePayload(value);
    } else {
      WriteLittleEndian(value, sizeof(T));
    }
  }
  void WriteByte(std::uint8_t value);
  void WriteLittleEndian(std::uint64_t value, std::size_t size);
  void WriteDoublePayload(double value);
  std::byte* Advance(std::size_t size);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
