/*
 * Groups texts and amounts for the cheat panel in one struct per tab, all of them static constants
 * that are read without an object. Texts with {0} or {1} are formats whose placeholders the user
 * of the label has to fill in; the others can be shown as they stand.
 */
#pragma once

// The labels that the cheat tabs share.
namespace cr::CheatConstants {

// The struct keeps its names apart from those of the other tabs, so each can have its own
// TAB_NAME.
struct Resources {
    static constexpr const char* TAB_NAME = "Resources";
    // The name goes on a second line: 100 and "soft" give "Add 100" with "soft" below it.
    static constexpr const char* ADD_CURRENCY_FORMAT = "Add {0}\n{1}";
    static constexpr const char* MUL_CURRENCY_FORMAT = "x{0}\n{1}";
    static constexpr const char* CLEAR_CURRENCY_FORMAT = "Clear\n{0}";
    // A double, unlike the int counts beside it, so passing it on as an int would need a
    // conversion.
    static constexpr double SOFT_COUNT = 100.0;
    static constexpr int HARD_COUNT = 100;
    static constexpr int RESPECT_COUNT = 100;
    static constexpr int MUL = 5;
    static constexpr const char* SOFT_CURRENCY_NAME = "soft";
    static constexpr const char* HARD_CURRENCY_NAME = "hard";
    static constexpr const char* RESPECT_CURRENCY_NAME = "respect";
    static constexpr const char* SPAWN_NAME = "spawn";
};

struct Quests {
    static constexpr const char* TAB_NAME = "Quests";
    static constexpr const char* COMPLETE_ALL_NAME = "Complete all";
    static constexpr const char* COMPLETE_CURRENT_NAME = "Complete current";
    static constexpr const char* UPDATE_DAILY_QUESTS_NAME = "Update daily quests";
};

struct Tutorial {
    static constexpr const char* TAB_NAME = "Tutorial";
    static constexpr const char* SKIP_NAME = "Skip";
};

struct Data {
    static constexpr const char* TAB_NAME = "Data";
    static constexpr const char* RESET_NAME = "Reset";
};

struct Heroes {
    static constexpr const char* TAB_NAME = "Heroes";
    static constexpr const char* ADD_ALL = "Add all";
    static constexpr const char* DELETE_ALL = "Delete all";
    static constexpr const char* ADD_SPECIAL_NAME = "Add {0}";
};

// The 10 and the x2 are part of the texts. No constant here carries the amounts, so a tab that
// grants another amount needs its label changed as well.
struct Wallets {
    static constexpr const char* TAB_NAME = "Wallets";
    static constexpr const char* ADD_NAME_All = "Add 10 all";
    static constexpr const char* ADD_SPECIAL_NAME = "Add 10 {0}";
    static constexpr const char* X2_NAME_All = "x2 all";
    static constexpr const char* X2_SPECIAL_NAME = "x2 {0}";
    static constexpr const char* CLEAR_NAME = "Clear";
};

// As with the wallets, the amounts stand in the texts alone and must be kept in step with what the
// buttons do.
struct Inventories {
    static constexpr const char* TAB_NAME = "Inventories";
    static constexpr const char* ADD_NAME_All_ONE = "Add 1 all";
    static constexpr const char* ADD_NAME_All_TEN = "Add 10 all";
    static constexpr const char* ADD_SPECIAL_NAME = "Add 1 {0}";
    static constexpr const char* X2_NAME_All = "x2 all";
    static constexpr const char* X2_SPECIAL_NAME = "x2 {0}";
    static constexpr const char* CLEAR_NAME = "Clear";
    static constexpr const char* OPEN_WINDOW_TOKEN = "Open window token for config {0}";
};

// The three home labels belong to buttons that call the Cheat methods of the upgrade ability,
// while the parameter and level labels belong to its Try methods.
struct Business {
    static constexpr const char* TAB_NAME = "Business";
    static constexpr const char* ASSIGN_WORKERS = "Assign Workers";
    static constexpr const char* UPGRADE_PARAMETERS = "Upgrade Parameters";
    static constexpr const char* UPGRADE_LEVEL = "Upgrade Level";
    static constexpr const char* COMPLETE_UPGRADE = "Complete Upgrade";
    static constexpr const char* UPGRADE_ONE_LEVEL_HOME = "Upgrade one level home (Ignor logic)";
    static constexpr const char* UPGRADE_MAX_LEVEL_HOME = "Upgrade max level home (Ignor logic)";
    static constexpr const char* UPGRADE__ALL_BUSINESSES_TO_HOME = "Upgrade all businesses to max home (Ignor logic)";
};

}  // namespace cr::CheatConstants
