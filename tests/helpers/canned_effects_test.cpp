/*
 * Plays canned effects on fresh nodes in a launched game and waits for each node to stop being
 * busy. The game time taken, the final position and the final scale are then compared with what is
 * expected. The last test checks the design factors by themselves for wide, tall and square
 * windows.
 */
#include "helpers/entry_effects.h"
#include "helpers/jelly_effects.h"
#include "helpers/stagecraft.h"
#include "support/shell_test.h"

namespace cinema {
namespace {

using CannedEffects = ShellTest;

TEST_F(CannedEffects, EntryActionsStartAndEndWhereTheyShould) {
    struct Case {
        Vec2 start, end;  // from where the node stood
        double seconds;
        Scale scale = 1;
    };
    // A row's index is the ActionEffects value it describes, so the rows must keep their order.
    // Row 0 starts 768 away along y, ends at rest and takes 1.5 s.
    const std::vector<Case> byValue{
        {{0, 768}, {}, 1.5},   {{0, -768}, {}, 1.5},   {{-1024, 0}, {}, 1.5},
        {{1024, 0}, {}, 1.5},  {{}, {0, 768}, 1.5},    {{}, {0, -768}, 1.5},
        {{}, {-1024, 0}, 1.5}, {{}, {1024, 0}, 1.5},   {{}, {}, 2.5},
        {{}, {}, 2.5},         {{}, {}, 1.5, {-1, 1}}, {{}, {}, 1.5, {1, -1}},
        {{}, {}, 0.98},        {{}, {}, 1.5},          {{}, {}, 5},
        {{}, {}, 0},
    };
    launch();
    for (int value = 0; const auto& [start, end, seconds, scale] : byValue) {
        SCOPED_TRACE(value);
        constexpr Vec2 kRest{300, 200};
        Node* node = layer().add<Node>(0);
        node->setPosition(kRest);
        const double began = game().time();

        EntryEffects::EntryAction(node, 1, 0.5f, ActionEffects{value++});
        // No frame has run yet, so the call itself has to put the node at its start.
        EXPECT_EQ(node->position(), kRest + start);
        player().waitUntil([&] { return !node->busy(); });
        EXPECT_NEAR(game().time() - began, seconds, 0.01);
        EXPECT_LT(length(node->position() - (kRest + end)), 0.01);
        EXPECT_EQ(node->scale(), scale);
    }
}

TEST_F(CannedEffects, JelliesEndInPlaceAtTheDesignScaleWhateverScaleTheyFound) {
    launch();
    director().setDesignResolution({2048, 768});
    // The first pair is spelled out to settle the element type, which the braced ones then convert
    // to.
    for (const auto& [jelly, seconds] : {std::pair{&MyEffect::ShakingJelly, 0.7},
                                         {MyEffect::BouncingJelly, 0.7},
                                         {MyEffect::SmartJelly, 0.3},
                                         {JellyEffects::BouncingJelly_Square_Menu, 0.5},
                                         {JellyEffects::BouncingJelly_Circle, 0.5},
                                         {JellyEffects::CircleJump, 0.7}}) {
        Node* node = layer().add<Node>(0);
        // This scale must leave no trace in the result, which is 2048 / 1024 by 768 / 768, or (2,
        // 1).
        node->setScale(0.3f);
        const double began = game().time();

        jelly(node, 0.1f, 0.2f);
        player().waitUntil([&] { return !node->busy(); });
        EXPECT_NEAR(game().time() - began, seconds, 0.01);
        EXPECT_LT(length(node->position()), 0.01);
        EXPECT_EQ(node->scale(), Scale(2, 1));
    }
}

TEST_F(CannedEffects, TheDesignFactorsFollowTheWindowsOrientation) {
    launch();
    // A wide window is measured against 1024 by 768 and a tall one against 768 by 1024, so 1536 by
    // 2048 gives 2 both ways. A square one has both sides divided by 1024.
    for (const auto& [window, factors] :
         {std::pair<Size, Scale>{{2048, 384}, {2, 0.5f}}, {{1536, 2048}, 2}, {{1000, 1000}, 1000.f / 1024}}) {
        director().setDesignResolution(window);
        EXPECT_EQ(designed(1), factors) << window.width;
    }
}

}  // namespace
}  // namespace cinema
