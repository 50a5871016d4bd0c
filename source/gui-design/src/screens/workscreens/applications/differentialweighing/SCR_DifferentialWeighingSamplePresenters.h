#pragma once
// The two small screens of the differential weighing work screen: page 529, a number
// keyboard that adds samples to the running series (its settings and the application
// together), and page 531, the note that all initial weights are collected, which
// offers to add samples. GUI thread only; created by the page factory with its page.

#include <QString>
#include <memory>

#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

// Confirm commits the new number of samples to the settings on level 1 and, once
// saved, hands the same total to the running application; a failed save says so and
// keeps the entry, and the application hears nothing.
class SCR_DifferentialWeighingAdditionalSamplesPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  static constexpr int kMaxSamples = 200;

  explicit SCR_DifferentialWeighingAdditionalSamplesPresenter_C(int page = 529);
  ~SCR_DifferentialWeighingAdditionalSamplesPresenter_C() override;

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  bool checkCurrentValueValid() override;
  // The count is written at Confirm only.
  void saveInSnapshot() override {}
  void CancelButtonHandler() override;
  void ConfirmButtonHandler() override;
  void handleHomeKey() override;
  void WaitSampleNumberStringChanged();

  // 200 minus the samples configured, never below 0 (nothing is valid then).
  int upperLimit() const { return m_upper; }
  int value() const { return m_value; }
  QString text() const { return m_text; }

 protected:
  void leaveAfterSave() override;

 private:
  QString hint() const;

  int m_value{1};
  QString m_text;
  int m_configured{0};
  int m_upper{0};
  int m_total{0};  // the total a Confirm saved
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

class SCR_DifferentialWeighingInitialWeightCompletePresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT
  Q_PROPERTY(int ContentTitleType READ ContentTitleType WRITE set_ContentTitleType NOTIFY ContentTitleTypeChanged)
  Q_PROPERTY(QString ContentTitleMainText READ ContentTitleMainText WRITE set_ContentTitleMainText NOTIFY
                 ContentTitleMainTextChanged)
  Q_PROPERTY(QString TitleBarTopIcon READ TitleBarTopIcon WRITE set_TitleBarTopIcon NOTIFY TitleBarTopIconChanged)
  Q_PROPERTY(QString TitleBarTopBottomIcon READ TitleBarTopBottomIcon WRITE set_TitleBarTopBottomIcon NOTIFY
                 TitleBarTopBottomIconChanged)

 public:
  explicit SCR_DifferentialWeighingInitialWeightCompletePresenter_C(int page = 531);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  void handleHomeKey() override {}

  int ContentTitleType() const { return m_ContentTitleType; }
  QString ContentTitleMainText() const { return m_ContentTitleMainText; }
  QString TitleBarTopIcon() const { return m_TitleBarTopIcon; }
  QString TitleBarTopBottomIcon() const { return m_TitleBarTopBottomIcon; }
  int samples() const { return m_samples; }

 public slots:
  void set_ContentTitleType(int value);
  void set_ContentTitleMainText(const QString& value);
  void set_TitleBarTopIcon(const QString& value);
  void set_TitleBarTopBottomIcon(const QString& value);

 signals:
  void ContentTitleTypeChanged();
  void ContentTitleMainTextChanged();
  void TitleBarTopIconChanged();
  void TitleBarTopBottomIconChanged();

 private:
  bool mayAdd() const { return m_samples < SCR_DifferentialWeighingAdditionalSamplesPresenter_C::kMaxSamples; }

  int m_samples{0};
  QObject* m_container{nullptr};
  int m_ContentTitleType{0};
  QString m_ContentTitleMainText;
  QString m_TitleBarTopIcon;
  QString m_TitleBarTopBottomIcon;
};

}  // namespace HMI
