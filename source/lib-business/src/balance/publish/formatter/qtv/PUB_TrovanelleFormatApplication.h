#pragma once
// What the PC-software channel sends for one entry: in network mode the result
// document of its type, serialised and handed to the PC link; in line mode the
// printout lines of a basic weighing or piece counting sample.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/publish/PUB_FormatUnion.h"

namespace BalanceBusiness {

class PUB_QtvSeriesReader_I;

class PUB_TrovanelleFormatApplication_C {
 public:
  using Lines = std::vector<std::string>;

  // The fixed file name (a stale file of older software, deleted, never written) and
  // the application type of a publish type's document; false for a type without one.
  // A type-34 record names the internal (kind 1) or external (kind 2) adjustment.
  static bool DocumentOf(uint32_t publishType, uint32_t adjustmentKind, std::string& fileName,
                         uint32_t& applicationType);
  // Builds and sends the document of the entry; text receives the serialised document.
  // A series document reads the saved series through reader (null: the store now).
  // True also when nothing is to be sent (no single-weighing output, a type without a
  // document); false when building or sending failed.
  [[nodiscard]] static bool PrintingNormalWeight_Network(const PUB_SingleSample_ST& sample, std::string& text,
                                                         const PUB_PUBLISHQUEUE_ST& entry,
                                                         const PUB_QtvSeriesReader_I* reader = nullptr);
  // The printout lines of a sample of basic weighing or piece counting (nothing for
  // another application or none).
  static void PrintingNormalWeight(const PUB_SingleSample_ST& sample, Lines& lines);

  PUB_TrovanelleFormatApplication_C() = delete;
};

}  // namespace BalanceBusiness
