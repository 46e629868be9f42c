/*
 * Holds the game's files by path and turns them into assets and templates. Loading runs in stages:
 * constants, then the creation of the assets, then their fields, then the scenes, and at the end
 * the load hooks and validation. Creating before reading lets a field refer to an asset from a
 * file that comes later. Templates can also be built after the load, on first request, and then
 * run the last stage themselves. JSON is parsed once per file, and the address of the parsed
 * source serves as the file's identity in the caches.
 */
#include "engine/content/content.h"

#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/content/content_reader.h"
#include "engine/content/expander.h"
#include "engine/core/format.h"
#include "engine/host/files.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene_object.h"

namespace cr {
namespace {

// Cuts at the last dot: "a/b.c.json" gives "a/b.c".
std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.rfind('.'));
}

// Without a slash, rfind gives npos, and adding one wraps it to zero, so the whole path comes
// back.
std::string_view LastPart(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

// All state of the content in one place, so that Clear can replace it in one step.
struct Content::Store {
    struct File {
        std::filesystem::path OnDisk;
        std::optional<std::string> Text;
        std::optional<Json> Parsed;
    };

    explicit Store(Content& content)
        : Expansion([&content](std::string_view name) { return content.FindSource(name); }) {}

    // A later file with the same path replaces the earlier one, along with its parsed JSON. Map
    // entries do not move, so the views and pointers in FilesByPath hold, and the emplace does
    // nothing for a path already there.
    void AddFile(std::string path, File file) {
        auto& [key, added] = *Files.insert_or_assign(std::move(path), std::move(file)).first;
        FilesByPath.emplace(key, &added);
    }
    File* FindFile(std::string_view path) {
        const auto found = FilesByPath.find(path);
        return found == FilesByPath.end() ? nullptr : found->second;
    }

    std::map<std::string, File, std::less<>> Files;
    // The same files by path, for the many look-ups of a load: a name is looked for under four paths at each use.
    std::unordered_map<std::string_view, File*> FilesByPath;
    Expander Expansion;
    std::vector<std::unique_ptr<Asset>> Assets;
    // By the last part of the path, each name's in the order they were added.
    std::unordered_map<std::string_view, std::vector<Asset*>> AssetsByName;
    // Keyed by the parsed source, so two names that lead to the same file share one tree.
    std::map<const Json*, std::unique_ptr<SceneObject>> Templates;
    // During the load, the expansions of files that turned out to hold no asset, such as models, for ExpandUse.
    std::unordered_map<const Json*, Json> NoAssets;
    struct Fitting {
        size_t Scanned = 0;  // how many of Assets have been looked at
        std::vector<Asset*> Assets;
    };
    std::unordered_map<std::type_index, Fitting> ByClass;

    // What is still to be done for things created so far.
    std::vector<std::pair<Asset*, Json>> Unread;
    // How many of Assets have had OnLoaded called; also the index of the next one.
    size_t LoadedAssets = 0;
    // The JSON here is empty and only marks the place to name in an error.
    std::deque<std::pair<Handle<Object>, Json>> Unvalidated;
    bool IsLoading = false;
};

Content::Content() : _store(std::make_unique<Store>(*this)) {}

Content::~Content() = default;

// Destroys the assets and templates, so pointers and references taken from here before no longer
// hold.
void Content::Clear() {
    _store = std::make_unique<Store>(*this);
}

void Content::AddFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw ContentError(folder.string() + ": expected a folder of content");
    }
    for (const std::filesystem::path& file : ListFiles(folder)) {
        _store->AddFile(file.lexically_relative(folder).generic_string(), {.OnDisk = file});
    }
}

void Content::AddFile(std::string_view path, std::string text) {
    _store->AddFile(std::string(path), {.OnDisk = path, .Text = std::move(text)});
}

void Content::Load() {
    _store->IsLoading = true;
    // Constants come first, because the expansions below may use them.
    for (const std::string& file : Files("constants/")) {
        _store->Expansion.AddConstants(Json::Parse(ReadText(file), "content/" + file));
    }
    // Reads the texts now, so that a fault in them stops the start even if nothing else names a term.
    System<Localization>();
    for (const std::string& file : Files("")) {
        CreateAssets(file);
    }
    // Starts once the assets of all files exist, so the order of the files does not matter to
    // references between them.
    for (const auto& [asset, json] : std::exchange(_store->Unread, {})) {
        ContentReader(*this).ReadAsset(json, *asset);
    }
    for (const std::string& file : Files("scenes/")) {
        // IsLoading is set, so Template leaves the hooks and the validation to FinishLoading
        // below.
        Template(WithoutExtension(file));
    }
    FinishLoading();
    _store->NoAssets.clear();
}

// Sorts a file by kind. A file that is not JSON makes an asset if a class claims its extension. A
// JSON file makes one by its top folder, several by "$assets", or one by its own "$type";
// otherwise it is left for others to use.
void Content::CreateAssets(const std::string& file) {
    const std::string path(WithoutExtension(file));
    const std::string extension = file.substr(path.size());
    const std::filesystem::path& onDisk = _store->FindFile(file)->OnDisk;
    if (extension != ".json" && extension != ".jsonc") {
        if (const Type* type = Type::ForExtension(extension)) {
            ValidateLater(AddAsset(path, onDisk, type->Create()), {});
        }
        return;
    }
    const Json* source = FindSource(path);
    // Top folders are registered like extensions, with their slash: "icons/cash.json" is looked up
    // as "icons/".
    if (const Type* type = Type::ForExtension(file.substr(0, file.find('/') + 1))) {
        _store->Unread.emplace_back(&AddAsset(path, onDisk, type->Create()), Expand(*source));
    } else if (source->Find("$assets")) {
        Json expanded = Expand(*source);
        // An entry "cash" in "shop/items.json" becomes the asset "shop/items/cash".
        for (auto& [name, json] : expanded.Find("$assets")->AsObject()) {
            AddJsonAsset(path + "/" + name, file, std::move(json));
        }
    } else if (!file.starts_with("templates/") && !file.starts_with("scenes/") && !source->Find("params") &&
               (source->Find("$type") || source->Find("use"))) {
        // A "use" may bring in a "$type" or not, and the expansion alone can tell. The work is
        // kept when there is none, since another file may use this one.
        if (Json expanded = Expand(*source); expanded.Find("$type")) {
            AddJsonAsset(path, file, std::move(expanded));
        } else {
            _store->NoAssets.emplace(source, std::move(expanded));
        }
    }
}

void Content::AddJsonAsset(const std::string& path, const std::string& file, Json json) {
    json.At("$type");
    Asset& asset = AddAsset(path, _store->FindFile(file)->OnDisk, ContentReader(*this).CreateAsset(json));
    _store->Unread.emplace_back(&asset, std::move(json));
}

Asset& Content::AddAsset(std::string path, const std::filesystem::path& file, std::unique_ptr<Object> object) {
    // Checked before the release, while the unique_ptr still owns the object.
    Require(object->Is<Asset>(), object->ToString() + " is not an asset");
    Asset& asset = *_store->Assets.emplace_back(static_cast<Asset*>(object.release()));
    asset._path = std::move(path);
    asset._file = file;
    // The key is a view into the asset's own path, so the path must be set before this and never
    // change afterwards.
    _store->AssetsByName[asset.AssetName()].push_back(&asset);
    return asset;
}

void Content::ValidateLater(Object& object, const Json& source) {
    _store->Unvalidated.emplace_back(object, Json().PlacedLike(source));
}

void Content::FinishLoading() {
    // OnLoaded goes first on every turn, so an asset added by a hook or a Validate gets its own
    // OnLoaded before the next Validate runs. Indexing, rather than iterating, allows Assets to
    // grow meanwhile.
    while (_store->LoadedAssets < _store->Assets.size() || !_store->Unvalidated.empty()) {
        if (_store->LoadedAssets < _store->Assets.size()) {
            _store->Assets[_store->LoadedAssets++]->OnLoaded();
            continue;
        }
        // Taken off the queue before Validate runs, which may add to the queue.
        const auto [object, place] = std::move(_store->Unvalidated.front());
        _store->Unvalidated.pop_front();
        try {
            if (object) {
                object->Validate();
            }
        } catch (const Error& error) {
            place.Fail(object->ToString() + ": " + error.what());
        }
    }
    _store->IsLoading = false;
}

// An exact path wins at once. Otherwise the name must match the end of a path in whole parts:
// "ui/cash" finds "icons/ui/cash" but not "gui/cash". Two such matches are an error, though assets
// that `fits` refuses do not count.
Asset* Content::FindAsset(std::string_view name, const std::function<bool(const Asset&)>& fits) const {
    const auto named = _store->AssetsByName.find(LastPart(name));
    if (named == _store->AssetsByName.end()) {
        return nullptr;
    }
    std::vector<Asset*> found;
    for (Asset* asset : named->second) {
        const std::string_view path = asset->_path;
        if (path == name && fits(*asset)) {
            return asset;
        }
        if (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/' &&
            fits(*asset)) {
            found.push_back(asset);
        }
    }
    if (found.size() > 1) {
        throw ContentError(Format("\"{0}\" may be {1} or {2}", name, found[0]->_path, found[1]->_path));
    }
    return found.empty() ? nullptr : found[0];
}

void Content::FailToFind(std::string_view name, const std::type_info& type) {
    throw ContentError(Format("there is no {0} named \"{1}\"", ClassName(type), name));
}

const std::vector<std::unique_ptr<Asset>>& Content::Assets() const {
    return _store->Assets;
}

// Looks only at the assets added since the last call for this type. The cache knows the type
// alone, so a type must always come with the same `fits`. The returned list may grow with later
// calls.
const std::vector<Asset*>& Content::AllFitting(const std::type_info& type, bool (*fits)(const Asset&)) const {
    Store::Fitting& fitting = _store->ByClass[type];
    for (; fitting.Scanned < _store->Assets.size(); ++fitting.Scanned) {
        if (Asset* asset = _store->Assets[fitting.Scanned].get(); fits(*asset)) {
            fitting.Assets.push_back(asset);
        }
    }
    return fitting.Assets;
}

SceneObject& Content::Template(std::string_view name) {
    const Json* source = FindSource(name);
    if (!source) {
        throw ContentError(Format("there is no template or scene named \"{0}\"", name));
    }
    if (const auto built = _store->Templates.find(source); built != _store->Templates.end()) {
        return *built->second;
    }
    const Json json = Expand(*source);
    SceneTreeReader reader;
    // Stored before its fields are read, so a request for the same source in the meantime gets
    // this tree and does not start another.
    SceneObject& tree = *_store->Templates.emplace(source, reader.CreateTree(json, LastPart(name))).first->second;
    // Only the outermost call finishes the loading. If reading one template asks for a second, the
    // second returns at once and both are validated at the end of the first.
    const bool wasLoading = std::exchange(_store->IsLoading, true);
    try {
        reader.ReadFields(*this);
        if (!wasLoading) {
            FinishLoading();
        }
    } catch (const Error&) {
        // A half-read tree must not be handed out by the next call.
        _store->Templates.erase(source);
        _store->IsLoading = wasLoading;
        throw;
    }
    return tree;
}

bool Content::HasTemplate(std::string_view name) const {
    return FindSource(name) != nullptr;
}

// Tries the templates folder before the plain path, and .jsonc before .json. Parsing waits for the
// first look-up. The pointer stays the same on later calls, which Templates and NoAssets depend
// on.
const Json* Content::FindSource(std::string_view name) const {
    std::string path;
    for (const auto [folder, extension] :
         {std::pair{"templates/", ".jsonc"}, {"templates/", ".json"}, {"", ".jsonc"}, {"", ".json"}}) {
        path.assign(folder).append(name).append(extension);
        if (Store::File* file = _store->FindFile(path)) {
            if (!file->Parsed) {
                file->Parsed = Json::Parse(ReadText(path), "content/" + path);
            }
            return &*file->Parsed;
        }
    }
    return nullptr;
}

// In the sorted order of the map, so the order of loading does not depend on the order in which
// files were added. An empty prefix gives every path.
std::vector<std::string> Content::Files(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : _store->Files) {
        if (path.starts_with(prefix)) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::string Content::ReadText(std::string_view path) const {
    std::optional<std::string> text;
    if (const Store::File* file = _store->FindFile(path)) {
        // Text given in memory takes precedence over the disk.
        text = file->Text ? file->Text : ReadFile(file->OnDisk);
    }
    if (!text) {
        throw ContentError(Format("content/{0}: cannot be read", path));
    }
    return std::move(*text);
}

Json Content::Expand(const Json& source) {
    return _store->Expansion.Expand(source);
}

Json Content::ExpandUse(const Json& name) {
    // A file with no parameters expands the same whoever uses it; a use that adds nothing changes only where the
    // top says that it comes from.
    if (const Json* source = name.IsString() ? FindSource(name.AsString()) : nullptr) {
        // Extracting moves the expansion out without a copy, so it serves one use; the next use of
        // the same file expands it again below.
        if (auto kept = _store->NoAssets.extract(source)) {
            return std::move(kept.mapped().PlacedLike(name));
        }
    }
    return Expand(Json(Json::Members{{"use", name}}).PlacedLike(name));
}

}  // namespace cr
