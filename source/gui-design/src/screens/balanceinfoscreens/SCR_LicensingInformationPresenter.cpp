#include "screens/balanceinfoscreens/SCR_LicensingInformationPresenter.h"

#include <zlib.h>

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/balanceinfoscreens/SCR_LicensingInformationPresenter.cpp";

}  // namespace

SCR_LicensingInformationPresenter_C::SCR_LicensingInformationPresenter_C(int page)
    : SCR_RegularBasePresenter_C(page), m_file(QString::fromStdString(Utilities::root_path(kTextFile))) {}

SCR_LicensingInformationPresenter_C::~SCR_LicensingInformationPresenter_C() { m_file.close(); }

bool SCR_LicensingInformationPresenter_C::InflateArchive(const std::string& archive, const std::string& target) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
  if (ec) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot make the folder of %s: %s", target.c_str(),
                      ec.message().c_str());
    return false;
  }
  gzFile gz = ::gzopen(archive.c_str(), "rbe");
  if (gz == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot open %s: %s", archive.c_str(),
                      std::strerror(errno));
    return false;
  }
  // Written beside the target and renamed over it only when committed.
  QSaveFile out(QString::fromStdString(target));
  bool ok = out.open(QIODevice::WriteOnly);
  char buffer[16384];
  while (ok) {
    const int n = ::gzread(gz, buffer, sizeof(buffer));
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    ok = out.write(buffer, n) == n;
  }
  int error = Z_OK;
  const char* reason = ::gzerror(gz, &error);
  const std::string why = reason != nullptr && error != Z_OK ? reason : out.errorString().toStdString();
  // A cut archive may read to its end without an error; closing reports the missing trailer.
  if (::gzclose(gz) != Z_OK || (error != Z_OK && error != Z_STREAM_END)) ok = false;
  if (!ok) out.cancelWriting();
  if (!out.commit() || !ok) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot inflate %s into %s: %s", archive.c_str(),
                      target.c_str(), why.c_str());
    return false;
  }
  return true;
}

void SCR_LicensingInformationPresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  m_file.close();
  m_pageStarts.clear();
  if (!m_file.exists()) {
    (void)InflateArchive(Utilities::root_path(kArchive), m_file.fileName().toStdString());  // logged; shows 0 of 0
  }
  if (m_file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    m_pageCount = static_cast<int>(m_file.size() / kPageCharacters + 1);
    m_stream.setDevice(&m_file);
    m_pageStarts.push_back(0);
    readPage(1);
    m_currentPage = 1;
  } else {
    m_currentPage = 0;
    m_pageCount = 0;
  }
  publishPages();
}

void SCR_LicensingInformationPresenter_C::setupScreen() {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
  setTabIndex();
  SCR_RegularScreenDataHandler_C::Instance()->SetActionBarTopTypeChanged(1);
}

void SCR_LicensingInformationPresenter_C::readPage(int page) {
  m_stream.seek(m_pageStarts[static_cast<size_t>(page - 1)]);
  const QString text = m_stream.read(kPageCharacters);
  // Where the next page starts is known once this one is read.
  if (m_pageStarts.size() == static_cast<size_t>(page)) m_pageStarts.push_back(m_stream.pos());
  SCR_RegularScreenDataHandler_C::Instance()->set_LicensingInfo(text);
}

void SCR_LicensingInformationPresenter_C::publishPages() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setActionBarCenterTopTotalNum(m_pageCount);
  data->setActionBarCenterTopNumber(m_currentPage);
}

void SCR_LicensingInformationPresenter_C::ForwardStepperClicked() {
  if (!m_file.isOpen() || m_currentPage >= m_pageCount) return;
  ++m_currentPage;
  readPage(m_currentPage);
  SCR_RegularScreenDataHandler_C::Instance()->setActionBarCenterTopNumber(m_currentPage);
}

void SCR_LicensingInformationPresenter_C::BackwardStepperClicked() {
  if (!m_file.isOpen() || m_currentPage < 2) return;
  --m_currentPage;
  readPage(m_currentPage);
  SCR_RegularScreenDataHandler_C::Instance()->setActionBarCenterTopNumber(m_currentPage);
}

void SCR_LicensingInformationPresenter_C::leave() {
  m_file.close();
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_LicensingInformationPresenter_C::BackButtonHandler() { leave(); }

void SCR_LicensingInformationPresenter_C::ConfirmButtonHandler() { leave(); }

}  // namespace HMI
