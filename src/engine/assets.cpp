#include "engine/assets.h"

#include "engine/emitter_data.h"
#include "engine/files.h"
#include "engine/graphics.h"
#include "engine/journal.h"
#include "engine/skeleton_data.h"

namespace cinema {
namespace {

template <class Cache, class Load>
auto cached(Cache& cache, const std::string& name, Load load) {
    auto& entry = cache[name];
    if (!entry) entry = load();
    return entry;
}

/// What `parse` makes of a file; nothing, and a report, when it is missing or damaged.
template <class Parse>
auto parseFile(const Assets& from, const std::string& name, Parse parse) {
    auto parsed = parse(readFile(from.pathOf(name)).value_or(""));
    if (!parsed) journal().missing(name);
    return parsed;
}

constexpr auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };

}  // namespace

std::shared_ptr<const Picture> Assets::picture(const std::string& name) {
    auto picture = cached(pictures_, name, [&] { return graphics().loadPicture(pathOf(name)); });
    if (!picture) journal().missing(name);
    return picture;
}

std::shared_ptr<const SkeletonData> Assets::skeleton(const std::string& name) {
    return cached(skeletons_, name, [&] { return loadSkeleton(name); });
}

std::shared_ptr<const SkeletonData> Assets::loadSkeleton(const std::string& name) {
    const auto atlas = parseFile(*this, name + ".atlas", Atlas::parse);
    if (!atlas) return nullptr;
    auto data =
        parseFile(*this, name + ".json", [&](std::string_view json) { return SkeletonData::parse(json, *atlas); });
    if (!data) return nullptr;
    data->page = picture(atlas->page);
    return std::make_shared<SkeletonData>(std::move(*data));
}

std::shared_ptr<const EmitterData> Assets::emitter(const std::string& name) {
    return cached(emitters_, name, [&] {
        auto data = parseFile(*this, name, EmitterData::parse);
        return data ? std::make_shared<EmitterData>(std::move(*data)) : nullptr;
    });
}

Dictionary Assets::dictionary(const std::string& name) const {
    return parseFile(*this, name, Dictionary::parse).value_or(Dictionary{});
}

void Assets::emptyPictureCache() {
    // Shipped pictures never change, so loading one again that is still in use would only cost time and memory.
    std::erase_if(pictures_, [](const auto& entry) { return unused(entry) || entry.first.starts_with('/'); });
}

void Assets::dropUnused() {
    std::erase_if(skeletons_, unused);
    std::erase_if(emitters_, unused);
    emptyPictureCache();
}

}  // namespace cinema
