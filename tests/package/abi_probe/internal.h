// Exported for the library's own use, but not installed: no program can
// reach it, so its changes do not count.
#pragma once

#include "abi_probe/probe.h"

namespace abi_probe {

#ifdef ABI_PROBE_INTERNAL
ABI_PROBE_EXPORT long Internal(long value);
#else
ABI_PROBE_EXPORT int Internal(int value);
#endif

class ABI_PROBE_EXPORT Helper {
public:
    int Help(int value) const;
#ifdef ABI_PROBE_INTERNAL
    long Help(long value) const;

private:
    long FExtra = 0;
#endif
};

} // namespace abi_probe
