/*
 * Adds a business's picture, name, product and staffing count to the workers panel. The base class
 * does the binding and calls UpdateSlots, which is overridden here, so the count label follows the
 * same events as the slots. The picture, name and product are set once per binding.
 */
#include "windows/business/workers/workers_with_business_data_view.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "economy/business/config/business_config.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"

namespace cr {

DESCRIBE(WorkersWithBusinessDataView) {
    FIELD(_businessImage);
    FIELD(_businessResourceImage);
    FIELD(_businessNameLable);
    FIELD(_workerTypeLable);
    FIELD(_workersCountLable);
    FIELD(_workersCountMask);
}

void WorkersWithBusinessDataView::Initialize(cr::Business& business, IGroupedDisposable& group, HeroPanel* heroPanel) {
    // Goes first, because ShowProduct reads the business that the base stores.
    WorkersView::Initialize(business, group, heroPanel);
    // The config must be set; it is used here and in ShowProduct without a check.
    const BusinessConfig& config = *business.BusinessConfig;
    const auto* mainIcon = config.Configs.TryGet<parts::MainIcon>();
    _businessImage->SetOverrideSprite(mainIcon ? mainIcon->Value : nullptr);
    _businessNameLable->SetText(config.GetLocalizedName(false));
    ShowProduct();
}

void WorkersWithBusinessDataView::ShowProduct() {
    const BusinessConfig& config = *Business()->BusinessConfig;
    const Sprite* resourceIcon = nullptr;
    std::string product;
    // A hero icon takes precedence and leaves the product text empty. Otherwise the icon comes
    // from the income's output currency.
    if (const auto* heroIcon = config.Configs.TryGet<parts::HeroProffitIcon>()) {
        resourceIcon = heroIcon->Value;
    } else if (const auto* income = config.TryGetPart<BusinessIncomeConfig>()) {
        const CurrencyConfig* output = income->OutputResourceType;
        const auto* outputIcon = output ? output->Config.TryGet<parts::MainIcon>() : nullptr;
        resourceIcon = outputIcon ? outputIcon->Value : nullptr;
        // Past the first location the text names the worker, even without an output currency; in
        // the first it names the output, if there is one.
        if (_locationManager->CurrentLocationIndex() > 0) {
            product = "-" + income->GetLocalizedWorkerName();
        } else if (const auto* name = output ? output->Config.TryGet<parts::Name>() : nullptr) {
            product = Format("-{0}", name->ToString());
        }
    }
    // Without an icon the image object is hidden, while the text is still set below.
    _businessResourceImage->GetObject().SetActive(resourceIcon != nullptr);
    _businessResourceImage->SetOverrideSprite(resourceIcon);
    _workerTypeLable->SetText(product);
}

void WorkersWithBusinessDataView::UpdateSlots() {
    WorkersView::UpdateSlots();
    if (const auto* workers = Business() ? Business()->GetAbility<BusinessWorkersAssignAbility>() : nullptr) {
        // A row that hides the places waiting for the hero counts only the places it shows.
        const int places = isViewForHero ? workers->MaxWorkersCount()
                                         : std::min(workers->MaxWorkersCount(), InteractablesAmountForHero());
        // With 2 workers, 5 places and a hero limit of 3, the default mask gives 2/5 if locked
        // places are shown and 2/3 if they are hidden.
        _workersCountLable->SetText(Format(_workersCountMask, workers->WorkersCount(), places));
    }
}

}  // namespace cr
