#include "balance/publish/formatter/txt/PUB_TxtFormatApplication.h"

#include <fstream>

#include "system/SYS_Path.h"

namespace BalanceBusiness {

int PUB_TxtFormatApplication_C::PublishTxtFile(const std::string& path, std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::out | std::ios::app | std::ios::binary);
  if (!file.is_open()) return 0;
  for (const std::string& line : lines) {
    file.write(line.data(), static_cast<std::streamsize>(line.size()));
    file.put('\n');
  }
  if (!file) return 0;
  // A full medium often shows only when the buffer goes out: a failed flush or close
  // is a failed publication, not a written file.
  file.flush();
  if (!file) return 0;
  file.close();
  if (file.fail()) return 0;
  Utilities::sync();
  return 1;
}

}  // namespace BalanceBusiness
