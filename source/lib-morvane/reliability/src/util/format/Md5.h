#pragma once
// SecurityCore::MD5 and ConvertToMD5Password of the library. They are the library's
// build of the utilities digest, so the declarations live with its sources.

#include "common/UTL_MD5Security.h"
