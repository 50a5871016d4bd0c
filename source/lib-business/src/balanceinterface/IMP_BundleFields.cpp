/*
 * Splits the two text fields of an update bundle into their marked parts and compares version
 * numbers. Both parsers work the same way: they check the length, then that the required markers
 * occur at all, then that each part stands in its place, writing members as they go. The helpers
 * pass string views into the caller's text, and only the field structures and IMP_CutAtLastDot
 * make copies. Versions are compared as digit text and never converted, so no length of number can
 * overflow.
 */
#include "balanceinterface/IMP_BundleFields.h"

#include <vector>

namespace BalanceInterface {
namespace {

constexpr std::string_view kApplicationMarker = "VS:";
constexpr std::string_view kReliabilityMarker = "CS:";
constexpr std::string_view kWeighingMarker = "WM:V";
constexpr std::string_view kLevelingMarker = "LM:V";
constexpr std::string_view kCoolingMarker = "CM:V";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool StartsWith(std::string_view text, std::string_view marker) { return text.substr(0, marker.size()) == marker; }

// The part after the marker at the start of text, up to the next ";" (npos: the end).
std::string_view PartAfter(std::string_view text, std::string_view marker, size_t end) {
  // Needs text to start with marker and end to lie at or after the marker's end; otherwise the
  // subtraction would wrap. The parsers check StartsWith first, and no marker contains a ";". In
  // "VS:1.2.3;CS:ab" end is 8 and the marker is 3 long, so 5 characters are taken: "1.2.3".
  return text.substr(marker.size(), end == std::string_view::npos ? std::string_view::npos : end - marker.size());
}

// Empty parts are kept, so "1..2" gives "1", "" and "2", and an empty text gives one empty part.
// The result is therefore never empty. The parts point into text and are valid only as long as it
// is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The three number groups, each without its leading zeros ("" for 0).
std::optional<std::vector<std::string_view>> NumberGroups(std::string_view version) {
  std::vector<std::string_view> groups = Split(version, '.');
  if (groups.size() != 3) return std::nullopt;
  for (std::string_view& group : groups) {
    for (char c : group)
      if (c < '0' || c > '9') return std::nullopt;
    while (!group.empty() && group.front() == '0') group.remove_prefix(1);
  }
  return groups;
}

}  // namespace

IMP_BundleField_E IMP_ParseVersionField(std::string_view text, IMP_VersionField_ST& field) {
  if (text.size() > kIMP_BundleFieldMaxLength) return IMP_BundleField_E::kMalformed;
  // Looks for the markers anywhere in the text, which separates a missing marker from a misplaced
  // one: "CS:a;VS:1" has both and is reported as malformed by the next check.
  if (!Contains(text, kApplicationMarker) || !Contains(text, kReliabilityMarker)) return IMP_BundleField_E::kMissing;
  if (!StartsWith(text, kApplicationMarker)) return IMP_BundleField_E::kMalformed;
  const size_t end = text.find(';');
  if (end == std::string_view::npos) return IMP_BundleField_E::kMalformed;
  field.application = PartAfter(text, kApplicationMarker, end);
  const std::string_view rest = text.substr(end + 1);
  field.rest = rest;
  if (field.application.empty() || !StartsWith(rest, kReliabilityMarker)) return IMP_BundleField_E::kMalformed;
  // The last part runs to the end of the text, so a further ";" becomes part of the reliability
  // identity.
  field.reliability = rest.substr(kReliabilityMarker.size());
  return field.reliability.empty() ? IMP_BundleField_E::kMalformed : IMP_BundleField_E::kParsed;
}

IMP_BundleField_E IMP_ParseDescriptionField(std::string_view text, IMP_DescriptionField_ST& field) {
  if (text.size() > kIMP_BundleFieldMaxLength) return IMP_BundleField_E::kMalformed;
  if (!Contains(text, kWeighingMarker) || !Contains(text, kLevelingMarker)) return IMP_BundleField_E::kMissing;
  if (!StartsWith(text, kWeighingMarker)) return IMP_BundleField_E::kMalformed;
  const size_t first = text.find(';');
  if (first == std::string_view::npos) return IMP_BundleField_E::kMalformed;
  field.weighing = PartAfter(text, kWeighingMarker, first);
  const std::string_view rest = text.substr(first + 1);
  field.rest = rest;
  if (field.weighing.empty() || !StartsWith(rest, kLevelingMarker)) return IMP_BundleField_E::kMalformed;
  // This position counts within rest, not text. It is npos when the levelling part is the last
  // one, and PartAfter then takes everything up to the end.
  const size_t second = rest.find(';');
  field.leveling = PartAfter(rest, kLevelingMarker, second);
  if (field.leveling.empty()) return IMP_BundleField_E::kMalformed;
  // Without the cooling marker the field is complete. The member is cleared so that a reused
  // structure does not keep an earlier cooling version.
  if (!Contains(text, kCoolingMarker)) {
    field.cooling.clear();
    return IMP_BundleField_E::kParsed;
  }
  // The marker occurs but no ";" ends the levelling part, as in "WM:V1;LM:V2CM:V3", so the cooling
  // part is not in its place.
  if (second == std::string_view::npos) return IMP_BundleField_E::kMalformed;
  const std::string_view cooling = rest.substr(second + 1);
  if (!StartsWith(cooling, kCoolingMarker)) return IMP_BundleField_E::kMalformed;
  field.cooling = cooling.substr(kCoolingMarker.size());
  return IMP_BundleField_E::kParsed;
}

std::optional<int> IMP_CompareVersions(std::string_view version, std::string_view reference) {
  const auto left = NumberGroups(version);
  const auto right = NumberGroups(reference);
  if (!left || !right) return std::nullopt;
  // The first differing group decides: for "1.10.0" against "1.9.5" the second groups are "10" and
  // "9", and the longer one wins, giving 1. Groups of equal length hold digits only, so their text
  // order is their numeric order.
  for (size_t i = 0; i < 3; ++i) {
    const std::string_view a = (*left)[i];
    const std::string_view b = (*right)[i];
    // Without leading zeros the longer number is the larger one.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    if (const int order = a.compare(b); order != 0) return order < 0 ? -1 : 1;
  }
  return 0;
}

bool IMP_IsVersionOneOne(std::string_view version) {
  const std::vector<std::string_view> parts = Split(version, '.');
  // Compares text, not numbers: "1.1" and "1.1.7" match, "01.1" and "1.10" do not.
  return parts.size() >= 2 && parts[0] == "1" && parts[1] == "1";
}

std::string IMP_CutAtLastDot(std::string_view text) {
  const size_t dot = text.rfind('.');
  return std::string(dot == std::string_view::npos ? text : text.substr(0, dot));
}

}  // namespace BalanceInterface
