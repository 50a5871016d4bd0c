#pragma once
// The main-system software update. Stands in until the update is built: the only
// question the user interface asks of it so far, whether this start booted the other
// slot than the last one, is answered no.

namespace BalanceInterface {

class IMP_MaintenanceUpdateSom_C {
 public:
  static bool isBootChanged() { return false; }
};

}  // namespace BalanceInterface
