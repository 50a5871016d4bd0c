#pragma once
// The language keyboard test screen, page 114: free text typed in English ("EN") or as
// pinyin ("CH"), whose letters are looked up in a pinyin dictionary and offered as
// candidates, nine at most a page. It saves nothing and nothing opens it; the screen
// manager holds no dictionary, so tests hand one in. GUI thread only.

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"
#include "screens/settingscreens/keyboard/SCR_PinyinPaging.h"

namespace HMI {

class SCR_KeyboardPresenter_C : public SCR_LanguageKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_KeyboardPresenter_C(int page = 114);

  void setupScreen() override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override {}
  void setTitleBar() override {}
  void inputBarKeyHandle(int key) override;
  void alphaKeyHandle(QChar key) override;
  void selectionKeyHandle(QString value) override;
  void saveInSnapshot() override {}

  void AddEnglish(QString text, QChar key);
  void AddChinese(QString pinyin, QChar key);
  // Looks the pinyin up and shows the first page of its candidates, or the next page.
  void setText(const QString& pinyin, bool nextPage, bool unused);
  void sortChinese();
  QStringList chineseTextSwitch(bool nextPage, bool unused);

  void setDictionary(std::shared_ptr<const SCR_PinyinDictionary> dictionary) { m_dictionary = std::move(dictionary); }

  QString text() const { return m_text; }
  QString pinyin() const { return m_pinyin; }
  const std::map<int, QStringList>& pages() const { return m_pages; }
  int pageIndex() const { return m_pageIndex; }

 private:
  void showText();

  QString m_text;
  QString m_pinyin;
  QStringList m_candidates;
  std::map<int, QStringList> m_pages;
  int m_pageIndex{0};
  std::shared_ptr<const SCR_PinyinDictionary> m_dictionary;
};

}  // namespace HMI
