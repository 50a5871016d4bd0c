#pragma once
// tslib's interface for loadable modules, as Debian 12's libts0 (tslib 1.22) calls it.
// Its development package installs only <tslib.h> (the sample records, ts_setup), so
// the module header, the operations table and the parameter records are declared
// here, field for field in the library's order; the tests load modules through the
// real library to prove them. tslib_parse_vars is exported by libts.
#include <tslib.h>

extern "C" {

struct tslib_module_info;

struct tslib_ops {
  int (*read)(struct tslib_module_info* info, struct ts_sample* samples, int count);
  int (*read_mt)(struct tslib_module_info* info, struct ts_sample_mt** samples, int slots, int count);
  int (*fini)(struct tslib_module_info* info);
};

// The head of every module in tslib's chain. tslib fills in dev, next and handle after
// the init function returns; ts_close calls fini, which frees the module.
struct tslib_module_info {
  struct tsdev* dev;
  struct tslib_module_info* next;
  void* handle;
  const struct tslib_ops* ops;
};

// One parameter of a module's line in ts.conf: fn is called with its value text.
struct tslib_vars {
  const char* name;
  void* data;
  int (*fn)(struct tslib_module_info* info, char* value, void* data);
};

int tslib_parse_vars(struct tslib_module_info* info, const struct tslib_vars* vars, int count, const char* params);

// The type of the exported variable mod_init, which tslib looks up and calls.
typedef struct tslib_module_info* (*tslib_module_init)(struct tsdev* dev, const char* params);
}
