/*
 * Checks the helpers that hide and show slots, pick a tap animation and tell which animation runs.
 * The fixture launches the app and adds a skeleton to its layer; the tests call the helpers on it
 * and read the outcome back from the skeleton or from what the helper returns.
 */
#include "helpers/skeletons.h"

#include "support/shell_test.h"

namespace cinema {
namespace {

using namespace testing;

class SkeletonHelpers : public ShellTest {
protected:
    void SetUp() override {
        launch();
        man = layer().add<Skeleton>(0, "Men Character");
    }
    std::vector<std::string> hiddenSlots() const {
        std::vector<std::string> hidden;
        for (std::size_t index = 0; const auto& slot : man->data().slots) {
            // A slot counts as hidden when its alpha is zero. The index moves on with the slots,
            // since colours are looked up by position.
            if (man->slotColour(index++).a == 0) hidden.push_back(slot.name);
        }
        return hidden;
    }

    Skeleton* man = nullptr;
};

TEST_F(SkeletonHelpers, SlotsAreHiddenAndShownByNameOrByAPartOfIt) {
    HideSlotSubStr(man, "hand");
    HideSlot(man, "nose");
    EXPECT_THAT(hiddenSlots(), UnorderedElementsAre("left hand", "right hand", "nose"));
    ShowSlotSubStr(man, "left");
    ShowSlot(man, "nose");
    EXPECT_THAT(hiddenSlots(), ElementsAre("right hand"));
}

TEST_F(SkeletonHelpers, ATapAnimationIsFoundInAnyCaseOrNotAtAll) {
    EXPECT_EQ(GetRandomTapAnimation(man), "Without_Tap");
    // The call also leaves the index of the chosen animation in the skeleton's tag.
    EXPECT_EQ(man->data().animations.at(man->tag()).name, "Without_Tap");
    EXPECT_EQ(GetRandomTapAnimation(layer().add<Skeleton>(0, "Theater_Girl")), kNoTapAnimation);
}

TEST_F(SkeletonHelpers, OnlyTrackZeroCountsAsRunning) {
    man->setAnimation("Idle");
    man->setAnimation("Sad", true, 0);
    EXPECT_TRUE(CompareRunningAnimation(man, "Sad"));
    EXPECT_FALSE(CompareRunningAnimation(man, "Idle"));
}

}  // namespace
}  // namespace cinema
