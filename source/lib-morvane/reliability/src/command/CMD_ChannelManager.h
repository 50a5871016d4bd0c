#pragma once
// The channel layer as the command manager sees it: where replies and weighing-module
// command lines go. Implemented by the communication device manager.

#include <string>

#include "RLB_Export.h"

namespace SecurityCore {

class RELIABILITY_EXPORT CMD_ChannelManager_I {
 public:
  virtual ~CMD_ChannelManager_I() = default;
  // Sends a weighing-module command line on behalf of a connection.
  virtual void SendRemoteCommand(int connection, const std::string& commandName, const std::string& commandLine) = 0;
  virtual void SendCommandData(int connection, const std::string& text) = 0;
  // Adds the connection's end of line (LF or CR LF as configured for it).
  virtual void SendCommandDataAndEOL(int connection, const std::string& text) = 0;
};

}  // namespace SecurityCore
