// Where everything in the studio stands, and what a pick does to it.
#include "phases/photo_contest/studio.h"

namespace cinema::photo_contest {
namespace {

// The eyes lie behind the bodies, and look out through holes in them.
constexpr std::array kActor{
    Placement{"boy_char_eye_white_part_L.png", {446, 630}},
    Placement{"boy_char_eye_white_part_R.png", {480, 630}},
    Placement{"boy_char_eye_ball_L.png", {446, 630}},
    Placement{"boy_char_eye_ball_L.png", {480, 630}},
    Placement{"boy_char_body.png", {438, 399}},
    Placement{"boy_char_eyebrow_left.png", {447, 646}},
    Placement{"boy_char_eyebrow_left.png", {479, 646}},
};
// Parts listed later are drawn over earlier ones, so the eyes must stay ahead of the body, and the
// brows and lip after it.
constexpr std::array kActress{
    Placement{"girl_char_eye_white_part_L.png", {659, 624}},
    Placement{"girl_char_eye_white_part_R.png", {692, 624}},
    Placement{"gir_char_eyeball.png", {659, 624}},
    Placement{"gir_char_eyeball.png", {692, 624}},
    Placement{"girl_char_body.png", {664, 399}},
    Placement{"girl_char_eyebrow_L.png", {659, 634}},
    Placement{"girl_char_eyebrow_R.png", {691, 634}},
    Placement{"girl_char_lip.png", {676, 594}},
};

constexpr std::array<Vec2, 5> kFlashSpots{{{606, 278}, {751, 583}, {410, 529}, {506, 180}, {806, 180}}};
// `takePhoto` uses this as an index limit for the emitters, so it must not exceed the number of
// `kFlashSpots`.
constexpr int kFlashesPerPhoto = 3;

/// Nobody goes without hair or clothes, but the poster can do without any of its parts.
bool comesOff(int category) { return category >= kBackground; }

// Item 1 is what each object is built with: category 3 with item 2 gives
// "Phase1_PhotoView_Use_Object3_2.png".
std::string objectPicture(int category, int item = 1) {
    return formatted("Phase1_PhotoView_Use_Object%d_%d.png", category, item);
}

}  // namespace

Studio::Studio() {
    buildSet();
    // A z of 3 puts the two stars in front of the backdrop, the lamp and most of the poster, but
    // behind the theme, which has 10.
    auto* character_Layer = add<Layer>(3);
    arrange(*character_Layer, {0, 10}, 0.8f);
    buildActor(character_Layer);
    buildActress(character_Layer);
    wardrobe_ = add<Wardrobe>(0);
    for (const Vec2 spot : kFlashSpots) flash_Particle.push_back(placeStopped(this, {kFlashBurst, spot, 10}));

    // This needs the backdrop from `buildSet`. Running on it also holds prompts back, which the
    // spoken welcome below does not, as it runs on the studio itself.
    bg_Sprite->run(wait(0.1f), SoundAction("Panel Entry.mp3", 0.3f));
    run(wait(0.5f), SoundAction("Let's make the amazing posters for the movie.mp3", 3.24f));
}

void Studio::buildSet() {
    bg_Sprite = placeBackdrop(this, "Phs1_PhotoView_BG.png");
    light_Sprite = place(this, {"Phs1_PhotoView_Light.png", {960 + I5_Width, 269}, 1});
    place(this, {"phtoview_camera.png", {945 + I5_Width, 57}, 5});
    place(this, {"Phase1_PhotoView_Use_Object5_Hanger.png", {549, 427}});
    place(this, {"Phase1_PhotoView_Use_Object5_Curtain.png", {549, 427}});
    // The three poster parts start hidden, in line with an `item_Selection` of 0, and `putOn`
    // makes them visible.
    poster_Background = placeHidden(this, {objectPicture(kBackground), {555, 430}});
    poster_Title = placeHidden(this, {objectPicture(kTitle), {556, 436}});
    place(this, {"photoview_light_left.png", {432, 618}});
    place(this, {"photoview_light_right.png", {672, 618}});
    poster_Theme = placeHidden(this, {objectPicture(kTheme), {538, 174}, 10});
}

void Studio::buildActor(Layer* character_Layer) {
    for (const Placement& part : kActor) place(character_Layer, part);
    actor_Head = place(character_Layer, {objectPicture(kActorHead), {462, 644}});
    place(character_Layer, {"boy_char_beard.png", {464, 596}});
    place(character_Layer, {"boy_char_lip.png", {465, 601}});
    actor_Outfit = place(character_Layer, {objectPicture(kActorOutfit), {445, 359}});
}

void Studio::buildActress(Layer* character_Layer) {
    for (const Placement& part : kActress) place(character_Layer, part);
    // The z of 1 keeps the hair in front of the dress, although the dress is added later.
    actress_Head = place(character_Layer, {objectPicture(kActressHead), {675, 598}, 1});
    actress_Dress = place(character_Layer, {objectPicture(kActressDress), {632, 364}});
}

Sprite* Studio::objectOf(int category) const {
    // The order here is that of the category numbers, so a new category needs its sprite at the
    // matching position. The sprites must all have been built before the first call.
    const Numbered<Sprite*, kCategories.count()> objects{
        {actor_Head, actress_Head, actor_Outfit, actress_Dress, poster_Background, poster_Title, poster_Theme}};
    return objects[category];
}

void Studio::prompt(int category) {
    if (bg_Sprite->busy()) return;
    stopEffect(prompt_Sound_Id);
    prompt_Sound_Id = playEffect(kCategories[category].prompt);
    // The wait does nothing but keep the backdrop busy, so quick changes of category within 2
    // seconds bring no further prompt.
    bg_Sprite->run(wait(2));
}

bool Studio::putOn(int category, int item) {
    // With theme 3 on, picking 3 again gives false, stores 0 and hides the sprite, and a third
    // pick puts it back. Hair and clothes give true even when the same item is picked twice.
    const bool on = !comesOff(category) || item_Selection[category] != item;
    item_Selection[category] = on ? item : 0;
    objectOf(category)->setPicture(objectPicture(category, item));
    objectOf(category)->setVisible(on);
    return on;
}

Vec2 Studio::sparklePoint(int category) const {
    // The position is in the coordinates of the object's parent: the character layer for hair and
    // clothes, the studio for the poster's parts.
    return objectOf(category)->position() + kCategories[category].sparkleOffset;
}

void Studio::clickCamera(float delay) { bg_Sprite->run(wait(delay), SoundAction("camera click.mp3", 1.5f)); }

void Studio::takePhoto() {
    clickCamera(0.3f);
    for (int n = 0; n < kFlashesPerPhoto; ++n)
        flash_Particle[n]->run(wait(0.5f * static_cast<float>(n)), ParticleReset(flash_Particle[n], 0));
}

}  // namespace cinema::photo_contest
