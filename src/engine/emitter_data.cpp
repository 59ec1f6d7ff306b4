#include "engine/emitter_data.h"

#include <charconv>

#include "engine/dictionary.h"

namespace cinema {
namespace {

/// "#rrggbb" or "#rrggbbaa".
std::optional<Colour> colourOf(std::string text) {
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Colour{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

std::optional<EmitterData> EmitterData::parse(std::string_view propertyList) {
    const auto source = Dictionary::parse(propertyList);
    if (!source) return std::nullopt;
    const auto read = [&](const char* key, std::same_as<float> auto&... fields) {
        std::size_t index = 0;
        ((fields = source->number(key, fields, index++)), ...);
    };

    EmitterData data{source->text("picture"), source->flag("additive")};
    read("duration", data.duration);
    read("rate", data.rate);
    read("burst", data.burst);
    read("life", data.life.low, data.life.high);
    read("speed", data.speed.low, data.speed.high);
    read("direction", data.direction.low, data.direction.high);
    read("area", data.area.width, data.area.height);
    read("gravity", data.gravity.x, data.gravity.y);
    read("drag", data.drag);
    read("size", data.size.low, data.size.high);
    read("growth", data.growth);
    read("rotation", data.rotation.low, data.rotation.high);
    read("spin", data.spin.low, data.spin.high);
    read("fade", data.fadeIn, data.fadeOut);
    for (std::size_t i = 0; i < source->count("colours"); ++i) {
        const auto colour = colourOf(source->text("colours", i));
        if (!colour) return std::nullopt;
        data.colours.push_back(*colour);
    }
    if (data.colours.empty()) data.colours.emplace_back();

    const bool sound = !data.picture.empty() && data.rate >= 0 && data.burst >= 0 && data.drag >= 0;
    return sound ? std::optional(data) : std::nullopt;
}

}  // namespace cinema
