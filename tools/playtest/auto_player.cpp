#include "playtest/auto_player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "app/ads/local/rewarded_ad_card.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/text.h"
#include "engine/frame/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_graph.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "ui/tutorial/tutorial_world_highlight.h"
#include "ui/windows/window.h"
#include "world/characters/cosmetics/tap_handle_character_ability.h"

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

// Whether one of the button's own visible labels is a notification badge, which marks something to take there.
bool HasBadge(const Sighting& sighting) {
    return std::ranges::any_of(sighting.Thing->GetComponentsInChildren<Label>(),
                               [](const Label* label) { return TrimText(label->PlainText()) == "!"; });
}

// A control as the player knows it: by where it is and what it says, so that it is the same one in a window that has
// been closed and opened again.
std::string ControlKey(const Sighting& sighting) {
    return sighting.Thing->Path() + '|' + ButtonText(sighting);
}

// A button shown on green, such as the quest line once its reward waits: it pays now.
bool ShowsGreen(const Sighting& sighting) {
    return std::ranges::any_of(sighting.Thing->GetComponentsInChildren<Image>(), [](const Image* image) {
        const Sprite* sprite = image->ShownSprite();
        return sprite && sprite->AssetName() == "button_green" && image->GetObject().IsActiveInHierarchy();
    });
}

// What a greedy player wants most, by the words on a button.
int Appeal(const Sighting& sighting) {
    // A fight, once it can be won, goes before choosing yet another hero to lead it.
    static constexpr std::array<std::pair<std::string_view, int>, 23> Words{
        {{"accept", 5},      {"claim", 4},   {"collect", 4},  {"take", 4},     {"complete", 4}, {"build", 4},
         {"unlock", 3},      {"upgrade", 3}, {"level", 3},    {"herocard", 3}, {"free", 3},     {"stars", 3},
         {"fightbutton", 3}, {"fight", 2},   {"gobutton", 2}, {"buy", 2},      {"hire", 2},     {"add", 2},
         {"purchase", 2},    {"redeem", 2},  {"skip", 1},     {"reward", 1},   {"ok", 1}}};
    const std::string text = ButtonText(sighting);
    for (const auto& [word, appeal] : Words) {
        if (text.find(word) != std::string::npos) {
            return appeal;
        }
    }
    if (ShowsGreen(sighting)) {
        return MustTake;
    }
    return HasBadge(sighting) ? 3 : 0;
}

// The player plays on what the game pays: nothing is bought for gems or real money, and no ad is watched. A price in
// gems that reads "free" costs nothing.
bool AsksForGemsMoneyOrAnAd(const Sighting& sighting) {
    const std::string name = ToLower(sighting.Thing->Name());
    const std::string text = ButtonText(sighting);
    if (name.find("hardcurrency") != std::string::npos || name.find("watch") != std::string::npos ||
        text.find('$') != std::string::npos) {
        return true;
    }
    const auto shows = [&](auto isSprite) {
        return std::ranges::any_of(sighting.Thing->GetComponentsInChildren<Image>(), [&](const Image* image) {
            const Sprite* sprite = image->ShownSprite();
            return sprite && isSprite(sprite->AssetName());
        });
    };
    if (shows([](std::string_view asset) { return asset == "ad"; })) {
        return true;
    }
    return shows([](std::string_view asset) { return asset.find("gem") != std::string_view::npos; }) &&
           text.find("free") == std::string::npos;
}

// A card of something not yet owned, such as a hero still short of tokens: tapping it only shows what it needs.
bool IsLocked(const SceneObject& object) {
    const SceneObject* locked = object.Find("locked");
    return locked && locked->IsActiveInHierarchy();
}

// A number as the formatters write it short: "250", "1.2K", "3M".
std::optional<double> ReadAmount(std::string_view text) {
    text = TrimText(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) {
        return std::nullopt;
    }
    static constexpr std::array<std::pair<char, double>, 4> Suffixes{{{'K', 1e3}, {'M', 1e6}, {'B', 1e9}, {'T', 1e12}}};
    for (const auto& [suffix, factor] : Suffixes) {
        if (end != text.data() + text.size() && std::toupper(*end) == suffix) {
            return value * factor;
        }
    }
    return value;
}

// The strength that a window shows for one side of a fight, in its label "power" below that side.
std::optional<double> StrengthOf(const Window& window, std::string_view side) {
    for (const Label* label : window.GetObject().GetComponentsInChildren<Label>()) {
        if (label->GetObject().Name() != "power") {
            continue;
        }
        for (const SceneObject* parent = label->GetObject().Parent(); parent && parent != &window.GetObject();
             parent = parent->Parent()) {
            if (parent->Name() == side) {
                return ReadAmount(label->PlainText());
            }
        }
    }
    return std::nullopt;
}

bool IsFightButton(const SceneObject& object) {
    return ToLower(object.Name()).find("fightbutton") != std::string::npos;
}

// A fight is won by the stronger side, and the window says which that is: a fight against stronger rivals is left
// until the crew has grown.
bool IsLostBeforeItStarts(const Window& window) {
    const std::optional<double> rivals = StrengthOf(window, "enemy");
    const std::optional<double> crew = StrengthOf(window, "player");
    return rivals && crew && *crew < *rivals;
}

// A button shown switched off, in grey.
bool IsGreyed(const SceneObject& object) {
    const auto* activity = object.GetComponent<BaseChangeUIButtonActivity>();
    return activity && !activity->IsActive();
}

// Whether anything below by that name is shown.
bool ShowsAny(const SceneObject& above, std::string_view name) {
    for (const Transform* transform : above.GetComponentsInChildren<Transform>()) {
        const SceneObject& object = transform->GetObject();
        if (object.Name() == name && object.IsActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

// Every job of the scouting map that no crew is out on is worth a crew: one to set up, or one to collect. A squad
// goes nowhere without a car and a hero in it. Its car block asks for a car while it has none, and the list of cars
// offers those that are free until one is chosen; then an empty seat asks for a hero, and the list of heroes offers
// the free ones, the strongest first, until one is seated.
bool SendsACrew(const Window& window, const SceneObject& object) {
    const std::string_view kind = window.GetObject().Name();
    const SceneObject* parent = object.Parent();
    if (kind.starts_with("ScoutingWindow")) {
        const SceneObject* away = object.Find("active");
        return object.Name().starts_with("Mission_") && away && !away->IsActiveInHierarchy();
    }
    if (kind.starts_with("SquadSettings")) {
        if (object.Name() == "carButton") {
            const SceneObject* none = object.Find("none");
            return none && none->IsActiveInHierarchy();
        }
        return object.Name().starts_with("seat") && parent && parent->Name() == "seats" && !ShowsAny(*parent, "active");
    }
    if (kind.starts_with("SelectTransport")) {
        return parent && parent->Name().starts_with("CarCell") && !ShowsAny(window.GetObject(), "check");
    }
    if (kind.starts_with("SelectFighters")) {
        const SceneObject* onMission = object.Find("back/onMission");
        return object.Name().starts_with("HeroFightItem") && !(onMission && onMission->IsActiveInHierarchy()) &&
               !ShowsAny(window.GetObject(), "selected");
    }
    return false;
}

// The line of the quest at hand, which leads to what the quest is about.
bool IsQuestButton(const SceneObject& object) {
    return ToLower(object.Name()) == "tasklablebtn";
}

// Whether the workers button over the city wears its mark, which says that a worker with no job could take one.
bool IsWorkerFree() {
    for (const Transform* transform : Scenes().FindComponents<Transform>()) {
        const SceneObject& object = transform->GetObject();
        if (object.Name() == "workerButton" && object.IsActiveInHierarchy()) {
            const SceneObject* badge = object.Find("badge");
            return badge && badge->IsActiveInHierarchy();
        }
    }
    return false;
}

// The minus and plus that take a worker off a business and put one on.
bool IsHandControl(const SceneObject& object, std::string_view name) {
    if (ToLower(object.Name()) != name) {
        return false;
    }
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (ToLower(above->Name()).find("workers") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Something in the streets that takes taps, such as a gang car shooting at the businesses: a player taps it until it
// is done for. The investor's sign on the HUD shows only while he waits in town with money, and a player who sees it
// goes to him before he drives off.
bool CallsForTaps(const SceneObject& object) {
    if (object.Name() == "investorButton") {
        return true;
    }
    const auto* tap = object.GetComponent<TapHandleCharacterAbility>();
    return tap && tap->IsActive();
}

// The business that a minus or plus belongs to, by the name shown over it: its row of the workers window, or the
// business panel's title.
std::string BusinessOfHand(const SceneObject& control) {
    for (const SceneObject* above = control.Parent(); above; above = above->Parent()) {
        const bool isRow = ToLower(above->Name()).find("workersrow") != std::string::npos;
        if (!isRow && !above->GetComponent<Window>()) {
            continue;
        }
        const SceneObject* name = above->Find(isRow ? "name" : "title");
        const Label* label = name ? name->GetComponent<Label>() : nullptr;
        return label ? label->PlainText() : std::string();
    }
    return {};
}

// What lies nearest the middle of the screen, outside any window.
const Sighting* NearestToMiddle(const std::vector<Sighting>& tappables) {
    const Vec2 middle = Engine::Current().Screen().Size() / 2.0f;
    const Sighting* nearest = nullptr;
    for (const Sighting& sighting : tappables) {
        if (PlayDriver::IsDebugTool(*sighting.Thing) || sighting.Thing->GetComponentInParent<Window>()) {
            continue;
        }
        if (!nearest || glm::distance(sighting.Point, middle) < glm::distance(nearest->Point, middle)) {
            nearest = &sighting;
        }
    }
    return nearest;
}

// The list in a window that can still be scrolled on, to what the player has not seen yet.
ScrollView* ListToScroll(const Window& window) {
    for (ScrollView* list : window.GetObject().GetComponentsInChildren<ScrollView>()) {
        if (list->IsScrollable() && list->Offset() < list->MaxOffset() - 1 &&
            ScreenReader::Look(list->Viewport().GetObject()).Status == Sighting::State::Reachable) {
            return list;
        }
    }
    return nullptr;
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
    _wantsFreeHand = false;
    _keepsHandFree = false;
    _freesHandForQuest = false;
    _fromQuest = false;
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
    // A "go" button flies the camera to what it names and leaves the window; the player taps what is then in front
    // of them, once the camera has come to rest.
    if (_wentTo > 0 && Scenes().FindComponent<Window>() == nullptr) {
        if (--_wentTo > 0) {
            return true;
        }
        if (const Sighting* ahead = NearestToMiddle(tappables)) {
            _driver.Tap(ahead->Point);
            return true;
        }
    }
    const Sighting* offer = nullptr;
    int offerAppeal = 0;
    const Sighting* close = nullptr;
    const Sighting* calling = nullptr;    // something in the streets to tap at once
    std::vector<const Sighting*> rounds;  // the buttons over the city and its buildings, taken in turn
    ScrollView* list = nullptr;           // more of a window's offers, further down its list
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
        if (window && !list) {
            list = ListToScroll(*window);
        }
        if (window && IsCloseButton(*window, object)) {
            close = &sighting;
            continue;
        }
        // A raid takes a worker with no job, and so does a business that the quest points at when its plus does
        // nothing: the player takes one worker off another business, and puts nobody back on until the raid has begun
        // or the business of the quest has the worker.
        if (window && IsHandControl(object, "removebutton") && _wantsFreeHand && !_fromQuest &&
            !(_freesHandForQuest && BusinessOfHand(object) == _questBusiness)) {
            _wantsFreeHand = false;
            _keepsHandFree = true;
            _driver.Tap(sighting.Point);
            return true;
        }
        if (IsHandControl(object, "addbutton")) {
            if (_fromQuest && _keepsHandFree) {
                Press(sighting);
                return true;
            }
            if (_fromQuest && !IsWorkerFree()) {
                _wantsFreeHand = true;
                _freesHandForQuest = true;
                _questBusiness = BusinessOfHand(object);
            }
            if (_keepsHandFree) {
                continue;
            }
        }
        // Else a greedy player never gives back what it has: no worker is taken off, nothing is sold.
        if (ToLower(object.Name()).find("remove") != std::string::npos || AsksForGemsMoneyOrAnAd(sighting)) {
            continue;
        }
        if (window && IsLocked(object)) {
            continue;
        }
        if (window && IsFightButton(object)) {
            if (IsLostBeforeItStarts(*window)) {
                continue;
            }
            if (IsGreyed(object)) {
                _wantsFreeHand = !_keepsHandFree;
                continue;
            }
        }
        // A window's buttons that promise something (a window that offers nothing is closed), and what any button
        // says must be taken at once (accept, claim, collect). The rest of the city is tapped in turn.
        if (!window && CallsForTaps(object) && _presses[ControlKey(sighting)] < MostPresses) {
            calling = &sighting;
            continue;
        }
        const int appeal = window && SendsACrew(*window, object) ? MustTake : Appeal(sighting);
        if (window ? appeal == 0 : appeal < MustTake) {
            if (!window) {
                rounds.push_back(&sighting);
            }
        } else if (_presses[ControlKey(sighting)] < MostPresses && (!offer || appeal > offerAppeal)) {
            offer = &sighting;
            offerAppeal = appeal;
        }
    }
    // On the way back to the city a window is closed before anything it offers is taken.
    const bool closesFirst = close && isLeaving;
    if (offer && !closesFirst) {
        Press(*offer);
    } else if (list && !isLeaving) {
        Scroll(*list);
    } else if (calling && !isLeaving) {
        ++_presses[ControlKey(*calling)];
        _driver.Tap(calling->Point);
    } else if (close) {
        _pointerPresses.clear();
        // The quest's window is the one below any that it opened.
        _fromQuest = _fromQuest && Scenes().FindComponents<Window>().size() > 1;
        _driver.Tap(close->Point);
    } else if (!rounds.empty() && !isLeaving) {
        _presses.clear();
        _pointerPresses.clear();
        const Sighting& round = *rounds[_next++ % rounds.size()];
        _fromQuest = IsQuestButton(*round.Thing);
        _driver.Tap(round.Point);
    } else {
        // Nothing answers a tap on itself: a line of dialogue waits for a tap anywhere to go on.
        _driver.Tap(Engine::Current().Screen().Size() / 2.0f);
        return false;
    }
    return true;
}

// Flicks the list on by a short way, which it carries on by itself: a longer flick would fling it past what lies
// between.
void AutoPlayer::Scroll(const ScrollView& list) {
    const Rect viewport = list.Viewport().ScreenRect();
    const Vec2 middle = viewport.Center();
    const Vec2 reach =
        list.Direction() == Axis::Vertical ? Vec2(0, viewport.Size().y * 0.1f) : Vec2(viewport.Size().x * 0.1f, 0);
    // Further down a list is further up its content: the finger moves up, or to the left.
    _driver.Drag(list.Direction() == Axis::Vertical ? middle - reach : middle + reach,
                 list.Direction() == Axis::Vertical ? middle + reach : middle - reach);
}

void AutoPlayer::Press(const Sighting& sighting) {
    ++_presses[ControlKey(sighting)];
    _wentTo = ToLower(sighting.Thing->Name()).find("gobutton") != std::string::npos ? 2 : 0;
    if (IsFightButton(*sighting.Thing) && !_freesHandForQuest) {
        _keepsHandFree = false;
    }
    if (_fromQuest && IsHandControl(*sighting.Thing, "addbutton")) {
        // The worker kept free goes to the quest's business; a plus pressed with nobody free still waits for one.
        _freesHandForQuest = _freesHandForQuest && !_keepsHandFree;
        _keepsHandFree = false;
    }
    _fromQuest = _fromQuest || IsQuestButton(*sighting.Thing);
    if (_journal) {
        std::string words = ButtonText(sighting);
        std::ranges::replace(words, '\n', ' ');
        *_journal << Time().UnscaledNow << ' ' << Scenes().ActiveScene() << ' ' << words << '\n';
    }
    _driver.Tap(sighting.Point);
}

}  // namespace cr
