/*
 * Writes the balance's settings into one XML document on a USB stick or file server, and reads
 * such a document back. An export builds the whole document in memory, starting with a description
 * of the balance, lets the selected groups add their nodes and saves it at the end. An import
 * loads and checks the file once, lets the selected groups fill a shared stage, commits that stage
 * and then waits for the writes. Two inspection calls tell beforehand which groups a file holds
 * and whether it suits this balance and its software. Progress and failure are told by numbered
 * events as well as by results, and the storage is checked again between the steps because it can
 * disappear at any time.
 */
#include "balance/importexport/EXP_ImportExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "balance/importexport/EXP_ImportExportApplicationSettings.h"
#include "balance/importexport/EXP_ImportExportBalanceSettings.h"
#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/importexport/EXP_ImportExportQualitySettings.h"
#include "balance/importexport/EXP_ImportExportUserManagement.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"
#include "xml/UTL_XmlDoc.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExport";

using Handlers = EXP_ImportExportCommonHandlers_C;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Utilities::UTL_XmlDoc_C;
using Utilities::UTL_XmlNode_C;

constexpr const char* kRootName = "Export";
constexpr const char* kRootVersion = "1.0";
// Written by the export and looked up by the import and the file inspection: a changed name makes
// files exported earlier read as having no information, so they count as not suited.
constexpr const char* kInformation = "AdditionalInformation";
// The product series: a settings file moves only between balances of the series.
constexpr const char* kSeries = "Zelvo";
// Upper bound of the numbered entries looked up in a file. The export writes its list without this
// bound, so entries from 23 on are not seen when a file is inspected.
constexpr size_t kCompatibleVersionsRead = 22;

constexpr uint32_t kEventExportStarted = 90;
constexpr uint32_t kEventImportStarted = 91;
constexpr uint32_t kEventBalanceSettingsImported = 92;
constexpr uint32_t kEventExportFinished = 93;
constexpr uint32_t kEventImportFinished = 94;
constexpr uint32_t kEventError = 102;

// Guards g_drain, which a test may replace while a worker thread is importing.
std::mutex g_drainMutex;
EXP_ImportExport_C::Drain g_drain;

void Raise(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

// The drain is copied under the lock and called after it is released, so a long wait does not
// block SetDrainForTest. An empty drain means the real Flush; false is taken by the import as a
// timeout.
bool WaitForWrites(std::chrono::milliseconds deadline) {
  EXP_ImportExport_C::Drain drain;
  {
    std::lock_guard<std::mutex> lock(g_drainMutex);
    drain = g_drain;
  }
  if (drain) return drain(deadline);
  return SYS_BalanceExecute_C::Instance()->Flush(static_cast<unsigned>(deadline.count()));
}

// The import flag of the user-data store for the time of one import: set from the
// start, cleared on every way out (after the drain, when there is one).
class ImportFlag {
 public:
  ImportFlag() { SYS_MemStorageMngr_C::Instance()->isImportStart(true); }
  ~ImportFlag() { SYS_MemStorageMngr_C::Instance()->isImportStart(false); }
  // Not copyable: the destructor of a copy would clear the flag while the import is still running.
  ImportFlag(const ImportFlag&) = delete;
  ImportFlag& operator=(const ImportFlag&) = delete;
};

// Reads the file once, refused when it is no regular file or larger than the limit,
// and parses it, with its checksum checked when verify is set.
bool LoadSettingsFile(const std::string& path, UTL_XmlDoc_C& doc, bool verify) {
  // Non-blocking, so that a pipe in the file's place cannot hold the worker.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "can not open settings file %s: %s", path, std::strerror(errno));
    return false;
  }
  struct stat status {};
  std::string content;
  // The check is made on the open descriptor, not on the path, so it concerns the same file that
  // is read below even if the path is replaced meanwhile.
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (!ok) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "settings file %s is no file", path);
  } else if (static_cast<uint64_t>(status.st_size) > EXP_ImportExport_C::kMaxFileSize) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "settings file %s is larger than %u bytes", path,
                      static_cast<unsigned>(EXP_ImportExport_C::kMaxFileSize));
    ok = false;
  } else {
    // The file may grow after the check: never read more than the limit and one block.
    content.reserve(static_cast<size_t>(status.st_size));
    char block[16384];
    // The comparison includes the limit itself: a file of exactly kMaxFileSize bytes needs one
    // more read, which returns 0 and proves the end. If that read brings data instead, the content
    // passes the limit and is refused below.
    while (content.size() <= EXP_ImportExport_C::kMaxFileSize) {
      const ssize_t got = ::read(fd, block, sizeof block);
      // A read interrupted by a signal has delivered nothing and is simply repeated.
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        // 0 is the end of the file; a negative result is a read error, and what was read so far is
        // not parsed.
        ok = got == 0;
        break;
      }
      content.append(block, static_cast<size_t>(got));
    }
    if (!ok || content.size() > EXP_ImportExport_C::kMaxFileSize) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "settings file %s cannot be read whole", path);
      ok = false;
    }
  }
  ::close(fd);
  return ok && doc.loadContent(content, verify);
}

// Tells only that the node exists, not that it holds anything usable.
bool HasChild(const UTL_XmlNode_C& node, const char* name) {
  UTL_XmlNode_C child;
  return node.GetNodeByName(child, name);
}

// The lookup's result is dropped, so callers test for an empty text and treat a missing and an
// empty value alike.
std::string Text(const UTL_XmlNode_C& node, const char* name) {
  std::string text;
  (void)node.GetValueByName(name, text);
  return text;
}

// A search backwards from position 0 can match only at the start. With a series "AB", the type
// "AB12" matches and "XAB12" does not; case counts.
bool StartsWithSeries(const std::string& type) { return type.rfind(kSeries, 0) == 0; }

// Three decimal numbers separated by dots (the splitter drops empty pieces).
bool ParseVersion(const std::string& text, int32_t (&parts)[3]) {
  const std::vector<std::string> pieces = Handlers::splitstr(text, '.');
  if (pieces.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    const std::string& piece = pieces[i];
    // Nine digits give at most 999999999, which fits into int32_t; ten digits might not. Signs,
    // blanks and letters are refused too. After a refusal parts may be half filled, so callers
    // must not use it.
    if (piece.empty() || piece.size() > 9 || piece.find_first_not_of("0123456789") != std::string::npos) return false;
    if (!Handlers::stringValueToInt(piece, parts[i])) return false;
  }
  return true;
}

// Negative when a is older, 0 when equal, positive when a is newer. The parts are compared as
// numbers from the left: 1.9.0 is older than 1.10.0, although as text it would sort after it.
int CompareVersions(const int32_t (&a)[3], const int32_t (&b)[3]) {
  for (size_t i = 0; i < 3; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// Entries are compared by value, so "1.02.0" matches 1.2.0. A malformed entry is skipped and does
// not spoil the rest of the list.
bool ListHolds(const std::vector<std::string>& list, const int32_t (&version)[3]) {
  for (const std::string& entry : list) {
    int32_t parts[3] = {};
    if (ParseVersion(entry, parts) && CompareVersions(parts, version) == 0) return true;
  }
  return false;
}

// Shared by both inspection calls so that they agree on what counts as a group being in the file.
void SetGroupFlags(const UTL_XmlNode_C& root, bool& balance, bool& users, bool& applications, bool& quality) {
  balance = HasChild(root, EXP_ImportExportBalanceSettings_C::kGroupName);
  users = HasChild(root, EXP_ImportExportUserManagement_C::kGroupName);
  applications = HasChild(root, EXP_ImportExportApplicationSettings_C::kGroupName);
  quality = HasChild(root, EXP_ImportExportQualitySettings_C::kGroupName);
}
}  // namespace

// An empty drain brings the real Flush back.
void EXP_ImportExport_C::SetDrainForTest(Drain drain) {
  std::lock_guard<std::mutex> lock(g_drainMutex);
  g_drain = std::move(drain);
}

// True means the storage is there, the opposite sense of exportSettings and importSettings, where
// true means failure. A missing storage also raises event 102 here, so callers just return; an
// unknown storage type is only logged.
bool EXP_ImportExport_C::anomalyCheck(CFG_ImportExportStorageType_E storage) {
  bool present = false;
  switch (static_cast<int32_t>(storage)) {
    case 0:
      present = Settings()->isExistUSBStorage();
      break;
    case 1:
      present = Settings()->isAvailableFileServer();
      break;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow storageType: %d", static_cast<int>(storage));
      return false;
  }
  if (!present) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "export/import error");
    Raise(kEventError);
  }
  return present;
}

// Empty when the clock cannot be read or a formatted text does not split into three pieces. The
// time "14 05 09" becomes "14:05:09" after the "T"; no time zone is added.
std::string EXP_ImportExport_C::getDateTime() {
  Utilities::SYS_Clock_ST clock{};
  if (!SYS_ClockSource_C::GetActualClock(clock)) return {};
  std::string time;
  std::string date;
  PUB_DateTimeFormat_C::FormatTimeToString(time, clock.time, BAL_TIME_24H_BLANK, true);
  PUB_DateTimeFormat_C::FormatDateToString(date, clock.date, BAL_DATE_YYYY_MM_DD);
  const std::vector<std::string> t = Handlers::splitstr(time, ' ');
  const std::vector<std::string> d = Handlers::splitstr(date, '-');
  if (t.size() < 3 || d.size() < 3) return {};
  return d[0] + "-" + d[1] + "-" + d[2] + "T" + t[0] + ":" + t[1] + ":" + t[2];
}

// False only when the information node itself cannot be built. Values that fail to be read or
// written are passed over here. getImportFileInfo reads these nodes back by the same names and
// refuses a file without type, serial number or current version.
bool EXP_ImportExport_C::createAdditionalInformationStructure(UTL_XmlNode_C& root) {
  UTL_XmlNode_C info;
  if (!root.BuildEmptyNode(info, kInformation)) return false;
  std::string type;
  std::string id;
  std::string serial;
  std::string version;
  (void)ADP_BalanceInfo_I::GetBalanceType(type);
  (void)ADP_BalanceInfo_I::GetBalanceId(id);
  (void)ADP_BalanceInfo_I::GetSerialNumber(serial);
  (void)ADP_BalanceInfo_I::GetSwVersion(version);
  std::vector<std::string> compatible;
  ADP_BalanceInfo_I::CompatibleSoftwareVersion(compatible);

  (void)info.BuildComment("The date and time of the export");
  (void)info.BuildStringNode("ExportDateTime", getDateTime());
  (void)info.BuildStringNode("LoggedinUserName", SYS_System_C::GetCurrentUserName());
  (void)info.BuildStringNode("BalanceType", type);
  (void)info.BuildStringNode("BalanceID", id);
  (void)info.BuildStringNode("BalanceSerialNumber", serial);
  (void)info.BuildIntNode("DecimalPlaces", static_cast<int32_t>(Settings()->GetBalanceDecimalPlaces()));
  UTL_XmlNode_C software;
  UTL_XmlNode_C list;
  (void)info.BuildEmptyNode(software, "SoftwareVersion");
  (void)software.BuildStringNode("CurrentSoftwareVersion", version);
  (void)software.BuildComment("the earlier Software versions it is compatible with");
  (void)software.BuildEmptyNode(list, "CompatibleSoftwareVersion");
  // Entries are numbered from 1, so the first version becomes CompatibleVersion1, which is where
  // the reader starts.
  for (size_t i = 0; i < compatible.size(); ++i)
    (void)list.BuildStringNode("CompatibleVersion" + std::to_string(i + 1), compatible[i]);
  return true;
}

// True on failure, false on success. Nothing is written to path before all selected groups have
// been collected, so a storage lost earlier leaves no partly written file.
bool EXP_ImportExport_C::exportSettings(CFG_ImportExportStorageType_E storage, bool balance, bool users,
                                        bool applications, bool quality, const std::string& path) {
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
  (void)doc.setRootNode(kRootName, kRootVersion, root);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "exportSettings********************");
  (void)createAdditionalInformationStructure(root);
  // Checked before event 90, so a missing storage gives 102 without a started event.
  if (!anomalyCheck(storage)) return true;
  Raise(kEventExportStarted);
  // A group that fails is only logged and the export goes on: success does not prove that each
  // selected group is complete in the file.
  if (balance && EXP_ImportExportBalanceSettings_C::exportSettings(root) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export balance settings error");
  if (!anomalyCheck(storage)) return true;
  if (users && EXP_ImportExportUserManagement_C::exportSettings(root) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export user management error");
  if (!anomalyCheck(storage)) return true;
  if (applications && EXP_ImportExportApplicationSettings_C::exportSettings(root) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export application settings error");
  if (!anomalyCheck(storage)) return true;
  if (quality && EXP_ImportExportQualitySettings_C::exportSettings(root) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export quality settings error");
  if (!anomalyCheck(storage)) return true;
  if (!doc.saveFile(path, true)) {
    Raise(kEventError);
    return true;
  }
  // Asked once more after saving, so that 93 is not raised for a storage that went away during the
  // write.
  if (!anomalyCheck(storage)) return true;
  Raise(kEventExportFinished);
  return false;
}

// True is returned only when a storage check fails. A file that cannot be loaded, a refused commit
// and a timeout return false and are told by event 102, so the result alone does not prove
// success; event 93 does.
bool EXP_ImportExport_C::importSettings(CFG_ImportExportStorageType_E storage, bool balance, bool users,
                                        bool applications, bool quality, const std::string& path) {
  // Declared first and therefore destroyed last: the flag stays set until the stage and the
  // document are gone and the wait for the writes is over.
  const ImportFlag flag;
  SYS_DEBUG_Message(
      kSrc, __LINE__, SYS_DEBUG_WARN,
      "isBalanceSettings %b isUserManagement %b isApplicationSettings %b isQualitySettings %b fileName=%s", balance,
      users, applications, quality, path);
  // Raised before the storage check, unlike in the export: a missing storage here gives 91
  // followed by 102.
  Raise(kEventImportStarted);
  if (!anomalyCheck(storage)) return true;

  // Read once and checked once: every group reads this document, none the file again.
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
  if (!LoadSettingsFile(path, doc, true) || !doc.GetRootNode(root)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "load file error, checksum error");
    Raise(kEventError);
    return false;
  }
  // The weights of the groups are rounded by this file's decimal places, whatever
  // file was inspected last.
  UTL_XmlNode_C info;
  // Stays 0 when the file does not state its decimal places, so the value of an earlier file is
  // not carried over.
  int32_t places = 0;
  if (root.GetNodeByName(info, kInformation)) (void)Handlers::readIntNode(info, "DecimalPlaces", places);
  Handlers::SetDecimalPlaces(places);

  // Collects the items of all groups for the single Commit below. Each storage check that fails on
  // the way returns before that commit.
  EXP_ImportStage_C stage;
  if (balance) {
    // Must come before the balance settings are imported, since that group is told here whether
    // the users come along.
    EXP_ImportExportBalanceSettings_C::importUserManagementIsSelected(users);
    if (EXP_ImportExportBalanceSettings_C::importSettings(root, stage) != 0)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "import balance settings error");
  }
  // Raised in any case, also when the balance settings were not selected or their import failed.
  Raise(kEventBalanceSettingsImported);
  if (!anomalyCheck(storage)) return true;
  // As in the export, a failed group is logged and the next one still runs; what has been staged
  // is committed.
  if (users && EXP_ImportExportUserManagement_C::importSettings(root, stage) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "import User Management error");
  if (!anomalyCheck(storage)) return true;
  if (applications && EXP_ImportExportApplicationSettings_C::importSettings(root, stage) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "import balance settings error");
  if (!anomalyCheck(storage)) return true;
  if (quality && EXP_ImportExportQualitySettings_C::importSettings(root, stage) != 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "import balance settings error");
  if (!anomalyCheck(storage)) return true;

  // A failed commit leaves the store as it was: the import has failed, not finished.
  if (!stage.Commit()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "import: the store refused an item");
    Raise(kEventError);
    return false;
  }
  // Commit alone does not end the import: the finished event waits until the writes are drained. A
  // timeout reports failure but does not take the commit back.
  if (!WaitForWrites(std::chrono::seconds(kDrainSeconds))) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Writing import setting time is bigger than %ds.",
                      static_cast<int>(kDrainSeconds));
    Raise(kEventError);
    return false;
  }
  Raise(kEventImportFinished);
  return false;
}

// Returns 0 with one flag for each group found, or kUnreadable with all flags false.
int EXP_ImportExport_C::getImportDataTypeInfo(const std::string& path, CFG_ImportExportDataSettingsType_ST& dataTypes) {
  dataTypes = {true, true, true, true};
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
  if (!LoadSettingsFile(path, doc, true) || !doc.GetRootNode(root)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "load file error, checksum error");
    dataTypes = {};
    return kUnreadable;
  }
  SetGroupFlags(root, dataTypes.hasBalanceSettings, dataTypes.hasUserManagementSettings,
                dataTypes.hasApplicationSettings, dataTypes.hasQualitySettings);
  return 0;
}

int EXP_ImportExport_C::getImportFileInfo(const std::string& path, CFG_ImportExportSettingsFileInfo_ST& info) {
  // Starts with all flags true, and the checks below clear those that do not hold. On an early
  // return the rest keep true, so the group flags mean something only once SetGroupFlags has run.
  info = {true, true, true, true, true, true, true, true};
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
  if (!LoadSettingsFile(path, doc, true) || !doc.GetRootNode(root)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "load file error, checksum error");
    info.isReadable = false;
    return kUnreadable;
  }
  UTL_XmlNode_C additional;
  (void)root.GetNodeByName(additional, kInformation);  // empty when missing: every read below finds nothing
  const std::string fileType = Text(additional, "BalanceType");
  std::string ownType;
  (void)ADP_BalanceInfo_I::GetBalanceType(ownType);
  // Both types must belong to the series; an own type that cannot be read makes the file unsuited
  // as well.
  if (fileType.empty() || ownType.empty() || !StartsWithSeries(fileType) || !StartsWithSeries(ownType)) {
    info.isSuited = false;
    return kNotSuited;
  }
  const std::string fileSerial = Text(additional, "BalanceSerialNumber");
  int32_t places = 0;
  (void)Handlers::readIntNode(additional, "DecimalPlaces", places);
  Handlers::SetDecimalPlaces(places);

  UTL_XmlNode_C software;
  UTL_XmlNode_C list;
  (void)additional.GetNodeByName(software, "SoftwareVersion");
  const std::string fileVersion = Text(software, "CurrentSoftwareVersion");
  std::vector<std::string> fileList;
  if (software.GetNodeByName(list, "CompatibleSoftwareVersion")) {
    // A gap in the numbering does not end the search: with entries 1 and 3 present, both are
    // taken.
    for (size_t n = 1; n <= kCompatibleVersionsRead; ++n) {
      std::string entry;
      if (list.GetValueByName("CompatibleVersion" + std::to_string(n), entry)) fileList.push_back(entry);
    }
  }
  // Set before the remaining checks, so a file refused for its version or serial number still
  // shows which groups it holds.
  SetGroupFlags(root, info.hasBalanceSettings, info.hasUserManagementSettings, info.hasApplicationSettings,
                info.hasQualitySettings);
  if (fileSerial.empty() || fileVersion.empty()) {
    info.isSuited = false;
    return kNotSuited;
  }
  std::string ownVersion;
  (void)ADP_BalanceInfo_I::GetSwVersion(ownVersion);
  const int compatibility = compareSoftVersionInterval(fileVersion, fileList, ownVersion);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "compareSoftVersionInterval, ret: %d", compatibility);
  // A file without any known group is refused even when its version fits, since there would be
  // nothing to import.
  if (compatibility == 3 || !(info.hasBalanceSettings || info.hasUserManagementSettings ||
                              info.hasApplicationSettings || info.hasQualitySettings)) {
    info.isSuited = false;
    return kNotSuited;
  }
  std::string ownSerial;
  (void)ADP_BalanceInfo_I::GetSerialNumber(ownSerial);
  const bool sameBalance = fileSerial == ownSerial;
  // A different but compatible version counts as a difference even on the same balance;
  // isSameBalance then tells whether the serial number differs too.
  if (compatibility == 2) {
    info.isSameBalance = sameBalance;
    info.isSameSoftwareVersion = false;
    return kSuitedWithDifferences;
  }
  if (!sameBalance) {
    info.isSameBalance = false;
    return kSuitedWithDifferences;
  }
  return kSuited;
}

// Returns 1 for equal versions, 2 for different but compatible ones, 3 for incompatible or
// malformed ones. The newer side's list decides, because older software cannot list versions that
// came after it. With own version 1.4.0, a file of 1.2.0 needs 1.2.0 in this balance's list, while
// a file of 1.5.0 needs 1.4.0 in the file's list.
int EXP_ImportExport_C::compareSoftVersionInterval(const std::string& fileVersion,
                                                   const std::vector<std::string>& fileList,
                                                   const std::string& ownVersion) {
  int32_t file[3] = {};
  int32_t own[3] = {};
  if (!ParseVersion(fileVersion, file) || !ParseVersion(ownVersion, own)) return 3;
  const int order = CompareVersions(file, own);
  if (order == 0) return 1;
  if (order < 0) {
    std::vector<std::string> ownList;
    ADP_BalanceInfo_I::CompatibleSoftwareVersion(ownList);
    return ListHolds(ownList, file) ? 2 : 3;
  }
  return ListHolds(fileList, own) ? 2 : 3;
}

}  // namespace BalanceBusiness
