/*
 * Turns the command line into Options in one pass, and throws UsageError at the first word it
 * cannot use.
 */
#include "hosts/desktop/options.h"

#include <charconv>

#include "engine/log.h"

namespace cinema {
namespace {

constexpr int kLongestSide = 16384;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole text, so "1280px" fails. Empty or overflowing text leaves
    // side at 0, which the range check refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > kLongestSide) return std::nullopt;
    return side;
}

Size parseSize(const std::string& text) {
    // "1280x800" splits into 1280 and 800. In "1x2x3" the second part is "2x3", which parseSide
    // refuses.
    if (const std::size_t cross = text.find('x'); cross != std::string::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw UsageError(formatted("--size takes a size such as 1280x800, with sides from 1 to %d, not \"%s\"",
                               kLongestSide, text.c_str()));
}

}  // namespace

Options Options::parse(std::span<const std::string_view> words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string option(*word);
        // Moves the loop's own iterator on, so the value is not read again as an option. It takes
        // the next word whatever it looks like: "--assets --help" names a folder called "--help".
        const auto value = [&] {
            if (++word == words.end() || word->empty()) throw UsageError(option + " needs a value");
            return std::string(*word);
        };
        if (option == "--help") {
            options.help = true;
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--size") {
            options.size = parseSize(value());
        } else if (option == "--data-dir") {
            options.dataFolder = value();
        } else if (option == "--assets") {
            options.assetFolder = value();
        } else {
            throw UsageError("There is no option \"" + option + "\"");
        }
    }
    return options;
}

}  // namespace cinema
