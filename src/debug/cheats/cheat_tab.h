/*
 * Gives the cheat tabs their common base. A tab asks for a button, a value or a dropdown, and the
 * matching helper fills a ConsoleEntry with callbacks and passes it through Add to the injected
 * console. The entry keeps the callbacks, so a tab whose callbacks capture it must outlive its
 * entries.
 */
#pragma once

#include <string>
#include <type_traits>

#include "debug/console/debug_console.h"
#include "engine/content/content.h"
#include "engine/frame/engine.h"
#include "engine/services/injected.h"

namespace cr {

class ICheatTab {
public:
    virtual ~ICheatTab() = default;
    virtual void Initialize() = 0;
};

// One category of the cheat panel. A tab puts its entries into the console in Initialize, which runs once at start-up.
class CheatTab : public Object, public ICheatTab {
    REFLECTED(CheatTab, Object)

public:
    virtual std::string Name() const = 0;

protected:
    // What items granted and offers opened from the panel name as their placement or trigger.
    static constexpr const char* CheatsPlacement = "Cheats";

    ConsoleOption AddButton(std::string name, std::function<void()> action);
    // Needs the option that the Add call returned, so a tab that means to remove a button has to
    // keep it.
    void RemoveButton(const ConsoleOption& option);
    // The one config of exactly the class T, or null where the content has none (as a test's may not).
    template <class T>
    static const T* FindConfig() {
        for (const T* config : GameContent().All<T>()) {
            // Compares the dynamic type, so an object of a class derived from T is passed over.
            // This needs a polymorphic T, as typeid would otherwise see the static type.
            if (typeid(*config) == typeid(T)) {
                return config;
            }
        }
        return nullptr;
    }

    // A value entry of int, bool, float or std::string. Without a setter it is read-only.
    template <class T>
    ConsoleOption AddOption(std::string name, std::function<T()> getter, std::function<void(T)> setter = nullptr);

    // The setter is required here, unlike in AddOption: choosing an item calls it without a test,
    // and an empty std::function throws.
    template <class T>
    ConsoleOption AddDropdown(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                              std::vector<ConsoleDropDownItem> items);
    // Builds the items from plain values. The names are taken once, at this call, and do not
    // follow later changes.
    template <class T>
    ConsoleOption AddDropdown(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                              const std::vector<T>& values, const std::function<std::string(const T&)>& nameGetter);

private:
    ConsoleOption Add(ConsoleEntry entry);

    Injected<DebugConsole> _console;
};

template <class T>
ConsoleOption CheatTab::AddOption(std::string name, std::function<T()> getter, std::function<void(T)> setter) {
    // A further type would also have to be an alternative of ConsoleValue, or std::get below would
    // not compile.
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>);
    ConsoleEntry entry;
    entry.Label = std::move(name);
    entry.Kind = ConsoleEntryKind::Value;
    entry.Getter = [getter = std::move(getter)] { return ConsoleValue(getter()); };
    // An empty setter is not wrapped, so the entry's Setter stays empty too; a wrapper around it
    // would look like a setter and throw when called.
    if (setter) {
        entry.Setter = [setter = std::move(setter)](const ConsoleValue& value) { setter(std::get<T>(value)); };
    }
    return Add(std::move(entry));
}

template <class T>
ConsoleOption CheatTab::AddDropdown(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                                    std::vector<ConsoleDropDownItem> items) {
    ConsoleEntry entry;
    entry.Label = std::move(name);
    entry.Kind = ConsoleEntryKind::Dropdown;
    // Both callbacks keep their own copy of the items, since the list itself is moved into the
    // entry at the end.
    entry.SelectedIndex = [getter, items] {
        const T current = getter();
        for (size_t i = 0; i < items.size(); ++i) {
            const T* value = std::any_cast<T>(&items[i].Value);
            // An item whose Value holds no T stands for the default: with T as int, it is selected
            // when the getter returns 0. The first match wins, and -1 means that no item matches.
            if (value ? *value == current : current == T{}) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    entry.Choose = [setter = std::move(setter), items](int index) {
        // An index outside the list, such as the -1 of no selection, leaves the value as it is.
        if (index >= 0 && index < static_cast<int>(items.size())) {
            const T* value = std::any_cast<T>(&items[index].Value);
            setter(value ? *value : T{});
        }
    };
    entry.Items = std::move(items);
    return Add(std::move(entry));
}

template <class T>
ConsoleOption CheatTab::AddDropdown(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                                    const std::vector<T>& values,
                                    const std::function<std::string(const T&)>& nameGetter) {
    std::vector<ConsoleDropDownItem> items;
    items.reserve(values.size());
    for (const T& value : values) {
        items.push_back({nameGetter(value), value});
    }
    return AddDropdown<T>(std::move(name), std::move(getter), std::move(setter), std::move(items));
}

}  // namespace cr
