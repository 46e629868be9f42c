/*
 * Keeps a label at the sum of one stat over the characters that count as workers. OnEnabled takes
 * in those already there and then listens for arrivals and departures; Add and Remove keep the
 * list, and each change to it or to a listened stat ends in Refresh. OnDisabled drops both kinds
 * of subscription and the list, so the next enabling starts afresh.
 */
#include "windows/business/statistics/characters_stats_view.h"

#include <algorithm>

#include "app/formatters/currency_formatter.h"
#include "economy/business/workers/workers_extensions.h"
#include "engine/canvas/graphics/label.h"
#include "framework/filters/unit_manager.h"
#include "world/characters/character.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(CharactersStatsView) {
    FIELD(_statConfig).Required();
    FIELD(_statLable);
}

void CharactersStatsView::OnEnabled() {
    for (Character& character : _unitManager->GetUnits<Character>()) {
        Add(character);
    }
    _unitManager->AddInitializedCallback<Character>(this, &CharactersStatsView::Add).AddTo(_disposable);
    _unitManager->AddDisposedCallback<Character>(this, &CharactersStatsView::Remove).AddTo(_disposable);
    // Needed when there are no workers: Add then never gets as far as its own Refresh, and the
    // label would keep its old text.
    Refresh();
}

void CharactersStatsView::OnDisabled() {
    _disposable.Dispose();
    for (Counted& counted : _workers) {
        counted.StatChanged.Dispose();
    }
    _workers.clear();
}

void CharactersStatsView::Add(Character& character) {
    // Keeps a character that is offered a second time from being summed twice.
    const bool isCounted =
        std::ranges::any_of(_workers, [&](const Counted& counted) { return counted.Worker == &character; });
    if (!WorkersExtensions::IsWorker(character) || isCounted) {
        return;
    }
    Counted& counted = _workers.emplace_back(Counted{.Worker = character});
    // A worker without the stat stays listed but has nothing to listen to and adds nothing to the
    // sum.
    if (Stat* stat = StatsContainerAbility::StatOf(character, _statConfig)) {
        counted.StatChanged = stat->OnChange.AddListener(this, &CharactersStatsView::Refresh);
    }
    Refresh();
}

void CharactersStatsView::Remove(Character& character) {
    const auto found =
        std::ranges::find_if(_workers, [&](const Counted& counted) { return counted.Worker == &character; });
    if (found == _workers.end()) {
        return;
    }
    found->StatChanged.Dispose();
    _workers.erase(found);
    Refresh();
}

// Sums afresh each time instead of adjusting a running total, so no rounding error builds up.
// Values 1.5 and 2 beside a worker without the stat give 3.5.
void CharactersStatsView::Refresh() {
    float sum = 0;
    for (const Counted& counted : _workers) {
        if (const Stat* stat = counted.Worker ? StatsContainerAbility::StatOf(*counted.Worker, _statConfig) : nullptr) {
            sum += stat->GetValue();
        }
    }
    _statLable->SetText(CurrencyFormatter::ToShortCurrency(sum));
}

}  // namespace cr
