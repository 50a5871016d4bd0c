/*
 * Supplies one fixed set of four identifications, both as the next sample's data and as the raw
 * bytes of the settings record. Settings starts from Next, so the labels and flags of the two
 * cannot drift apart.
 */
#include "ScriptedIdentifications.h"

#include <cstdio>
#include <cstring>

namespace Viewer {

namespace {

using namespace BalanceBusiness;

// Texts too long for their field are cut. The counter flag is stored in timeStampDefault.
void Set(APP_AppIdentification_ST& entry, const char* label, const char* value, bool sample, bool prompt,
         bool counter = false) {
  std::snprintf(entry.label, sizeof entry.label, "%s", label);
  std::snprintf(entry.value, sizeof entry.value, "%s", value);
  entry.active = 1;
  entry.timeStampDefault = counter ? 1 : 0;
  entry.prompt = prompt ? 1 : 0;
  entry.type = sample ? 1 : 0;
}

}  // namespace

APP_AppIdentificationsData_ST ScriptedIdentifications::Next() {
  APP_AppIdentificationsData_ST ids{};
  Set(ids.entries[3], "Sample ID", "Batch7", true, true, true);
  Set(ids.entries[0], "Lot", "L-2026-12", false, true);
  Set(ids.entries[1], "Operator", "<b>x</b>", true, true);
  Set(ids.entries[2], "Vessel", "", true, false);
  return ids;
}

QByteArray ScriptedIdentifications::Settings() {
  APP_AppIdentificationsData_ST ids = Next();
  std::snprintf(ids.entries[3].value, sizeof ids.entries[3].value, "%s", "Batch");
  // QByteArray copies the bytes, so the local record may go out of scope.
  return QByteArray(reinterpret_cast<const char*>(&ids), sizeof ids);
}

bool ScriptedIdentifications::getNextSampleIdInfo(APP_AppIdentificationsData_ST& ids) {
  ids = Next();
  return true;
}

}  // namespace Viewer
