/*
 * Keeps one list of call names for the process. The recording accesses wrap the interfaces the
 * provider hands out, and the names noted while listening gather here until the next start clears
 * them.
 */
#include "RecordingCalls.h"

#include "RecordingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"

namespace Viewer {

namespace {

bool g_listening = false;
QStringList g_heard;

}  // namespace

// Calls before the first start of listening are dropped; nothing here turns listening off again.
void NoteBusinessCall(const char* name) {
  if (g_listening) g_heard << QString::fromLatin1(name);
}

void ListenForBusinessCalls() {
  g_listening = true;
  g_heard.clear();
}

QStringList BusinessCallsHeard() { return g_heard; }

void RecordBusinessCalls() {
  using Provider = BalanceInterface::UI_InterfaceProvider_C;
  auto* provider = Provider::Instance();
  // Never destroyed: the screens keep the pointers for the run.
  Provider::SetBalanceAccessForTest(new RecordingBalanceAccess(provider->GetBalanceAccessIface()));
  Provider::SetSettingAccessForTest(new RecordingSettingAccess(provider->GetSettingAccessIface()));
  Provider::SetDeviceAccessForTest(new RecordingDeviceAccess(provider->GetDeviceAccessIface()));
}

}  // namespace Viewer
