/*
 * Plays the snack counter. serve recognises the current view by a picture in it and passes control
 * to the one function for that view, which makes at most one gesture and leaves the finger up.
 * Tags tell what is done, lit or waiting, so each call can decide afresh from the screen. Two job
 * players share serve: one leaves when the next customer waits, the other stays on for playRounds.
 */
#include "players/snack_counter.h"

#include "engine/log.h"

namespace cinema {
namespace snack_counter {
namespace {

constexpr const char* kHouse = "LevelScreen_Ticket_find_snak_house.png";
constexpr const char* kChute = "Phs7_Popcorn_Machine_Popcorn_Drop_Part.png";
constexpr const char* kDispensers = "Phs7_*Flavor_Machine_Flavor?_?.png";
constexpr const char* kScanner = "Phs7_Billing_View_Cash_Count_Scanner.png";
constexpr const char* kSnacks = "Phs7_Serving_*_Glass_Flavor?.png";
constexpr const char* kTray = "Phs7_Serving_Tray.png";
constexpr const char* kDone = "Setting_Done.png";

/// The tag of whatever is used up, lit, filled or waiting.
constexpr int kMarked = 10;
// The tag of money that already lies in its compartment.
constexpr int kSorted = 100;
/// From what is carried down to the finger.
constexpr Vec2 kBelow{0, -70};

/// The frontmost of that name for which the test holds.
std::optional<SeenNode> seeWhere(const Player& player, const char* pattern, auto test) {
    std::vector<SeenNode> nodes = player.seeAll(pattern);
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), test);
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

bool marked(const SeenNode& node) { return node.tag == kMarked; }

void makePopcorn(Player& player, const SeenNode& chute) {
    // The button has to be in sight whenever the chute is, or value() throws.
    const SeenNode button = player.see("Phs7_Popcorn_Machine_On_Button.png").value();
    if (marked(chute) || button.busy) return;
    // The button's mark decides: unmarked, it is tapped itself; once it is marked, the chute is
    // tapped. A marked chute ends the work here.
    player.tap((marked(button) ? chute : button).box.centre());
}

void useDispensers(Player& player) {
    // Without the arrow there is nothing to choose, and the item itself has to be moved under the
    // dispensers.
    if (!player.see("Arrow_Indication.png")) return holdUnderDispensers(player);
    // Any will do; the clock brings variety.
    const std::vector<SeenNode> dispensers = player.seeAll(kDispensers);
    // At 37.6 seconds with 6 dispensers this takes index 37 % 6 = 1. The list cannot be empty,
    // because serve has just seen a dispenser.
    player.tap(dispensers[static_cast<std::size_t>(player.game.time()) % dispensers.size()].box.centre());
}

void scan(Player& player) {
    const auto snack = player.see(kSnacks);
    if (!snack || snack->busy) return;
    player.press(snack->box.centre());
    // The light is looked for only after the press. If none is seen, the snack is let go where it
    // was taken.
    if (const auto light = player.see("*_Scanner_Light.png")) player.slideTo(light->box.centre() + kBelow);
    player.lift();
}

void sortMoney(Player& player) {
    // Looks at the screen anew on each call, which matters because the second call comes after the
    // press.
    const auto loosePiece = [&] {
        return seeWhere(player, "Phs7_Cash_Pay_Coin?.png", [](const SeenNode& n) { return n.tag != kSorted; });
    };
    const auto piece = loosePiece();
    if (!piece || piece->busy) return;
    player.press(piece->box.centre());
    // Where pieces overlap, the one that has come to the front is the one in the hand.
    const auto compartment = player.see(formatted("Phs7_Cash_Pay_Coint%d_Bunch.png", numberIn(loosePiece().value())));
    // Coin3 belongs to Coint3_Bunch. With that compartment's centre at y 300 the finger stops at
    // 230, so that the piece above it is over the compartment.
    player.slideTo(compartment.value().box.centre() + kBelow);
    player.lift();
}

// The card comes first; once it is no longer seen, each call taps the one key that is lit.
void payByCard(Player& player) {
    if (const auto card = player.see("Phs7_Credit_Pay_Credit_Card_Move.png")) {
        player.drag(card->box.centre(), {495, 560});
    } else if (const auto key = litKey(player)) {
        player.tap(key->box.centre());
    }
}

void loadAndHandOver(Player& player, const SeenNode& tray) {
    if (tray.busy) return;
    // A marked tray is ready to hand over. Until then, each call brings it the frontmost snack
    // that is neither marked nor moving.
    if (marked(tray)) return player.drag(tray.box.centre(), {340, 350});
    const auto snack = seeWhere(player, kSnacks, [](const SeenNode& n) { return !marked(n) && !n.busy; });
    if (snack) player.drag(snack->box.centre(), tray.box.centre());
}

// The order of the tests decides when several pictures are in sight. The first match ends the call
// even if its function finds nothing to do, and a customer is tapped only when none of the views
// is recognised.
void serve(Player& player) {
    if (player.see(kDispensers)) return useDispensers(player);
    if (const auto chute = player.see(kChute)) return makePopcorn(player, *chute);
    if (player.see(kScanner)) return scan(player);
    if (player.see("Phs7_Cash_Pay_Bg.png")) return sortMoney(player);
    if (player.see("Phs7_Credit_Pay_Bg.png")) return payByCard(player);
    if (const auto tray = player.see(kTray)) return loadAndHandOver(player, *tray);
    if (const auto customer = waitingCustomer(player)) player.tap(customer->box.centre());
}

// The done button is tapped only while a customer waits; at any other time the work goes on.
void serveOneAndLeave(Player& player) {
    if (!waitingCustomer(player)) return serve(player);
    player.tapOn(kDone);
}

}  // namespace

// Never taps the done button, so the job goes on after a customer has been served.
const JobPlayer kStayingOn{"snack_counter", kHouse, serve};

bool playRounds(Player& player, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        // Both waits are needed: a customer may already be waiting when the round begins, and
        // without first seeing the tray the round would count as served at once.
        const bool served = playUntil(player, kStayingOn, [&] { return player.see(kTray).has_value(); }) &&
                            playUntil(player, kStayingOn, [&] { return waitingCustomer(player).has_value(); });
        if (!served) return false;
    }
    return true;
}

std::optional<SeenNode> waitingCustomer(const Player& player) {
    // A marked figure counts only while the done button is in sight, so this gives nothing before
    // that button appears.
    return player.see(kDone) ? seeWhere(player, "*.json", marked) : std::nullopt;
}

void holdUnderDispensers(Player& player) {
    constexpr int kHeight = 280;
    const auto item = player.see("Phs7_*_Bucket_Part2.png");
    if (!item || item->busy) return;
    player.press(item->box.centre());
    // One pass at a fixed height, from x 820 to 250, so it need not know which dispenser is the
    // right one. Those 570 units take 29 frames at the default speed.
    player.slideTo({820, kHeight});
    player.slideTo({250, kHeight});
    player.lift();
}

std::optional<SeenNode> litKey(const Player& player) {
    return seeWhere(player, "Phs7_Credit_Pay_Indicate_Button*", marked);
}

}  // namespace snack_counter

const JobPlayer kSnackCounter{"snack_counter", snack_counter::kHouse, snack_counter::serveOneAndLeave};

}  // namespace cinema
