#include "common/GUI_PageProvider.h"

#include <algorithm>

#include "common/GUI_PageTable.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/common/GUI_PageProvider.cpp";
// The automatic-adjustment overlay, which the screen manager shows itself.
constexpr int kAutoTriggerPage = 40;

GUI_PageProvider_C::Maker& TestMaker() {
  static GUI_PageProvider_C::Maker maker;
  return maker;
}

const GUI_PageEntry_ST* Find(int page) {
  const auto table = GUI_PageTable();
  const auto it =
      std::lower_bound(table.begin(), table.end(), page, [](const GUI_PageEntry_ST& e, int p) { return e.page < p; });
  return it != table.end() && it->page == page ? &*it : nullptr;
}
}  // namespace

void GUI_PageProvider_C::initializePage() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "--Page provider initialize.");
}

QString GUI_PageProvider_C::getPageSource(int page) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const GUI_PageEntry_ST* entry = Find(page);
  if (entry == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "screen %d hasn't set resource qml before.",
                                 page);
    entry = &GUI_PageTable().front();
  }
  return QString::fromLatin1(entry->path);
}

void GUI_PageProvider_C::SetPresenterMakerForTest(Maker maker) { TestMaker() = std::move(maker); }

SCR_BasePresenter_C* GUI_PageProvider_C::createPresenter(int page) const {
  if (page == kAutoTriggerPage) return nullptr;
  if (const Maker& maker = TestMaker()) {
    if (SCR_BasePresenter_C* made = maker(page)) return made;
  }
  const GUI_PageEntry_ST* entry = Find(page);
  if (entry != nullptr && entry->create != nullptr) return entry->create(page);
  // A page with a QML file of its own but no presenter (367) is no fault.
  if (entry != nullptr && entry->path[0] != '\0') return nullptr;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "screen %d hasn't presenter yet.", page);
  return nullptr;
}

}  // namespace HMI
