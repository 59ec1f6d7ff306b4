// The dictionary of an XML property list. Ours are flat: a value is a flag, a number, a text or an array of those.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cinema {

class Dictionary {
public:
    /// Nothing when the text is not a property list of a dictionary.
    static std::optional<Dictionary> parse(std::string_view xml);

    // A single value reads as an array of one. What is absent, or of another type, gives the fallback.
    bool flag(std::string_view key) const;
    float number(std::string_view key, float fallback, std::size_t index = 0) const;
    std::string text(std::string_view key, std::size_t index = 0) const;
    std::size_t count(std::string_view key) const;

    using Scalar = std::variant<std::monostate, bool, double, std::string>;

private:
    template <class T>
    const T* find(std::string_view key, std::size_t index) const;

    std::map<std::string, std::vector<Scalar>, std::less<>> entries_;
};

}  // namespace cinema
