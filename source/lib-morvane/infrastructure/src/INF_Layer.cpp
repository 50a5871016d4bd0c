// The infrastructure layer; its parts live in the folders beside this file.
namespace PlatformCore {
const char* INF_LayerName() { return "morvane-infrastructure"; }
}  // namespace PlatformCore
