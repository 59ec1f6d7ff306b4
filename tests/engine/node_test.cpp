/*
 * Poses sprites and layers and checks where their boxes end up, in which order nodes are drawn,
 * and what still runs once a branch is removed. Boxes are worked out from anchor, rotation, scale
 * and the parents above, without drawing. The expected numbers follow from a card of 80 x 40.
 */
#include "engine/sprite.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;

class Nodes : public EngineTest {
protected:
    Nodes() { supplyPicture("card.png", {80, 40}); }

    Sprite* addCard(Node* parent, Vec2 position, int z = 0) {
        auto* card = parent->add<Sprite>(z, "card.png");
        card->setPosition(position);
        return card;
    }
};

TEST_F(Nodes, BoxFollowsTurningAndMirroringEvenWhenHidden) {
    const struct {
        Vec2 anchor;
        float degrees;
        Scale scale;
        // About its middle the card starts at 100 - 40 = 60 and 100 - 20 = 80. From its corner and
        // mirrored across, it reaches left from 100 to 20. Turned by 45 degrees, either side
        // measures (80 + 40) * 0.7071 = 84.853.
        Rect box;
    } cases[]{
        {{0.5, 0.5}, 0, 1, {60, 80, 80, 40}},
        {{0, 0}, 0, {-1, 2}, {20, 100, 80, 80}},
        {{0, 0}, 90, 1, {100, 20, 40, 80}},
        {{0.5, 0.5}, 45, 1, {57.574, 57.574, 84.853, 84.853}},
    };
    Sprite* card = addCard(stage, {100, 100});
    card->hide();
    for (const auto& [anchor, degrees, scale, box] : cases) {
        card->setAnchor(anchor);
        card->setRotation(degrees);
        card->setScale(scale);
        EXPECT_THAT(card->box(), IsBox(box));
    }

    card->setScale(0);
    // Scaled to nothing, the box holds not even the point where the card stands.
    EXPECT_FALSE(card->box().contains({100, 100}));
    EXPECT_FALSE(card->box().intersects({{}, kStage}));
}

TEST_F(Nodes, ChildrenArePlacedFromTheCornerAndLayersScaleAboutTheirCentre) {
    auto* layer = stage->add<Layer>(0);
    Sprite* parent = addCard(layer, {100, 100});
    Sprite* child = addCard(parent, {0, 0});
    // The child's origin is the parent's lower left corner, 100 - 40 and 100 - 20.
    EXPECT_THAT(child->worldBox().centre(), IsAt({60, 80}));

    layer->setScale(0.5);
    EXPECT_THAT(layer->box(), IsBox({100, 75, 200, 150}));
    // The child's box began at 20, 60. Halved about the layer's centre at 200, 150 it begins at
    // 200 - 90 = 110 and 150 - 45 = 105. The touch below goes the other way, from 130 to 200 - 140
    // = 60.
    EXPECT_THAT(child->worldBox(), IsBox({110, 105, 40, 20}));
    EXPECT_THAT(layer->toLocal(Touch{{130, 115}}), IsAt({60, 80}));
}

TEST_F(Nodes, NewPictureBringsItsOwnSize) {
    supplyPicture("stamp.png", {10, 20});
    Sprite* card = addCard(stage, {100, 100});
    card->setPicture("stamp.png");
    EXPECT_THAT(card->box(), IsBox({95, 90, 10, 20}));
}

TEST_F(Nodes, ChangingZGoesOnTopOfItsEqualsAndGlobalZOverridesTheTree) {
    Node* a = addCard(stage, {}, 0);
    Node* b = addCard(stage, {}, 1);
    Node* c = addCard(stage, {}, 1);
    const auto order = [&] {
        std::vector<Node*> nodes;
        for (const auto& placed : stage->inDrawingOrder(Node::Include::All)) nodes.push_back(placed.node);
        return nodes;
    };
    a->setZ(1);
    // Already at 1, b keeps its place; only a node whose z really changes goes on top.
    b->setZ(1);
    EXPECT_THAT(order(), ElementsAre(stage, b, c, a));
    b->setGlobalZ(1);
    EXPECT_THAT(order(), ElementsAre(stage, c, a, b));
}

TEST_F(Nodes, RemovalSilencesTheWholeBranchAtOnce) {
    Node* parent = addCard(stage, {});
    const Weak<Node> child = addCard(parent, {});
    // The parent goes while the frame is under way, with the child's action and timer still due;
    // neither may run after that.
    stage->run(call([&] { parent->removeFromParent(); }));
    child->run(mark("action"));
    child->scheduleOnce("timer", 0, [&] { trace.push_back("timer"); });
    runFrames(2);
    EXPECT_THAT(trace, ElementsAre());
    EXPECT_FALSE(child);
}

}  // namespace
}  // namespace cinema
