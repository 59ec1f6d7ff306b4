// What the game does that does not show on screen, for a driver or a test to observe.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace cinema {

struct Event {
    enum class Kind {
        Effect,   ///< A sound effect started.
        Music,    ///< A tune started.
        Stop,     ///< An effect was stopped while it still sounded.
        Host,     ///< A method of the host was called.
        Missing,  ///< A file, animation or slot was asked for and not found.
    };

    Kind kind = Kind::Effect;
    std::string name;
    std::optional<std::string> text;  ///< A host method's argument.
};

class Journal {
public:
    void observe(std::function<void(const Event&)> observer) { observer_ = std::move(observer); }

    void note(const Event& event) const;
    /// Notes that something was not found, and logs it the first time.
    void missing(const std::string& name);

private:
    std::function<void(const Event&)> observer_;
    std::set<std::string> logged_;
};

Journal& journal();

}  // namespace cinema
