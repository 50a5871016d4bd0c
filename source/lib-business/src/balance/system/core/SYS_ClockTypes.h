#pragma once
// Date and clock records of the business layer: those of the whole system.

#include "system/SYS_Clock.h"
