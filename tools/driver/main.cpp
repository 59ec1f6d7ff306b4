// cinema-drive: reads one command a line, plays it on the game, and answers each with one line of JSON.
#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "driver/driver.h"
#include "driver/scratch_folder.h"

namespace cinema {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage = R"(Usage: cinema-drive [--seed N] [--data-dir DIR] [--assets DIR]

Plays the game without a window. Without --data-dir, nothing is kept. Commands, one a line:
  wait SECONDS                 run that long, in frames of 1/60 s
  down X Y, move X Y, up X Y   one touch event, in the 1024 x 768 frame from its bottom left
  back, pause, resume          the back key; going to the background and coming back
  banner TEXT                  the host's banner report
  shot FILE                    draw the frame to a PNG file
  nodes                        list what is on screen
)";

/// The words of a command. Whatever is wrong with them is thrown.
class Words {
public:
    // An empty line leaves the verb empty, which obey refuses as no command.
    explicit Words(const std::string& line) : words_(line) { words_ >> verb; }

    double seconds() {
        // At 60 frames a second this is 600 million frames, which fits in a long of 32 bits too.
        constexpr double kLongestWait = 1e7;
        double seconds = -1;
        require(words_ >> seconds && seconds >= 0 && seconds <= kLongestWait, "takes a number of seconds");
        end();
        return seconds;
    }
    Vec2 point() {
        Vec2 point;
        require(static_cast<bool>(words_ >> point.x >> point.y), "takes X and Y");
        end();
        return point;
    }
    // Keeps the spaces inside the text, so that a file name may have them, and gives an empty
    // string when no words are left.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
    }
    // Trailing spaces pass, because rest skips them.
    void end() { require(rest().empty(), "has too many words"); }
    void require(bool sound, const std::string& complaint) const {
        if (!sound) throw std::invalid_argument("'" + verb + "' " + complaint);
    }

    std::string verb;

private:
    std::istringstream words_;
};

// Words are read to the end before the driver is called, so that a malformed command plays
// nothing. The verbs with arguments return early; those below the check take none, and nodes does
// nothing here because answer adds the list.
void obey(Words& words, Driver& driver) {
    const std::string& verb = words.verb;
    if (verb == "wait") return driver.wait(words.seconds());
    if (verb == "down") return driver.down(words.point());
    if (verb == "move") return driver.move(words.point());
    if (verb == "up") return driver.up(words.point());
    if (verb == "banner") return driver.banner(words.rest());
    if (verb == "shot") {
        const std::string file = words.rest();
        // The empty name is caught first, so that no drawing is tried; a failed save gives the
        // same complaint.
        return words.require(!file.empty() && driver.shot(file), "takes a file that can be written");
    }
    words.require(verb == "back" || verb == "pause" || verb == "resume" || verb == "nodes", "is not a command");
    words.end();
    if (verb == "back") driver.back();
    if (verb == "pause") driver.pause();
    if (verb == "resume") driver.resume();
}

double tidy(double number) { return std::round(number * 10000) / 10000; }

Json describe(const TimedEvent& event) {
    // In the order of the event kinds' values; at() throws for a value past the last.
    constexpr std::array kKinds{"effect", "music", "stop", "host", "missing"};
    Json described{{"time", tidy(event.time)}, {"kind", kKinds.at(static_cast<int>(event.kind))}, {"name", event.name}};
    if (event.text) described["text"] = *event.text;
    return described;
}

Json describe(const SeenNode& node) {
    const auto [x, y, width, height] = node.box;
    return {{"name", node.name},   {"box", {tidy(x), tidy(y), tidy(width), tidy(height)}},
            {"shown", node.shown}, {"opacity", node.opacity},
            {"tag", node.tag},     {"busy", node.busy}};
}

Json describeAll(const auto& list) {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json described = Json::array();
    for (const auto& item : list) described.push_back(describe(item));
    return described;
}

// A refused command is answered too, with the state of the game and an error. Taking the events
// empties the driver's list, so each is reported once, and those of the launch come with the first
// answer.
Json answer(const std::string& line, Driver& driver) {
    Words words(line);
    std::optional<std::string> error;
    try {
        obey(words, driver);
    } catch (const std::exception& problem) {
        error = problem.what();
    }
    Json reply{{"time", tidy(driver.time())},
               {"scene", driver.scene()},
               {"input", driver.inputOn()},
               {"events", describeAll(driver.takeEvents())}};
    if (error) reply["error"] = *error;
    if (!error && words.verb == "nodes") reply["nodes"] = describeAll(driver.nodes());
    return reply;
}

std::uint32_t seedOf(const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first character that is no digit: "12x" leaves end at the x and is
    // refused, as are "-1", an empty text and 4294967296, which overflows.
    if (error != std::errc{} || *end != '\0') throw std::invalid_argument("--seed takes a 32-bit number.");
    return seed;
}

Platform platformFrom(std::span<char*> arguments) {
    Platform platform{.assetFolder = findAssetFolder().value_or("")};
    // Options come in pairs, and the size check below keeps subspan within the list. A repeated
    // option overrides the earlier one.
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string option = arguments[0];
        const bool known = option == "--seed" || option == "--data-dir" || option == "--assets";
        if (!known || arguments.size() < 2) throw std::invalid_argument("Bad option " + option + "; try --help.");
        if (option == "--seed") platform.seed = seedOf(arguments[1]);
        if (option == "--data-dir") platform.dataFolder = arguments[1];
        if (option == "--assets") platform.assetFolder = arguments[1];
    }
    // Checked after the options, since --assets may replace a folder that was not found.
    if (!std::filesystem::is_directory(platform.assetFolder)) {
        throw std::invalid_argument("There is no asset folder; name one with --assets.");
    }
    return platform;
}

void serve(Platform platform) {
    // Declared before the driver, so that the folder outlives the game that uses it.
    std::optional<ScratchFolder> scratch;
    if (platform.dataFolder.empty()) platform.dataFolder = scratch.emplace().path();
    Driver driver(std::move(platform));
    for (std::string line; std::getline(std::cin, line);) {
        // One line an answer, flushed at once for a caller that waits on a pipe. Bytes that are
        // not UTF-8 are replaced, where dump would otherwise throw.
        std::cout << answer(line, driver).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace
}  // namespace cinema

int main(int argc, char** argv) try {
    if (argc == 2 && argv[1] == std::string_view("--help")) {
        std::cout << cinema::kUsage;
    } else {
        cinema::serve(cinema::platformFrom({argv + 1, argv + argc}));
    }
    return 0;
} catch (const std::exception& problem) {
    // Bad options end here; a refused command does not, since answer catches it.
    std::cerr << "cinema-drive: " << problem.what() << '\n';
    return 2;
}
