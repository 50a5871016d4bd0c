// The fields an update bundle carries about itself, on arbitrary bytes: the version and
// description parsers, the same fields through the update's own steps, and the version
// comparison of the software history.
//
// Input: the version field, a LF, the description field, a LF, a second application
// version (NUL and every other byte may occur in them). Checked besides the sanitizers:
// a field that parses is exactly its parts between their markers, a field too long or
// without its markers never does, the texts the update keeps are the parser's, and the
// comparison is an order.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "balanceinterface/IMP_BundleFields.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"

namespace {
using namespace BalanceInterface;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void CheckVersionField(std::string_view text) {
  IMP_VersionField_ST field{" ", "", " "};
  const IMP_BundleField_E parsed = IMP_ParseVersionField(text, field);
  if (text.size() > kIMP_BundleFieldMaxLength) Check(parsed == IMP_BundleField_E::kMalformed);
  if (text.size() <= kIMP_BundleFieldMaxLength)
    Check((parsed == IMP_BundleField_E::kMissing) == (!Has(text, "VS:") || !Has(text, "CS:")));
  if (parsed != IMP_BundleField_E::kParsed) return;
  Check(!field.application.empty() && !field.reliability.empty() && !Has(field.application, ";"));
  Check(text == "VS:" + field.application + ";CS:" + field.reliability);
  Check(field.rest == "CS:" + field.reliability);
}

void CheckDescriptionField(std::string_view text) {
  IMP_DescriptionField_ST field{" ", "", " ", " "};
  const IMP_BundleField_E parsed = IMP_ParseDescriptionField(text, field);
  if (text.size() > kIMP_BundleFieldMaxLength) Check(parsed == IMP_BundleField_E::kMalformed);
  if (text.size() <= kIMP_BundleFieldMaxLength)
    Check((parsed == IMP_BundleField_E::kMissing) == (!Has(text, "WM:V") || !Has(text, "LM:V")));
  if (parsed != IMP_BundleField_E::kParsed) return;
  Check(!field.weighing.empty() && !field.leveling.empty());
  Check(!Has(field.weighing, ";") && !Has(field.leveling, ";"));
  const std::string modules = "WM:V" + field.weighing + ";LM:V" + field.leveling;
  Check(text.substr(0, modules.size()) == modules);
  if (Has(text, "CM:V")) {
    Check(text == modules + ";CM:V" + field.cooling);
  } else {
    Check(field.cooling.empty());
  }
}

// The update keeps the parser's texts, blanks where the parse did not reach.
void CheckUpdateSteps(const std::string& version, const std::string& description) {
  auto* update = IMP_MaintenanceUpdateSom_C::Instance();
  update->Release();  // blanks
  IMP_VersionField_ST versionField{" ", "", " "};
  const bool versionParsed = IMP_ParseVersionField(version, versionField) == IMP_BundleField_E::kParsed;
  Check(update->GetCheckSumFromVersion(version) == versionParsed);
  IMP_DescriptionField_ST modules{" ", "", " ", " "};
  const bool modulesParsed = IMP_ParseDescriptionField(description, modules) == IMP_BundleField_E::kParsed;
  Check(update->GetSubModuleVersion(description) == modulesParsed);
  std::string application, weighing, leveling, cooling;
  Check(update->GetVersionAPPFromBundle(application) == !versionField.application.empty());
  Check(application == versionField.application);
  Check(update->GetVersionSubFromBundle(weighing, leveling, cooling));
  Check(weighing == modules.weighing && leveling == modules.leveling && cooling == modules.cooling);
}

void CheckComparison(std::string_view a, std::string_view b) {
  const auto ab = IMP_CompareVersions(a, b);
  const auto ba = IMP_CompareVersions(b, a);
  Check(ab.has_value() == ba.has_value());
  if (ab) {
    Check(*ab == -*ba);
    Check(IMP_CompareVersions(a, a) == 0);
  }
  for (std::string_view text : {a, b}) {
    const std::string cut = IMP_CutAtLastDot(text);
    Check(text.substr(0, cut.size()) == cut);
  }
  (void)IMP_IsVersionOneOne(a);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t first = input.find('\n');
  const std::string_view version = input.substr(0, first);
  const std::string_view rest = first == std::string_view::npos ? std::string_view() : input.substr(first + 1);
  const size_t second = rest.find('\n');
  const std::string_view description = rest.substr(0, second);
  const std::string_view other = second == std::string_view::npos ? std::string_view() : rest.substr(second + 1);

  CheckVersionField(version);
  CheckDescriptionField(description);
  CheckUpdateSteps(std::string(version), std::string(description));
  IMP_VersionField_ST field;
  if (IMP_ParseVersionField(version, field) == IMP_BundleField_E::kParsed) CheckComparison(field.application, other);
  CheckComparison(version, other);
  return 0;
}
