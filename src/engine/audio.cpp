#include "engine/audio.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/journal.h"
#include "engine/mp3_length.h"

namespace cinema {

EffectId Audio::playEffect(const std::string& name, bool loop) {
    if (name.empty()) return 0;
    const EffectId id = ++lastId_;
    const auto length = lengthOf(name);
    if (!length || !speaker_->playEffect(id, assets().pathOf(name), loop)) {
        journal().missing(name);
        return 0;
    }
    sounding_.push_back({id, name, loop, *length});
    journal().note({Event::Kind::Effect, name});
    return id;
}

void Audio::stopEffect(EffectId id) {
    const auto effect = std::ranges::find(sounding_, id, &Sounding::id);
    if (effect == sounding_.end()) return;
    speaker_->stopEffect(id);
    journal().note({Event::Kind::Stop, effect->name});
    sounding_.erase(effect);
}

void Audio::stopAllEffects() {
    speaker_->stopAllEffects();
    for (const Sounding& effect : sounding_) journal().note({Event::Kind::Stop, effect.name});
    sounding_.clear();
}

void Audio::playMusic(const std::string& name) {
    stopMusic();
    if (name.empty()) return;
    if (!lengthOf(name) || !speaker_->playMusic(assets().pathOf(name))) return journal().missing(name);
    journal().note({Event::Kind::Music, name});
}

void Audio::advance(double seconds) {
    if (paused_) return;
    for (Sounding& effect : sounding_) effect.secondsLeft -= seconds;
    std::erase_if(sounding_, [](const Sounding& effect) { return !effect.loops && effect.secondsLeft <= 0; });
}

std::optional<double> Audio::lengthOf(const std::string& name) {
    const auto [entry, isNew] = lengths_.try_emplace(name);
    if (isNew) entry->second = mp3Length(readFile(assets().pathOf(name)).value_or(""));
    return entry->second;
}

}  // namespace cinema
