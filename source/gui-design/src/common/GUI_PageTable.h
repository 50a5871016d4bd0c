#pragma once
// The page table: for every page number the QML file that draws it and the function
// that makes its presenter. Generated from pages/GUI_PageTable.csv into one constant
// array, sorted by page, so nothing of it is built at run time.

#include <span>

namespace HMI {

class SCR_BasePresenter_C;

struct GUI_PageEntry_ST {
  int page;
  const char* path;                          // below the root of the QML resources; empty for none
  SCR_BasePresenter_C* (*create)(int page);  // null for a page without a presenter
};

std::span<const GUI_PageEntry_ST> GUI_PageTable();

}  // namespace HMI
