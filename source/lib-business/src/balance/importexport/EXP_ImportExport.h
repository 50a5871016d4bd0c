#pragma once
// The settings file: one checksummed XML document ("Export") with an information block
// about the balance that wrote it and up to four settings groups (balance settings,
// user management, application settings, quality settings). Export, the two
// inspections the screens make before an import, and the import itself; and the
// support file's XML content, which carries the same four groups.
//
// Static and without state of its own; runs on the calling maintenance worker thread
// and blocks it, the import for up to a minute while the imported user data reach
// non-volatile storage. Progress and errors go out as balance events on that thread.
// The import is all or nothing: the file is read once and its checksum checked, every
// group is read into a stage, and only then, with the storage still there, is the
// stage handed to the user-data store.
//
// The checksum proves the file whole, not who wrote it: whoever may import settings
// may replace every user (the screens ask for the user-management right).

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Utilities {
class UTL_XmlNode_C;
}

namespace BalanceBusiness {

enum CFG_ImportExportStorageType_E : int32_t;

// Which groups a file holds.
struct CFG_ImportExportDataSettingsType_ST {
  bool hasBalanceSettings{false};
  bool hasUserManagementSettings{false};
  bool hasApplicationSettings{false};
  bool hasQualitySettings{false};
};

// What an inspection found out about a file (or a backup folder).
struct CFG_ImportExportSettingsFileInfo_ST {
  bool isSameBalance{false};          // same serial number
  bool isSameSoftwareVersion{false};  // same software version
  bool hasBalanceSettings{false};
  bool hasUserManagementSettings{false};
  bool hasApplicationSettings{false};
  bool hasQualitySettings{false};
  bool isSuited{false};    // balance type and version allow the import
  bool isReadable{false};  // loaded, checksum valid
};

class EXP_ImportExport_C {
 public:
  // A settings file of all groups is a few hundred KiB; anything far larger is refused
  // before it is parsed.
  static constexpr uint64_t kMaxFileSize = 4u << 20;
  // How long an import waits for its user data to reach non-volatile storage.
  static constexpr unsigned kDrainSeconds = 60;
  // The inspection's results, as the maintenance screens read them.
  static constexpr int kSuited = 0;
  static constexpr int kUnreadable = 6;
  static constexpr int kNotSuited = 7;
  static constexpr int kSuitedWithDifferences = 8;

  // false on success, true on failure: the maintenance jobs read it so.
  [[nodiscard]] static bool exportSettings(CFG_ImportExportStorageType_E storage, bool balance, bool users,
                                           bool applications, bool quality, const std::string& path);
  // true only when the storage vanished during the import; every other end gives false
  // (the maintenance jobs read it so). Events 94 (done) or 102 (failed) tell which.
  [[nodiscard]] static bool importSettings(CFG_ImportExportStorageType_E storage, bool balance, bool users,
                                           bool applications, bool quality, const std::string& path);
  // 0, or 6 (all flags false) when the file cannot be read or its checksum fails.
  static int getImportDataTypeInfo(const std::string& path, CFG_ImportExportDataSettingsType_ST& dataTypes);
  // 0 suited, 8 suited with differences, 7 not suited, 6 cannot be read.
  static int getImportFileInfo(const std::string& path, CFG_ImportExportSettingsFileInfo_ST& info);

  // The support file's XML content written to path: the balance's identification, all
  // four groups as in a settings file, the module's adjustment state and the balance
  // information. true when the file was written. Asks the module once per input,
  // each within the module's answer time: without a module it takes half a minute.
  [[nodiscard]] static bool saveSupportFile(const std::string& path);
  // The element of one signal-processing input (1, 32, 7, 8, 9 or 16) below node; true
  // when the module reported values for it.
  static bool saveSupportFileAdjustmentStatus(Utilities::UTL_XmlNode_C& node, uint16_t input);

  // The storage is there; a missing one raises event 102.
  [[nodiscard]] static bool anomalyCheck(CFG_ImportExportStorageType_E storage);
  static bool createAdditionalInformationStructure(Utilities::UTL_XmlNode_C& root);
  // The balance clock as 2024-03-07T09:05:41; empty when it cannot be formatted.
  static std::string getDateTime();
  // 1 same version; 2 the older one is on the newer one's compatibility list; 3 not
  // compatible (also for a text that is no version of three numbers).
  static int compareSoftVersionInterval(const std::string& fileVersion, const std::vector<std::string>& fileList,
                                        const std::string& ownVersion);

  // How the import waits for the write-behind of what it stored: the business message
  // thread's flush, with the deadline given, unless a test replaces it (empty: back).
  using Drain = std::function<bool(std::chrono::milliseconds deadline)>;
  static void SetDrainForTest(Drain drain);

  EXP_ImportExport_C() = delete;
};

}  // namespace BalanceBusiness
