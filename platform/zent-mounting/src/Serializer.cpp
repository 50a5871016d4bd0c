/*
 * Converts settings, partitions and exceptions to the tuples that cross D-Bus, and back. An
 * exception is flattened to a number and a text on one side and thrown again by type on the other;
 * success is a record with kNoErrorCode. The tuples are positional, so both directions of a record
 * must agree on the order of its fields.
 */
#include "zent-mounting/Serializer.h"

namespace qz::zent::mounting {

ErrorRecord Serializer::SerializeNoException() { return ErrorRecord(kNoErrorCode, std::string()); }

ErrorRecord Serializer::Serialize(const Exception& exception) {
  return ErrorRecord(static_cast<int32_t>(exception.GetType()), exception.GetMessage());
}

void Serializer::Deserialize(const UnsignedErrorRecord& record) {
  const std::string& message = std::get<1>(record);
  // Serialize writes the number that GetType yields, so these cases must stay in step with it.
  switch (std::get<0>(record)) {
    case 0:
      throw OperationFailedException(message);
    case 1:
      throw InvalidArgumentException(message);
    case 2:
      // This type takes no text, so the message of the record is dropped.
      throw PermissionDeniedException();
    case 3:
      throw PathResolvingException(message);
    case kNoErrorCode:
      return;
    default:
      throw OperationFailedException("General error (internal)");
  }
}

SettingsRecord Serializer::Serialize(const Settings& settings) {
  const auto& permissions = settings.GetPermissions();
  const auto& credential = settings.GetSmbCredential();
  // The record has no optional fields: a flag before each optional part says whether the values
  // after it count, and 0 or empty strings fill the gap.
  return SettingsRecord(settings.IsReadOnly(), settings.IsWriteCache(), settings.IsUserOwner(), permissions.has_value(),
                        permissions ? permissions->GetMode() : 0U, credential.has_value(),
                        credential ? credential->GetUserName() : std::string(),
                        credential ? credential->GetPassword() : std::string(), settings.GetUserId(),
                        settings.GetGroupId());
}

Settings Serializer::Deserialize(const SettingsRecord& record) {
  SettingsBuilder builder;
  builder.SetReadOnly(std::get<0>(record))
      .SetWriteCache(std::get<1>(record))
      .SetUserOwner(std::get<2>(record))
      .SetUserId(std::get<8>(record))
      .SetGroupId(std::get<9>(record));
  // Without its flag an optional part stays unset, so a mode of 0 differs from no mode.
  if (std::get<3>(record)) builder.SetPermissions(Permissions(std::get<4>(record)));
  if (std::get<5>(record)) builder.SetSmbCredential(std::get<6>(record), std::get<7>(record));
  return builder.Build();
}

ListPartitionsReply Serializer::SerializeListPartitions(const std::vector<Partition>& partitions) {
  PartitionList list;
  list.reserve(partitions.size());
  for (const Partition& partition : partitions) {
    list.emplace_back(partition.GetSource().GetText(), FileSystem::ConvertType(partition.GetFileSystem().GetType()),
                      partition.GetLabel());
  }
  return {std::move(list), SerializeNoException()};
}

ListPartitionsReply Serializer::SerializeListPartitions(const Exception& exception) {
  return {PartitionList(), Serialize(exception)};
}

std::vector<Partition> Serializer::DeserializeListPartitions(const ListPartitionsReply& reply) {
  const ErrorRecord& error = std::get<1>(reply);
  // The error goes first: a failed reply throws before its list is read. The cast wraps a negative
  // code, -1 to 4294967295.
  Deserialize(UnsignedErrorRecord(static_cast<uint32_t>(std::get<0>(error)), std::get<1>(error)));
  std::vector<Partition> partitions;
  partitions.reserve(std::get<0>(reply).size());
  for (const PartitionRecord& record : std::get<0>(reply)) {
    // An unknown file system name or a refused source throws, which discards the whole list.
    partitions.emplace_back(Source(std::get<0>(record)), FileSystem(FileSystem::ConvertType(std::get<1>(record))),
                            std::get<2>(record));
  }
  return partitions;
}

}  // namespace qz::zent::mounting
