/*
 * Hands out one shared processor per class, matched by the address of its type, and builds it on
 * the first request.
 */
#include "quests/conditions/condition_manager.h"

namespace cr {

ConditionProcessor& ConditionManager::GetProcessor(const Type& type) {
    for (const auto& processor : _processors) {
        if (&processor->GetType() == &type) {
            return *processor;
        }
    }
    const auto processor = std::dynamic_pointer_cast<ConditionProcessor>(std::shared_ptr<Object>(type.Create()));
    Require(processor != nullptr, type.Name() + " is not a condition processor");
    // Services are injected before Initialize, and the processor is listed only after both.
    Inject(processor);
    processor->Initialize();
    return *_processors.emplace_back(processor);
}

}  // namespace cr
