/*
 * Sorts raw zone identifiers into one list per region and gives each identifier its shown text.
 * SCR_AvailableTimeZoneIds supplies the input, from Qt or from a source set beforehand, and
 * SCR_BuildTimeZoneLists filters and groups it. The two Shanghai helpers work on the resulting
 * identifiers, one on the text and one on the place in the list.
 */
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_TimeZoneLists.h"

#include <QTimeZone>

namespace HMI {

namespace {

SCR_TimeZoneIdSource_T& Source() {
  static SCR_TimeZoneIdSource_T source;
  return source;
}

}  // namespace

QString SCR_TimeZoneRegion(const QString& id) {
  const qsizetype slash = id.indexOf(u'/');
  // "Asia/Tokyo" gives "Asia"; "UTC" (-1) and "/x" (0) both give an empty region, which the
  // builder skips.
  return slash > 0 ? id.left(slash) : QString();
}

SCR_TimeZoneLists_ST SCR_BuildTimeZoneLists(const QList<QByteArray>& ids) {
  SCR_TimeZoneLists_ST lists;
  for (const QByteArray& raw : ids) {
    const QString id = QString::fromUtf8(raw);
    // Measured as stored: a byte that is no UTF-8 comes back as three.
    if (raw.size() > kTimeZoneIdBytes || id.toUtf8().size() > kTimeZoneIdBytes) continue;
    const QString region = SCR_TimeZoneRegion(id);
    if (region.isEmpty()) continue;
    int index = lists.regionIndex(region);
    if (index < 0) {
      lists.regions.append(region);
      // Both lists grow together, so an index into regions stays valid in cities.
      lists.cities.append(QStringList());
      index = static_cast<int>(lists.regions.size()) - 1;
    }
    lists.cities[index].append(id);
  }
  return lists;
}

QString SCR_TimeZoneCityText(const QString& id) {
  const qsizetype slash = id.indexOf(u'/');
  QString city = slash < 0 ? id : id.mid(slash + 1);
  city.replace(u'_', u' ');
  return city == QLatin1String("Shanghai") ? QStringLiteral("Beijing") : city;
}

void SCR_MoveShanghai(QStringList& cities) {
  for (qsizetype i = 0; i < cities.size(); ++i) {
    if (!cities[i].contains(QLatin1String("Shanghai"))) continue;
    if (i == 0) return;
    const QString shanghai = cities.takeAt(i);
    // takeAt has already shortened the list, so size() is its end: of 5 entries 4 remain, and
    // Shanghai lands at 4.
    cities.insert(std::min<qsizetype>(kShanghaiPlace, cities.size()), shanghai);
    return;
  }
}

QList<QByteArray> SCR_AvailableTimeZoneIds() {
  if (Source()) return Source()();
  return QTimeZone::availableTimeZoneIds();
}

void SCR_SetTimeZoneIdSourceForTest(SCR_TimeZoneIdSource_T source) { Source() = std::move(source); }

}  // namespace HMI
