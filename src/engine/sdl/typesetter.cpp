/*
 * Turns a string and its style into an ARGB8888 surface, with the text broken into lines, aligned
 * and, if asked, outlined. Fontconfig finds the font's file once for each name, which the
 * typesetter then remembers, while the font itself is opened anew for each text. Lines are
 * measured before any outline is set on the font, so the rim is added to the sizes by hand. The
 * page is then stamped line by line, outline first and letters over it.
 */
#include "engine/sdl/typesetter.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <sstream>
#include <vector>

namespace cinema::sdl {
namespace {

using Font = Handle<TTF_Font, TTF_CloseFont>;
using Pattern = Handle<FcPattern, FcPatternDestroy>;

// The first value under that name, or an empty string when there is no pattern or no such value.
// The text belongs to the pattern, so it is copied out.
std::string property(const Pattern& font, const char* name) {
    FcChar8* value = nullptr;
    const bool found = font && FcPatternGetString(font.get(), name, 0, &value) == FcResultMatch;
    return found ? reinterpret_cast<const char*>(value) : "";
}

std::string findFontFile(const std::string& family) {
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const auto closestTo = [&](const std::string& name) {
        const Pattern wish(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
        if (!wish) return Pattern();
        // Fontconfig expects both substitutions before it matches.
        FcConfigSubstitute(config.get(), wish.get(), FcMatchPattern);
        FcDefaultSubstitute(wish.get());
        FcResult result{};
        return Pattern(FcFontMatch(config.get(), wish.get(), &result));
    };
    const Pattern match = closestTo(family);
    // Fontconfig offers its nearest font even for a family it lacks, so only an equal name counts
    // as found.
    const bool installed = property(match, FC_FAMILY) == family;
    return installed ? property(match, FC_FILE) : property(closestTo("Quicksand:bold"), FC_FILE);
}

int widthOf(const Font& font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font.get(), line.c_str(), &width, nullptr);
    return width;
}

/// Breaks at line ends and, when there is a width to keep to, between words.
std::vector<std::string> wrap(const Font& font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
            // A word alone on its line stays there however wide it is; otherwise an empty line
            // would be left above it.
            if (width > 0 && longer != word && widthOf(font, longer) > width) {
                lines.push_back(word);
            } else {
                lines.back() = longer;
            }
        }
    }
    return lines;
}

// With 100 pixels to spare this gives 0, 50 or 100. Where the text is larger than its box, the
// spare is negative and the text starts outside the page.
int indent(Align align, int spare) { return align == Align::Start ? 0 : align == Align::Centre ? spare / 2 : spare; }

void stamp(SDL_Surface& page, const Font& font, const std::string& line, Colour colour, int x, int y) {
    const Surface ink(TTF_RenderUTF8_Blended(font.get(), line.c_str(), {colour.r, colour.g, colour.b, colour.a}));
    SDL_Rect place{x, y, 0, 0};
    // A line without ink, such as an empty one, is skipped but still takes up its height.
    if (ink) SDL_BlitSurface(ink.get(), nullptr, &page, &place);
}

}  // namespace

Typesetter::Typesetter() { TTF_Init(); }

Typesetter::~Typesetter() { TTF_Quit(); }

Surface Typesetter::render(const std::string& text, const TextStyle& style) {
    const auto [file, isNew] = fontFiles_.try_emplace(style.font);
    if (isNew) file->second = findFontFile(style.font);
    const Font font(TTF_OpenFont(file->second.c_str(), static_cast<int>(style.size)));
    if (!font || text.empty()) return nullptr;

    const int rim = static_cast<int>(style.outlineWidth);
    const int lineHeight = TTF_FontHeight(font.get());
    int width = static_cast<int>(style.dimensions.width);
    const std::vector<std::string> lines = wrap(font, text, width - 2 * rim);
    std::vector<int> widths;
    widths.reserve(lines.size());
    for (const std::string& line : lines) widths.push_back(widthOf(font, line) + 2 * rim);
    // The text is not empty, so there is at least one line to take the widest of.
    if (width <= 0) width = std::ranges::max(widths);
    const int textHeight = lineHeight * static_cast<int>(lines.size()) + 2 * rim;
    const int height = style.dimensions.height > 0 ? static_cast<int>(style.dimensions.height) : textHeight;

    Surface page(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!page || width == 0) return nullptr;
    // Clear pixels take the outermost colour, or blending onto them would darken the letters' edges.
    const Colour edge = rim > 0 ? style.outline : style.colour;
    SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, edge.r, edge.g, edge.b, 0));
    const auto stampLines = [&](int outline, Colour colour) {
        TTF_SetFontOutline(font.get(), outline);
        // An outlined line comes out larger by the outline on each side, so it starts that much
        // earlier. With a rim of 3 and 60 pixels to spare, centred, the outline starts at 30 and
        // the letters at 33.
        int y = indent(style.vertical, height - textHeight) + rim - outline;
        for (std::size_t i = 0; i < lines.size(); ++i, y += lineHeight) {
            stamp(*page, font, lines[i], colour, indent(style.horizontal, width - widths[i]) + rim - outline, y);
        }
    };
    if (rim > 0) stampLines(rim, style.outline);
    stampLines(0, style.colour);
    return page;
}

}  // namespace cinema::sdl
