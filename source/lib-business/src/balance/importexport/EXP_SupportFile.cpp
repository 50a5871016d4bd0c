// The support file's XML content: what service needs to know about a balance that
// went wrong. The balance interface packs and encrypts it; its element names (typos
// included) are what the service side reads.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "balance/importexport/EXP_ImportExport.h"
#include "balance/importexport/EXP_ImportExportApplicationSettings.h"
#include "balance/importexport/EXP_ImportExportBalanceSettings.h"
#include "balance/importexport/EXP_ImportExportQualitySettings.h"
#include "balance/importexport/EXP_ImportExportUserManagement.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Format.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "xml/UTL_XmlDoc.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_SupportFile";
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Utilities::UTL_XmlDoc_C;
using Utilities::UTL_XmlNode_C;
using Access = BalanceInterface::UI_SettingAccess_I;

constexpr const char* kRootName = "SupportFile";
constexpr const char* kRootVersion = "1.0";
constexpr const char* kBalanceSoftwareId = "30747366Z";
constexpr const char* kInclinationId = "30747373Z";
constexpr const char* kCoolingId = "30749999R";
constexpr const char* kEula =
    "The end-user licence agreement of this balance is published on the maker's website: "
    "https://www.quorbel-pralde.com/eula";
// The inputs in the order they are asked, with their elements.
struct Input {
  uint16_t number;
  const char* element;
};
constexpr Input kInputs[] = {{1, "Prescaler"},
                             {32, "TemperatureCompensation"},
                             {7, "ProductionLinearization"},
                             {8, "ProductionCalibration"},
                             {9, "UserCalibration"},
                             {16, "StandardCalibration"}};
// The verification scale interval, and its value when the parameter is not valid.
constexpr uint16_t kScaleInterval = 335;
constexpr int32_t kDefaultScaleInterval = 2;
// UTL_FORMAT_Double's smallest quiet buffer, and what the file keeps of the text.
constexpr unsigned kMinimumCapacityBuffer = 15;
constexpr size_t kMinimumCapacityLength = 11;

Access* Settings() { return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface(); }

// printf "%.17E" in every locale.
std::string Scientific(double value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17);
  if (error != std::errc()) return {};
  std::string result(text, end);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// The whole part, within what an integer element holds.
int32_t Truncated(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(value));
}

// A text the setting access writes into a buffer of its field's size; empty when it
// has none.
template <typename Get>
std::string Text(size_t size, Get&& get) {
  std::vector<char> buffer(size, '\0');
  if (!get(buffer.data(), buffer.size())) return {};
  buffer.back() = '\0';
  return buffer.data();
}

// The non-volatile definition record (datum 339).
struct Definition {
  int32_t places;
  float lower;
  float upper;
  uint16_t displayIncrement;
  uint16_t kind;
};
Definition ReadDefinition() {
  Definition record{};
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(339, &record, 0, "S{l;g;g;n65535 1;n3}") != 0) record = {};
  return record;
}

void Identification(UTL_XmlNode_C& root) {
  UTL_XmlNode_C node;
  if (!root.BuildEmptyNode(node, "HardwareSoftwareIdentification")) return;
  std::string cell;
  (void)ADP_SystemParameter_I::GetCellID(cell);  // empty while the parameter is not valid
  (void)node.BuildStringNode("CellID", cell);
  (void)node.BuildIntNode("HarewareID", static_cast<int32_t>(ADP_BalanceInfo_I::GetHWNumber()));
  (void)node.BuildStringNode("BalanceSoftwareID", kBalanceSoftwareId);
  (void)node.BuildStringNode("InclinationID", kInclinationId);
  if (ADP_BalanceInfo_I::HasCoolingModule()) (void)node.BuildStringNode("CoolingID", kCoolingId);
}

void Groups(UTL_XmlNode_C& root) {
  if (EXP_ImportExportBalanceSettings_C::exportSettings(root) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export balance settings error");
  if (EXP_ImportExportUserManagement_C::exportSettings(root) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export user management error");
  if (EXP_ImportExportApplicationSettings_C::exportSettings(root) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export application settings error");
  if (EXP_ImportExportQualitySettings_C::exportSettings(root) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export quality settings error");
}

void Capacities(UTL_XmlNode_C& node) {
  double maximum = 0;
  double minimum = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeMaxLoad(maximum);
  (void)ADP_WeighingParameter_I::GetWtRangeMinLoad(minimum, 0);
  (void)node.BuildIntNode("MaximumCapacity", Truncated(maximum));
  char text[kMinimumCapacityBuffer] = {};
  (void)Utilities::UTL_FORMAT_Double(text, PlatformCore::WP_WeighingUnit_I::GetDefinitionDP(), sizeof text, minimum);
  text[kMinimumCapacityLength] = '\0';
  (void)node.BuildStringNode("MinimumCapacity", text);
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  const int32_t interval = Parameters::IsParameterValid(kScaleInterval)
                               ? static_cast<int32_t>(Parameters::Read<uint16_t>(kScaleInterval))
                               : kDefaultScaleInterval;
  (void)node.BuildIntNode("scaleIntervalE", interval);
  UTL_XmlNode_C display;
  if (node.BuildEmptyNode(display, "ScaleIntervalD"))
    (void)display.BuildIntNode("DisplayIncrement", ReadDefinition().displayIncrement);
}

void BalanceInformation(UTL_XmlNode_C& root) {
  UTL_XmlNode_C node;
  if (!root.BuildEmptyNode(node, "BalanceInformation")) return;
  Access* access = Settings();
  (void)node.BuildStringNode("BalanceType", Text(Access::kBalanceTypeSize,
                                                 [access](char* b, size_t n) { return access->GetBalanceType(b, n); }));
  // The whole identification with its terminator: a shorter buffer is refused.
  std::string id = Text(Access::kBalanceIdSize,
                        [access](char* b, size_t n) { return access->GetBalanceId(b, static_cast<unsigned char>(n)); });
  if (id.empty()) (void)ADP_BalanceInfo_I::GetDefaultBalancetId(id);
  (void)node.BuildStringNode("BalanceID", id);
  std::string version;
  (void)ADP_BalanceInfo_I::GetSwVersion(version);
  (void)node.BuildStringNode("SoftwareVersions", version);
  (void)node.BuildStringNode("SerialNummber", Text(Access::kSerialNumberSize, [access](char* b, size_t n) {
                               return access->GetSerialNumber(b, n);
                             }));
  (void)node.BuildStringNode("TDNR",
                             Text(Access::kTDNRSize, [access](char* b, size_t n) { return access->GetTDNR(b, n); }));
  (void)node.BuildStringNode(
      "CellIdentification", Text(Access::kCellIdSize, [access](char* b, size_t n) { return access->GetCellId(b, n); }));
  std::string mac;
  if (!access->getNetworkMacAddr(mac)) mac.clear();
  (void)node.BuildStringNode("NetworkMacAddress", mac);
  (void)node.BuildStringNode("EULA", kEula);
  if (ADP_SystemParameter_I::IsApproved()) Capacities(node);
}
}  // namespace

bool EXP_ImportExport_C::saveSupportFileAdjustmentStatus(UTL_XmlNode_C& node, uint16_t input) {
  const char* element = nullptr;
  for (const Input& known : kInputs)
    if (known.number == input) element = known.element;
  if (element == nullptr) {
    // An element without a name would make the whole file unreadable.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "save Support File Adjustment Status cmd error!");
    return false;
  }
  std::vector<double> values;
  if (!ADP_BalanceInfo_I::GetSignalProcessingInputValues(input, values) || values.empty()) return false;
  UTL_XmlNode_C status;
  if (!node.BuildEmptyNode(status, element)) return false;
  if (values.size() == 1) {
    (void)status.BuildStringNode(element, Scientific(values.front()));
    return true;
  }
  for (size_t i = 0; i < values.size(); ++i)
    (void)status.BuildStringNode(element + std::to_string(i + 1), Scientific(values[i]));
  return true;
}

bool EXP_ImportExport_C::saveSupportFile(const std::string& path) {
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
  (void)doc.setRootNode(kRootName, kRootVersion, root);
  Identification(root);
  Groups(root);
  UTL_XmlNode_C status;
  if (root.BuildEmptyNode(status, "AdjustmentStatus")) {
    for (const Input& input : kInputs) (void)saveSupportFileAdjustmentStatus(status, input.number);
  }
  BalanceInformation(root);
  // The caller packs what was written: a file that is not there must not pass as saved.
  return doc.saveFile(path, true);
}

}  // namespace BalanceBusiness
