/*
 * Picks and creates the file that the next result export goes to, and looks up the density of
 * water. An export request reads the publishing record, and the format in it decides whether the
 * last file may be continued or a new one is needed. A new name is put together from the serial
 * number, the running application and the clock, and is claimed by creating the file. The flag for
 * a new file and the current path carry over from one export to the next, under one mutex. The
 * density lookup uses only a constant table.
 */
#include "balance/utils/UTL_Utilities.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "common/UTL_Format.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/utils/UTL_Utilities";
// Last number tried behind a name that is already taken; counting starts at 0, so a name has 1000
// numbered alternatives.
constexpr int kMaxSuffix = 999;

// Offsets in 0.00001 g/cm3 above 0.99 g/cm3, 10.0 to 30.9 degrees in tenths.
constexpr uint16_t kWaterDensity[210] = {
    970, 969, 968, 967, 966, 965, 964, 963, 962, 961, 960, 959, 958, 957, 956, 955, 954, 953, 952, 951, 950,
    949, 947, 946, 945, 944, 943, 941, 940, 939, 938, 936, 935, 934, 933, 931, 930, 929, 927, 926, 924, 923,
    922, 920, 919, 917, 916, 914, 913, 911, 910, 908, 907, 905, 904, 902, 901, 899, 897, 896, 894, 893, 891,
    889, 888, 886, 884, 883, 881, 879, 877, 876, 874, 872, 870, 869, 867, 865, 863, 861, 859, 858, 856, 854,
    852, 850, 848, 846, 844, 842, 840, 838, 836, 835, 833, 831, 828, 826, 824, 822, 820, 818, 816, 814, 812,
    810, 808, 806, 803, 801, 799, 797, 795, 793, 790, 788, 786, 784, 781, 779, 777, 775, 772, 770, 768, 765,
    763, 761, 758, 756, 754, 751, 749, 747, 744, 742, 739, 737, 734, 732, 730, 727, 725, 722, 720, 717, 715,
    712, 709, 707, 704, 702, 699, 697, 694, 691, 689, 686, 684, 681, 678, 676, 673, 670, 667, 665, 662, 659,
    657, 654, 651, 648, 646, 643, 640, 637, 634, 632, 629, 626, 623, 620, 617, 615, 612, 609, 606, 603, 600,
    597, 594, 591, 588, 585, 582, 579, 577, 574, 571, 568, 564, 561, 558, 555, 552, 549, 546, 543, 540, 537};

struct Publishing {
  bool exportOn{false};
  uint32_t format{0};
};

// The switch is byte 1 and the format bytes 12 to 15 of record 60240. memcpy takes the number out
// of the byte array without reading it through a pointer of another type.
Publishing ReadPublishing() {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(60240, *value, len);
  Publishing p;
  p.exportOn = value->bytes[1] != 0;
  std::memcpy(&p.format, value->bytes + 12, 4);
  return p;
}

// Null means that the application has no export name; CreateLocked then gives up before it creates
// a file. The trailing underscore separates the word from the time stamp.
const char* ApplicationWord(uint32_t type) {
  switch (type) {
    case 0:
      return "Weighing_";
    case 1:
      return "PieceCounting_";
    case 3:
      return "Formulation_";
    case 4:
      return "DynamicWeighing_";
    case 7:
      return "Density_";
    case 9:
      return "DifferentialWeighing_";
    case 11:
      return "CheckWeighing_";
    case 19:
      return "Totaling_";
    case 26:
      return "BackWeighing_";
    default:
      return nullptr;
  }
}

// The numbers are the ones getExportFilepath and the byte order marks in CreateLocked go by, so a
// new format has to be added in all three places.
const char* Extension(uint32_t format) {
  switch (format) {
    case 0:
      return ".pdf";
    case 1:
      return ".xml";
    case 2:
      return ".csv";
    case 3:
      return ".txt";
    default:
      return nullptr;
  }
}

// Creates path only when it does not exist yet; -1 with EEXIST when it does.
int CreateNew(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); }
}  // namespace

// Made on the first call and never deleted, so a thread that still exports while the program ends
// finds it intact.
UTL_Utilities_C* UTL_Utilities_C::Instance() {
  static UTL_Utilities_C* const instance = new UTL_Utilities_C();
  return instance;
}

bool UTL_Utilities_C::isToCreateNewExportFile() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_createNew;
}

void UTL_Utilities_C::setIsToCreateNewExportFile(bool on) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_createNew = on;
}

// Keeps only ASCII letters and digits: "AB-12/3" becomes "AB123". A slash in the serial number can
// therefore not turn part of the file name into a directory. The result may be empty.
void UTL_Utilities_C::checkFileFormat(std::string& text) {
  std::string kept;
  for (char c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) kept.push_back(c);
  text = kept;
}

// PDF and XML get a new file for each export. CSV and TXT go on with the current file until a new
// one is asked for: with the flag set, the first call creates a file and clears the flag, and the
// second returns the same path.
std::string UTL_Utilities_C::getExportFilepath(const std::string& directory) {
  const Publishing p = ReadPublishing();
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!p.exportOn) return {};
  bool makeNew = false;
  switch (p.format) {
    case 0:
    case 1:
      makeNew = true;
      break;
    case 2:
    case 3:
      makeNew = m_createNew;
      break;
    default:
      return {};
  }
  // The empty path covers a CSV or TXT export whose flag was switched off before there was any
  // file to continue.
  if (makeNew || m_currentPath.empty()) {
    std::string path = CreateLocked(directory);
    // On failure the flag and the current path stay as they were, so the next export tries again.
    if (path.empty()) return {};
    m_currentPath = path;
    m_createNew = false;
  }
  return m_currentPath;
}

// Leaves the flag and the current path alone, so a running CSV or TXT export stays with its own
// file.
std::string UTL_Utilities_C::createExportFilepath(const std::string& directory) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return CreateLocked(directory);
}

// The caller holds m_mutex. It is not recursive, so nothing called from here may lock it again.
// Serial number B-12 with application type 0 gives a name that starts with B12_Weighing_ and ends
// with the clock's time stamp.
std::string UTL_Utilities_C::CreateLocked(const std::string& directory) {
  if (!Utilities::exists(directory) && !Utilities::create_directory(directory)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Create directory error %s", directory);
    return {};
  }
  const Publishing p = ReadPublishing();
  if (!p.exportOn) return {};
  std::string name;
  if (ADP_BalanceInfo_I::GetSerialNumber(name)) {
    checkFileFormat(name);
  } else {
    // Without a serial number the name simply starts with the underscore.
    name.clear();
  }
  name += "_";
  uint32_t type = 0;
  if (!SYS_BusinessPorts::RunningApplication(type)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "###No current application!!! ");
    return {};
  }
  const char* word = ApplicationWord(type);
  const char* extension = Extension(p.format);
  if (word == nullptr || extension == nullptr) return {};
  name += word;
  Utilities::SYS_Clock_ST clock{};
  (void)SYS_ClockSource_C::GetActualClock(clock);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d%02d%02d", clock.date.year, clock.date.month, clock.date.day,
                clock.time.hour, clock.time.minute, clock.time.second);
  name += stamp;
  const std::string base = directory + "/" + name;
  std::string path = base + extension;
  int fd = CreateNew(path);
  // Only a name that is already taken leads to the next one: the plain name, then -0, -1 and so on
  // up to -999. Any other error, such as a full disk, ends the loop at once. errno must be looked
  // at before another call can change it.
  for (int i = 0; fd < 0 && errno == EEXIST && i <= kMaxSuffix; ++i) {
    path = base + "-" + std::to_string(i) + extension;
    fd = CreateNew(path);
  }
  if (fd < 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "export file not created: %s",
                                 std::strerror(errno));
    return {};
  }
  // The byte order mark has to be the first thing in the file, so it is written before anyone gets
  // the path. CSV files are marked as UTF-16 and TXT files as UTF-8; PDF and XML files are left
  // empty here.
  static const unsigned char kUtf16[] = {0xFF, 0xFE};
  static const unsigned char kUtf8[] = {0xEF, 0xBB, 0xBF};
  bool written = true;
  if (p.format == 2) written = ::write(fd, kUtf16, sizeof kUtf16) == static_cast<ssize_t>(sizeof kUtf16);
  if (p.format == 3) written = ::write(fd, kUtf8, sizeof kUtf8) == static_cast<ssize_t>(sizeof kUtf8);
  ::close(fd);
  // A file without its complete mark is removed again, so a failed call leaves nothing behind.
  if (!written) {
    ::unlink(path.c_str());
    return {};
  }
  return path;
}

// Subtracting 99.5 instead of 100 rounds to the nearest tenth of a degree. 20.0 gives 100.5, so
// index 100, entry 820 and a density of 0.9982; 30.9 gives 209.5 and the last index, 209.
double UTL_Utilities_C::getWaterDensityValue(double temperature) {
  // Outside the table the value for 20.0 degrees is used.
  if (temperature < 10.0 || temperature > 30.9) return 0.9982;
  const int index = static_cast<int>(temperature * 10 - 99.5);
  if (index < 0 || index >= 210) return 0.9982;
  return 0.99 + kWaterDensity[index] / 100000.0;
}

// Five decimals show the table's full step of 0.00001.
std::string UTL_Utilities_C::getWaterDensity(double temperature) {
  char text[32] = {};
  (void)Utilities::UTL_FORMAT_Double(text, 5, sizeof text, getWaterDensityValue(temperature));
  return text;
}

}  // namespace BalanceBusiness
