#pragma once
// The fields an update bundle carries about itself, as the firmware-update client reads
// them from its manifest, and the version numbers the update compares. Pure and
// bounded: whatever the bundle holds, a field that does not have its form is a result,
// never an exception or a read past the text.
//
//   version field:     "VS:" application ";" "CS:" reliability identity
//   description field: "WM:V" weighing module ";" "LM:V" levelling module
//                      [ ";" "CM:V" cooling module ]
//
// Each part starts with its marker and ends at the next ";"; the last part takes the
// rest of the text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace BalanceInterface {

enum class IMP_BundleField_E {
  kParsed,
  kMissing,    // a marker the field must carry is not in it
  kMalformed,  // the markers are there, the parts are not in their places
};

// No field of a bundle for this terminal comes near it.
inline constexpr size_t kIMP_BundleFieldMaxLength = 255;

struct IMP_VersionField_ST {
  std::string application;
  std::string rest;  // after the first ";"
  std::string reliability;
};

struct IMP_DescriptionField_ST {
  std::string weighing;
  std::string rest;  // after the first ";"
  std::string leveling;
  std::string cooling;  // empty without the "CM:V" part
};

// Each member is written once the parse reaches it: on a failure the members before
// the fault hold their parts and the others keep what the caller put there.
IMP_BundleField_E IMP_ParseVersionField(std::string_view text, IMP_VersionField_ST& field);
// The weighing and levelling versions must not be empty; the cooling version may.
IMP_BundleField_E IMP_ParseDescriptionField(std::string_view text, IMP_DescriptionField_ST& field);

// An application version of three number groups "a.b.c" (decimal digits only, a group
// may be empty and then counts as 0; numbers of any length) against another of that
// form: negative, 0 or positive as version is lower, equal or higher. Nothing when
// either is not of that form.
std::optional<int> IMP_CompareVersions(std::string_view version, std::string_view reference);

// True when the version's first two "."-separated parts are "1" and "1".
bool IMP_IsVersionOneOne(std::string_view version);

// The text before its last "."; the whole text when it has none.
std::string IMP_CutAtLastDot(std::string_view text);

}  // namespace BalanceInterface
