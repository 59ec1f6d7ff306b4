// The key-value store that outlives the process, kept as one JSON object.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cinema {

class Settings {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Reads the file if there is one. A damaged file is renamed to "<path>.damaged" and the store starts empty. One
    /// that is there but cannot be read is left alone: the store starts empty, and never writes it.
    explicit Settings(std::string path);

    /// The values in a settings file's text; nothing when it is damaged.
    static std::optional<Values> parse(std::string_view text);

    // A key that is absent, or holds another type, reads as false, 0 or the empty text.
    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    std::vector<std::string> keys() const;

    void set(const std::string& key, Value value);
    /// Writes the store if it has changed. A failure is logged, and the next flush tries again. Gives false while
    /// anything is unwritten.
    bool flush();
    /// `set`, then `flush`.
    bool store(const std::string& key, Value value);

private:
    template <class T>
    T get(std::string_view key) const;
    void setDamagedFileAside();

    std::string path_;
    Values values_;
    bool changed_ = false;
    bool writable_ = true;
};

Settings& settings();

}  // namespace cinema
