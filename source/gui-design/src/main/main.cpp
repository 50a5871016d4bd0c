// The entry of belsora: the program's sequence, acting on the device.

#include "main/GUI_Program.h"

int main(int argc, char* argv[]) {
  HMI::GUI_ProgramOptions options;
  options.deviceActions = true;
  return HMI::GUI_RunProgram(argc, argv, options);
}
