/*
 * Builds quest definitions from sheet rows and finds them by id. CompleteLoad works in two passes:
 * it first creates a definition of the right kind for each usable row, then links the
 * dependencies, which needs the definitions to exist. Validate checks that ids are unique within
 * the collection and across the others, which FindInAll relies on.
 */
#include "quests/model/quests_collection.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(QuestsCollection) {
    FIELD(Rows).Column("").Delimiter("UID");
}

// The collection keeps ownership; the pointer is good for as long as List holds the definition.
const QuestConfig<>* QuestsCollection::Find(std::string_view id) const {
    for (const auto& config : List) {
        if (config->Id == id) {
            return config.get();
        }
    }
    return nullptr;
}

// Returns the first match in content order.
const QuestConfig<>* QuestsCollection::FindInAll(std::string_view id) {
    for (const QuestsCollection* collection : GameContent().All<QuestsCollection>()) {
        if (const QuestConfig<>* config = collection->Find(id)) {
            return config;
        }
    }
    return nullptr;
}

void QuestsCollection::CompleteLoad() {
    List.clear();
    std::vector<const QuestOnlineData*> rows;
    for (const auto& row : Rows) {
        // Must be set before ConfigurateFromOnline copies it into the definition.
        row->Category = OnlineConfigId;
        // The kind is chosen by class name: "StartBusiness" looks for "StartBusinessConfig". A new
        // kind thus needs a creatable class with that ending that derives from QuestConfig<>.
        const auto& types = Type::Named(row->QuestType + "Config");
        const Type* type = types.empty() ? nullptr : types.front();
        if (!type || !type->DerivesFrom(QuestConfig<>::StaticType()) || !type->CanCreate()) {
            // The row is dropped and the rest still load. Quests that depend on it log an error in
            // the second pass and go without that dependency.
            Log::Error("The quest " + row->Id + " of " + OnlineConfigId + " has no kind " + row->QuestType);
            continue;
        }
        std::shared_ptr<Object> object = type->Create();
        // Shares ownership with object while pointing at its QuestConfig<> part, so no second
        // owner is created.
        auto config = std::shared_ptr<QuestConfig<>>(object, object->As<QuestConfig<>>());
        config->ConfigurateFromOnline(*row);
        List.push_back(config);
        // Keeps rows in step with List. With rows A, B, C and B dropped, List[1] is C, and so is
        // rows[1], whereas Rows[1] is still B.
        rows.push_back(row.get());
    }
    for (size_t i = 0; i < List.size(); ++i) {
        List[i]->DependencyToQuests.clear();
        for (const std::string& id : rows[i]->DependencyToQuestIds) {
            // Looks in this collection alone, so a dependency on a quest of another category is
            // not found.
            const QuestConfig<>* dependency = Find(id);
            if (!dependency) {
                Log::Error("The quest " + List[i]->Id + " depends on " + id + ", which " + OnlineConfigId + " lacks");
                continue;
            }
            List[i]->DependencyToQuests.push_back(dependency);
        }
    }
}

void QuestsCollection::Validate() const {
    for (const auto& config : List) {
        config->Validate();
    }
    for (size_t i = 0; i < List.size(); ++i) {
        // Comparing with earlier entries alone tests each pair once: three quests take three
        // comparisons.
        for (size_t j = 0; j < i; ++j) {
            Require(List[i]->Id != List[j]->Id, "The quest id " + List[i]->Id + " is given twice");
        }
    }
    // Without this check, an id used in two collections would let FindInAll return one quest and
    // hide the other.
    for (const QuestsCollection* other : GameContent().All<QuestsCollection>()) {
        if (other == this) {
            continue;
        }
        for (const auto& config : List) {
            Require(!other->Find(config->Id),
                    "The quest id " + config->Id + " is also one of " + other->OnlineConfigId);
        }
    }
}

}  // namespace cr
