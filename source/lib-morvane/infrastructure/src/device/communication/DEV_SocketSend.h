#pragma once
// Sending on a stream socket without the broken-pipe signal and without waiting.

#include <cstddef>

namespace PlatformCore::SocketSend {

// Sends what the socket takes now. The device manager's one thread serves every
// channel, so a peer that stops reading must not hold it up: once the socket's
// buffers are full, the rest is dropped. The bytes sent, or -1 on a failed connection.
long SendWithoutWaiting(int socket, const char* data, size_t length);

}  // namespace PlatformCore::SocketSend
