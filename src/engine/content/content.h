#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/json.h"

namespace cr {

class SceneObject;

// Everything under content/: assets, templates and scenes. docs/content.md describes the files.
class Content {
public:
    Content();
    ~Content();

    // What to load. Where two sources have the same path the later one holds, so a test can replace single files.
    void AddFolder(const std::filesystem::path& folder);
    void AddFile(std::string_view path, std::string text);
    // Reads every asset, builds every scene and the templates they name, and validates it all. Throws ContentError.
    void Load();

    // An asset by its path, or by its name if no other T has it. Find gives null; Get throws.
    template <class T>
    T* Find(std::string_view name) const {
        return static_cast<T*>(FindAsset(name, [](const Asset& asset) { return asset.Is<T>(); }));
    }
    template <class T>
    T& Get(std::string_view name) const {
        T* asset = Find<T>(name);
        if (!asset) {
            FailToFind(name, typeid(T));
        }
        return *asset;
    }
    // Every asset that is a T, in order of file and of place in it.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (Asset* asset : AllFitting(typeid(T), [](const Asset& asset) { return asset.Is<T>(); })) {
            found.push_back(asset->template As<T>());
        }
        return found;
    }
    // The same as assets. Sheets ask for the configs of a class once a cell, so each class's list is kept, and
    // grows with the assets that are added later.
    const std::vector<Asset*>& AllFitting(const std::type_info& type, bool (*fits)(const Asset&)) const;
    Asset* FindAsset(std::string_view name, const std::function<bool(const Asset&)>& fits) const;
    const std::vector<std::unique_ptr<Asset>>& Assets() const;

    // The tree of a template or scene ("ui/curtain", "scenes/docks"). It is in no scene and runs no hooks: it is
    // there to be passed to Instantiate.
    SceneObject& Template(std::string_view name);
    bool HasTemplate(std::string_view name) const;

    // Plain files, by their path below content/ with its extension ("sheets/businesses.csv"), in order of path.
    std::vector<std::string> Files(std::string_view prefix) const;
    std::string ReadText(std::string_view path) const;

    // Resolves "use", parameters, arithmetic and "repeat" in a value, as is done for every file.
    Json Expand(const Json& source);
    // The same for {"use": name}, placed where the name is. A file that the load has already expanded, in its search
    // for assets, is not expanded again.
    Json ExpandUse(const Json& name);

private:
    friend class ContentReader;
    friend class Engine;
    struct Store;

    Asset& AddAsset(std::string path, const std::filesystem::path& file, std::unique_ptr<Object> object);
    void CreateAssets(const std::string& file);
    void AddJsonAsset(const std::string& path, const std::string& file, Json json);
    void ValidateLater(Object& object, const Json& source);
    void FinishLoading();
    const Json* FindSource(std::string_view name) const;
    void Clear();
    [[noreturn]] static void FailToFind(std::string_view name, const std::type_info& type);

    std::unique_ptr<Store> _store;
};

}  // namespace cr
