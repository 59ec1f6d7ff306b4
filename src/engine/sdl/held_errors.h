// Standard error, held back while a library searches, so that its complaints reach the user only where they matter.
#pragma once

#include <cstdio>

namespace cinema::sdl {

/// While it lives, what is written to standard error is kept aside. When it goes, that is dropped, unless `passOn`
/// was called. Where nothing can be kept aside, standard error is left as it is.
class HeldErrors {
public:
    HeldErrors();
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;
    ~HeldErrors();

    void passOn() { passOn_ = true; }

private:
    std::FILE* kept_ = nullptr;
    int original_ = -1;
    bool passOn_ = false;
};

}  // namespace cinema::sdl
