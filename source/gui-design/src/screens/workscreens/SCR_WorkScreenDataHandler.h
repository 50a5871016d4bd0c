#pragma once
// The work-screen data object moved beside the work presenter; this name still finds it.
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
