/*
 * Keeps one process-wide table from application type to factory and builds application objects
 * from it on request. CreateApplication copies the matching factory under the table's mutex and
 * runs it after the release, while SetFactory and ResetFactories change entries under the same
 * mutex. A type without an entry and an entry with an empty factory both give a null pointer, so
 * callers have to check the result. The table is built with the built-in classes on first use, and
 * ResetFactories puts the same set back.
 */
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"

#include <array>
#include <mutex>

#include "balance/applications/adjustments/APP_ExternalAdjustment.h"
#include "balance/applications/adjustments/APP_InternalAdjustment.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"
#include "balance/applications/checkweighing/APP_CheckWeighingAppl.h"
#include "balance/applications/density/APP_DensityAppl.h"
#include "balance/applications/dynamic/APP_DynamicWeighingAppl.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/applications/formulation/APP_FormulationAppl.h"
#include "balance/applications/piececounting/APP_PieceCountingAppl.h"
#include "balance/applications/production/APP_ProductionAppl.h"
#include "balance/applications/service/APP_PiveInUserModeAppl.h"
#include "balance/applications/tests/APP_EccentricityTest.h"
#include "balance/applications/tests/APP_RepeatabilityTest.h"
#include "balance/applications/tests/APP_SensitivityTest.h"
#include "balance/applications/totaling/APP_TotalingAppl.h"

namespace BalanceBusiness {
namespace {

// One row of the table. The type is the key and is not changed after construction; an empty
// factory is a valid value and means that no class is installed.
struct Slot {
  APP_ApplicationType_E type;
  APP_ApplicationProvider_C::Factory factory;
};

// Each call of the returned factory makes a new default-constructed T and converts it to a base
// pointer, so T needs a default constructor and APP_UserApplBase_C as an accessible base.
template <typename T>
APP_ApplicationProvider_C::Factory BuiltIn() {
  return [] { return std::make_shared<T>(); };
}

// The classes built so far; tests replace them and ResetFactories brings them back.
void InstallBuiltIns(std::array<Slot, 17>& slots) {
  for (Slot& slot : slots) {
    // Emptied first, so a type with no line below loses a factory set earlier: after
    // SetFactory(APP_TYPE_WEIGHING, f) a reset makes CreateApplication give null for that type
    // again. The lines below have to match the initialiser in Table; a class added there alone
    // would vanish at the first reset.
    slot.factory = {};
    if (slot.type == APP_TYPE_INTERNAL_ADJUSTMENT) slot.factory = BuiltIn<APP_InternalAdjustment_C>();
    if (slot.type == APP_TYPE_EXTERNAL_ADJUSTMENT) slot.factory = BuiltIn<APP_ExternalAdjustment_C>();
    if (slot.type == APP_TYPE_PIECE_COUNTING) slot.factory = BuiltIn<APP_PieceCountingAppl_C>();
    if (slot.type == APP_TYPE_DENSITY) slot.factory = BuiltIn<APP_DensityAppl_C>();
    if (slot.type == APP_TYPE_CHECK_WEIGHING) slot.factory = BuiltIn<APP_CheckWeighingAppl_C>();
    if (slot.type == APP_TYPE_TOTALING) slot.factory = BuiltIn<APP_TotalingAppl_C>();
    if (slot.type == APP_TYPE_BACK_WEIGHING) slot.factory = BuiltIn<APP_BackWeighingAppl_C>();
    if (slot.type == APP_TYPE_FORMULATION) slot.factory = BuiltIn<APP_FormulationAppl_C>();
    if (slot.type == APP_TYPE_DYNAMIC_WEIGHING) slot.factory = BuiltIn<APP_DynamicWeighingAppl_C>();
    if (slot.type == APP_TYPE_SERVICE) slot.factory = BuiltIn<APP_ServiceAppl_C>();
    if (slot.type == APP_TYPE_PRODUCTION) slot.factory = BuiltIn<APP_ProductionAppl_C>();
    if (slot.type == APP_TYPE_SERVICE_TOOL_USER_MODE) slot.factory = BuiltIn<APP_PiveInUserModeAppl_C>();
    if (slot.type == APP_TYPE_SENSITIVITY_TEST) slot.factory = BuiltIn<APP_SensitivityTest_C>();
    if (slot.type == APP_TYPE_REPEATABILITY_TEST) slot.factory = BuiltIn<APP_RepeatabilityTest_C>();
    if (slot.type == APP_TYPE_ECCENTRICITY_TEST) slot.factory = BuiltIn<APP_EccentricityTest_C>();
    if (slot.type == APP_TYPE_DIFFERENTIAL_WEIGHING) slot.factory = BuiltIn<APP_DifferentialWeighingAppl_C>();
  }
}

struct Table {
  std::mutex mutex;
  // Types must stay unique, because SetFactory changes the first match while CreateApplication
  // takes the last. The size 17 is repeated in the parameter of InstallBuiltIns, so a new row
  // changes both.
  std::array<Slot, 17> slots{{
      {APP_TYPE_WEIGHING, {}},
      {APP_TYPE_PIECE_COUNTING, BuiltIn<APP_PieceCountingAppl_C>()},
      {APP_TYPE_FORMULATION, BuiltIn<APP_FormulationAppl_C>()},
      {APP_TYPE_DYNAMIC_WEIGHING, BuiltIn<APP_DynamicWeighingAppl_C>()},
      {APP_TYPE_DENSITY, BuiltIn<APP_DensityAppl_C>()},
      {APP_TYPE_DIFFERENTIAL_WEIGHING, BuiltIn<APP_DifferentialWeighingAppl_C>()},
      {APP_TYPE_CHECK_WEIGHING, BuiltIn<APP_CheckWeighingAppl_C>()},
      {APP_TYPE_TOTALING, BuiltIn<APP_TotalingAppl_C>()},
      {APP_TYPE_BACK_WEIGHING, BuiltIn<APP_BackWeighingAppl_C>()},
      {APP_TYPE_PRODUCTION, BuiltIn<APP_ProductionAppl_C>()},
      {APP_TYPE_SERVICE, BuiltIn<APP_ServiceAppl_C>()},
      {APP_TYPE_SENSITIVITY_TEST, BuiltIn<APP_SensitivityTest_C>()},
      {APP_TYPE_REPEATABILITY_TEST, BuiltIn<APP_RepeatabilityTest_C>()},
      {APP_TYPE_ECCENTRICITY_TEST, BuiltIn<APP_EccentricityTest_C>()},
      {APP_TYPE_EXTERNAL_ADJUSTMENT, BuiltIn<APP_ExternalAdjustment_C>()},
      {APP_TYPE_INTERNAL_ADJUSTMENT, BuiltIn<APP_InternalAdjustment_C>()},
      {APP_TYPE_SERVICE_TOOL_USER_MODE, BuiltIn<APP_PiveInUserModeAppl_C>()},
  }};
};

Table& TheTable() {
  // Constructed on the first call, and the language guards that step, so callers on several
  // threads get a finished table.
  static Table table;
  return table;
}

}  // namespace

std::shared_ptr<APP_UserApplBase_C> APP_ApplicationProvider_C::CreateApplication(APP_ApplicationType_E type) {
  Factory factory;
  {
    Table& table = TheTable();
    // The lock covers the lookup and the copy; the copy stays usable if another thread replaces
    // the slot before it is called.
    std::lock_guard<std::mutex> lock(table.mutex);
    for (const Slot& slot : table.slots)
      if (slot.type == type) factory = slot.factory;
  }
  // Outside the lock: a constructor may itself ask the provider.
  return factory ? factory() : nullptr;
}

bool APP_ApplicationProvider_C::SetFactory(APP_ApplicationType_E type, Factory factory) {
  Table& table = TheTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  for (Slot& slot : table.slots) {
    if (slot.type != type) continue;
    // Moving in an empty factory removes the class for this type; objects created earlier are not
    // touched.
    slot.factory = std::move(factory);
    return true;
  }
  return false;
}

void APP_ApplicationProvider_C::ResetFactories() {
  Table& table = TheTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  InstallBuiltIns(table.slots);
}

}  // namespace BalanceBusiness
