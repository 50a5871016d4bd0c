#pragma once
// The small choice pages below the application settings of dynamic, back and
// differential weighing: one value of the application snapshot chosen from a fixed list
// of radio items, or for the difference units a set of check boxes over bits 1 to 4 (bit
// 0, the weight, and bits 5 to 7 pass through). Each page is one row of a table: title,
// icons, items, accessors. A tap writes the level at once; only an item the page offers
// changes the value, and every change, and Confirm, needs the configure right again.
// GUI thread only.

#include <QObject>
#include <QString>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_ContextualTitlePresenter.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;

class SCR_ApplicationChoicePresenter_C : public SCR_ContextualTitlePresenter_C {
  Q_OBJECT

 public:
  struct Choice_ST {
    int index;
    int value;
    const char* text;  // untranslated; null: the value in digits
  };
  struct Page_ST {
    const char* title;
    const char* icon;
    bool bits;  // check boxes over the bits numbered by the items
    Choice_ST choices[5];
    int count;
    const char* note;  // a text line under the items, or null
    const char* log;   // "%d" with the new value
    bool warnUnoffered;
    // The stored value as the items read it, and its write.
    int (*get)(const SCR_ApplicationSettingSnapshot_C&);
    void (*set)(SCR_ApplicationSettingSnapshot_C&, int);
  };

  SCR_ApplicationChoicePresenter_C(int page, unsigned char level, const Page_ST& table);

  void initializeData() override;
  void contentItemClicked(int tabIndex, int itemIndex) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;

  int value() const { return m_value; }

 private:
  const Choice_ST* choiceAt(int index) const;
  bool selected(const Choice_ST& choice) const;

  const Page_ST& m_table;
  QObject* m_listContainer{nullptr};
  int m_value{0};
  bool m_loaded{false};
};

// Which units the back-weighing difference is shown in, page 446.
class SCR_BackWeighingDifferenceUnitPresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_BackWeighingDifferenceUnitPresenter_C(int page = 446);
};

// Whether the back-weighing difference keeps its sign, page 447 (1 unsigned, 2 signed).
class SCR_BackWeighingDifferenceValuePresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_BackWeighingDifferenceValuePresenter_C(int page = 447);
};

// The back-weighing percentage decimals, 1 to 5, page 448.
class SCR_BackWeighingDecimalPlacesPresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_BackWeighingDecimalPlacesPresenter_C(int page = 448);
};

// The differential-weighing twins, pages 512 to 514; the sign is a bool there.
class SCR_DifferentialWeighingDifferenceUnitPresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_DifferentialWeighingDifferenceUnitPresenter_C(int page = 512);
};

class SCR_DifferentialWeighingDifferenceValuePresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_DifferentialWeighingDifferenceValuePresenter_C(int page = 513);
};

class SCR_DifferentialWeighingDecimalPlacesPresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_DifferentialWeighingDecimalPlacesPresenter_C(int page = 514);
};

// Back-weighings per sample of differential weighing, 1 to 3, page 516.
class SCR_DifferentialWeighingBackweighingsPresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_DifferentialWeighingBackweighingsPresenter_C(int page = 516);
};

// The order of the differential weighings: 517 below the settings, 519 from the work
// screen (level 1, applied at once). Any stored value but 0 reads as sample by sample.
class SCR_DifferentialWeighingSequencePresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_DifferentialWeighingSequencePresenter_C(int page = 517, unsigned char level = 2);
};

// The start of a dynamic weighing, page 442: manual (2), or automatic (1) after 3 s.
// Anything but automatic reads as manual.
class SCR_DynamicStartModePresenter_C : public SCR_ApplicationChoicePresenter_C {
  Q_OBJECT
 public:
  explicit SCR_DynamicStartModePresenter_C(int page = 442);
};

}  // namespace HMI
