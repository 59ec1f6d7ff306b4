/*
 * Builds the nodes that the stations share, then leads round a loop in which each station's done
 * callback schedules the creation of the next. create_Billing_Machine comes twice in a round:
 * first to scan and, once is_Paid is set, to serve, after which the flag is cleared and the
 * popcorn machine returns. Touches are passed to whichever station station() picks. The menu
 * button breaks the loop through closeCounter.
 */
#include "phases/snack_counter/snack_view.h"

#include "phases/snack_counter/card.h"
#include "phases/snack_counter/cash.h"
#include "phases/snack_counter/dispensers.h"
#include "phases/snack_counter/popcorn.h"
#include "phases/snack_counter/scanning.h"
#include "phases/snack_counter/serving.h"

namespace cinema {
namespace {

using View = Phase7_Snack_View;

constexpr int kStationZ = 10;
constexpr int kOverlayZ = 100;
constexpr int kEffectsZ = 1000;

}  // namespace

Phase7_Snack_View::Phase7_Snack_View() : counter{.scene = this} {
    counter.particle_Layer = add<ParticleSetup>(kEffectsZ);
    counter.hint_Layer = add<HintAnimation>(kEffectsZ);
    place<Emitter>(this, {"Phs6_BG_DustyParticles.plist", kFrameCentre, kOverlayZ});
    counter.vocal_Node = add<Node>(0);
    counter.arrows = add<GuideArrows>(kOverlayZ, snack::Dispensers::kChoices, 0.6f);
    counter.hand_Sprite = place(this, {"Indication_Hand.png", kParked, kOverlayZ});
    addMenuButton();

    create_Popcorn_Machine();
    listenForTouches();
    scheduleOnce(&View::EnableKeyBack, 2);
}

void Phase7_Snack_View::addMenuButton() {
    const Scale rest{isIphone5 ? 0.8f : 1, 1};
    menu_Button = place(this, {"Setting_Menu.png", {950, 710}, kOverlayZ, rest});
    menu_Button->run(forever(wait(0.5f), growTo(1.1f, 0.2f), growTo(rest, 0.2f)));
}

// From station to station

template <class Next>
Next* Phase7_Snack_View::cutTo(snack::Station::Done done) {
    remove_Layer();
    return add<Next>(kStationZ, counter, std::move(done));
}

template <class Next>
Next* Phase7_Snack_View::slideTo(snack::Station::Done done) {
    // The old station stays for 1.5 s, and station() still picks it during that time. Both callers
    // lock the input for 2 s, so no finger reaches it before it is gone.
    scheduleOnce(&View::remove_Layer, 1.5f);
    return add<Next>(kStationZ, counter, std::move(done));
}

snack::Station* Phase7_Snack_View::station() const {
    // The order of this list matters. Slides go from popcorn to flavour and from flavour to drink,
    // so the older station is found first, and remove_Layer takes that one away and leaves the
    // newer. A view listed before the one it slides over would remove itself.
    for (const auto* view : {&popcorn_Machine_View, &popcorn_Flavor_View, &drink_Flavor_View, &billing_View,
                             &cash_Payment_View, &credit_Payment_View}) {
        if (*view) return view->get();
    }
    return nullptr;
}

void Phase7_Snack_View::remove_Layer() {
    if (snack::Station* shown = station()) shown->removeFromParent();
}

void Phase7_Snack_View::create_Popcorn_Machine() {
    menu_Button->setPicture("Setting_Menu.png");
    popcorn_Machine_View =
        cutTo<snack::PopcornMachine>([this] { scheduleOnce(&View::create_Popcorn_Flavor_Machine, 0.8f); });
    lockInput(1);
}

void Phase7_Snack_View::create_Popcorn_Flavor_Machine() {
    popcorn_Flavor_View =
        slideTo<snack::FlavorMachine>([this] { scheduleOnce(&View::create_Drink_Flavor_Machine, 3.5f); });
    lockInput(2);
}

void Phase7_Snack_View::create_Drink_Flavor_Machine() {
    drink_Flavor_View = slideTo<snack::DrinkMachine>([this] { scheduleOnce(&View::create_Billing_Machine, 4.5f); });
    lockInput(2);
}

void Phase7_Snack_View::create_Billing_Machine() {
    // Must come before the till is built, since its constructor brings the first customer in and
    // customer_Came() is true from then on. That way the repeating timer is started just once, at
    // the first scanning.
    if (!counter.queue.customer_Came()) schedule(&View::char_Random_Anim, {.every = 1});
    if (is_Paid) {
        billing_View = cutTo<snack::Serving>([this] {
            // Makes the next round's first till a scanning one. phase_Done is left set, so leaving
            // in any later round is celebrated too.
            is_Paid = false;
            scheduleOnce(&View::create_Popcorn_Machine, 1);
        });
        menu_Button->setPicture("Setting_Done.png");
        phase_Done = true;
    } else {
        billing_View = cutTo<snack::Scanning>([this] { choosePayment(); });
    }
    lockInput(2);
}

void Phase7_Snack_View::choosePayment() {
    scheduleOnce(randomOdd() ? &View::create_Credit_Payment_View : &View::create_Cash_Payment_View, 1.5f);
}

void Phase7_Snack_View::create_Cash_Payment_View() {
    cash_Payment_View = cutTo<snack::CashPayment>([this] { serveAfter(2.5f); });
    lockInput(1);
}

void Phase7_Snack_View::create_Credit_Payment_View() {
    credit_Payment_View = cutTo<snack::CardPayment>([this] {
        serveAfter(3.5f);
        lockInput(3.5f);
    });
    lockInput(1);
}

void Phase7_Snack_View::serveAfter(float seconds) {
    // Read when the timer fires: it sends create_Billing_Machine down the serving branch instead
    // of scanning the order again.
    is_Paid = true;
    scheduleOnce(&View::create_Billing_Machine, seconds);
}

// Touches

bool Phase7_Snack_View::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    // closeCounter tags the button kBusy, so a second press does not restart the way out.
    if (touches(menu_Button) && menu_Button->tag() != kBusy) closeCounter();
    station()->fingerDown(touch_Point);
    return true;
}

void Phase7_Snack_View::onTouchesMoved(const Touch& touch) {
    touch_Point = toLocal(touch);
    station()->fingerMoved(touch_Point);
    // The button makes way while something is carried. It is back on the first move after the item
    // arrives, even if the finger is still down.
    menu_Button->setVisible(!station()->carrying());
}

void Phase7_Snack_View::onTouchesEnded(const Touch& touch) {
    touch_Point = toLocal(touch);
    menu_Button->show();
    station()->fingerUp();
}

/// The round goes no further, and the hub follows once there has been time to celebrate.
void Phase7_Snack_View::closeCounter() {
    stopActions();
    // The stations' timers are kept on this scene, so this also drops a change of station that is
    // still pending. The call to navigate has to be scheduled after it, or it would be dropped as
    // well.
    unscheduleAll();
    counter.vocal_Node->stopActions();
    audio().stopAllEffects();
    Touch_Disable();

    // Two clicks at once make a louder one.
    playEffect("Other button.mp3");
    playEffect("Other button.mp3");
    menu_Button->setTag(kBusy);
    // The endless pulse from addMenuButton has to stop first, or it would work against the press
    // over the button's scale.
    menu_Button->stopActions();
    menu_Button->setScale(1);
    menu_Button->run(growTo(1.1f, 0.1f), growTo(1, 0.1f));
    if (phase_Done) counter.particle_Layer->ResetParticle(Burst::FullScreen, {512, 10});
    scheduleOnce(&Phase::navigate, 2.5f);
}

}  // namespace cinema
