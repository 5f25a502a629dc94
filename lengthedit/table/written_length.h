// The writer of a length as cells and messages show it moved to
// lengthedit/written/; this header keeps the old include working.
#pragma once

#include "lengthedit/written/written_length.h"
