#include "screens/messagescreens/SCR_SleepModePresenter.h"

#include <QCoreApplication>
#include <QTimer>
#include <string>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_QrCodePicture.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_SleepModePresenter.cpp";
constexpr int kTicksPerCode = 60;
constexpr int kTickMs = 1000;
constexpr int kModulePixels = 2;
const QColor kModuleColour(0, 68, 148, 255);
constexpr const char* kFiles[] = {"marketing_qrcode_left.png", "marketing_qrcode_middle.png",
                                  "marketing_qrcode_right.png"};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// Showing and hiding, for tests of the events that ask for them.
void Note(const char* operation) {
  if (BalanceBusiness::SYS_CallRecorder::IsSet())
    BalanceBusiness::SYS_CallRecorder::Record(std::string("SCR_SleepModePresenter_C::") + operation);
}

QString Description() {
  return QCoreApplication::translate("HMI::SCR_SleepModePresenter_C", "Learn more about your Zelvo balance!");
}

}  // namespace

SCR_SleepModePresenter_C* SCR_SleepModePresenter_C::Instance() {
  static auto* const instance = new SCR_SleepModePresenter_C;
  return instance;
}

SCR_SleepModePresenter_C::Links SCR_SleepModePresenter_C::defaultLinks() {
  return {"https://www.zelvo.example/balances/terminal", "https://www.zelvo.example/service",
          "https://www.zelvo.example/support/manuals"};
}

SCR_SleepModePresenter_C::SCR_SleepModePresenter_C() : m_links(defaultLinks()) { initializeData(); }

SCR_SleepModePresenter_C::~SCR_SleepModePresenter_C() {
  if (m_updateTimer != nullptr && m_updateTimer->isActive()) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "QTimer stopfunction: %s",
                      "~SCR_SleepModePresenter_C");
    m_updateTimer->stop();
  }
  delete m_updateTimer;
}

void SCR_SleepModePresenter_C::setLinks(const Links& links) {
  m_links = links;
  for (std::string& link : m_links) {
    if (link.size() > kMaxLinkBytes) link.resize(kMaxLinkBytes);
  }
}

QString SCR_SleepModePresenter_C::generateMarketingInfoQrCode(int index) {
  if (index < 0 || index > 2) return {};
  const std::string& link = m_links[static_cast<size_t>(index)];
  const QImage image =
      GUI_QrCodeImage(QByteArray(link.data(), static_cast<qsizetype>(link.size())), kModulePixels, kModuleColour);
  return GUI_SavePicture(image, QString::fromLatin1(kFiles[index]));
}

void SCR_SleepModePresenter_C::setDescriptions(const QString& text) {
  Data()->set_leftQRCodeDescription(text);
  Data()->set_middleQRCodeDescription(text);
  Data()->set_rightQRCodeDescription(text);
}

void SCR_SleepModePresenter_C::initializeData() {
  // A link without a code gets no picture: its path stays empty and the page shows none.
  Data()->set_sleepModeLeftQRCode(generateMarketingInfoQrCode(0));
  Data()->set_sleepModeMiddleQRCode(generateMarketingInfoQrCode(1));
  Data()->set_sleepModeRightQRCode(generateMarketingInfoQrCode(2));
  setDescriptions(Description());
  Data()->set_isLeftQRCodeActive(true);
  Data()->set_isMiddleQRCodeActive(false);
  Data()->set_isRightQRCodeActive(false);
}

void SCR_SleepModePresenter_C::show() {
  Note("show");
  if (m_updateTimer == nullptr) m_updateTimer = new QTimer(this);
  updateSystemDateTime();
  connect(m_updateTimer, &QTimer::timeout, this, &SCR_SleepModePresenter_C::updateSystemDateTime, Qt::UniqueConnection);
  m_tickCounter = 0;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "QTimer startfunction: %s", "show");
  m_updateTimer->start(kTickMs);
  emit GUI_ScreenManager_C::Instance()->sleepModeScreenVisibleChanged(true);
  Data()->set_sleepModeActive(true);
  setDescriptions(Description());
}

void SCR_SleepModePresenter_C::hide() {
  Note("hide");
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "QTimer stopfunction: %s", "hide");
  if (m_updateTimer != nullptr) {
    disconnect(m_updateTimer, &QTimer::timeout, this, &SCR_SleepModePresenter_C::updateSystemDateTime);
    m_updateTimer->stop();
  }
  emit GUI_ScreenManager_C::Instance()->sleepModeScreenVisibleChanged(false);
  Data()->set_sleepModeActive(false);
  setDescriptions(QString());
}

void SCR_SleepModePresenter_C::updateSystemDateTime() {
  SCR_NotificationDataHandler_C::Instance()->set_dateTime(GUI_ScreenUtility_C::formatCurrentClockString(false));
  if (m_tickCounter < kTicksPerCode) {
    ++m_tickCounter;
  } else {
    updateMarketingInfoQRCode();
    m_tickCounter = 1;
  }
}

void SCR_SleepModePresenter_C::updateMarketingInfoQRCode() {
  auto* data = Data();
  if (data->isLeftQRCodeActive()) {
    data->set_isLeftQRCodeActive(false);
    data->set_isMiddleQRCodeActive(true);
  } else if (data->isMiddleQRCodeActive()) {
    data->set_isMiddleQRCodeActive(false);
    data->set_isRightQRCodeActive(true);
  } else if (data->isRightQRCodeActive()) {
    data->set_isRightQRCodeActive(false);
    data->set_isLeftQRCodeActive(true);
  }
}

void SCR_SleepModePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                    static_cast<int>(key));
  if (key != QML_KeyEvent_E_Power) return;
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
  if (auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface())
    (void)balance->exitSleepMode();  // the business layer's state change reports it
}

}  // namespace HMI
