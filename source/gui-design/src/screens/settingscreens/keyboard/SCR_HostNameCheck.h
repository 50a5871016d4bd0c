#pragma once
// The one check of the names that become host or time-server names of the system: the
// key layouts offer only fitting keys, but a USB keyboard types anything, and the names
// end up in the time daemon's and the network's configuration.

#include <QString>

namespace HMI {

// Host names of RFC 1123 labels (letters, digits, "-" not at a label's ends, at most 63
// characters, single dots between labels) or dotted IPv4 addresses. The length rule of
// the field is the caller's.
bool SCR_IsHostNameOrIPv4(const QString& text);

}  // namespace HMI
