#pragma once
// The one definition of the wire records of "com.qz.zent.mounting", used by the client
// and by the mounting service.

#include <sdbus-c++/Types.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "zent-mounting/Exception.h"
#include "zent-mounting/Values.h"

namespace qz::zent::mounting {

// (bbbbubssuu): read-only, write cache, user owner, permissions present, mode,
// credential present, user name, password, user id, group id.
using SettingsRecord =
    sdbus::Struct<bool, bool, bool, bool, uint32_t, bool, std::string, std::string, uint32_t, uint32_t>;
// (is) as the service sends it; the client hands the code on unsigned.
using ErrorRecord = sdbus::Struct<int32_t, std::string>;
using UnsignedErrorRecord = sdbus::Struct<uint32_t, std::string>;
using PartitionRecord = sdbus::Struct<std::string, std::string, std::string>;
using PartitionList = std::vector<PartitionRecord>;
using ListPartitionsReply = std::tuple<PartitionList, ErrorRecord>;

// Code 4 of the error record: no error.
inline constexpr int32_t kNoErrorCode = 4;

class Serializer {
 public:
  Serializer() = delete;

  static ErrorRecord SerializeNoException();
  static ErrorRecord Serialize(const Exception& exception);
  // Returns for code 4; throws the exception of the code otherwise (2 always with
  // "See mounting configuration", unknown codes "General error (internal)").
  static void Deserialize(const UnsignedErrorRecord& record);

  static SettingsRecord Serialize(const Settings& settings);
  // Never throws on content: a mode is taken as it is, without the text rule.
  static Settings Deserialize(const SettingsRecord& record);

  static ListPartitionsReply SerializeListPartitions(const std::vector<Partition>& partitions);
  static ListPartitionsReply SerializeListPartitions(const Exception& exception);
  // Throws on an error record, or when a record is no valid partition; then nothing
  // is returned.
  static std::vector<Partition> DeserializeListPartitions(const ListPartitionsReply& reply);
};

}  // namespace qz::zent::mounting
