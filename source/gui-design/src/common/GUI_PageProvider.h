#pragma once
// The page factory: page number to QML source and to a new presenter. Stands in until
// the page table is built: building the table is recorded, and no page is known.
// Owned by the screen manager; GUI thread.

#include <QString>

namespace HMI {

class SCR_BasePresenter_C;

class GUI_PageProvider_C {
 public:
  void initializePage();
  QString getQmlSource(int page) const;
  SCR_BasePresenter_C* createPresenter(int page) const;
};

}  // namespace HMI
