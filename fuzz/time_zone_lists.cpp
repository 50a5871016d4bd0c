// Zone identifiers as the operating system's database may give them (any bytes, any
// order) through the region and city lists of the time zone page: no crash, every
// listed identifier fits the 31-byte store and sits in the list of its own region, the
// Shanghai move keeps every city.
//
// Input: identifiers separated by newlines.

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

#include "QuietLog.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_TimeZoneLists.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  const QList<QByteArray> ids =
      QByteArray(reinterpret_cast<const char*>(input), static_cast<qsizetype>(size)).split('\n');
  const HMI::SCR_TimeZoneLists_ST lists = HMI::SCR_BuildTimeZoneLists(ids);
  if (lists.regions.size() != lists.cities.size()) __builtin_trap();
  for (qsizetype r = 0; r < lists.regions.size(); ++r) {
    QStringList cities = lists.cities[r];
    for (const QString& id : cities) {
      if (id.toUtf8().size() > HMI::kTimeZoneIdBytes) __builtin_trap();
      if (HMI::SCR_TimeZoneRegion(id) != lists.regions[r]) __builtin_trap();
      (void)HMI::SCR_TimeZoneCityText(id);  // must not crash on any text
    }
    const qsizetype before = cities.size();
    HMI::SCR_MoveShanghai(cities);
    if (cities.size() != before) __builtin_trap();
  }
  return 0;
}
