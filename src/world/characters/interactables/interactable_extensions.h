#pragma once

namespace cr {

class AbilityBase;
class BusinessConfig;
class Character;
class Interactable;
class InteractableConfig;

// The shared questions and moves on places. A place is held by one character at a time: TryOccupyInteractable
// reserves it, ReleaseInteractable lets it go again for the next one.
struct InteractableExtensions {
    // Whether it has the usable marker.
    static bool IsActive(const Interactable& interactable);
    // False, changing nothing, when somebody holds it already.
    static bool TryOccupyInteractable(Interactable& interactable, Character& character);
    // Clears the user as well as the holder.
    static void ReleaseInteractable(Interactable& interactable);

    static bool InteractableConfigEquals(const Interactable& interactable, const InteractableConfig* config);
    static bool InteractableConfigEquals(const AbilityBase& ability, const InteractableConfig* config);
    // Whether the business it stands in has that config; false outside a business.
    static bool BusinessConfigEquals(const Interactable& interactable, const BusinessConfig* config);
    static bool BusinessConfigEquals(const AbilityBase& ability, const BusinessConfig* config);
};

}  // namespace cr
