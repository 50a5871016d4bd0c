#pragma once
// The sleep screen: the clock text refreshed once a second, one of three QR codes of
// the product's web pages shown at a time and rotated every minute, and the overlay
// made visible or invisible through the screen manager. The pictures are made once,
// at construction, into the program's private picture folder.
// GUI thread: the update timer is the presenter's child. A process-wide singleton,
// never destroyed by the program.

#include <QString>
#include <array>
#include <string>

#include "common/GUI_QMLDefinitions.h"

class QTimer;

namespace HMI {

class SCR_SleepModePresenter_C : public GUI_QMLDefinitions_C {
  Q_OBJECT

 public:
  // Links of at most this many bytes; a longer one is cut there.
  static constexpr size_t kMaxLinkBytes = 2047;
  using Links = std::array<std::string, 3>;

  static SCR_SleepModePresenter_C* Instance();
  ~SCR_SleepModePresenter_C() override;

  // Makes the three pictures and sets the start state: the left one active.
  void initializeData();
  void show();
  void hide();
  void updateDateTime() { updateSystemDateTime(); }
  // Makes the picture of link index (0 left, 1 middle, 2 right) and returns its path;
  // empty when there is no code for the link or the picture cannot be written.
  QString generateMarketingInfoQrCode(int index);
  void handleKeyEvent(QML_KeyEvent_E key);

  // The links the pictures encode; the product's own unless replaced (tests), which
  // takes effect at the next initializeData.
  static Links defaultLinks();
  void setLinks(const Links& links);
  int tickCounter() const { return m_tickCounter; }

 public slots:
  void updateSystemDateTime();
  void updateMarketingInfoQRCode();

 private:
  SCR_SleepModePresenter_C();
  void setDescriptions(const QString& text);

  QTimer* m_updateTimer{nullptr};
  int m_tickCounter{0};
  Links m_links;
};

}  // namespace HMI
