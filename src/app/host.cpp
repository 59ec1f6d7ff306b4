/*
 * Keeps a pointer to the most recently constructed Host, without owning it, and passes calls on to
 * it after noting them in the journal.
 */
#include "app/host.h"

#include "engine/journal.h"

namespace cinema {
namespace {

Host* installed = nullptr;

}  // namespace

Host::Host() { installed = this; }

Host::~Host() {
    // A newer host may have registered meanwhile, and must stay installed.
    if (installed == this) installed = nullptr;
}

void callHost(const HostMethod& method, const std::optional<std::string>& text) {
    if (method.form == HostMethod::Form::OnActivity) journal().note({Event::Kind::Host, host::kGetAdvertActivity.name});
    journal().note({Event::Kind::Host, method.name, text});
    if (installed) installed->call(method, text.value_or(""));
}

}  // namespace cinema
