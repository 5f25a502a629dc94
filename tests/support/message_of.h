// The message of the refusal a call raises, for tables of expected refusals.
#pragma once

#include "lengthedit/core/lorvan_error.h"

#include <string>

template <class Call> std::string MessageOf(Call call) {
    try {
        call();
    } catch (const lengthedit::ELorvanError& e) {
        return e.Message();
    }
    return "(nothing thrown)";
}
