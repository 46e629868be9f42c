#pragma once

#include <set>
#include <string>

#include "app/saves/i_progress_container.h"
#include "app/startup/i_initializable.h"
#include "engine/services/injected.h"

namespace cr {

class IConfigProvider;

// Keeps each record in a JSON file named after its key. A file that cannot be read is set aside as "<name>.damaged".
class LocalJsonProgressContainer : public Object, public IProgressContainer, public IInitializableSync {
public:
    void Initialize() override;

    void Save(const std::string& key, const StoredRecord& data) override;
    bool TryLoad(const std::string& key, const StoredRecord& record) override;
    void Flush() override;

    void ClearFile(const std::string& key) override;
    void ClearCategory(const std::string& category) override;
    void ClearAll() override;

private:
    Injected<IConfigProvider> _configProvider;
    std::set<std::string> _failing;  // the keys whose last save failed
};

}  // namespace cr
