/*
 * Feeds fingers, keys and the input switch by hand and compares what layers write down with what
 * they should hear. The x of a touch is its place in a script, so the text a listener gathers
 * shows which event arrived as well as what kind. The tests cover the switch, claiming, removal in
 * mid-touch, menus, and fades between scenes.
 */
#include "engine/log.h"
#include "engine/menu.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

struct Listener : Layer {
    Listener() {
        listenForTouches();
        listenForKeys();
    }

    bool onTouchesBegan(const Touch& touch) override {
        heard += formatted("down %g, ", touch.location.x);
        if (onDown) onDown();
        // Read after onDown, which may have removed this very layer; the layer must therefore live
        // until its handler returns.
        return claims;
    }
    void onTouchesMoved(const Touch& touch) override { heard += formatted("move %g, ", touch.location.x); }
    void onTouchesEnded(const Touch& touch) override { heard += formatted("up %g, ", touch.location.x); }
    void onKeyReleased(KeyCode key) override { heard += formatted("key %d, ", static_cast<int>(key)); }

    std::string heard;
    bool claims = true;
    std::function<void()> onDown;
};

class Touches : public EngineTest {
protected:
    /// d, m, u: down, move and up, at the letter's place in the script. b: back. l: lift. 0, 1: the switch.
    static void play(std::string_view script) {
        for (std::size_t i = 0; i < script.size(); ++i) {
            switch (script[i]) {
                case 'd': input().fingerDown({i, 0}); break;
                case 'm': input().fingerMoved({i, 0}); break;
                case 'u': input().fingerUp({i, 0}); break;
                case 'b': input().keyReleased(KeyCode::Back); break;
                case 'l': input().liftFinger(); break;
                default: input().setEnabled(script[i] == '1');
            }
        }
    }

    Listener* listener = stage->add<Listener>(0);
};

TEST_F(Touches, OneFingerGoesThroughTheSwitch) {
    // In "d0u1mdu" the finger lifts while the switch is off: the up is not heard, the move at 4
    // belongs to no touch, and the next down starts a new one. In "0d1mudu" a touch begun while
    // off stays unheard after the switch is on again. In "dmlu" the lift ends the touch where it
    // last was, at 1, so the later up says nothing.
    const std::pair<const char*, const char*> cases[]{
        {"dmub", "down 0, move 1, up 2, key 6, "},
        {"mu", ""},
        {"ddu", "down 0, up 2, "},
        {"0dmub1", ""},
        {"0d1mudu", "down 5, up 6, "},
        {"d0u1mdu", "down 0, down 5, up 6, "},
        {"d0m1mu", "down 0, move 4, up 5, "},
        {"dmlu", "down 0, move 1, up 1, "},
    };
    for (const auto& [script, heard] : cases) {
        listener->heard.clear();
        play(script);
        runFrames(1);
        EXPECT_EQ(listener->heard, heard) << script;
    }
}

TEST_F(Touches, OnlyLayersThatClaimATouchHearTheRestOfIt) {
    auto* front = stage->add<Listener>(1);
    front->claims = false;
    auto* deaf = stage->add<Listener>(2);
    deaf->listenForTouches(false);
    deaf->listenForKeys(false);
    play("dub");
    EXPECT_EQ(listener->heard, "down 0, up 1, key 6, ");
    // It is asked about the touch but declines it, so neither move nor up follows; keys come
    // regardless of claims.
    EXPECT_EQ(front->heard, "down 0, key 6, ");
    EXPECT_EQ(deaf->heard, "");
}

TEST_F(Touches, HandlerMayRemoveLayersInMidTouch) {
    auto* bystander = stage->add<Listener>(1);
    bystander->onDown = [&] { trace.push_back("asked after its removal"); };
    auto* front = stage->add<Listener>(2);
    // Stands in front and so is asked first. The bystander, due next, must be skipped, while the
    // listener at the back still gets the whole touch.
    front->onDown = [&] {
        bystander->removeFromParent();
        front->removeFromParent();
    };
    play("dmu");
    EXPECT_THAT(trace, testing::IsEmpty());
    EXPECT_EQ(listener->heard, "down 0, move 1, up 2, ");
}

TEST_F(Touches, MenuActsWhenTheFingerLiftsOnAnItemAndKeepsThatTouch) {
    supplyPicture("button.png", {40, 40});
    int taps = 0;
    auto* menu = stage->add<Menu>(1);
    menu->add<MenuItem>(0, "button.png", [&](MenuItem&) { ++taps; })->setPosition({100, 100});
    const auto drag = [](Vec2 from, Vec2 to) {
        input().fingerDown(from);
        input().fingerUp(to);
    };
    // The item covers 80 to 120 each way. The first drag stays on it and is the one tap; the
    // second starts on it, so the menu keeps that touch though it ends outside; the third starts
    // outside and goes to the listener. Once hidden, the menu takes nothing.
    drag({100, 100}, {110, 110});
    drag({100, 100}, {200, 100});
    drag({200, 100}, {100, 100});
    menu->hide();
    drag({101, 100}, {101, 100});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(listener->heard, "down 200, up 100, down 101, up 101, ");
}

TEST_F(Touches, NothingArrivesDuringAFadeAndTheFingerDoesNotCarryOver) {
    listener->onDown = [&] { listener->replaceScene(Scene::of<Listener>, 1); };
    play("dmub");
    EXPECT_EQ(listener->heard, "down 0, ");
    const auto& incoming = dynamic_cast<Listener&>(*director().runningScene()->children().at(0));

    // The fade lasts 60 frames, so "bd" still falls within it. The move and up that follow the
    // fade belong to that unheard finger; only the new touch at 2 and 3 is heard.
    runFrames(59);
    play("bd");
    runFrames(1);
    play("mudu");
    EXPECT_EQ(incoming.heard, "down 2, up 3, ");
}

}  // namespace
}  // namespace cinema
