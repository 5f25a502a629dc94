/*
 * Defines the probe library's functions; each variant macro compiles the definitions matching what
 * the headers declare under it, so one build changes one part of the interface. Counter keeps one
 * count that Next advances and Peek reads.
 */
#include "abi_probe/probe.h"
#include "internal.h"

namespace abi_probe {

int Sum(const Point& point) {
#ifdef ABI_PROBE_LAYOUT
    return point.x + point.y + point.z;
#else
    return point.x + point.y;
#endif
}

#if defined(ABI_PROBE_SIGNATURE)
long Twice(long value) {
    return 2 * value;
}
#elif defined(ABI_PROBE_RETURN)
long Twice(int value) {
    return 2L * value;
}
#else
int Twice(int value) {
    return 2 * value;
}
#endif

Counter::Counter() = default;
Counter::~Counter() = default;

int Counter::Next() {
    // Pre-increment, so the first call on a new Counter returns 1.
    return ++FCount;
}

#ifdef ABI_PROBE_ADDED
int Counter::Peek() const {
    return FCount;
}

int Added(int value) {
    // Internal(5) gives 4, so Added(5) is 9.
    return value + Internal(value);
}
#endif

#ifndef ABI_PROBE_REMOVED
int Thrice(int value) {
    return 3 * value;
}
#endif

#ifdef ABI_PROBE_INTERNAL
long Internal(long value) {
    return value - 1;
}

long Helper::Help(long value) const {
    return value + FExtra;
}
#else
int Internal(int value) {
    return value - 1;
}
#endif

int Helper::Help(int value) const {
    return value + 1;
}

} // namespace abi_probe
