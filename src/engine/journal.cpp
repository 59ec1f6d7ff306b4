#include "engine/journal.h"

#include "engine/log.h"

namespace cinema {

void Journal::note(const Event& event) const {
    if (observer_) observer_(event);
}

void Journal::missing(const std::string& name) {
    if (logged_.insert(name).second) logLine("Missing or damaged: " + name);
    note({Event::Kind::Missing, name});
}

}  // namespace cinema
