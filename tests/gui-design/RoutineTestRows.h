#pragma once
// The routine-test result and detail pages' builds as a recording container receives
// them: the panel's pieces by short names ("top", "divbottom", "bottombar", ...), the
// header, titles, sections and text items with their texts, and each line as
// "index|label|value" with "|red" after a red value ("link|..." for the line that opens
// the details, with its icon and state).

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "ListItemRecordingContainer.h"

namespace GuiTest::RoutineRows {

using Strings = std::vector<std::string>;

// The rows of a build, each "kind|index|label|value" with "|red" for a red value: the
// panel's pieces by their short names, the lines with their index and texts.
inline Strings Rows(const RecordingContainer& list) {
  Strings rows;
  for (const auto& call : list.calls) {
    const QString& f = call.function;
    const QVariantList& a = call.arguments;
    auto s = [&](int i) { return a[i].toString().toStdString(); };
    if (f == QLatin1String("destroyItems")) {
      rows.clear();
    } else if (f == QLatin1String("createPanelItemCenter")) {
      rows.push_back(s(0) + "|" + s(1) + "|" + s(2) + (a[3].toBool() ? "|red" : ""));
    } else if (f == QLatin1String("createPanelItemCenterLabelValueRightIcon")) {
      rows.push_back("link|" + s(0) + "|" + s(1) + "|" + s(2) + "|" + s(3) + "|" + s(4));
    } else if (f == QLatin1String("createPanelItemCenterHeight2")) {
      rows.push_back("header|" + s(1) + "|" + s(2));
    } else if (f == QLatin1String("createPanelItemLabelValueCenterHeight2")) {
      rows.push_back("wide|" + s(0) + "|" + s(1) + "|" + s(2) + (a[4].toBool() ? "|red" : ""));
    } else if (f == QLatin1String("createTitleWithBottomLine")) {
      rows.push_back("title|" + s(0) + "|" + s(1));
    } else if (f == QLatin1String("createTitleSectionItem")) {
      rows.push_back("section|" + s(0) + "|" + s(1) + "|" + s(3));
    } else if (f == QLatin1String("createPureHeadlineTextItem")) {
      rows.push_back("text|" + s(0));
    } else {
      static const std::pair<const char*, const char*> pieces[] = {
          {"createPanelItemTop", "top"},           {"createPanelItemBottom", "bottom"},
          {"createPanelItemTopBarGe", "topbar"},   {"createPanelItemBottomBarGe", "bottombar"},
          {"createPanelItemDividerTop", "divtop"}, {"createPanelItemDividerBottom", "divbottom"}};
      bool known = false;
      for (const auto& [name, piece] : pieces)
        if (f == QLatin1String(name)) {
          rows.emplace_back(piece);
          known = true;
        }
      if (!known) rows.push_back("?" + f.toStdString());
    }
  }
  return rows;
}

// The lines of a build alone, "label=value" with "!" before a red value.
inline Strings Values(const RecordingContainer& list) {
  Strings values;
  for (const auto& call : list.calls) {
    const QVariantList& a = call.arguments;
    if (call.function == QLatin1String("destroyItems")) values.clear();
    if (call.function == QLatin1String("createPanelItemCenter"))
      values.push_back(a[1].toString().toStdString() + "=" + (a[3].toBool() ? "!" : "") +
                       a[2].toString().toStdString());
    if (call.function == QLatin1String("createPanelItemCenterLabelValueRightIcon"))
      values.push_back(a[1].toString().toStdString() + "=" + a[2].toString().toStdString());
  }
  return values;
}

}  // namespace GuiTest::RoutineRows
