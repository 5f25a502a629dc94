// The error of an edit mask that cannot be read, or of a text that a masked
// edit cannot hold.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "platform/exceptions.h"

namespace platform {

class LENGTHEDIT_EXPORT EMaskError : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
