/*
 * Tracks the free opens of each recruiting box against the clock. Start-up brings the saved
 * records in line with the boxes in content; after that Tick measures the time since each record's
 * two dates and decides when a free open is due. An open or an unlock writes the same shared
 * records, and the next Tick carries on from what they hold. Tick does nothing until Initialize
 * has finished.
 */
#include "meta/recruiting/hero_recruiting_manager.h"

#include <algorithm>

#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "meta/recruiting/hero_recruiting_config.h"

namespace cr {

DESCRIBE(DataHeroRecruiting) {
    FIELD(OnlineConfigId);
    FIELD(LastFreeOpenTime);
    FIELD(LastUpdateTime);
    FIELD(TimeAfterLastOpen);
    FIELD(TimeAfterLastUpdate);
    FIELD(CountFreeOpenToday);
    FIELD(CanFreeOpen);
}

DESCRIBE(HeroRecruitingManager::PersistentData) {
    FIELD(Datas);
}

DESCRIBE(HeroRecruitingManager) {}

void HeroRecruitingManager::Initialize() {
    _collection = &_configProvider->Get<HeroRecruitingCollection>();
    if (!_persistentData.TryLoad(SaveKey)) {
        PersistentData data;
        for (const HeroRecruitingConfig* config : _collection->Configs) {
            data.Datas.push_back(NewRecord(*config));
        }
        _persistentData.Reset(std::move(data));
    }
    // A record whose box is gone is skipped, and a box added since the record was made gets a record of its own.
    auto& datas = _persistentData->Datas;
    // The lookup that fills _sortedConfigs dereferences its result without a check, so no null
    // record and no record without a box may get past this point.
    std::erase_if(datas, [this](const std::shared_ptr<DataHeroRecruiting>& data) {
        return !data || std::ranges::none_of(_collection->Configs, [&](const HeroRecruitingConfig* config) {
            return config->OnlineConfigId == data->OnlineConfigId;
        });
    });
    bool isChanged = false;
    for (const HeroRecruitingConfig* config : _collection->Configs) {
        // The record is looked up by id, so a box that already has one keeps its count and dates.
        if (!GetDataHeroRecruiting(config->OnlineConfigId)) {
            datas.push_back(NewRecord(*config));
            isChanged = true;
        }
    }
    if (isChanged) {
        _persistentData.Save();
    }
    // Tick reads datas and _sortedConfigs by the same index. Code that adds, removes or reorders
    // records has to rebuild this list as well.
    _sortedConfigs.clear();
    for (const auto& data : datas) {
        _sortedConfigs.push_back(*std::ranges::find_if(_collection->Configs, [&](const HeroRecruitingConfig* config) {
            return config->OnlineConfigId == data->OnlineConfigId;
        }));
    }
    // Set before the event, so a listener that asks IsInit gets true.
    _isInit = true;
    OnInitChanged.Invoke();
}

void HeroRecruitingManager::Tick() {
    if (!_isInit) {
        return;
    }
    const DateTime now = _timeManager->CurrentDateTime();
    const auto& datas = _persistentData->Datas;
    for (size_t i = 0; i < datas.size(); ++i) {
        DataHeroRecruiting& data = *datas[i];
        const HeroRecruitingConfig& config = *_sortedConfigs[i];
        // A clock that ran ahead and was put right leaves these in the future: their waits start again from now.
        data.LastFreeOpenTime = std::min(data.LastFreeOpenTime, now);
        data.LastUpdateTime = std::min(data.LastUpdateTime, now);
        data.TimeAfterLastOpen = now - data.LastFreeOpenTime;
        data.TimeAfterLastUpdate = now - data.LastUpdateTime;
        // The comparison is strict: with CooldownUpdate at 3600, exactly 3600 seconds is still the
        // old period. The new period starts from now and not from the old end, so an absence of
        // several periods gives one reset and not several.
        if (data.TimeAfterLastUpdate.TotalSeconds() > config.CooldownUpdate) {
            data.LastUpdateTime = now;
            data.CountFreeOpenToday = 0;
            data.CanFreeOpen = true;
            _persistentData.Save();
            CountFreeOpenTodayChangedAction.Invoke(data.OnlineConfigId);
        }
        // With MaxOpenInDay at 3 and 2 opens used, 3 - 2 = 1 allows a third; after that 0 blocks
        // until the period resets. A reset just above has already set CanFreeOpen, so one pass
        // raises the event at most once for a record. Nothing is saved here, because the saved
        // count and date lead to the same answer after a restart.
        if (!data.CanFreeOpen && config.MaxOpenInDay - data.CountFreeOpenToday >= 1 &&
            data.TimeAfterLastOpen.TotalSeconds() > config.CooldownNextFree) {
            data.CanFreeOpen = true;
            CountFreeOpenTodayChangedAction.Invoke(data.OnlineConfigId);
        }
    }
}

bool HeroRecruitingManager::CanFreeOpen() const {
    return _persistentData &&
           std::ranges::any_of(_persistentData->Datas, [](const auto& data) { return data->CanFreeOpen; });
}

std::shared_ptr<DataHeroRecruiting> HeroRecruitingManager::GetDataHeroRecruiting(const std::string& id) const {
    if (!_persistentData) {
        return nullptr;
    }
    for (const auto& data : _persistentData->Datas) {
        if (data->OnlineConfigId == id) {
            return data;
        }
    }
    return nullptr;
}

void HeroRecruitingManager::OpenFreeLootBox(const std::string& id) {
    const auto data = GetDataHeroRecruiting(id);
    if (!data) {
        return;
    }
    const DateTime now = _timeManager->CurrentDateTime();
    ++data->CountFreeOpenToday;
    data->LastFreeOpenTime = now;
    // Tick would only update this on its next pass; zeroing it now lets a listener of the event
    // below read a wait that has just begun.
    data->TimeAfterLastOpen = Duration::Zero();
    data->CanFreeOpen = false;
    _persistentData.Save();
    CountFreeOpenTodayChangedAction.Invoke(id);
}

void HeroRecruitingManager::UnlockAllFreeOpen(const HeroRecruitingConfig* config) {
    if (!_persistentData) {
        return;
    }
    for (const auto& data : _persistentData->Datas) {
        // A null config matches every record.
        if (config && config->OnlineConfigId != data->OnlineConfigId) {
            continue;
        }
        // With the minimum date the wait since the last open counts as long over. LastUpdateTime
        // is left alone, so the current period still ends when it would have.
        data->LastFreeOpenTime = DateTime::Min();
        data->CountFreeOpenToday = 0;
        data->CanFreeOpen = true;
        CountFreeOpenTodayChangedAction.Invoke(data->OnlineConfigId);
    }
}

std::shared_ptr<DataHeroRecruiting> HeroRecruitingManager::NewRecord(const HeroRecruitingConfig& config) const {
    auto data = std::make_shared<DataHeroRecruiting>();
    data->OnlineConfigId = config.OnlineConfigId;
    // The first period starts now. CanFreeOpen stays false in a new record; the minimum open date
    // lets the first Tick turn it on if MaxOpenInDay is at least 1.
    data->LastUpdateTime = _timeManager->CurrentDateTime();
    data->LastFreeOpenTime = DateTime::Min();
    return data;
}

}  // namespace cr
