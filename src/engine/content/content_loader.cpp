/*
 * Turns a content folder into templates, scenes and data assets, in phases whose order matters.
 * The files of each kind are listed, sorted and parsed on several threads, either on demand or
 * ahead of time through one process-wide slot behind a mutex. Loader then makes the named objects
 * empty, reads the parsed files into values, puts the trees together, runs the deferred checks and
 * fills the data assets last. Bad content goes to the caller's error list and loading carries on,
 * while an exception thrown during parsing reaches the caller.
 */
#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <engine/content/content_loader.h>
#include <engine/content/object_body.h>
#include <engine/content/template_expander.h>
#include <engine/content/yaml_reader.h>

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

struct SourceFile {
    std::string name; ///< "props/torch"
    // The path of the file, not its text. It is shared because read contexts and the source marks
    // they hand out keep it too.
    std::shared_ptr<const std::string> file;
    // Empty when the file gave no tree; Load and MakeAsset then skip the file.
    std::optional<ContentNode> root;
};

/// Readers that parse files at once at start-up: parsing is most of the time before the first frame.
constexpr unsigned MAXIMUM_READERS = 8;

/// Parses every file, several at a time. Each file's errors are kept apart and added in the files'
/// order, so the report is the same as that of one reader.
void ParseAll(std::vector<SourceFile>& files, ContentErrors& errors) {
    // One list per file, sized before any thread starts, so each reader writes only to the slots
    // of the indices it drew and needs no lock.
    std::vector<ContentErrors> found(files.size());
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto read = [&] {
        try {
            // The shared counter hands each index to exactly one reader, so a reader stuck on a
            // long file does not hold up the others.
            for (std::size_t i = next++; i < files.size(); i = next++)
                files[i].root = ReadYamlFile(*files[i].file, *files[i].file, found[i]);
        } catch (...) {
            // An exception leaving a thread's function would end the program, so the first one is
            // kept for the calling thread and later ones are dropped. Moving the counter to the
            // end stops the other readers after their current file.
            const std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
            next = files.size();
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one
    // reader.
    const unsigned readers = std::clamp(std::thread::hardware_concurrency(), 1u, MAXIMUM_READERS);
    {
        std::vector<std::jthread> helpers;
        // Starts at 1 because the calling thread reads as well. With 8 readers and 3 files, two
        // helpers start and the caller is the third.
        for (unsigned i = 1; i < readers && i < files.size(); ++i)
            helpers.emplace_back(read);
        read();
    }
    // The jthreads joined at the end of the block above, so the results and the failure can be
    // read here without the lock.
    if (failure) std::rethrow_exception(failure);
    for (const ContentErrors& fileErrors : found) {
        for (const ContentError& error : fileErrors.All())
            errors.Add(error);
    }
}

std::vector<SourceFile> ReadFolder(const fs::path& folder, const char* kind, ContentErrors& errors) {
    std::vector<SourceFile> files;
    const fs::path directory = folder / kind;
    std::error_code error;
    // A kind without a folder is no error; it just has no files.
    if (!fs::is_directory(directory, error)) return files;
    // Linked folders are followed (a test's content links the game's own folders); the depth
    // limit ends a link that points back up the tree.
    constexpr int MAXIMUM_DEPTH = 16;
    // The error_code overloads report through `error` instead of throwing. A failed step ends the
    // loop, and the files found until then are still parsed.
    for (fs::recursive_directory_iterator
             it(directory, fs::directory_options::follow_directory_symlink, error),
         end;
         !error && it != end; it.increment(error)) {
        // Files directly in the folder have depth 0, so the first entry at depth 17 ends the scan
        // of this kind.
        if (it.depth() > MAXIMUM_DEPTH) {
            errors.Add(it->path().generic_string(), 0, "",
                       "lies too deep below its folder (a link that loops?)");
            break;
        }
        if (!it->is_regular_file(error) || it->path().extension() != ".yaml") continue;
        // For the kind "templates", "content/templates/props/torch.yaml" becomes "props/torch".
        // generic_string keeps the slashes forward on every platform, as names in content are
        // written.
        std::string name = it->path().lexically_relative(directory).replace_extension().generic_string();
        files.push_back(
            {std::move(name), std::make_shared<const std::string>(it->path().generic_string()), {}});
    }
    if (error) errors.Add(directory.generic_string(), 0, "", "cannot be read: " + error.message());
    // Directory order is unspecified; sorting makes the results and the error report repeatable.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    ParseAll(files, errors);
    return files;
}

/// Every file of a content folder, parsed, with what was wrong in the order of the kinds.
struct ParsedFolder {
    std::vector<SourceFile> data;
    std::vector<SourceFile> templates;
    std::vector<SourceFile> scenes;
    ContentErrors errors;
};

// The kinds run one after another into the same list, which fixes the order of the errors. It
// touches no shared state, so it can run on the thread that ReadFilesAhead starts.
ParsedFolder ParseFolder(const fs::path& folder) {
    ParsedFolder parsed;
    parsed.data = ReadFolder(folder, "data", parsed.errors);
    parsed.templates = ReadFolder(folder, "templates", parsed.errors);
    parsed.scenes = ReadFolder(folder, "scenes", parsed.errors);
    return parsed;
}

/// A parse begun by ReadFilesAhead, for the LoadContent of its folder to take.
struct ParseAhead {
    std::mutex lock;
    fs::path folder;
    std::future<ParsedFolder> parsed;
};

// The one slot for a parse begun ahead, made on first use. A future from std::async waits in its
// destructor, so a parse nobody takes is waited for at exit.
ParseAhead& Ahead() {
    static ParseAhead ahead;
    return ahead;
}

/// The folder's files, from a parse begun ahead for it or parsed now.
ParsedFolder TakeParsedFolder(const fs::path& folder) {
    ParseAhead& ahead = Ahead();
    std::future<ParsedFolder> parsed;
    {
        const std::lock_guard lock(ahead.lock);
        // Moving the future out leaves the slot invalid, which lets ReadFilesAhead start another
        // parse. Paths are compared as written: "content" and "./content" do not match, and the
        // folder is then parsed anew.
        if (ahead.parsed.valid() && ahead.folder == folder) parsed = std::move(ahead.parsed);
    }
    // Waits outside the lock for a parse still running, and rethrows what it threw.
    return parsed.valid() ? parsed.get() : ParseFolder(folder);
}

// "props/torch" gives "torch"; a name without a slash comes back whole.
std::string LastPart(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Serves one Load: it is the directory in which the read contexts look up names while the content
// is still being built, and at the end Load moves the objects out of its maps.
class Loader final : public AssetDirectory {
public:
    Loader(const ContentRegistry& registry, ContentErrors& errors)
        : _registry(registry)
        , _errors(errors) {}

    // Finds assets from the moment MakeAsset has run, so the object returned may still have its
    // default fields. Its address stays the same when ownership later moves to the result.
    DataAsset* FindAsset(std::string_view name) const override {
        const auto found = _assets.find(name);
        return found == _assets.end() ? nullptr : found->second.asset.get();
    }
    Template* FindTemplate(std::string_view name) const override {
        const auto found = _templates.find(name);
        return found == _templates.end() ? nullptr : found->second.get();
    }

    LoadedContent Load(const fs::path& folder) {
        if (!fs::is_directory(folder)) {
            _errors.Add(folder.generic_string(), 0, "", "no content folder is here");
            return {};
        }
        ParsedFolder parsed = TakeParsedFolder(folder);
        for (const ContentError& error : parsed.errors.All())
            _errors.Add(error);
        std::vector<SourceFile> data = std::move(parsed.data);
        std::vector<SourceFile> templates = std::move(parsed.templates);
        std::vector<SourceFile> scenes = std::move(parsed.scenes);

        // Everything that content may name exists before any field is read.
        for (const SourceFile& source : templates)
            _templates.emplace(source.name, std::make_unique<Template>(source.name));
        // A file without a usable type makes no asset, whereas each template file has its object
        // even when it failed to parse.
        for (const SourceFile& source : data)
            MakeAsset(source);

        // Every file's values, checked; references by name resolve now, those inside a tree later.
        std::vector<ReadContext::DeferredCheck> deferred;
        // A deque, because push_back leaves its elements in place. `documents` and `sceneBodies`
        // hold pointers to them, which a growing vector would invalidate.
        std::deque<ObjectBody> bodies;
        TemplateDocuments documents;
        for (const SourceFile& source : templates) {
            if (!source.root) continue;
            ReadContext context(_registry, this, _errors, source.file, &deferred);
            bodies.push_back(ReadObjectBody(*source.root, LastPart(source.name), context));
            documents.emplace(_templates.at(source.name).get(), &bodies.back());
        }
        std::vector<std::pair<std::string, const ObjectBody*>> sceneBodies;
        for (const SourceFile& source : scenes) {
            if (!source.root) continue;
            ReadContext context(_registry, this, _errors, source.file, &deferred);
            bodies.push_back(ReadSceneBody(*source.root, "", context));
            sceneBodies.emplace_back(source.name, &bodies.back());
        }
        // Only values are read here; the objects stay untouched until ApplyTo. The label makes
        // messages start with the type, as in "BiomeConfig.hungerDrainMultiplier".
        for (auto& [name, pending] : _assets) {
            ReadContext context(_registry, this, _errors, pending.file, &deferred);
            context.SetAllowsSceneReferences(false);
            ReadContext::LabelScope label(context, pending.type->name);
            pending.fields = pending.type->schema->Read(
                pending.fieldsNode ? *pending.fieldsNode : pending.noFields, context);
            SchemaBase::CheckRequired(pending.fields, _errors);
        }

        // Trees put together from the bodies, then what needed them all.
        LoadedContent loaded;
        // Expansion needs the bodies of all templates, since each call gets the whole of
        // `documents`; it cannot be merged into the reading loop.
        for (auto& [name, target] : _templates)
            target->SetTree(ExpandTemplate(*target, documents, _errors));
        for (const auto& [name, body] : sceneBodies) {
            auto content = std::make_shared<SceneContent>();
            content->name = name;
            content->root = ExpandScene(*body, documents, _errors);
            loaded.scenes.emplace_back(name, std::move(content));
        }
        // These checks look at finished templates, so they run after every SetTree. They must also
        // run before the templates are moved out below.
        for (const ReadContext::DeferredCheck& check : deferred)
            check(_errors);
        // Data assets get their fields last, when every name they use has its final object.
        for (auto& [name, pending] : _assets) {
            pending.type->schema->ApplyTo(pending.fields, *pending.asset, ApplyContext());
            loaded.assets.emplace_back(name, std::move(pending.asset));
        }
        // Both maps iterate by name, so the lists in the result are sorted by name too.
        for (auto& [name, target] : _templates)
            loaded.templates.emplace_back(name, std::move(target));
        return loaded;
    }

private:
    // What is known of a data asset between its creation and ApplyTo. `fieldsNode` points into the
    // parsed tree, so the `data` vector in Load must stay alive and unchanged until the values are
    // read.
    struct PendingAsset {
        std::unique_ptr<DataAsset> asset;
        const ContentType* type = nullptr;
        std::shared_ptr<const std::string> file;
        const ContentNode* fieldsNode = nullptr;
        ContentNode noFields; ///< Stands in for an absent `fields`, at the line of the type.
        ValueRecord fields;
    };

    void MakeAsset(const SourceFile& source) {
        if (!source.root) return;
        const ContentNode& root = *source.root;
        const std::string& file = *source.file;
        if (!root.IsMap()) {
            _errors.Add(file, root.line, "",
                        "expected a map with the asset's type and fields, got " + root.Describe());
            return;
        }
        // An unknown key is reported but does not stop the asset from being made.
        for (std::size_t i = 0; i < root.keys.size(); ++i) {
            if (root.keys[i] != "type" && root.keys[i] != "fields") {
                _errors.Add(file, root.keyLines[i], root.keys[i], "unknown key");
            }
        }
        const ContentNode* typeNode = root.Find("type");
        if (!typeNode || !typeNode->IsScalar()) {
            _errors.Add(file, typeNode ? typeNode->line : root.line, "type", "a data asset names its type");
            return;
        }
        const ContentType* type = _registry.FindDataAsset(typeNode->text);
        if (!type) {
            _errors.Add(file, typeNode->line, "type", "unknown data asset type \"" + typeNode->text + "\"");
            return;
        }
        // Made now with default fields, so that other files can refer to it whatever the reading
        // order.
        std::unique_ptr<DataAsset> asset = type->make();
        asset->SetName(source.name);
        ContentNode noFields;
        noFields.line = typeNode->line;
        _assets.emplace(
            source.name,
            PendingAsset{std::move(asset), type, source.file, root.Find("fields"), std::move(noFields), {}});
    }

    const ContentRegistry& _registry;
    ContentErrors& _errors;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;
    std::map<std::string, PendingAsset, std::less<>> _assets;
};

} // namespace

// Returns at once; the lock is held only to fill the slot. While a parse is untaken a call does
// nothing, even for another folder.
void ReadFilesAhead(const std::filesystem::path& folder) {
    ParseAhead& ahead = Ahead();
    const std::lock_guard lock(ahead.lock);
    if (ahead.parsed.valid()) return;
    ahead.folder = folder;
    // launch::async forces a thread of its own; the default policy could put the work off until
    // get(). The task holds its own copy of the path.
    ahead.parsed = std::async(std::launch::async, ParseFolder, folder);
}

LoadedContent LoadContent(const std::filesystem::path& folder, const ContentRegistry& registry,
                          ContentErrors& errors) {
    return Loader(registry, errors).Load(folder);
}

} // namespace engine::detail
