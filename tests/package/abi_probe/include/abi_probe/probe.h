// The public header of a small library built in variants, each with one
// change to its interface (a definition named after it), for the tests of
// the ABI check: what each change does to a program built against the
// first variant.
#pragma once

#define ABI_PROBE_EXPORT __attribute__((visibility("default")))

namespace abi_probe {

struct Point {
    int x;
    int y;
#ifdef ABI_PROBE_LAYOUT
    int z;
#endif
};

ABI_PROBE_EXPORT int Sum(const Point& point);

#if defined(ABI_PROBE_SIGNATURE)
ABI_PROBE_EXPORT long Twice(long value);
#elif defined(ABI_PROBE_RETURN)
ABI_PROBE_EXPORT long Twice(int value);
#else
ABI_PROBE_EXPORT int Twice(int value);
#endif

class ABI_PROBE_EXPORT Counter {
public:
    Counter();
    virtual ~Counter();
    virtual int Next();
#ifdef ABI_PROBE_ADDED
    int Peek() const;
#endif

private:
    int FCount = 0;
};

#ifdef ABI_PROBE_ADDED
ABI_PROBE_EXPORT int Added(int value);
#endif
#ifndef ABI_PROBE_REMOVED
ABI_PROBE_EXPORT int Thrice(int value);
#endif

} // namespace abi_probe
