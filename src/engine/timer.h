// How a node's timers are named and paced.
#pragma once

#include <array>
#include <bit>
#include <string>

namespace cinema {

/// Tells one node's timers apart: by the member function that is called, or by a name.
class TimerKey {
public:
    TimerKey(const char* name) : bytes_(name) {}  // NOLINT(google-explicit-constructor)
    template <class Owner>
    TimerKey(void (Owner::*member)()) {  // NOLINT(google-explicit-constructor)
        const auto bytes = std::bit_cast<std::array<char, sizeof member>>(member);
        bytes_.assign(bytes.begin(), bytes.end());
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

struct Pace {
    float every = 0;      ///< Seconds between calls.
    float first = every;  ///< Seconds until the first call.
    int repeats = -1;     ///< Calls after the first; negative for no end.
};

}  // namespace cinema
