// One looping tune, and any number of sound effects, played by file name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cinema {

/// Never reused. 0 stands for no effect.
using EffectId = unsigned;

/// The sound backend. This base is the silent one.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// False when the file cannot be decoded.
    virtual bool playEffect(EffectId /*id*/, const std::string& /*path*/, bool /*loop*/) { return true; }
    virtual void stopEffect(EffectId /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsPaused(bool /*paused*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}
    /// False when the file cannot be decoded.
    virtual bool playMusic(const std::string& /*path*/) { return true; }
    virtual void stopMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}
    /// Frees decoded effects that are not sounding.
    virtual void dropUnused() {}
};

class Audio {
public:
    /// An effect that still sounds, going by the game's clock.
    struct Sounding {
        EffectId id = 0;
        std::string name;
        bool loops = false;
        double secondsLeft = 0;
    };

    explicit Audio(std::unique_ptr<Speaker> speaker) : speaker_(std::move(speaker)) {}

    /// An empty name is silent. Gives 0 when nothing plays.
    EffectId playEffect(const std::string& name, bool loop = false);
    /// Does nothing for 0 or an effect that has ended.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects() { setEffectsPaused(true); }
    void resumeAllEffects() { setEffectsPaused(false); }
    const std::vector<Sounding>& sounding() const { return sounding_; }

    /// Replaces the tune, and loops it.
    void playMusic(const std::string& name);
    void stopMusic() { speaker_->stopMusic(); }

    // Volumes run from 0 to 1, and apply to what is already playing.
    void setEffectsVolume(float volume) { speaker_->setEffectsVolume(effectsVolume_ = volume); }
    void setMusicVolume(float volume) { speaker_->setMusicVolume(musicVolume_ = volume); }
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

    void advance(double seconds);
    void dropUnused() { speaker_->dropUnused(); }

private:
    void setEffectsPaused(bool paused) { speaker_->setEffectsPaused(paused_ = paused); }
    std::optional<double> lengthOf(const std::string& name);

    std::unique_ptr<Speaker> speaker_;
    std::map<std::string, std::optional<double>> lengths_;
    std::vector<Sounding> sounding_;
    EffectId lastId_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool paused_ = false;
};

Audio& audio();

inline EffectId playEffect(const std::string& name) { return audio().playEffect(name); }
inline EffectId loopEffect(const std::string& name) { return audio().playEffect(name, true); }
inline void stopEffect(EffectId id) { audio().stopEffect(id); }

}  // namespace cinema
