#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"
#include "engine/types/reflection.h"

namespace cr {

class HeroRecruitingConfig;

// The free opens of one recruiting box, refreshed every frame.
class DataHeroRecruiting : public Object {
    REFLECTED(DataHeroRecruiting, Object)

public:
    std::string OnlineConfigId;
    // The minimum date before the first free open and after an unlock.
    DateTime LastFreeOpenTime;
    // The start of the current period.
    DateTime LastUpdateTime;
    Duration TimeAfterLastOpen;
    Duration TimeAfterLastUpdate;
    int CountFreeOpenToday = 0;
    bool CanFreeOpen = false;
};

class IReadOnlyHeroRecruitingManager {
public:
    virtual ~IReadOnlyHeroRecruitingManager() = default;

    virtual bool IsInit() const = 0;
    // Whether any box opens for free now.
    virtual bool CanFreeOpen() const = 0;
    // Raised once, when the start-up work is done.
    DisposableAction<> OnInitChanged;
    // Raised with a box's id whenever its free state changes.
    DisposableAction<const std::string&> CountFreeOpenTodayChangedAction;
};

// Counts the free opens of the recruiting boxes: so many a period, with a wait between two. Opening a box is the
// recruiting panel's work; it tells the manager when it used a free open.
class IHeroRecruitingManager : public IReadOnlyHeroRecruitingManager {
public:
    // Null for an id that no box has. Callers may keep the record and read it live.
    virtual std::shared_ptr<DataHeroRecruiting> GetDataHeroRecruiting(const std::string& id) const = 0;
    virtual void OpenFreeLootBox(const std::string& id) = 0;
    // Makes the free opens of one box, or of all with null, available again.
    virtual void UnlockAllFreeOpen(const HeroRecruitingConfig* config) = 0;
};

}  // namespace cr
