#include "app/sheets/table_record_converter.h"

#include "app/sheets/online_config_base.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(TableRecordConverter<void>) {}

const Asset* FindConfigById(std::string_view id, bool (*fits)(const Asset&)) {
    if (id.empty()) {
        return nullptr;
    }
    for (const auto& asset : GameContent().Assets()) {
        if (!fits(*asset)) {
            continue;
        }
        if (const auto* online = asset->As<OnlineConfigBase>(); online && online->OnlineConfigId == id) {
            return asset.get();
        }
        // Guids are given their default while content loads, which may be after a sheet names the config.
        const auto* config = asset->As<ConfigBase>();
        if (config && !config->Guid.Value.empty() ? config->Guid.Value == id : asset->AssetName() == id) {
            return asset.get();
        }
    }
    return nullptr;
}

}  // namespace cr
