// The core's decimal writers and reader with the user's decimal separator
// now live beside the control; this header keeps the old include working.
#pragma once

#include "lengthedit/regional_decimal.h"
