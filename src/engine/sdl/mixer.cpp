// The speaker that plays through SDL2_mixer.
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/log.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/held_errors.h"

namespace cinema::sdl {
namespace {

constexpr int kSampleRate = 44100;  // that of the baked sounds
// At 44100 samples a second, one buffer lasts about 23 ms.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kEndless = -1;

// The fraction is cut off: of SDL2_mixer's 128 steps, 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

class Mixer final : public Speaker {
public:
    // The device is tried only once the audio subsystem has started; channels are allocated only
    // on an open device.
    Mixer()
        : open_(audio_.started() &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
        if (open_) Mix_AllocateChannels(kChannels);
    }

    // Music and chunks are freed by hand because the members would otherwise outlive this body,
    // and so the closing of the mixer. The subsystem quits after it.
    ~Mixer() override {
        if (!open_) return;
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    bool open() const { return open_; }

    bool playEffect(EffectId id, const std::string& path, bool loop) override {
        auto& chunk = chunks_[path];
        // Each path is loaded on first use and then kept. A failed load leaves an empty entry, so
        // the next call tries again.
        if (!chunk) chunk.reset(Mix_LoadWAV(path.c_str()));
        if (!chunk) return false;
        const int channel = cheapestChannel();
        // The last argument counts repeats: 0 plays once, -1 without end. A busy channel drops its
        // former sound.
        Mix_PlayChannel(channel, chunk.get(), loop ? kEndless : 0);
        voices_[channel] = {id, loop};
        return true;
    }

    void stopEffect(EffectId id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A voice keeps its id after its sound has ended; halting a silent channel does
            // nothing.
            if (voices_[channel].id == id) Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(kEveryChannel); }
    void setEffectsPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(kEveryChannel); }
    void setEffectsVolume(float volume) override { Mix_Volume(kEveryChannel, mixerVolume(volume)); }

    bool playMusic(const std::string& path) override {
        // The new file is loaded before the old music is freed, which stops it, so a failed load
        // ends in silence too.
        music_.reset(Mix_LoadMUS(path.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), kEndless) == 0;
    }

    void stopMusic() override { music_.reset(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void dropUnused() override {
        // Freeing a chunk would halt the channels playing it, so those still in use stay. Paused
        // channels count as playing.
        std::erase_if(chunks_, [](const auto& entry) { return !sounds(entry.second.get()); });
    }

private:
    struct Voice {
        EffectId id = 0;
        bool loops = false;
    };

    static bool sounds(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel still names its last chunk after finishing, hence the test for playing
            // first.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    /// A free channel, or else that of the oldest effect; a loop is the last to give way.
    int cheapestChannel() const {
        // Pairs compare the loop flag first, then the id: {false, 7} comes before {false, 9}, and
        // both before {true, 2}.
        const auto cost = [this](int channel) { return std::pair(voices_[channel].loops, voices_[channel].id); };
        int cheapest = 0;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!Mix_Playing(channel)) return channel;
            if (cost(channel) < cost(cheapest)) cheapest = channel;
        }
        return cheapest;
    }

    // Declared before `open_`, whose initialiser needs it started.
    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_;
    std::array<Voice, kChannels> voices_;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker() {
    std::unique_ptr<Mixer> mixer;
    {
        // The sound library complains of each device that it looks for and does not find. That is worth reading only
        // where it finds one all the same; without one, the sentence below says it all.
        HeldErrors held;
        mixer = std::make_unique<Mixer>();
        if (mixer->open()) {
            held.passOn();
        } else {
            // Destroyed while errors are still held back, so nothing it prints gets through.
            mixer.reset();
        }
    }
    if (mixer) return mixer;
    logLine("There is no audio device; playing without sound.");
    // Without a device the caller gets a plain Speaker rather than null.
    return std::make_unique<Speaker>();
}

}  // namespace cinema::sdl
