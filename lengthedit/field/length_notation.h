// The reader of a written length moved to lengthedit/written/; this header
// keeps the old include working.
#pragma once

#include "lengthedit/written/length_notation.h"
