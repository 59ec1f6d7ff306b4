#pragma once

#include <map>
#include <string>

#include "engine/graphics.h"
#include "engine/sdl/handles.h"

namespace cinema::sdl {

/// Sets text in the system's fonts, or in Quicksand Bold when the one asked for is not installed.
class Typesetter {
public:
    Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    /// As ARGB8888; null when there is no font or nothing to show.
    Surface render(const std::string& text, const TextStyle& style);

private:
    std::map<std::string, std::string> fontFiles_;  // by family
};

}  // namespace cinema::sdl
