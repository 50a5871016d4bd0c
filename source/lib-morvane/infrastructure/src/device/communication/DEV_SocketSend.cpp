#include "device/communication/DEV_SocketSend.h"

#include <sys/socket.h>

#include <cerrno>

namespace PlatformCore::SocketSend {

long SendWithoutWaiting(int socket, const char* data, size_t length) {
  size_t sent = 0;
  while (sent < length) {
    ssize_t n = ::send(socket, data + sent, length - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      return sent > 0 ? static_cast<long>(sent) : -1;
    }
  }
  return static_cast<long>(sent);
}

}  // namespace PlatformCore::SocketSend
