#pragma once
// The texts a picture shows, read from the window's items once it is drawn: for the list
// of texts drawn past their item or cut (BELSORA_VIEWER_OVERFLOW), the file of every text
// with its item (--texts) and the texts a picture test expects (--expect-text, or one that
// matches --expect-match) or must not show (--expect-no-text), and the title it expects of
// its title items. GUI thread.

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QQuickWindow;

namespace Viewer {

struct DrawnText {
  QString text;         // as shown, rich text as plain, blanks folded
  QStringList lines;    // its lines, blanks folded
  QString fault;        // "cut", "wider", "taller", "outside"; empty when it fits
  QRect at;             // in the scene
  int needs = 0;        // the width its text needs
  bool inView = false;  // some of it inside the page area and its clipping items
  QString item;         // the named items from the window down to it
  bool title = false;   // drawn by a title item: the content title's or the title bar's
};

// Every text item shown (its items and their parents visible and not transparent).
std::vector<DrawnText> DrawnTexts(QQuickWindow& window);

// One line a text that does not fit, appended to the file BELSORA_VIEWER_OVERFLOW names
// (the gallery's pages share it): page, fault, place, text.
void ReportOverflow(const std::vector<DrawnText>& texts, long page);

// page, fault (or "fits"), in view (1 or 0), place, item, text; a tab between each.
bool WriteTexts(const QString& file, const std::vector<DrawnText>& texts, long page);

// The expected texts that no text in view shows whole: a text is shown when an item in view
// shows it, or one line of it, and fits.
QStringList MissingTexts(const std::vector<DrawnText>& texts, const QStringList& expected);
// The title a picture test expects (BELSORA_VIEWER_EXPECT_TITLE) is shown whole, in view,
// by a title item: a text elsewhere (a row, a label) does not count.
bool ShowsTitle(const std::vector<DrawnText>& texts, const QString& title);
// What the title items in view show, for the message of a missing title.
QStringList ShownTitles(const std::vector<DrawnText>& texts);
// The patterns (regular expressions) that no text in view, whole and fitting, matches.
QStringList UnmatchedPatterns(const std::vector<DrawnText>& texts, const QStringList& patterns);
// The unwanted texts that a text in view shows, whole or as one line.
QStringList ShownTexts(const std::vector<DrawnText>& texts, const QStringList& unwanted);

}  // namespace Viewer
