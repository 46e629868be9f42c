#include "playtest/auto_player.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "app/ads/local/rewarded_ad_card.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/text.h"
#include "engine/frame/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_graph.h"
#include "ui/tutorial/tutorial_world_highlight.h"
#include "ui/windows/window.h"

namespace cr {

namespace {

constexpr double TimeBetweenTaps = 0.5;
constexpr int MostPresses = 3;
constexpr int MustTake = 4;

// The button's name and the words on it, which tell what a bare icon or price does.
std::string ButtonText(const Sighting& sighting) {
    std::string text = ToLower(sighting.Thing->Name()) + " ";
    for (const Label* label : sighting.Thing->GetComponentsInChildren<Label>()) {
        text += ToLower(label->PlainText()) + " ";
    }
    return text;
}

// What a greedy player wants most, by the words on a button.
int Appeal(const Sighting& sighting) {
    static constexpr std::array<std::pair<std::string_view, int>, 20> Words{
        {{"accept", 5},  {"claim", 4},    {"collect", 4},  {"take", 4},  {"complete", 4}, {"build", 4}, {"unlock", 3},
         {"upgrade", 3}, {"level", 3},    {"herocard", 3}, {"fight", 2}, {"gobutton", 2}, {"buy", 2},   {"hire", 2},
         {"add", 2},     {"purchase", 2}, {"redeem", 2},   {"skip", 1},  {"reward", 1},   {"ok", 1}}};
    const std::string text = ButtonText(sighting);
    for (const auto& [word, appeal] : Words) {
        if (text.find(word) != std::string::npos) {
            return appeal;
        }
    }
    return 0;
}

// The player plays on what the game pays: nothing is bought for gems or real money, and no ad is watched.
bool AsksForGemsMoneyOrAnAd(const Sighting& sighting) {
    const std::string name = ToLower(sighting.Thing->Name());
    if (name.find("hardcurrency") != std::string::npos || name.find("watch") != std::string::npos ||
        ButtonText(sighting).find('$') != std::string::npos) {
        return true;
    }
    return std::ranges::any_of(sighting.Thing->GetComponentsInChildren<Image>(), [](const Image* image) {
        const Sprite* sprite = image->ShownSprite();
        return sprite && (sprite->AssetName().find("gem") != std::string::npos || sprite->AssetName() == "ad");
    });
}

bool IsCloseButton(const Window& window, const SceneObject& object) {
    return std::ranges::any_of(window.CloseButtons(),
                               [&](const Handle<Button>& button) { return button && &button->GetObject() == &object; });
}

// Where a lesson points, when it points somewhere: while it leads, that is the one thing to tap, as a new player
// would. The pointer lets taps through to what it frames. One in the city counts only while no window covers it.
std::optional<Vec2> TutorialPointer() {
    const bool isWindowOpen = Scenes().FindComponent<Window>() != nullptr;
    for (const Transform* transform : Scenes().FindComponents<Transform>()) {
        SceneObject& object = transform->GetObject();
        if (object.GetTag() != "TutorialPointer" || !object.IsActiveInHierarchy()) {
            continue;
        }
        if (isWindowOpen && object.GetComponentInParent<TutorialWorldHighlight>()) {
            continue;
        }
        if (const Sighting sighting = ScreenReader::Look(object); sighting.IsSeen()) {
            return sighting.Point;
        }
    }
    return std::nullopt;
}

}  // namespace

void AutoPlayer::Play(double seconds) {
    const double end = Time().UnscaledNow + seconds;
    while (Time().UnscaledNow < end && !Engine::Current().IsQuitRequested()) {
        Act();
        _driver.Wait(TimeBetweenTaps);
    }
}

bool AutoPlayer::Leave(double seconds) {
    const double end = Time().UnscaledNow + seconds;
    const auto isBack = [] {
        const std::optional<Sighting> settings = ScreenReader::Find({"settingsButton"});
        return settings && settings->Status == Sighting::State::Reachable;
    };
    while (!isBack()) {
        if (Time().UnscaledNow >= end || Engine::Current().IsQuitRequested()) {
            return false;
        }
        Act(/*isLeaving=*/true);
        _driver.Wait(TimeBetweenTaps);
    }
    return true;
}

bool AutoPlayer::Act(bool isLeaving) {
    // A pointer that stays on the same spot after a few taps frames something that does nothing yet, such as a
    // button that waits for a car; the player goes another way, which a lesson allows.
    if (const std::optional<Vec2> pointer = TutorialPointer()) {
        const uint64_t spot = (static_cast<uint64_t>(pointer->x) << 32) | static_cast<uint32_t>(pointer->y);
        if (_pointerPresses[spot]++ < MostPresses) {
            _driver.Tap(*pointer);
            return true;
        }
    }
    const std::vector<Sighting> tappables = ScreenReader::Tappables();
    const Sighting* offer = nullptr;
    const Sighting* close = nullptr;
    std::vector<const Sighting*> rounds;  // the buttons over the city and its buildings, taken in turn
    for (const Sighting& sighting : tappables) {
        const SceneObject& object = *sighting.Thing;
        if (PlayDriver::IsDebugTool(object)) {
            continue;
        }
        // An ad is skipped as a window is closed, so that what offered it is not taken again and again.
        if (object.GetComponentInParent<RewardedAdCard>()) {
            if (object.Name() == "skipButton") {
                close = &sighting;
            }
            continue;
        }
        const Window* window = object.GetComponentInParent<Window>();
        if (window && IsCloseButton(*window, object)) {
            close = &sighting;
            continue;
        }
        // A greedy player never gives back what it has: no worker is let go, nothing is sold.
        if (ToLower(object.Name()).find("remove") != std::string::npos || AsksForGemsMoneyOrAnAd(sighting)) {
            continue;
        }
        // A window's buttons that promise something (a window that offers nothing is closed), and what any button
        // says must be taken at once (accept, claim, collect). The rest of the city is tapped in turn.
        const int appeal = Appeal(sighting);
        if (window ? appeal == 0 : appeal < MustTake) {
            if (!window) {
                rounds.push_back(&sighting);
            }
        } else if (_presses[object.GetInstanceID().Value()] < MostPresses && (!offer || appeal > Appeal(*offer))) {
            offer = &sighting;
        }
    }
    if (close && (isLeaving || !offer)) {
        _pointerPresses.clear();
        _driver.Tap(close->Point);
    } else if (offer) {
        Press(*offer);
    } else if (!rounds.empty() && !isLeaving) {
        _presses.clear();
        _pointerPresses.clear();
        _driver.Tap(rounds[_next++ % rounds.size()]->Point);
    } else {
        // Nothing answers a tap on itself: a line of dialogue waits for a tap anywhere to go on.
        _driver.Tap(Engine::Current().Screen().Size() / 2.0f);
        return false;
    }
    return true;
}

void AutoPlayer::Press(const Sighting& sighting) {
    ++_presses[sighting.Thing->GetInstanceID().Value()];
    if (_journal) {
        std::string words = ButtonText(sighting);
        std::ranges::replace(words, '\n', ' ');
        *_journal << Time().UnscaledNow << ' ' << Scenes().ActiveScene() << ' ' << words << '\n';
    }
    _driver.Tap(sighting.Point);
}

}  // namespace cr
