#include "balance/system/device/SYS_DeviceStandIns.h"
