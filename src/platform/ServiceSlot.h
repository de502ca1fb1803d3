#pragma once

namespace Platform {

// One slot per service: the real one is made on first use and kept for the run;
// a replacement set by a test takes precedence while it is set.
template <class Service, class Real>
struct ServiceSlot {
    Service* replacement = nullptr;
    Service& get()
    {
        if (replacement)
            return *replacement;
        static Real real;
        return real;
    }
    Service* set(Service* s)
    {
        Service* before = replacement;
        replacement = s;
        return before;
    }
};

} // namespace Platform
