// Sequences of service-tool connection and certificate upload lines (XM1070, XM0070,
// ZZ135) through the commands, on a store that knows every plain name: no crash,
// every reply one line of the command, and no file other than "<name>.pem"
// of a plain key name in the certificate folder, nothing beside it.
//
// Input: lines; the first byte of a line picks the command (0 XM1070, 1 XM0070,
// 2 ZZ135, by its value modulo 3), the rest is the parameter text.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "QuietLog.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/usercommands/CHT_CertificateCommands.h"
#include "balance/usercommands/CHT_ServiceToolCommands.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Path.h"

namespace {

using namespace BalanceBusiness;

class CheckingChannel : public SecurityCore::CMD_ChannelManager_I {
 public:
  void SendRemoteCommand(int, const std::string&, const std::string&) override { std::abort(); }
  void SendCommandData(int, const std::string& text) override { Check(text); }
  void SendCommandDataAndEOL(int, const std::string& text) override { Check(text); }

 private:
  static void Check(const std::string& text) {
    if (text.rfind("XM1070 ", 0) != 0 && text.rfind("XM0070 ", 0) != 0 && text.rfind("ZZ135 ", 0) != 0 &&
        text.find(' ') != std::string::npos)
      std::abort();
    // A file's bytes go back as they are, but never split the line framing.
    if (text.find_first_of("\r\n") != std::string::npos) std::abort();
  }
};

class AnyNameStore final : public CHT_CertificateStore_I {
 public:
  bool GetSerialNumber(std::string& serial) override {
    serial = "FUZZ0001";
    return true;
  }
  bool GetTokenPins(std::string& so, std::string& user) override {
    so = "so";
    user = "user";
    return true;
  }
  bool checkNameisValid(const std::string& name, std::string& so, std::string& user) override {
    (void)GetTokenPins(so, user);
    return !name.empty();
  }
  int ListPrivateKeys(const std::string&, std::vector<CHT_KeyInfo_ST>& keys) override {
    keys.clear();
    return 0;
  }
  int CreatePrivateKey(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&) override {
    return -1;
  }
  int CreateCertificateRequest(const std::string&, const std::string&, const std::string&, std::string&) override {
    return -1;
  }
};

CheckingChannel g_channel;
AnyNameStore g_store;
std::string g_folder;

void Token(MAN_PIVEConnection_C::Token& token) { token.fill(0x5A); }

bool PlainCertificateFile(const std::string& file) {
  if (file.size() < 5 || file.compare(file.size() - 4, 4, ".pem") != 0) return false;
  return CHT_IsKeyFileName(file.substr(0, file.size() - 4));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  // Files are written: never into the device's own folders.
  const char* given = std::getenv("BELSORA_ROOT");
  if (given == nullptr || given[0] == '\0' || std::string(given) == "/") {
    static char root[] = "/tmp/belsora-fuzz-certificates-XXXXXX";
    if (::mkdtemp(root) == nullptr) std::abort();
    ::setenv("BELSORA_ROOT", root, 1);
  }
  g_folder = Utilities::getCertificateFolderPath();
  std::filesystem::create_directories(g_folder);
  SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(&g_channel);
  CHT_CertificateStore_I::Install(&g_store);
  CHT_CmdXM1070_C::SetTokenSource(&Token);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start < input.size()) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    const std::string line = input.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const std::string parameters = line.substr(1);
    switch (static_cast<unsigned char>(line[0]) % 3) {
      case 0: {
        CHT_CmdXM1070_C command;
        (void)command.Process(1, parameters.c_str());
        break;
      }
      case 1: {
        CHT_CmdXM0070_C command;
        (void)command.Process(1, parameters.c_str());
        break;
      }
      default: {
        CHT_CmdZZ135_C command;
        (void)command.Process(1, parameters.c_str());
        break;
      }
    }
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(g_folder, error)) {
    if (!PlainCertificateFile(entry.path().filename().string())) std::abort();
  }
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(g_folder).parent_path(), error)) {
    if (entry.path().filename() != "certificate") std::abort();
  }
  CHT_ResetCertificateUploads();
  // Forgets a request or connection without telling the rest of the system.
  MAN_PIVEConnection_C::Instance()->Release();
  MAN_PIVEConnection_C::Instance()->Init();
  return 0;
}
