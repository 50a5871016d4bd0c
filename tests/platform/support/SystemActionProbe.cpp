// Calls a system action service the way the main program does and reports the
// outcome, so a test can make the call under another uid:
//   system-action-probe cmd <command line>   |   system-action-probe reboot
// Exit 0 when the call succeeded, 1 with the exception text on standard output.
#include <cstdio>
#include <cstring>
#include <exception>

#include "vuko-system/System.h"
#include "zent-system/System.h"

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], "cmd") == 0) {
      qz::vuko::system::System::CmdProcess(argv[2]);
    } else if (argc == 2 && std::strcmp(argv[1], "reboot") == 0) {
      qz::zent::system::System::Reboot();
    } else {
      std::fputs("usage: system-action-probe cmd <line> | reboot\n", stderr);
      return 2;
    }
  } catch (const std::exception& e) {
    std::printf("%s\n", e.what());
    return 1;
  }
  return 0;
}
