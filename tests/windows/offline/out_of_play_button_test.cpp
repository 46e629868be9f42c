#include "windows/offline/out_of_play_button.h"

#include "economy/offline/out_of_play_test.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/scene_graph.h"
#include "windows/offline/out_of_play_window.h"

namespace cr {
namespace {

class OutOfPlayButtonTest : public OutOfPlayTest {
protected:
    static SceneObject& HudButton() { return Scenes().FindComponent<OutOfPlayButton>()->GetObject(); }
    static float Scale() { return HudButton().GetTransform().LocalScale().x; }
    static void Press() { HudButton().Find("outOfPlayButton")->GetComponent<Button>()->Clicked.Invoke(); }
    static bool IsOffered() { return Windows().IsOpen<OutOfPlayWindow>(); }
};

// The button stands while an offer waits to be taken, and brings back a window that was closed without taking it.
TEST_F(OutOfPlayButtonTest, ItGrowsInWithAnOfferBringsItBackAndShrinksAwayOnceItIsPaid) {
    Away(3 * 3600);
    StaffAll();
    EXPECT_EQ(Scale(), 0);
    Offline().TryShowPopup();
    PlaySeconds(0.5);
    EXPECT_EQ(Scale(), 1);

    Windows().Close<OutOfPlayWindow>();
    PlaySeconds(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Scale(), 1);
    Press();
    Press();
    PlaySeconds(1);
    EXPECT_TRUE(IsOffered());

    Offline().AddReward(false);
    PlaySeconds(0.5);
    EXPECT_EQ(Scale(), 0);
}

}  // namespace
}  // namespace cr
