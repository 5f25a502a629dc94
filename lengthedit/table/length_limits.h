// The field's Minimum and Maximum and their messages moved to
// lengthedit/written/; this header keeps the old include working.
#pragma once

#include "lengthedit/written/length_limits.h"
