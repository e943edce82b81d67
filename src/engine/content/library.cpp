/*
 * Finds content files in an ordered list of folders, keeps their parsed YAML, and turns template
 * and scene entries into prototypes. A name leads through `entry` or `document` to its source;
 * `build` then merges in what that source extends, drops what an override set to null, and has a
 * `Prototype` load the result. Loading a component can ask for further templates, so `build`
 * nests, and `depth_` and `unconfirmed_` follow the whole nest until its outermost load ends.
 */
#include "engine/content/library.h"

#include <functional>
#include <set>

#include "engine/content/prototype.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// `find` is const and so returns a const entry; casting that away is legitimate because `map`
// itself came in as mutable.
Value* findEntry(Value& map, std::string_view key) { return const_cast<Value*>(map.find(key)); }

/// Lays `over` onto `base`: maps merge key by key, and anything else is replaced.
void overlay(Value& base, const Value& over) {
    if (!base.isMap() || !over.isMap()) {
        base = over;
        return;
    }
    // The merged map takes its key and place from the override, so later errors point there.
    // Laying {size: 3, tag: x} over {speed: 1, size: 2} gives speed 1, size 3, tag x: present keys
    // keep their position and new ones go to the end.
    base.key = over.key;
    base.file = over.file;
    base.line = over.line;
    for (const Value& entry : over.items) {
        if (Value* present = findEntry(base, entry.key)) {
            overlay(*present, entry);
        } else {
            base.items.push_back(entry);
        }
    }
}

/// Takes out the components and children that an override has set to null.
void dropRemoved(Value& object) {
    // This has to wait until all overlays are done: a null must stay in the tree until it has
    // replaced the inherited entry, or that entry would survive.
    if (Value* components = findEntry(object, "components"))
        std::erase_if(components->items, std::mem_fn(&Value::isNull));
    if (Value* children = findEntry(object, "children")) {
        std::erase_if(children->items, std::mem_fn(&Value::isNull));
        for (Value& child : children->items) dropRemoved(child);
    }
}

}  // namespace

Library::Library(std::vector<fs::path> folders) : folders_(std::move(folders)) {}
Library::~Library() = default;

std::optional<fs::path> Library::locate(const fs::path& relativePath) const {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    for (const fs::path& folder : folders_)
        if (fs::is_regular_file(folder / relativePath, ignored)) return folder / relativePath;
    return std::nullopt;
}

const Value* Library::document(const std::string& relativePath) {
    // A miss is remembered too, as an empty optional, so a file that appears on disk later goes
    // unseen. If parsing throws, nothing is stored and the next call tries again.
    auto known = documents_.find(relativePath);
    if (known == documents_.end()) {
        const std::optional<fs::path> path = locate(relativePath);
        known = documents_.emplace(relativePath, path ? std::optional(Value::parseFile(*path)) : std::nullopt).first;
    }
    return known->second ? &*known->second : nullptr;
}

void Library::addDocument(const std::string& relativePath, const std::string& text) {
    documents_[relativePath] = Value::parse(text, relativePath);
}

const Value* Library::entry(std::string_view folder, std::string_view name) {
    // The last slash parts file from key: "creatures/dragon/body" in "templates" is the key "body"
    // of templates/creatures/dragon.yaml. A name without a slash has no file part and finds
    // nothing.
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const Value* file = document(fmt::format("{}/{}.yaml", folder, name.substr(0, slash)));
    return file ? file->find(name.substr(slash + 1)) : nullptr;
}

std::vector<std::string> Library::fileNames(std::string_view folder, std::string_view ending) const {
    std::set<std::string> names;
    std::error_code missing;
    for (const fs::path& root : folders_) {
        // A root without this folder yields an empty iteration. The set sorts the names and merges
        // those that several roots share.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(root / folder, missing)) {
            const std::string name = file.path().lexically_relative(root / folder).generic_string();
            if (name.ends_with(ending)) names.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    return {names.begin(), names.end()};
}

const Value& Library::templateSource(const Value& name) {
    const Value* source = entry("templates", name.text());
    if (!source) name.fail(fmt::format("there is no template \"{}\"", name.text()));
    return *source;
}

// Merges from weakest to strongest: the extended templates in the order listed, then the object's
// own fields, wherever `extends` stands among them. A null comes back as it is, for `dropRemoved`
// to act on later.
Value Library::expand(const Value& object, std::vector<std::string>& extending) {
    if (object.isNull()) return object;
    Value own{.kind = Value::Kind::Map, .key = object.key, .file = object.file, .line = object.line};
    Value result;
    for (const Value& field : object.entries()) {
        if (field.key == "extends") {
            for (const Value& name : field.isList() ? field.items : std::vector{field}) {
                // `extending` is the chain of templates being expanded right now, children
                // included, so a repeat means endless recursion. Names are popped afterwards,
                // which lets two siblings extend the same template.
                if (std::ranges::count(extending, name.text()))
                    name.fail(fmt::format("\"{}\" contains itself", name.text()));
                extending.push_back(name.text());
                overlay(result, expand(templateSource(name), extending));
                extending.pop_back();
            }
        } else {
            Value& copied = own.items.emplace_back(field);
            if (field.key == "children" && field.isMap())
                for (Value& child : copied.items) child = expand(child, extending);
        }
    }
    // Besides its fields, this restores the object's own key: a child "left" that extends
    // "creatures/dragon/body" must stay "left", not become "body".
    overlay(result, own);
    return result;
}

void Library::build(Prototype& prototype, const Value& source) {
    ++depth_;
    try {
        std::vector<std::string> extending;
        Value expanded = expand(source, extending);
        dropRemoved(expanded);
        prototype.load(expanded);
    } catch (...) {
        // Templates can name each other, so those that loaded during a failed load may point at a broken one.
        if (--depth_ == 0)
            for (const std::string& name : std::exchange(unconfirmed_, {})) templates_.erase(name);
        throw;
    }
    // Only the outermost success confirms the templates, since an enclosing load could still fail
    // after a nested one has finished.
    if (--depth_ == 0) unconfirmed_.clear();
}

Template Library::loadTemplate(const Value& name) {
    if (const auto known = templates_.find(name.text()); known != templates_.end())
        return Template(known->second.get());
    const Value& source = templateSource(name);
    // Registered before it is built, so that a template which names itself, directly or through
    // others, gets this pointer instead of loading forever. The source is looked up first, so an
    // unknown name leaves no entry behind.
    Prototype& prototype = *(templates_[name.text()] = std::make_unique<Prototype>());
    unconfirmed_.push_back(name.text());
    build(prototype, source);
    return Template(&prototype);
}

const Prototype& Library::loadScene(std::string_view name) {
    if (const auto known = scenes_.find(name); known != scenes_.end()) return *known->second;
    const Value* source = document(fmt::format("scenes/{}.yaml", name));
    if (!source) throw ContentError(fmt::format("there is no scene \"{}\"", name));
    if (source->isNull()) source->fail("holds no scene: it is empty, or only comments");
    auto scene = std::make_unique<Prototype>();
    build(*scene, *source);
    // A scene is stored only once it is built, so a failed one is read afresh next time.
    return *scenes_.emplace(name, std::move(scene)).first->second;
}

}  // namespace engine
