/*
 * Checks how two kinds of business give weapons to workers: the armoury by the level of its guards
 * parameter, the gun shop by its own level. Build writes a save record first and then makes the
 * business, so a test starts at a chosen level without paying or waiting. Hire adds a worker to
 * the scene, and Carried tells what he holds. Since workers may come before or after the business,
 * the order of Hire and Build is part of what each test checks.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/weapons/business_ammunition_weapon_ability.h"
#include "economy/business/weapons/business_weapon_ability.h"
#include "engine/content/content.h"
#include "engine/frame/engine.h"
#include "framework/filters/unit_manager.h"
#include "support/game_test.h"
#include "world/characters/character.h"
#include "world/characters/weapons/weapon.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {
namespace {

// An armoury whose guards parameter opens a knife for three levels, a revolver for two and then a rifle; a gun shop
// that opens the revolver on level 1 and the rifle on level 2. The weapons have nothing to show in the hand.
const char* const WeaponsContent = R"({ "$assets": {
    "test_knife": { "$type": "WeaponConfig", "Icon": "cash" },
    "test_revolver": { "$type": "WeaponConfig", "Icon": "gems" },
    "test_rifle": { "$type": "WeaponConfig", "Icon": "bullets" },
    "test_guards": { "$type": "ParameterTypeConfig", "Id": "TestGuards" },
    "test_armoury": { "$type": "BusinessConfig", "Id": "TestArmoury", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {}, {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [ { "Type": "test_guards", "Borders": [0, 10, 10] } ] },
        { "$type": "BusinessAmmunitionConfig", "Parametrs": [
            { "Level": 3, "WeaponConfig": "test_knife" }, { "Level": 2, "WeaponConfig": "test_revolver" },
            { "WeaponConfig": "test_rifle" } ] } ] },
    "test_gun_shop": { "$type": "BusinessConfig", "Id": "TestGunShop", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {}, {}, {} ] } ] } } })";

// WeaponParameterType must name the parameter type that the armoury's config holds, because the
// weapon steps are read against that parameter's level.
const char* const ArmouryTemplate = R"({ "Business": { "BusinessConfig": "test_armoury" }, "children": [
    { "name": "parameters", "ParameterContainerAbility": {} },
    { "name": "upgrade", "BusinessUpgradeAbility": {} },
    { "name": "ammunition", "BusinessAmmunitionWeaponAbility": { "WeaponParameterType": "test_guards" } } ] })";

const char* const GunShopTemplate = R"({ "Business": { "BusinessConfig": "test_gun_shop" }, "children": [
    { "name": "upgrade", "BusinessUpgradeAbility": {} },
    { "name": "guns", "BusinessWeaponAbility": { "weaponLevels": [
        { "levelToOpen": 1, "weaponConfig": "test_revolver" }, { "levelToOpen": 2, "weaponConfig": "test_rifle" } ] } } ] })";

// The weapon ability starts with no weapon, so whatever a worker carries was given by a business
// or by the test itself.
const char* const ArmedWorkerTemplate = R"({ "Character": {}, "children": [
    { "name": "role", "CharacterWorkerAbility": {} }, { "name": "workPlace", "WorkerInteractableProvider": {} },
    { "name": "weapon", "WeaponAbility": {} } ] })";

class BusinessWeaponsTest : public GameTest {
protected:
    BusinessWeaponsTest()
        : GameTest({{"configs/test_weapons.jsonc", WeaponsContent},
                    {"templates/test/armoury.jsonc", ArmouryTemplate},
                    {"templates/test/gun_shop.jsonc", GunShopTemplate},
                    {"templates/test/armed_worker.jsonc", ArmedWorkerTemplate}}) {}

    // Saved as built up to the level, with the guards at theirs.
    Business& Build(const std::string& name, const std::string& id, int level, int guards = 0) {
        // The record has to be in place before the business is made, because the upgrade ability
        // takes its level from it. The name picks the template and the id picks the save key, so
        // both must belong to the same business.
        auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
        record->Level = level;
        record->ParameterLevels["TestGuards"] = guards;
        Service<IProgressManager>().Set("Location/Businesses/" + id + "/Upgrade", record);
        Business& business = Instantiate(*GameContent().Template("test/" + name).GetComponent<Business>());
        Play(1);
        return business;
    }
    // Nothing ties the worker to a business here; he is just present in the scene. The step of
    // play lets a business notice him before the test looks.
    Character& Hire() {
        Character& worker = Instantiate(*GameContent().Template("test/armed_worker").GetComponent<Character>());
        Play(1);
        return worker;
    }
    // Null means that he carries nothing.
    static const WeaponConfig* Carried(const Character& worker) {
        return worker.GetAbility<WeaponAbility>()->CurrentWeapon;
    }
    static const WeaponConfig* Weapon(std::string_view name) { return &GameContent().Get<WeaponConfig>(name); }
    // Sets the level directly, with no price and no check against the borders, and plays no time,
    // so tests see what the change does at once.
    static void SetGuards(Business& business, int level) {
        business.GetAbility<BusinessAmmunitionWeaponAbility>()->WeaponParameter()->SetLevel(level);
    }
};

TEST_F(BusinessWeaponsTest, EachStepLastsItsLevelsAndTheLastOneForGood) {
    auto& ammunition = *Build("armoury", "TestArmoury", 1).GetAbility<BusinessAmmunitionWeaponAbility>();
    // The knife lasts 3 levels and the revolver 2, which makes 5. The rifle's step has no level
    // count and adds nothing.
    EXPECT_EQ(ammunition.MaxLevelWeapon(), 5);
    // The parameter's levels count from 0; the steps from the first level.
    const std::vector<std::pair<int, int>> stepByLevel = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {9, 2}};
    // Level 2 is the third level and reaches the knife's 3, so step 1 begins. Level 4 is the fifth
    // and reaches 3 + 2 = 5, so step 2 begins, and 9 stays on it because no step follows.
    for (const auto& [level, step] : stepByLevel) {
        EXPECT_EQ(ammunition.FindStep(level), step) << "parameter level " << level;
    }
}

TEST_F(BusinessWeaponsTest, TheGuardsArmEveryWorkerAndThePanelShowsTheNextWeapon) {
    Character& early = Hire();
    Business& armoury = Build("armoury", "TestArmoury", 1);
    auto& ammunition = *armoury.GetAbility<BusinessAmmunitionWeaponAbility>();
    int changes = 0;
    // The listener comes after Build, so the first arming is not counted and only the two later
    // changes of step are.
    ammunition.OnWeaponChanged.AddListener(&armoury, [&] { ++changes; });
    EXPECT_EQ(Carried(early), Weapon("test_knife"));
    EXPECT_EQ(Carried(Hire()), Weapon("test_knife")) << "a newcomer is armed too";
    // The three weapons borrow different icons, so the panel's current and next icons can be told
    // apart.
    EXPECT_EQ(ammunition.CurrentIcon(), Weapon("test_knife")->Icon);
    EXPECT_EQ(ammunition.NextIcon(), Weapon("test_revolver")->Icon);

    SetGuards(armoury, 2);
    // No time is played after the change, so it has to reach workers who are already there at
    // once.
    EXPECT_EQ(Carried(early), Weapon("test_revolver"));
    EXPECT_TRUE(early.GetAbility<WeaponAbility>()->IsActive()) << "an armed worker carries the weapon in sight";
    SetGuards(armoury, 4);
    EXPECT_EQ(Carried(early), Weapon("test_rifle"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ammunition.NextIcon(), Weapon("test_rifle")->Icon) << "the last step is also the next";
}

TEST_F(BusinessWeaponsTest, TheGuardsStillArmAfterTheAbilityWasOff) {
    Business& armoury = Build("armoury", "TestArmoury", 1);
    auto& ammunition = *armoury.GetAbility<BusinessAmmunitionWeaponAbility>();
    Object holder;
    // Switches the ability off and on again with no play in between. The same holder must be used
    // for both calls, since it stands for the reason to be off. Afterwards the ability must still
    // hear both new workers and level changes.
    ammunition.AddDeactivator(&holder);
    ammunition.RemoveDeactivator(&holder);
    Character& worker = Hire();
    SetGuards(armoury, 2);
    EXPECT_EQ(Carried(worker), Weapon("test_revolver"));
}

TEST_F(BusinessWeaponsTest, AnUnbuiltArmouryLeavesEveryWorkerWhatHeCarries) {
    Character& veteran = Hire();
    veteran.GetAbility<WeaponAbility>()->SetWeapon(Weapon("test_rifle"));
    Business& armoury = Build("armoury", "TestArmoury", 0);
    // Level 4 stands for the rifle, but the armoury is on level 0, so it must not hand it out: the
    // newcomer keeps the knife.
    SetGuards(armoury, 4);
    Character& newcomer = Hire();
    newcomer.GetAbility<WeaponAbility>()->SetWeapon(Weapon("test_knife"));
    // One more arrival gives the armoury another occasion to arm workers, after the newcomer has
    // his knife.
    Hire();
    EXPECT_EQ(Carried(veteran), Weapon("test_rifle"));
    EXPECT_EQ(Carried(newcomer), Weapon("test_knife"));
}

TEST_F(BusinessWeaponsTest, TheGunShopArmsNobodyBeforeItIsBuiltNorTheOnlyWorkerOnALevelUp) {
    Business& shop = Build("gun_shop", "TestGunShop", 0);
    // The first weapon opens on level 1, so on level 0 there is none to give.
    EXPECT_EQ(shop.GetAbility<BusinessWeaponAbility>()->OpenWeapon(), nullptr);
    Character& worker = Hire();
    EXPECT_EQ(Carried(worker), nullptr);
    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeOneLevel();
    EXPECT_EQ(Carried(worker), nullptr) << "the share is drawn below the number of workers";
}

TEST_F(BusinessWeaponsTest, TheGunShopArmsTheOnlyNewcomerAndSomeButNotAllOnALevelUp) {
    Business& shop = Build("gun_shop", "TestGunShop", 1);
    Character& only = Hire();
    EXPECT_EQ(Carried(only), Weapon("test_revolver")) << "the only worker always gets it as he comes";
    // Seven more make eight workers, so that a share of them can be told from all of them.
    for (int i = 0; i < 7; ++i) {
        Hire();
    }
    // Level 2 opens the rifle. The share that gets it is drawn at random, so the test sets a bound
    // and not an exact number: at most 7 of the 8.
    shop.GetAbility<BusinessUpgradeAbility>()->UpgradeOneLevel();
    int rifles = 0;
    // Goes through every character in the scene, which here are just the eight hired workers.
    for (const Character& worker : Service<IUnitManager>().GetUnits<Character>()) {
        rifles += Carried(worker) == Weapon("test_rifle") ? 1 : 0;
    }
    EXPECT_LT(rifles, 8);
}

}  // namespace
}  // namespace cr
