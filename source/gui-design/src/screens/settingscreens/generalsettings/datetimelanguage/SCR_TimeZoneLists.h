#pragma once
// The region and city lists of the time zone page, built from the zone identifiers of
// the operating system's database (outside input), on Qt Core alone.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace HMI {

struct SCR_TimeZoneLists_ST {
  // Region names in order of first appearance.
  QStringList regions;
  // One list per region, same order, of full identifiers in order of appearance.
  QList<QStringList> cities;

  // The position of a region, -1 when it is not listed.
  int regionIndex(const QString& region) const { return static_cast<int>(regions.indexOf(region)); }
};

// The zone store keeps 31 bytes: a longer identifier would reach the time daemon cut.
constexpr int kTimeZoneIdBytes = 31;
// The place Shanghai moves to in its region's list.
constexpr int kShanghaiPlace = 13;

// Identifiers with a "/" after their first character, at most 31 bytes, grouped by the
// text before the first "/".
SCR_TimeZoneLists_ST SCR_BuildTimeZoneLists(const QList<QByteArray>& ids);
// The region of an identifier; empty without a "/" after the first character.
QString SCR_TimeZoneRegion(const QString& id);
// The shown name: the part after the first "/", "_" as blanks, "Shanghai" as "Beijing".
QString SCR_TimeZoneCityText(const QString& id);
// The first identifier holding "Shanghai", when not first, to place 13 or the end of a
// shorter list.
void SCR_MoveShanghai(QStringList& cities);

// Where the ids come from: QTimeZone::availableTimeZoneIds() unless a test sets a list.
using SCR_TimeZoneIdSource_T = std::function<QList<QByteArray>()>;
QList<QByteArray> SCR_AvailableTimeZoneIds();
void SCR_SetTimeZoneIdSourceForTest(SCR_TimeZoneIdSource_T source);

}  // namespace HMI
