#pragma once
// What the production, service and service-tool screens share: the service test that a
// host command requests, and the live dead-load and cell-temperature texts of their
// titles. GUI thread.

#include <QString>
#include <cstdint>

namespace BalanceInterface {
class UI_BalanceAccess_I;
}  // namespace BalanceInterface

namespace HMI {

// A requested service test (state 1) opens its start page, the touch test's for
// "XU0015"; while the levelling aid is open the application gets operation event 26
// instead. Any other state does nothing.
void SCR_ShowRequestedServiceTest(BalanceInterface::UI_BalanceAccess_I& balance, uint32_t application);

// The load on the cell shifted by the production zero, in grams as the balance formats it.
QString SCR_DeadLoadText(BalanceInterface::UI_BalanceAccess_I& balance, double rawGrams, double productionZero);
// Whether the weighing model holds a weight yet. Before the first one the base's set-up
// leaves the screen unbuilt, and the mode screens build their title and bar themselves.
bool SCR_HasWeight();
// One decimal, fixed notation.
QString SCR_CellTemperatureText(double celsius);

}  // namespace HMI
