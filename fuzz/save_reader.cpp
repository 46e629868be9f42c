// Feeds any bytes to the save reader: the JSON parser, then the reading of a record of each kind that the clock, the
// settings and the save store keep. A damaged save may be refused with an Error, never crash or leak.
//     build/fuzz/fuzz_save_reader -max_total_time=600 corpus/

#include <cstdint>
#include <string_view>

#include "app/clock/time_manager.h"
#include "app/configs/config_dictionary.h"
#include "app/saves/config_json_converter.h"
#include "app/saves/progress_manager.h"
#include "app/settings/setting_manager.h"
#include "engine/content/json.h"

namespace {

template <class T>
void ReadAs(const cr::Json& json, const cr::ConfigDictionary& configs) {
    T record;
    try {
        cr::ConfigJsonConverter(configs).ReadRecord(json, T::StaticType(), &record);
    } catch (const cr::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const cr::ConfigDictionary configs;
    cr::Json json;
    try {
        json = cr::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "save.json");
    } catch (const cr::Error&) {
        return 0;
    }
    ReadAs<cr::TimeManager::PersistentData>(json, configs);
    ReadAs<cr::SettingManager::PersistentData>(json, configs);
    ReadAs<cr::ProgressManager::PersistentData>(json, configs);
    return 0;
}
