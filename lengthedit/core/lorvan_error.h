// The refusal of a length entry.
#pragma once

#include "platform/exceptions.h"

namespace lengthedit {

class ELorvanError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

} // namespace lengthedit
