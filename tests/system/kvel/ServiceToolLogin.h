#pragma once
// The service tool's way in over a host connection, as the tool comes in: its key below
// the sandbox root and the challenge of "XM1070" answered on the tool's own connection.

#include <filesystem>
#include <fstream>
#include <string>

#include "KvelSystem.h"
#include "SecretScan.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/usercommands/CHT_ServiceToolCommands.h"
#include "system/SYS_Path.h"

namespace kvel_test {

// The token back from "M:" and its UUID text, whose first three groups are byte-swapped.
inline bool ServiceToolToken(const std::string& reply, BalanceBusiness::MAN_PIVEConnection_C::Token& token) {
  const size_t start = reply.find("\"M:");
  if (start == std::string::npos) return false;
  std::string hex;
  for (size_t i = start + 3; i < reply.size() && reply[i] != '"'; ++i)
    if (reply[i] != '-') hex += reply[i];
  if (hex.size() != 32) return false;
  static constexpr int kOrder[] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  for (size_t i = 0; i < token.size(); ++i)
    token[kOrder[i]] = static_cast<uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
  return true;
}

// The tool's key (32 hexadecimal digits) installed below the sandbox root as the
// balance takes it: owned by this user, mode 0600; the secret scan looks for it.
inline void InstallServiceToolKey(const std::string& hexKey) {
  const std::string key = Utilities::root_path(BalanceBusiness::CHT_CmdXM1070_C::kKeyFile);
  std::filesystem::create_directories(std::filesystem::path(key).parent_path());
  TestSupport::RegisterServiceToolKey(hexKey);
  std::ofstream(key) << hexKey << '\n';
  std::filesystem::permissions(key, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace);
}

// Asks for a challenge on the connection and answers it; the reply to the answer
// ("XM1070 A " when the tool is connected), or what went wrong.
inline std::string AnswerServiceToolChallenge(LineClient& host) {
  const auto one = [&](const std::string& line) {
    const auto lines = host.Command(line);
    return lines.empty() ? std::string() : lines.front();
  };
  BalanceBusiness::MAN_PIVEConnection_C::Token token{};
  const std::string challenge = one("XM1070");
  if (!ServiceToolToken(challenge, token)) return "no challenge: " + challenge;
  const std::string answer = BalanceBusiness::CHT_CmdXM1070_C::ExpectedAnswer(token);
  if (answer.empty()) return "no answer to the challenge";
  TestSupport::RegisterServiceToolAnswer(answer);
  return one("XM1070 \"" + answer + "\"");
}

}  // namespace kvel_test
