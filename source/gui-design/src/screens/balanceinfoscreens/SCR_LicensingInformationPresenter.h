#pragma once
// Page 551, the licence texts of the open-source components, 20000 characters a page.
// The texts ship gzip-compressed; the first showing inflates them into the data
// partition (a temporary file renamed into place only when complete), later showings
// only open that copy. Each page's start in the file is remembered on the way forward,
// so paging back shows the same characters whatever their width in bytes.
// GUI thread; made by the page factory and owned by the screen manager.

#include <QFile>
#include <QTextStream>
#include <string>
#include <vector>

#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_LicensingInformationPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT

 public:
  static constexpr int kPageCharacters = 20000;
  static constexpr const char* kTextFile = "/mnt/data/app-data/doc/ovet-licenses.txt";
  static constexpr const char* kArchive = "/usr/share/doc/ovet-licenses.txt.gz";

  explicit SCR_LicensingInformationPresenter_C(int page);
  ~SCR_LicensingInformationPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void ForwardStepperClicked() override;
  void BackwardStepperClicked() override;

  int currentPage() const { return m_currentPage; }
  int pageCount() const { return m_pageCount; }

  // Inflates the gzip archive into target through a temporary file beside it; false
  // (and nothing at target) when the archive is missing, damaged or cut short.
  [[nodiscard]] static bool InflateArchive(const std::string& archive, const std::string& target);

 private:
  void leave();
  void readPage(int page);  // 1-based; its start is known
  void publishPages();

  QFile m_file;
  QTextStream m_stream;
  std::vector<qint64> m_pageStarts;  // the stream position where page k + 1 starts, at index k
  int m_currentPage{0};
  int m_pageCount{0};
};

}  // namespace HMI
