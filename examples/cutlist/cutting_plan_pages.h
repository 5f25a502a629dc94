// The cutting plan on printed pages after the list: a title, the plan's
// texts and as many boards as a page holds, the rest of the boards on the
// pages after it.
#pragma once

#include "cut_list_printout.h"
#include "cutting_plan.h"

#include "lengthedit/core/field_format.h"

#include <vector>

class QPagedPaintDevice;

// The pages of plan on device, lengths written in format: none when the plan
// lays out no board and reports no piece too long for every board.
std::vector<cutlist::PagePainter> CuttingPlanPages(const cutlist::CuttingPlan& plan,
                                                   const lengthedit::FieldFormat& format,
                                                   const QPagedPaintDevice& device);
