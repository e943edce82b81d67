#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/content/template.h"
#include "engine/content/value.h"

namespace engine {

/// The content folders and what has been read from them. A file is parsed once, when something first names it,
/// and a scene brings in everything that it can spawn. All failures are `ContentError`s.
///
/// A baked folder mirrors content/: the YAML of scenes, templates, animations, physics and bindings is copied as it is.
class Library {
public:
    explicit Library(std::vector<std::filesystem::path> folders);
    ~Library();

    /// The file in the first folder that has it.
    std::optional<std::filesystem::path> locate(const std::filesystem::path& relativePath) const;
    /// The parsed YAML file, or null if no folder has it.
    const Value* document(const std::string& relativePath);
    /// The entry that a name such as "creatures/dragon/body" means in `folder`, or null.
    const Value* entry(std::string_view folder, std::string_view name);
    /// The paths below `folder`, without their endings, of all files that end in `ending`; sorted.
    std::vector<std::string> fileNames(std::string_view folder, std::string_view ending) const;
    /// Makes `text` stand for a file, as in `addDocument("templates/test.yaml", "box: {}")`.
    void addDocument(const std::string& relativePath, const std::string& text);

    Template loadTemplate(const Value& name);
    const Prototype& loadScene(std::string_view name);

private:
    Value expand(const Value& object, std::vector<std::string>& extending);
    const Value& templateSource(const Value& name);
    void build(Prototype& prototype, const Value& source);

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::optional<Value>> documents_;
    std::map<std::string, std::unique_ptr<Prototype>> templates_;
    std::map<std::string, std::unique_ptr<Prototype>, std::less<>> scenes_;
    std::vector<std::string> unconfirmed_;  ///< templates begun by the load that is under way
    int depth_ = 0;
};

}  // namespace engine
