/*
 * Loads a flat JSON object into a typed map, answers reads from that map and writes the whole map
 * back when it has changed. The constructor fills the map and settles through `writable_` whether
 * the file may be replaced at all. After that `set` touches only memory and marks `changed_`, and
 * `flush` turns that mark into one write.
 */
#include "engine/settings.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace cinema {
namespace {

// Clamps as a double before the cast, because casting a number that the type cannot hold is
// undefined. For an int, 3000000000 reads as 2147483647.
template <class T>
T clampedTo(const nlohmann::json& number) {
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(std::clamp<double>(number.get<double>(), Limits::lowest(), Limits::max()));
}

bool exists(const std::string& path) {
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // absent, which also ends the search for a free name in `setDamagedFileAside`.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {
    std::error_code error;
    const auto text = readFile(path_, error);
    // No file is no fault: the store stays empty and writable, so a later flush can create it.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return;
    if (!text) {
        logLine("Cannot read " + path_ + ": " + error.message() + "; it is left alone, and play goes on without it");
        writable_ = false;
    } else if (auto values = parse(*text)) {
        values_ = std::move(*values);
    } else {
        setDamagedFileAside();
    }
}

std::optional<Settings::Values> Settings::parse(std::string_view text) {
    // Without exceptions, malformed text gives a discarded value. That is no object either, so
    // both kinds of damage leave by the next line.
    const auto object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : object.items()) {
        // At most one of these tests holds. Null, arrays and nested objects match none, so their
        // keys are dropped, and the next write leaves them out of the file.
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (value.is_number_integer()) values[key] = clampedTo<int>(value);
        if (value.is_number_float()) values[key] = clampedTo<float>(value);
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

void Settings::setDamagedFileAside() {
    std::string aside = path_ + ".damaged";
    // Earlier damaged copies are kept: the names tried are ".damaged", ".damaged-2", ".damaged-3"
    // and so on.
    for (int n = 2; exists(aside); ++n) aside = formatted("%s.damaged-%d", path_.c_str(), n);
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    logLine(path_ + " is damaged; " + (error ? "it cannot be set aside" : "it is kept as " + aside));
}

template <class T>
T Settings::get(std::string_view key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

bool Settings::getBool(std::string_view key) const { return get<bool>(key); }
int Settings::getInt(std::string_view key) const { return get<int>(key); }
float Settings::getFloat(std::string_view key) const { return get<float>(key); }
std::string Settings::getString(std::string_view key) const { return get<std::string>(key); }

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void Settings::set(const std::string& key, Value value) {
    // A known key keeps its old value here, so the next line can compare old with new. Setting an
    // equal value marks nothing, while the same number in another type counts as a change.
    const auto [entry, added] = values_.try_emplace(key, value);
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

bool Settings::flush() {
    if (!changed_) return true;
    if (!writable_) return false;
    auto object = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    changed_ = !replaceFile(path_, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    return !changed_;
}

bool Settings::store(const std::string& key, Value value) {
    set(key, std::move(value));
    return flush();
}

}  // namespace cinema
