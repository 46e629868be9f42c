/*
 * Holds the title lookup shared by the quest kinds; it reads Config, so Initialize must have run
 * before.
 */
#include "quests/model/quest.h"

#include "engine/localization/localized_string.h"
#include "meta/rewards/i_reward.h"

namespace cr {

DESCRIBE(Quest<>) {}

std::string Quest<>::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return Translate(Config->LocalizationKey(), overrideLanguage);
}

}  // namespace cr
