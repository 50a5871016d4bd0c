#pragma once
// The balance's identification, versions, service dates and support contact, read from
// the business layer at each call into the RegularScreenData tables that the balance
// information page and the service information overlay show, and the service-request
// QR code: a one-pixel-per-module picture in the program's private picture folder.
// GUI thread only; one instance for the run, never deleted.

#include <QByteArray>
#include <QList>
#include <QString>

#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_ServiceInformationPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT

 public:
  static SCR_ServiceInformationPresenter_C* Instance();

  // The picture's file name in the picture folder.
  static constexpr const char* kCodePictureName = "service_qrcode.png";

  void initializeData() override { initialBalanceInfoContent(); }
  void setupScreen() override {}

  void initialBalanceInfoContent();
  void generateServiceRequestQrCode();
  // Draws the code of text and writes its picture; the path, or empty when the text has
  // no code or the picture cannot be written (an older picture is then removed).
  QString drawServiceRequestCode(const QByteArray& text);
  void getServiceSupportContact(QList<QString>& list);
  // The code's text as generateServiceRequestQrCode encodes it.
  QByteArray serviceRequestText();

  QString getBalanceType();
  QString getBalanceId();
  QString getSerialNumber();
  QString getTDNR();
  QString getCellId();
  QString getSwVersion();
  QString getReliabilityVersion();
  QString getLoadCellSWVersion();
  QString getLevelingSWVersion();
  QString getCoolingModuleSWVersion();
  QString getTouchControlVersion();
  QString getNetworkMacAddr();
  QString getLastServiceDate();
  QString getNextServiceDue();
  QString getOperatingHours();
  QString getTotalLoad() const;
  QString getMailAddress();
  QString getWebAddress();
  QString getLink() const { return m_licenceLink; }
  QString getLiceseVersion() const;
  static bool isMailAddress(const char* line);
  static bool isWebAddress(const char* line);
  // Generates the code and asks the main window for the overlay.
  void showScreen();

  // The licence agreement's web address and the support address used when the contact
  // names neither a mail nor a web address: settings, the product's own unless set.
  static QString defaultLicenceLink();
  static QString defaultSupportAddress();
  void setLicenceLink(const QString& link) { m_licenceLink = link; }
  void setSupportAddress(const QString& address) { m_supportAddress = address; }

 private:
  SCR_ServiceInformationPresenter_C();
  bool readContact(char (&lines)[8][161]);
  void removeServiceRequestCode();

  QString m_licenceLink{defaultLicenceLink()};
  QString m_supportAddress{defaultSupportAddress()};
};

}  // namespace HMI
