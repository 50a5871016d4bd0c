#include "common/GUI_QMLDefinitions.h"
