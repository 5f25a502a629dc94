// The calculator's reader of a length expression moved to
// lengthedit/written/; this header keeps the old include working.
#pragma once

#include "lengthedit/written/length_expression.h"
