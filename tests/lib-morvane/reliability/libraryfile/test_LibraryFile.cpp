// The library checks the file it was loaded from. A second copy of the library,
// loaded from the sandbox and then deleted, plays the device whose library file is
// missing; the copy has its own code and state, reached through dlsym.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LibraryFixture.h"
#include "RLB_LogSink.h"
#include "util/UTL_Olgorithm.h"

// The copy exports the same data symbols as the library loaded normally, and its
// references to them bind to that one: the very situation the sanitizer's ODR check
// reports. Here it is intended.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }

namespace {

using ReliabilityTest::LibraryFixture;
using SecurityCore::UTL_Olgorithm_I;

// The same function in the copy: looked up by the name of the one loaded normally.
template <typename Function>
Function inCopy(void* copy, Function loaded) {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(loaded), &info) == 0 || info.dli_sname == nullptr) return nullptr;
  return reinterpret_cast<Function>(::dlsym(copy, info.dli_sname));
}

class LibraryFile : public LibraryFixture {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    m_copyPath = m_root.path("/usr/lib/libreliability.so");
    std::filesystem::create_directories(std::filesystem::path(m_copyPath).parent_path());
    std::filesystem::copy_file(RELIABILITY_LIBRARY_FILE, m_copyPath);
    // Never closed: the copy's singletons stay valid until the process ends.
    m_copy = ::dlopen(m_copyPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_copy, nullptr) << ::dlerror();
    m_generate = inCopy(m_copy, &UTL_Olgorithm_I::GenerateAuthenticationSerialKey);
    m_authenticate = inCopy(m_copy, &UTL_Olgorithm_I::AuthenticateLibraryChecksum);
    auto install = inCopy(m_copy, &RLB_InstallLogSink);
    ASSERT_NE(m_generate, nullptr);
    ASSERT_NE(m_authenticate, nullptr);
    ASSERT_NE(install, nullptr);
    ASSERT_NE(m_generate, &UTL_Olgorithm_I::GenerateAuthenticationSerialKey) << "not the copy";
    install(&ReliabilityTest::collectLine);
  }

  std::string m_copyPath;
  void* m_copy{nullptr};
  decltype(&UTL_Olgorithm_I::GenerateAuthenticationSerialKey) m_generate{nullptr};
  decltype(&UTL_Olgorithm_I::AuthenticateLibraryChecksum) m_authenticate{nullptr};
};

TEST_F(LibraryFile, IdentificationIsTheChecksumOfTheFileTheCodeCameFrom) {
  uint32_t checksum = 0;
  ASSERT_TRUE(ReliabilityTest::fileChecksum(m_copyPath, checksum));
  EXPECT_TRUE(m_authenticate(ReliabilityTest::hexText(checksum)));
  writeKey();
  std::string key;
  EXPECT_TRUE(m_generate(key, "1.1.0", ""));
  EXPECT_EQ(key.size(), 88u);
}

TEST_F(LibraryFile, AMissingLibraryFileFailsIdentificationAndAuthenticationAndIsLogged) {
  uint32_t checksum = 0;
  ASSERT_TRUE(ReliabilityTest::fileChecksum(m_copyPath, checksum));
  writeKey();
  ASSERT_TRUE(std::filesystem::remove(m_copyPath));

  EXPECT_FALSE(m_authenticate(ReliabilityTest::hexText(checksum)));
  EXPECT_FALSE(m_authenticate("0"));
  std::string key = "old";
  EXPECT_FALSE(m_generate(key, "1.1.0", ""));
  EXPECT_EQ(key, "old");
  EXPECT_TRUE(ReliabilityTest::anyLineContains("Cannot open library file " + m_copyPath));
  EXPECT_TRUE(ReliabilityTest::anyLineContains("No authentication data: the library file could not be checked"));

  // The library loaded normally still has its file.
  EXPECT_TRUE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, "1.1.0", ""));
  EXPECT_EQ(key.size(), 88u);
}

}  // namespace
