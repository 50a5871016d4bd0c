// The module's entry points for tslib: "module glimtap" in ts.conf loads glimtap.so and
// calls the function that the exported variable mod_init names.
#include <cstdio>
#include <exception>

#include "SoftKeys.h"
#include "TslibModule.h"

extern "C" {

__attribute__((visibility("default"))) tslib_module_info* glimtap_mod_init(tsdev* dev, const char* params) {
  (void)dev;  // tslib fills in the header's device itself
  try {
    std::unique_ptr<Glimtap::SoftKeys> keys = Glimtap::SoftKeys::create(params);
    return keys == nullptr ? nullptr : keys.release()->header();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimtap: %s\n", error.what());
    return nullptr;
  }
}

__attribute__((visibility("default"))) tslib_module_init mod_init = glimtap_mod_init;
}
