// The numeric core of the length field: reading, validating, rounding and
// formatting lengths. Plain C++, no GUI; the control's operations of the same
// names are one-line wrappers over these functions.
#pragma once

#include "lengthedit/core/decimal_parse.h"
#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/extended_precision.h"
#include "lengthedit/core/feet_inch_format.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/field_integer.h"
#include "lengthedit/core/greatest_common_divisor.h"
#include "lengthedit/core/length.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/refusal.h"
#include "lengthedit/core/remove_all.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/core/strip_units.h"
