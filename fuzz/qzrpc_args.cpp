// Argument bytes of a received procedure package, read as each generated
// structure and as plain values. A structure that was read must write and read
// back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"
#include "qzrpc/types/BalanceStateResult.h"
#include "qzrpc/types/BrevoltParams.h"
#include "qzrpc/types/NodeInformation.h"
#include "qzrpc/types/QidlDateTime.h"
#include "qzrpc/types/RawWeightValue.h"
#include "qzrpc/types/SensorTimestamp.h"
#include "qzrpc/types/SignalPlantData.h"

using ovet::lib::common::ByteUtil;
using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;

namespace {

// Compares two written forms with each other, not with the input, so input bytes left over after
// the structure do not count as a difference.
template <typename T>
void ReadStructure(const ByteUtil::Bytes& bytes) {
  T value;
  try {
    ProcArgsDeserializer reader(bytes);
    reader.Read(value);
  } catch (const ProcArgsDeserializer::OutOfBoundsException&) {
    // Input too short for the structure is an ordinary rejection, not a finding.
    return;
  }
  ByteUtil::Bytes first;
  ProcArgsSerializer(first).Write(value);
  T again;
  // This read stands outside the try block, so an exception here escapes and ends the run as a
  // failure.
  ProcArgsDeserializer reader(first);
  reader.Read(again);  // must not throw: it reads what was just written
  ByteUtil::Bytes second;
  ProcArgsSerializer(second).Write(again);
  // Comparing bytes needs no equality operator on T, and a NaN, unequal to itself as a value,
  // still matches. The position check catches a reader that stops before the end of what was
  // written.
  if (first != second || reader.GetPosition() != first.size()) __builtin_trap();
}

void ReadPlainValues(const ByteUtil::Bytes& bytes) {
  // Declared before the try block so that the handler below can still ask for its position.
  ProcArgsDeserializer reader(bytes);
  try {
    // The first byte picks the order of reads, so every kind meets every offset.
    const std::uint8_t plan = bytes.empty() ? 0 : reader.ReadByte();
    // The bound ends the loop on long inputs; on short ones a read past the end throws first.
    for (unsigned step = 0; step < 64; ++step) {
      const std::size_t before = reader.GetPosition();
      // The sum does not wrap at 256, so the kinds follow in a fixed cycle: plan 255 starts at
      // case 3 and goes on with 4, plan 7 runs 7, default, 0.
      switch ((plan + step) % 9) {
        case 0: {
          bool v;
          reader.Read(v);
          break;
        }
        case 1: {
          std::uint8_t v;
          reader.Read(v);
          break;
        }
        case 2: {
          std::uint16_t v;
          reader.Read(v);
          break;
        }
        case 3: {
          std::uint32_t v;
          reader.Read(v);
          break;
        }
        case 4: {
          double v;
          reader.Read(v);
          break;
        }
        case 5: {
          std::string v;
          reader.Read(v);
          break;
        }
        case 6: {
          std::array<std::uint8_t, 16> v;
          reader.Read(v);
          break;
        }
        case 7: {
          std::array<std::uint16_t, 20> v;
          reader.Read(v);
          break;
        }
        default: {
          std::array<double, 3> v;
          reader.Read(v);
          break;
        }
      }
      // Every successful read must consume at least one byte, even for an empty string, and must
      // stay within the buffer.
      if (reader.GetPosition() <= before || reader.GetPosition() > bytes.size()) __builtin_trap();
    }
  } catch (const ProcArgsDeserializer::OutOfBoundsException& e) {
    // A failed read may stop anywhere up to the end of the buffer, but not beyond it.
    if (reader.GetPosition() > bytes.size() || e.what() == nullptr) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  ByteUtil::Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::byte>(input[i]);
  // Each call starts again at offset 0 with the whole input, so a rejection by one structure does
  // not keep the others from being tried.
  ReadStructure<PlatformCore::SensorTimestamp>(bytes);
  ReadStructure<PlatformCore::SensorDate>(bytes);
  ReadStructure<PlatformCore::NodeInformation>(bytes);
  ReadStructure<PlatformCore::BalanceStateResult>(bytes);
  ReadStructure<PlatformCore::SignalPlantData>(bytes);
  ReadStructure<PlatformCore::RawWeightValue>(bytes);
  ReadStructure<PlatformCore::BrevoltParams>(bytes);
  ReadStructure<PlatformCore::QidlDateTime>(bytes);
  ReadPlainValues(bytes);
  return 0;
}
