#pragma once
// XM1070: the service tool opens its connection by challenge and answer. The query
// hands out a fresh random token, the write takes the tool's answer: the token
// encrypted with the service-tool key (AES-128, one block), in Base64 without its
// padding. Only the peer that asked may answer: on another connection, or once that
// peer has gone, the right answer is refused as a wrong one. The write "0" from the
// tool's own channel ends the connection.

#include <string>

#include "balance/maintenance/MAN_PIVEConnection.h"
#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

class CHT_CmdXM1070_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  // The key file: 32 hexadecimal digits, readable by the program's user alone.
  static constexpr const char* kKeyFile = "/mnt/data/security/service-tool.key";
  using TokenSource = void (*)(MAN_PIVEConnection_C::Token&);

  CHT_CmdXM1070_C() : CMD_CommandBase_C("XM1070") {}
  int QueryData() override;
  int WriteData() override;

  // Where tokens come from; null restores the random source.
  static void SetTokenSource(TokenSource source);
  // "M:" and the token as a UUID text (the first three groups byte-swapped).
  static std::string ChallengeText(const MAN_PIVEConnection_C::Token& token);
  // The answer the tool must give for the token, or empty without a usable key.
  static std::string ExpectedAnswer(const MAN_PIVEConnection_C::Token& token);

 private:
  void SendBlockLine(uint32_t reason);
  int Refuse();
  int Accept();
};

}  // namespace BalanceBusiness
