/*
 * Makes popcorn in two taps. The first, on the button, sends every kernel from the kettle to its
 * own spot in random order; the second, on the chute, brings the bucket. From then on the scene's
 * timer calls popcorn_Effect() at a steady pace, which stirs the heap and throws a piece into the
 * bucket at every third step. The count of these steps also decides which piece of the bucket's
 * heap appears and when the bucket leaves.
 */
#include "phases/snack_counter/popcorn.h"

#include <numeric>

namespace cinema::snack {
namespace {

constexpr const char* kKernel = "Phs7_Popcorn_Machine_Popcorn.png";
constexpr Vec2 kBucketAway{900, 0};
constexpr float kPoppingSeconds = 8;
// With a toss at every third step this makes ten tosses, the last at step 30, enough for the ten
// places in kInBucket.
constexpr int kFillingSteps = 32;
constexpr int kStepsPerToss = 3;
/// Only the kernels nearest the chute are stirred up by the filling.
constexpr int kKernelsByChute = 10;
/// In front of the kettle, behind the glass.
constexpr int kPoppedZ = 5;

// The first ten have to be the ones by the chute, since popcorn_Effect() picks a kernel to stir by
// its number.
constexpr Numbered<Vec2, PopcornMachine::kKernels> kernel_Spots{
    {{{650, 439}, {644, 415}, {610, 434}, {580, 431}, {587, 407}, {601, 389}, {635, 387}, {632, 358},
      {639, 331}, {605, 354}, {574, 380}, {578, 346}, {596, 326}, {621, 313}, {648, 299}, {597, 298},
      {560, 328}, {547, 361}, {518, 379}, {520, 352}, {523, 332}, {394, 383}, {428, 377}, {438, 355},
      {403, 339}, {427, 327}, {396, 310}, {416, 292}, {447, 302}, {471, 307}, {459, 334}, {492, 346},
      {501, 325}, {478, 374}, {548, 397}, {401, 412}, {433, 410}, {619, 411}, {494, 408}, {627, 292}}}};
constexpr Numbered<Vec2, 10> kInBucket{
    {{{28, 125}, {38, 138}, {47, 149}, {63, 151}, {81, 151}, {94, 138}, {102, 127}, {55, 131}, {81, 121}, {31, 125}}}};

std::string bowlPicture(int number) { return formatted("Phs7_Popcorn_Machine_Bowl_Part%d.png", number); }
std::string handlePicture(int number) { return formatted("Phs7_Popcorn_Machine_Bowl_Handle_Part%d.png", number); }

}  // namespace

PopcornMachine::PopcornMachine(Counter& shared, Done bucketFull)
    : Station(shared, "Phs7_SnackView_BG.png", std::move(bucketFull)) {
    // Numbers from 1, each occurring once, so every kernel pops exactly once. The shuffle changes
    // the order of popping, not the spot a kernel goes to.
    std::iota(kernel_Order.begin(), kernel_Order.end(), 1);
    shuffleInPlace(kernel_Order);
    playEffect("It's time to make some popcorn.mp3");
    buildMachine();
    buildBucket();
    place(this, {"phase7_table_scarf.png", {140, 158}});
    buildKernels();
    counter.hint_Layer->BlinkHint(machine_Parts.onButton->position() + Vec2{20, -30}, 1);
}

void PopcornMachine::buildMachine() {
    // Bound by reference, so the assignments below fill machine_Parts itself.
    auto& [bowl, handle, chute, onButton] = machine_Parts;
    Sprite* back = place(this, {"Phs7_Popcorn_Machine_Back_Part.png", {503, 472}});
    place(back, {"Phs7_Popcorn_Machine_Shadow.png", {back->size().width / 2, 95}});
    bowl = place(this, {bowlPicture(1), {458, 503}, 2});
    handle = place(this, {handlePicture(1), {457, 503}, 2});
    chute = place(this, {"Phs7_Popcorn_Machine_Popcorn_Drop_Part.png", {730, 491}});
    // At z 6 the front is drawn over the popped kernels at 5, which then look as if they lay
    // behind glass.
    place(this, {"Phs7_Popcorn_Machine_Front_Part.png", {494, 472}, 6});
    onButton = place(this, {"Phs7_Popcorn_Machine_On_Button.png", {492, 330}, 6, {isIphone5 ? 0.8f : 1, 1}});
    place(this, {"Phs7_Popcorn_Machine_Top_Part.png", {491, 461}, 6});
}

void PopcornMachine::buildBucket() {
    popcorn_Bucket = place(this, {"Phs7_Popcorn_Machine_Popcorn_Bucket_Part2.png", Vec2{862, 392} + kBucketAway, 5});
    const Size size = popcorn_Bucket->size();
    const Vec2 hand{size.width + 70, size.height / 2 - 20};
    place(popcorn_Bucket, {"Phs7_Popcorn_Machine_Popcorn_Bucket_Part1.png", size.centre(), 2});
    addShadow(popcorn_Bucket, {0, 10})->hide();
    // The hand is a child of the bucket and so travels with it without actions of its own. At -1
    // and 3 its halves enclose the bucket and the popcorn in it.
    place(popcorn_Bucket, {"Phs7_Popcorn_Flavor_Machine_Hand_Part1.png", hand, -1});
    place(popcorn_Bucket, {"Phs7_Popcorn_Flavor_Machine_Hand_Part2.png", hand, 3});
    for (int n = 1; n <= bucket_Popcorn.count(); ++n) {
        // Scale 0 keeps the piece out of sight until tossIntoBucket() makes it grow. At z 1 it
        // lies between the back of the bucket and its front at 2.
        bucket_Popcorn[n] = place(popcorn_Bucket, {kKernel, kInBucket[n], 1, 0});
    }
}

void PopcornMachine::buildKernels() {
    for (Sprite*& kernel : kernels) {
        // At z 1 the kernels are behind the bowl, which has 2, until they pop.
        kernel = place(this, {kKernel, {randomBetween(400, 520), randomBetween(450, 470)}, 1});
    }
    for (Sprite*& kernel : flying_Kernels) kernel = placeHidden(this, {kKernel, {697, 513}, 5});
}

std::optional<Drag> PopcornMachine::touch(Vec2 finger) {
    const auto& [bowl, handle, chute, onButton] = machine_Parts;
    if (onButton->tag() != kBusy && canTake(onButton, finger)) {
        switchOn();
    } else if (chute->tag() != kBusy && chute->box().contains(finger)) {
        bringBucket();
    }
    // This station has taps only, so no drag is ever returned.
    return std::nullopt;
}

void PopcornMachine::switchOn() {
    const auto& [bowl, handle, chute, onButton] = machine_Parts;
    TapSound();
    // The button gets this tag only once the popping time is over, and from then on touch() passes
    // it by.
    onButton->run(wait(kPoppingSeconds), TagChange(kBusy));
    onButton->run(growTo(0.9f, 0.2f), growTo(onButton->scale(), 0.2f));
    counter.hint_Layer->HideHint();
    // Points to the chute, but not before the popping time is over.
    counter.hint_Layer->BlinkHint({748, 458}, kPoppingSeconds);

    // The rounds of the bowl and of the handle are fixed numbers that do not follow
    // kPoppingSeconds, so a new popping time means adjusting them too.
    bowl->run(repeat(18, together(frames({bowlPicture(3), bowlPicture(2), bowlPicture(1)}, 0.15f), hop(10, 0.3f))));
    handle->run(repeat(20, frames({handlePicture(2), handlePicture(1)}, 0.2f)));
    popKernels();
    counter.vocal_Node->run(wait(3), SoundAction("Whoo,Poping Sound.mp3", 1.84f));
}

void PopcornMachine::popKernels() {
    float delay = 0;
    for (const int n : kernel_Order) {
        // The delay grows before it is used: the first kernel waits one share of the time, and the
        // last jumps when the full 8 s have passed.
        delay += kPoppingSeconds / kKernels;
        kernels[n]->run(wait(delay),
                        together(jumpTo(kernel_Spots[n], 80, 0.5f), SoundAction("Popcorn Pop1.mp3", 0.3f)));
        // Runs beside the jump and takes effect 0.2 s into it, so the kernel rises from behind the
        // bowl and comes down in front.
        kernels[n]->run(wait(delay + 0.2f), ZorderLocal(kPoppedZ));
    }
}

void PopcornMachine::bringBucket() {
    counter.hint_Layer->HideHint();
    // Set at once, because a second tap would move the bucket by another 900 and start a second
    // filling.
    machine_Parts.chute->setTag(kBusy);
    TapSound();
    playEffect("tool entry.mp3");
    popcorn_Bucket->run(moveBy(-kBucketAway, 0.5f));
    counter.scene->schedule(&PopcornMachine::popcorn_Effect,
                            {.every = 0.15f, .first = 0.5f, .repeats = kFillingSteps - 1},
                            [this] { popcorn_Effect(); });
}

void PopcornMachine::popcorn_Effect() {
    const int stirred = randomBetween(1, kKernelsByChute);
    // The same kernel may be drawn again while it is still in the air. Its jump is cut short, but
    // the new one again ends at its own spot, so it never drifts away.
    kernels[stirred]->stopActions();
    kernels[stirred]->run(jumpTo(kernel_Spots[stirred], 90, 0.4f));

    // The machine is busy for as long as the rustle lasts, so that the sound never doubles.
    if (!busy()) {
        playEffect("pop corn take in bucket.mp3");
        run(wait(1.25f));
    }
    if (++pop_Count % kStepsPerToss == 0) tossIntoBucket();
    if (pop_Count == kFillingSteps) {
        // Two steps after the last toss, plus this wait, make 2 * 0.15 + 0.2 = 0.5 s, just the
        // time the last piece needs to fly and grow.
        popcorn_Bucket->run(wait(0.2f), moveBy(kBucketAway, 0.5f));
        done();
    }
}

void PopcornMachine::tossIntoBucket() {
    // The index is raised before use and wrapped afterwards, so it runs from 1 to the count and
    // the sprites take turns. It is kept in the shared counter, not in this machine.
    Sprite* flying = flying_Kernels[++counter.flying_Index];
    counter.flying_Index %= flying_Kernels.count();
    flying->show();
    flying->setPosition({697, 530});
    flying->run(together(moveTo({855, 460}, 0.3f), rotateBy(360, 0.3f)), wait(0.1f), vanish());

    // The heap grows from its last piece to its first.
    Sprite* landed = bucket_Popcorn[bucket_Popcorn.count() + 1 - pop_Count / kStepsPerToss];
    landed->setTag(kBusy);
    // The wait is the time of the flight, so the piece shows up in the heap when the flying one
    // gets there.
    landed->run(wait(0.3f), growTo(1.1f, 0.1f), growTo(1, 0.1f));
}

}  // namespace cinema::snack
