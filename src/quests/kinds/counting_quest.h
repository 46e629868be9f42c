#pragma once

#include <cmath>
#include <string>

#include "app/formatters/currency_formatter.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "quests/model/quest.h"
#include "quests/model/quest_online_data.h"

namespace cr {

// A definition whose goal is a number, TargetCount, that it takes from one column of its sheet row:
//
//     class WatchAdsConfig : public TargetCountConfig<WatchAdsQuest, WatchAdsData, &QuestOnlineData::WatchAdsCount>
//
// A kind with columns of its own overrides ConfigurateFromOnline and calls this one first.
template <class TQuest, class TData, int QuestOnlineData::* Column>
class TargetCountConfig : public QuestConfig<TQuest, TData> {
    REFLECTED_TEMPLATE(TargetCountConfig, QuestConfig<TQuest, TData>) { FIELD(TargetCount); }

public:
    int TargetCount = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override {
        QuestConfig<>::ConfigurateFromOnline(data);
        TargetCount = data.*Column;
    }
};

// The record of a counting kind. Each kind derives its own, empty, so that each keeps its own name.
class CountingQuestData : public QuestPersistentData {
    REFLECTED(CountingQuestData, QuestPersistentData)

public:
    int Counter = 0;
};

// A kind that keeps a count in its record's Counter, toward its definition's TargetCount. Most subscribe in
// OnActivate and call CountOne on each event that counts; one that counts what the player holds calls SetCount.
// Once the goal is reached the count stays where it reached it. A kind that shows a bar says so with HasProgress and
// gives its Progress, mostly the count over the goal. The title is the kind's term with the target count.
template <class TConfig, class TData>
class CountingQuest : public Quest<TConfig, TData> {
    REFLECTED_TEMPLATE(CountingQuest, Quest<TConfig, TData>) {}

public:
    std::string Current() const override { return CurrencyFormatter::ToShortCurrency(Count()); }
    std::string Target() const override { return CurrencyFormatter::ToShortCurrency(Goal()); }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override {
        return Format(Translate(this->TypedConfig->LocalizationKey(), overrideLanguage), Goal());
    }

protected:
    bool EnsureConditionMet() override { return Count() >= Goal(); }

    // One more, saved and told.
    void CountOne() { SetCount(Count() + 1); }

    // The count as it now stands, saved and told.
    void SetCount(int count) {
        if (!this->IsCounting()) {
            return;
        }
        this->Data->Counter = count;
        this->NotifyProgressChanged();
    }

    int Count() const { return this->Data->Counter; }
    int Goal() const { return this->TypedConfig->TargetCount; }
};

// A kind that reads a live value of the game toward its definition's TargetCount, rather than counting events. It
// always shows a bar and can always lead the player to what raises the value; the count shown is the value's whole
// part. The title is the kind's term with the target count.
template <class TConfig, class TData>
class GaugeQuest : public Quest<TConfig, TData> {
    REFLECTED_TEMPLATE(GaugeQuest, Quest<TConfig, TData>) {}

public:
    bool HasProgress() const override { return true; }
    float Progress() const override { return this->ProgressRatio(Value(), Goal()); }
    std::string Current() const override {
        return CurrencyFormatter::ToShortCurrency(static_cast<int>(std::trunc(Value())));
    }
    std::string Target() const override { return CurrencyFormatter::ToShortCurrency(Goal()); }
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override {
        return Format(Translate(this->TypedConfig->LocalizationKey(), overrideLanguage), Goal());
    }

protected:
    // The value as it now stands.
    virtual double Value() const = 0;
    int Goal() const { return this->TypedConfig->TargetCount; }
};

}  // namespace cr
