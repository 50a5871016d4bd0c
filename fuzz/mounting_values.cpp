// Texts that a bus client hands the mounting service: sources, mount points,
// permission texts, URIs, and settings records built from the same bytes. Nothing
// may crash, a URI that splits must join back to the same text, accepted
// permissions stay within 0777, and a settings record survives a round trip.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "zent-mounting/Exception.h"
#include "zent-mounting/Serializer.h"
#include "zent-mounting/Uri.h"
#include "zent-mounting/Values.h"

using namespace qz::zent::mounting;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  try {
    const Uri::Components c = Uri::ToUriComponents(text);
    const std::string joined = (c.scheme.empty() ? "" : c.scheme + ":") + "//" + c.host + "/" + c.path;
    if (joined != text || c.host.empty() || c.path.empty()) std::abort();
    if (Uri::RemoveScheme(text) != "//" + c.host + "/" + c.path) std::abort();
  } catch (const InvalidArgumentException&) {
    if (Uri::RemoveScheme(text) != text || Validator::IsValidSmbUrl(text) || Validator::IsHostIpv4(text)) std::abort();
  }

  try {
    const Source source(text);
    if (source.IsSmbUrl() != Validator::IsValidSmbUrl(text)) std::abort();
  } catch (const InvalidArgumentException&) {
  }
  try {
    const MountPoint mountPoint(text);
  } catch (const InvalidArgumentException&) {
  }
  try {
    const Permissions permissions(text);
    if (permissions.GetMode() > 0777U || permissions.ToUmask().size() != 3) std::abort();
  } catch (const InvalidArgumentException&) {
  }

  // A settings record: flags and numbers from the first bytes, the texts from the rest.
  if (size >= 9) {
    const auto u32 = [&](size_t at) {
      return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
             static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
    };
    const std::string rest = text.substr(9);
    const size_t cut = rest.find('\0');
    const std::string user = rest.substr(0, cut);
    const std::string password = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    const SettingsRecord record(data[0] & 1, data[0] & 2, data[0] & 4, data[0] & 8, u32(1), data[0] & 16, user,
                                password, u32(5), data[0] & 32 ? u32(1) : u32(5));
    const Settings settings = Serializer::Deserialize(record);
    if (Serializer::Deserialize(Serializer::Serialize(settings)) != settings) std::abort();
  }
  return 0;
}
