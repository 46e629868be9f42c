#pragma once

#include <vector>

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/services/container.h"
#include "meta/recruiting/i_hero_recruiting_manager.h"

namespace cr {

class HeroRecruitingCollection;
class IConfigProvider;
class ITimeManager;

// Keeps one record per recruiting box under "HeroRecruiting". A period runs from the record's creation and starts
// again each time it has passed; it is not tied to the calendar.
class HeroRecruitingManager : public Object,
                              public IHeroRecruitingManager,
                              public IInitializableSync,
                              public ITickable {
    REFLECTED(HeroRecruitingManager, Object)

public:
    static constexpr const char* SaveKey = "HeroRecruiting";

    struct PersistentData {
        RECORD(PersistentData)

        std::vector<std::shared_ptr<DataHeroRecruiting>> Datas;
    };

    void Initialize() override;
    void Tick() override;

    bool IsInit() const override { return _isInit; }
    bool CanFreeOpen() const override;
    std::shared_ptr<DataHeroRecruiting> GetDataHeroRecruiting(const std::string& id) const override;
    void OpenFreeLootBox(const std::string& id) override;
    void UnlockAllFreeOpen(const HeroRecruitingConfig* config) override;

private:
    std::shared_ptr<DataHeroRecruiting> NewRecord(const HeroRecruitingConfig& config) const;

    Injected<IProgressManager> _progressManager;
    Injected<ITimeManager> _timeManager;
    Injected<IConfigProvider> _configProvider;
    const HeroRecruitingCollection* _collection = nullptr;
    Saved<PersistentData> _persistentData;
    // At each record's place, its box; the records whose box has left the content are dropped at start-up.
    std::vector<const HeroRecruitingConfig*> _sortedConfigs;
    bool _isInit = false;
};

}  // namespace cr
