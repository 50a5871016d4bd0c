#pragma once
// Reads procedure arguments and results from its own copy of the argument bytes.
// It trusts the agreed signature: tags are skipped unseen, except the 0x40 bit of
// an array tag. Every read checks first; one that would pass the end throws
// OutOfBoundsException and leaves the position before the failing step.

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "qzrpc/common/ByteUtil.h"

namespace ovet::lib::qzrpc {

class ProcArgsDeserializer;

template <typename T>
concept DeserializableStruct = requires(T& value, ProcArgsDeserializer& reader) {
  value.Deserialize(reader);
};

class ProcArgsDeserializer {
 public:
  // Thrown by value; catch it by const reference.
  class OutOfBoundsException : public std::exception {
   public:
    // "Deserialization out of bounds @ 0x1c (<argument bytes as characters>)".
    OutOfBoundsException(std::size_t position, const ProcArgsDeserializer& reader);
    [[nodiscard]] const char* what() const noexcept override;

   private:
    std::shared_ptr<const std::string> message_;  // shared, so copying cannot throw
  };

  // An array tag with this bit carries neither count nor elements.
  static constexpr std::uint8_t kEmptyArrayFlag = 0x40;

  explicit ProcArgsDeserializer(common::ByteUtil::Bytes bytes);
  ~ProcArgsDeserializer();
  ProcArgsDeserializer(const ProcArgsDeserializer&) = delete;
  ProcArgsDeserializer& operator=(const ProcArgsDeserializer&) = delete;

  // One byte: a tag or an 8-bit value.
  std::uint8_t ReadByte();
  // Throws unless count bytes remain.
  void Require(std::size_t count) const;
  // A 16-bit length, then that many bytes of text.
  std::string ReadString();

  void Read(bool& value);  // any byte but 0 is true
  void Read(std::uint8_t& value);
  void Read(std::uint16_t& value);
  void Read(std::uint32_t& value);
  void Read(double& value);
  void Read(std::string& value);
  void ReadEnum(std::uint16_t& value);
  template <typename E>
  requires std::is_enum_v<E>
  void Read(E& value) {
    std::uint16_t raw = 0;
    ReadEnum(raw);
    value = static_cast<E>(raw);
  }
  // Elements past the count stay zero; elements past N are read and dropped, so
  // the values after the array are still found.
  template <typename T, std::size_t N>
  void Read(std::array<T, N>& values) {
    values.fill(T{});
    const std::uint8_t tag = ReadByte();
    if ((tag & kEmptyArrayFlag) != 0) return;
    const std::uint8_t count = ReadByte();
    Require(count);
    for (std::size_t i = 0; i < count; ++i) {
      const T value = ReadPayload<T>();
      if (i < N) values[i] = value;
    }
  }
  template <typename T>
  requires DeserializableStruct<T>
  void Read(T& value) { value.Deserialize(*this); }
  // The structure tag and the derivation byte, skipped unseen.
  void SkipStructHeader();

  [[nodiscard]] std::size_t GetPosition() const;
  [[nodiscard]] const common::ByteUtil::Bytes& GetBytes() const;

 private:
  template <typename T>
  T ReadPayload() {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(ReadPayload<std::uint16_t>());
    } else if constexpr (std::is_same_v<T, bool>) {
      return ReadByte() != 0;
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
      return ReadByte();
    } else if constexpr (std::is_same_v<T, double>) {
      return ReadDoublePayload();
    } else {
      static_assert(std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::uint32_t>,
                    "no array encoding for this element type");
      return static_cast<T>(ReadLittleEndian(sizeof(T)));
    }
  }
  std::uint64_t ReadLittleEndian(std::size_t size);
  double ReadDoublePayload();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
