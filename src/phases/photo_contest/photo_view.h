// The poster contest. The player dresses two stars and makes their poster, votes on the rivals while the judges
// confer, and finds the poster on the podium. This class leads from each view to the next.
#pragma once

#include "phases/common/phase.h"
#include "phases/photo_contest/capture_popup.h"
#include "phases/photo_contest/judge_panel.h"
#include "phases/photo_contest/result_panel.h"
#include "phases/photo_contest/studio.h"
#include "phases/photo_contest/vote_panel.h"

namespace cinema {

class Phase1_PhotoView final : public Phase {
public:
    Phase1_PhotoView();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase1_PhotoView>(); }

private:
    // The top-right button's z says which button it is.
    static constexpr int kHomeButton = 100;
    static constexpr int kDoneButton = 110;
    static Vec2 topRight() { return {950 + I5_Width, 710}; }

    /// The step that `change_View` takes next. A scene holds one contest.
    enum class Step { MeetJudges, Vote, ReturnToJudges, CountDown };

    // photo_view.cpp
    void create_PhotoView();
    void create_Judge_Panel();
    void create_Vote_Panel();
    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;
    bool pressTopRight();
    void touchView();

    // dress_up.cpp
    void browseWardrobe();
    void change_Character_Items(int selected_Category, int selected_Item);
    void appreciation_Vocal(int selected_Category);

    // capture.cpp
    bool pressCamera();
    void display_Captured_Photo();
    void save_Photo_To_Gallery();
    void closeCapture();
    std::string photograph(Rect region, std::vector<Node*> leftOut = {});

    // contest.cpp
    void change_View();
    void meetJudges();
    void beginVotes();
    void castVote();
    void returnToJudges();
    void countDown();
    void offerPairAfter(float seconds);
    void create_Result_Panel();
    void closeResult();
    void remove_Result_Panel();
    void leaveResult();
    void returnToStudio();

    Step nextStep = Step::MeetJudges;
    int appreciation_Count = 0;

    ParticleSetup* particle_Layer = nullptr;
    Sprite* camera_Button = nullptr;
    photo_contest::Studio* photo_Layer = nullptr;
    photo_contest::CapturePopup* capture_Popup = nullptr;
    photo_contest::JudgePanel* judge_Panel = nullptr;
    photo_contest::VotePanel* vote_Panel = nullptr;
    photo_contest::ResultPanel* result_Panel = nullptr;
};

}  // namespace cinema
