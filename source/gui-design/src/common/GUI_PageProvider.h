#pragma once
// The page factory: page number to QML source and to a new presenter, from the page
// table. Owned by the screen manager. getPageSource may be called from any thread;
// createPresenter takes no lock and runs on the caller's thread.

#include <QString>
#include <functional>
#include <mutex>

namespace HMI {

class SCR_BasePresenter_C;

class GUI_PageProvider_C {
 public:
  GUI_PageProvider_C() = default;
  virtual ~GUI_PageProvider_C() = default;

  void initializePage();
  // The page's QML path; an unknown page logs and gives the empty path of page 0.
  QString getPageSource(int page) const;
  // A new presenter the caller owns, or null.
  SCR_BasePresenter_C* createPresenter(int page) const;

  // Tests: a maker asked first for every page; a null answer leaves the page to the
  // table. Empty to remove it.
  using Maker = std::function<SCR_BasePresenter_C*(int page)>;
  static void SetPresenterMakerForTest(Maker maker);

 private:
  mutable std::mutex m_mutex;
};

}  // namespace HMI
