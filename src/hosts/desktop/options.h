// The desktop program's command line.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace cinema {

inline constexpr const char* kUsage = R"(Usage: cinema-crew [OPTION]...
Work eight jobs in a cinema. The mouse or a finger plays; Escape goes back.
The picture keeps its shape in any window, with bars beside it.

  --fullscreen     fill the screen
  --size WxH       the window's size (default: 4:3, as large as sits well on the screen)
  --data-dir DIR   where settings are kept (default: $XDG_DATA_HOME/cinema-crew)
  --assets DIR     where pictures and sounds are (default: found from the program)
  --help           show this text
)";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    bool help = false;
    bool fullscreen = false;
    std::optional<Size> size;  ///< Without one, the window is as large as sits well on the screen.
    std::optional<std::string> dataFolder;
    std::optional<std::string> assetFolder;

    /// Takes the words after the program's name. Throws `UsageError`.
    static Options parse(std::span<const std::string_view> words);
};

}  // namespace cinema
