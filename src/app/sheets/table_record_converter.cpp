#include "app/sheets/table_record_converter.h"

#include "app/sheets/online_config_base.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(TableRecordConverter<void>) {}

const Asset* FindConfigById(std::string_view id, const std::type_info& type, bool (*fits)(const Asset&)) {
    if (id.empty()) {
        return nullptr;
    }
    for (const Asset* asset : GameContent().AllFitting(type, fits)) {
        if (const auto* online = asset->As<OnlineConfigBase>(); online && online->OnlineConfigId == id) {
            return asset;
        }
        // Guids are given their default while content loads, which may be after a sheet names the config.
        const auto* config = asset->As<ConfigBase>();
        if (config && !config->Guid.Value.empty() ? config->Guid.Value == id : asset->AssetName() == id) {
            return asset;
        }
    }
    return nullptr;
}

}  // namespace cr
