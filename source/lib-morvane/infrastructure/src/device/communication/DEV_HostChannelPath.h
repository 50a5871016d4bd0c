#pragma once
// Where the weighing-module link and the PC RPC port send text and raw bytes for a
// host connection: the communication device manager, unless a stand-in is installed
// (tests).

#include <string>

namespace PlatformCore {

class DEV_HostChannelPath_I {
 public:
  virtual ~DEV_HostChannelPath_I() = default;
  // Adds the connection's own end of line.
  virtual bool SendDataAndEOL(int connection, const std::string& text) = 0;
  virtual bool SendRawData(int connection, const char* data, int length) = 0;
  // Who is at the far end of the connection ("a.b.c.d:port" of a TCP client); empty
  // when not known.
  [[nodiscard]] virtual std::string PeerAddress(int /*connection*/) { return {}; }
  // Whether the thread that reads the connections is held up, so that lines may wait
  // unread (DEV_CommDeviceMngr_C::IsReceiveHeld).
  [[nodiscard]] virtual bool ReceiveHeld() { return false; }
};

// Not owned; nullptr goes back to the default path. The path must stay alive until
// it is replaced and no send is running (install before, uninstall after use).
void DEV_SetHostChannelPath(DEV_HostChannelPath_I* path);
// The installed path, else the default one (never null).
[[nodiscard]] DEV_HostChannelPath_I& DEV_GetHostChannelPath();

}  // namespace PlatformCore
