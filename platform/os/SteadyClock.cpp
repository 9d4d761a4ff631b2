#include "platform/os/SteadyClock.h"

Moment SteadyClock::now() const
{
    return std::chrono::steady_clock::now();
}
