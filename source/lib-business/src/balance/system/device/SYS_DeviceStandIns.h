#pragma once
// The headers the device objects need of their neighbours: the XD11 stream task that
// a removed second display stops, the printers and the PC software link.

#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/usercommands/CMD_XD11Process.h"
#include "device/communication/DEV_BluetoothPrinterDevice.h"
#include "device/communication/DEV_NetworkPrinterDevice.h"
#include "device/communication/DEV_PrinterObservers.h"
