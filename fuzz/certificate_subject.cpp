// Subjects and certificate files that host commands hand to the certificate store: the
// subject parser fills only the six fields it knows, each with a piece of the input
// that holds neither "/" nor "="; the PEM line tests look at any line.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "QuietLog.h"
#include "certificate/certificate_botan.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  Botan::X509_Cert_Options options("", 31536000);
  CERTIFICATE::CertificateBotan::doSplitSubject(input, options);
  for (const std::string* field : {&options.country, &options.state, &options.locality, &options.organization,
                                   &options.org_unit, &options.common_name}) {
    if (field->find('/') != std::string::npos || field->find('=') != std::string::npos) std::abort();
    if (!field->empty() && input.find(*field) == std::string::npos) std::abort();
  }
  std::istringstream lines(input);
  for (std::string line; std::getline(lines, line);) {
    const bool first = CERTIFICATE::CertificateBotan::isTheFirstLineOfCertificateFile(line);
    const bool last = CERTIFICATE::CertificateBotan::isTheLastLineOfCertificateFile(line);
    if (first && line.find("CERTIFICATE") == std::string::npos && line.find("certificate") == std::string::npos) {
      std::abort();
    }
    (void)last;
  }
  return 0;
}
