#include "engine/dictionary.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace cinema {
namespace {

template <class T>
T valueOf(plist_t node, void (*getter)(plist_t, T*)) {
    T value{};
    getter(node, &value);
    return value;
}

Dictionary::Scalar scalarOf(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val) != 0;
        case PLIST_UINT: return static_cast<double>(static_cast<std::int64_t>(valueOf(node, plist_get_uint_val)));
        case PLIST_REAL: return valueOf(node, plist_get_real_val);
        case PLIST_STRING: return std::string(plist_get_string_ptr(node, nullptr));
        default: return {};
    }
}

std::vector<Dictionary::Scalar> scalarsOf(plist_t node) {
    if (plist_get_node_type(node) != PLIST_ARRAY) return {scalarOf(node)};
    std::vector<Dictionary::Scalar> items(plist_array_get_size(node));
    for (std::uint32_t i = 0; i < items.size(); ++i) items[i] = scalarOf(plist_array_get_item(node, i));
    return items;
}

/// libplist frees nested values by recursion, so a file that nests without end would overflow the stack.
bool tooManyContainers(std::string_view xml) {
    constexpr int kMostContainers = 2000;
    int containers = 0;
    for (const std::string_view tag : {"<array", "<dict"}) {
        for (auto at = xml.find(tag); at != std::string_view::npos; at = xml.find(tag, at + 1)) ++containers;
    }
    return containers > kMostContainers;
}

}  // namespace

std::optional<Dictionary> Dictionary::parse(std::string_view xml) {
    if (tooManyContainers(xml)) return std::nullopt;
    const std::string terminated(xml);
    plist_t parsed = nullptr;
    plist_from_xml(terminated.c_str(), terminated.size(), &parsed);
    const std::unique_ptr<void, decltype(&plist_free)> root(parsed, plist_free);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return std::nullopt;

    const std::unique_ptr<void, decltype(&std::free)> cursor(valueOf(root.get(), plist_dict_new_iter), std::free);
    Dictionary dictionary;
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root.get(), cursor.get(), &key, &value);
        const std::unique_ptr<char, decltype(&std::free)> keyOwner(key, std::free);
        if (!key || !value) return dictionary;
        dictionary.entries_[key] = scalarsOf(value);
    }
}

template <class T>
const T* Dictionary::find(std::string_view key, std::size_t index) const {
    return index < count(key) ? std::get_if<T>(&entries_.find(key)->second[index]) : nullptr;
}

bool Dictionary::flag(std::string_view key) const {
    const bool* value = find<bool>(key, 0);
    return value && *value;
}

float Dictionary::number(std::string_view key, float fallback, std::size_t index) const {
    const auto* value = find<double>(key, index);
    return value && std::abs(*value) < 1e9 ? static_cast<float>(*value) : fallback;
}

std::string Dictionary::text(std::string_view key, std::size_t index) const {
    const auto* value = find<std::string>(key, index);
    return value ? *value : "";
}

std::size_t Dictionary::count(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? 0 : found->second.size();
}

}  // namespace cinema
