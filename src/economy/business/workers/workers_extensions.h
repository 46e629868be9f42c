#pragma once

namespace cr {

class Business;
class Character;

// Who works where. A worker's employer is its CharacterEmployedAbility, which filters and activators follow.
struct WorkersExtensions {
    // Whether it has a WorkerInteractableProvider: a city worker.
    static bool IsWorker(const Character& character);
    static bool IsEmployed(const Character& character);
    static bool IsUnemployed(const Character& character) { return !IsEmployed(character); }
    // A worker who is employed already keeps the first employer.
    static void Employ(Character& character, Business& business);
    static void Unemploy(Character& character);
};

}  // namespace cr
