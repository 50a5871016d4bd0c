#pragma once
// The calls the screens make into the business layer while the key sweep listens: a key
// that reached the business layer was handled, whatever the viewer shows of it.
// GUI thread (the screens' own).

#include <QStringList>

namespace Viewer {

void NoteBusinessCall(const char* name);
// Starts listening afresh; the calls heard since.
void ListenForBusinessCalls();
QStringList BusinessCallsHeard();
// In front of the access interfaces the screens are handed from now on.
void RecordBusinessCalls();

}  // namespace Viewer
