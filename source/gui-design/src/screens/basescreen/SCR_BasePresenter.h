#pragma once
// The root of every screen's presenter. Stands in until the presenter bases are built:
// a presenter knows its page and records the numbered events handed to it.
// GUI thread; owned by the screen manager.

#include "common/GUI_QMLDefinitions.h"

namespace HMI {

class SCR_BasePresenter_C : public GUI_QMLDefinitions_C {
  Q_OBJECT

 public:
  explicit SCR_BasePresenter_C(int page, QObject* parent = nullptr);
  ~SCR_BasePresenter_C() override;

  int getScreenId() const { return m_screenId; }
  virtual void processCustomEvent(int code);

 private:
  int m_screenId;
};

}  // namespace HMI
