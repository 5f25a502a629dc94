// The refusal of a length entry.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "platform/exceptions.h"

namespace lengthedit {

class LENGTHEDIT_EXPORT ELorvanError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

} // namespace lengthedit
