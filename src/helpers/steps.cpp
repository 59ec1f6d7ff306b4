/*
 * Builds the game's small actions out of the engine's call, change, tween and sequence. Tag and z
 * steps act on whichever node runs them, while skeleton and emitter steps carry their own target
 * and reach it through whileItLives.
 */
#include "helpers/steps.h"

#include "engine/audio.h"
#include "engine/emitter.h"
#include "engine/skeleton.h"

namespace cinema {
namespace {

// The weak handle is tested when the step runs, because the node may go in the time between
// building the action and reaching it.
template <class T>
Action whileItLives(T* node, auto act) {
    return call([node = Weak<T>(node), act] {
        if (node) act(*node.get());
    });
}

}  // namespace

Action SoundAction(std::string file, float seconds, bool loop) {
    return tween(seconds, ease::linear, [file = std::move(file), loop](Node&) {
        // The effect starts as this capture is made, so every run of the action keeps the id of
        // its own sound.
        return [id = audio().playEffect(file, loop)](float progress) {
            if (progress == 1) stopEffect(id);
        };
    });
}

Action ImageChange(std::string picture, float seconds) {
    // With 2 seconds, the sprite's own action swaps the picture at 2 s and ends at 2.1 s, while
    // the calling choreography moves on at 2 s.
    const Action swap = sequence(wait(seconds), frames({std::move(picture)}, 0.1f));
    return sequence(change([swap](Node& sprite) { sprite.run(swap); }), wait(seconds));
}

Action TagChange(int tag) {
    return change([tag](Node& node) { node.setTag(tag); });
}

Action ZorderLocal(int z) {
    return change([z](Node& node) { node.setZ(z); });
}

Action ZorderGlobal(int z) {
    return change([z](Node& node) { node.setGlobalZ(static_cast<float>(z)); });
}

Action SetAnimation(Skeleton* skeleton, std::string animation, bool loop) {
    return whileItLives(skeleton, [animation = std::move(animation), loop](Skeleton& actor) {
        actor.clearTracks();
        actor.setAnimation(animation, loop);
    });
}

Action AddAnimation(Skeleton* skeleton, std::string animation, bool loop) {
    return whileItLives(
        skeleton, [animation = std::move(animation), loop](Skeleton& actor) { actor.addAnimation(animation, loop); });
}

Action ParticleReset(Emitter* emitter, float seconds) {
    return sequence(whileItLives(emitter, [](Emitter& it) { it.restart(); }), wait(seconds));
}

}  // namespace cinema
