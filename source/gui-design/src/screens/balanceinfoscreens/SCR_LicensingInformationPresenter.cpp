#include "screens/balanceinfoscreens/SCR_LicensingInformationPresenter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/balanceinfoscreens/SCR_LicensingInformationPresenter.cpp";

bool WriteAll(int fd, const char* at, size_t left) {
  while (left > 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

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
  const int in = ::open(archive.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot open %s: %s", archive.c_str(),
                      std::strerror(errno));
    return false;
  }
  gzFile gz = ::gzdopen(in, "rb");
  if (gz == nullptr) {
    ::close(in);
    return false;
  }
  std::string temporary = target + ".XXXXXX";
  const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (out < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot create a file beside %s: %s",
                      target.c_str(), std::strerror(errno));
    (void)::gzclose(gz);  // read only
    return false;
  }
  char buffer[16384];
  bool ok = true;
  for (;;) {
    const int n = ::gzread(gz, buffer, sizeof(buffer));
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    if (!WriteAll(out, buffer, static_cast<size_t>(n))) {
      ok = false;
      break;
    }
  }
  int error = Z_OK;
  const char* reason = ::gzerror(gz, &error);
  // A cut archive reads to its end without error; gzclose reports the missing trailer.
  if (error != Z_OK && error != Z_STREAM_END) ok = false;
  const std::string why = reason != nullptr ? reason : "";
  if (::gzclose(gz) != Z_OK) ok = false;
  ok = ::fchmod(out, 0644) == 0 && ok;
  ok = ::fsync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "cannot inflate %s into %s: %s", archive.c_str(),
                      target.c_str(), why.empty() ? std::strerror(errno) : why.c_str());
    (void)::unlink(temporary.c_str());  // nothing else to undo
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
