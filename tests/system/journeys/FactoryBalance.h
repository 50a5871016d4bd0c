#pragma once
// The run command's balance (tools/factory-balance) around a program that this process
// runs: its private bus, services, mocks, simulator and seed in the sandbox root that
// BELSORA_ROOT names. For the touch journeys and the benchmarks that press through the
// window.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Journeys {

class FactoryBalance {
 public:
  FactoryBalance() = default;
  ~FactoryBalance();
  FactoryBalance(const FactoryBalance&) = delete;
  FactoryBalance& operator=(const FactoryBalance&) = delete;

  // Starts it for the program in programDir (its firmware files belong beside it), with
  // the host command port, paced like the real line or not; empty when it came up, else
  // why not. With a program (its path and arguments) the balance starts that program
  // itself, as under the run command, and starts it again after each restart it asks for;
  // programEnv ("NAME=value") is added to the environment it inherits.
  std::string Start(const std::string& programDir, uint16_t kvelPort, bool paced,
                    const std::vector<std::string>& program = {}, const std::vector<std::string>& programEnv = {});
  // Seeds the balance with Ethernet off, as a new balance has it (the run command's has it
  // on); before Start.
  void SeedEthernetOff() { m_ethernetOff = true; }
  // Its JSON ready line: the bus, the simulator's control socket, the KVEL port.
  const std::string& Ready() const { return m_ready; }
  // With a program: the balance's next line about it (started, ended); empty when none
  // came in time.
  std::string NextLine(std::chrono::milliseconds limit);
  // Closes its input, so that it stops everything; killed when it has not ended in 30 s.
  void Stop();

 private:
  pid_t m_pid{-1};
  int m_input{-1};
  int m_output{-1};
  std::string m_buffer;
  std::string m_ready;
  bool m_ethernetOff{false};
};

// A free TCP port on the loopback interface; 0 when none could be had.
uint16_t FreePort();
// Waits for the child up to the time; its wait status, or -1 when it did not end.
int WaitForChild(pid_t pid, std::chrono::milliseconds limit);
// Starts args[0] with args and this environment with extraEnv ("NAME=value") in place;
// input and output, when given, receive the write end of its standard input and the read
// end of its standard output. It ends when this process ends. -1 when it did not start.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int* input, int* output);

}  // namespace Journeys
