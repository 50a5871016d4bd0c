#pragma once
// Shared services: the path of the next result export file and the density of water.
// The publishing threads and the applications call them at once: the export state is
// guarded, and each new file is created exclusively so no two exports share one.

#include <mutex>
#include <string>

namespace BalanceBusiness {

class UTL_Utilities_C {
 public:
  static UTL_Utilities_C* Instance();

  // The next CSV or TXT export makes a new file.
  void setIsToCreateNewExportFile(bool on);
  bool isToCreateNewExportFile();
  // The file the next export writes to; empty when none is to be written.
  std::string getExportFilepath(const std::string& directory);
  // Creates a new export file below directory; its path, or empty on failure.
  std::string createExportFilepath(const std::string& directory);
  static void checkFileFormat(std::string& text);
  static double getWaterDensityValue(double temperature);
  static std::string getWaterDensity(double temperature);

 private:
  UTL_Utilities_C() = default;
  std::string CreateLocked(const std::string& directory);

  std::mutex m_mutex;
  bool m_createNew{true};
  std::string m_currentPath;
};

}  // namespace BalanceBusiness
