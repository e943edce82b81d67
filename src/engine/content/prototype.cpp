/*
 * Reads an expanded object tree into a flat list of nodes with sample components, and copies that
 * list into live objects. Both halves take two passes, because a reference may point at something
 * further on: loading reads all nodes and then resolves the recorded links to node and part
 * indices, and copying makes all objects and then points their references at each other. The
 * second passes rely on `describe` listing its references in the same order each time. `Template`
 * is the handle through which other code reaches a prototype.
 */
#include "engine/content/prototype.h"

#include "engine/content/library.h"
#include "engine/core/world.h"

namespace engine {
namespace {

/// "lid#glow" gives "lid" and "glow"; without the mark the second half is empty.
std::pair<std::string_view, std::string_view> splitAt(char mark, std::string_view text) {
    const std::size_t place = text.find(mark);
    // Both halves are views into `text` and must not outlive it.
    return {text.substr(0, place), place == std::string_view::npos ? "" : text.substr(place + 1)};
}

template <class T>
void readIfGiven(const Value& object, std::string_view name, T& field) {
    if (const Value* value = object.find(name); value && !value->isNull()) readField(*value, field);
}

}  // namespace

void Prototype::load(const Value& source) {
    // The links point at values inside `source`, so they are resolved here, while it still exists,
    // and stored as plain indices.
    std::vector<PendingLinks> pending;
    loadNode(source, -1, pending);
    for (const auto& [owner, links] : pending)
        for (const Link& link : links)
            nodes_[owner.node].parts[owner.part].targets.push_back(resolve(link, owner.node));
}

void Prototype::loadNode(const Value& source, int parent, std::vector<PendingLinks>& pending) {
    source.allowOnly({"name", "layer", "tag", "position", "angle", "scale", "active", "components", "children"});
    // Nodes are numbered parent first: the root is 0, and a parent's index is below those of its
    // children. `copyNodes` depends on this.
    const int index = static_cast<int>(nodes_.size());
    if (parent >= 0) nodes_[parent].children.push_back(index);

    Node& node = nodes_.emplace_back(Node{.key = source.key, .name = source.key, .parent = parent});
    // The key is the default name. Paths go by the key, so giving a different `name` does not
    // break references.
    readIfGiven(source, "name", node.name);
    readIfGiven(source, "tag", node.tag);
    readIfGiven(source, "layer", node.layer);
    readIfGiven(source, "position", node.position);
    readIfGiven(source, "angle", node.angle);
    readIfGiven(source, "active", node.active);
    // A single number scales both sides; otherwise the value is read as a vector.
    if (const Value* scale = source.find("scale"); scale && scale->isScalar()) {
        float both = 1;
        readField(*scale, both);
        node.scale = Vec2(both);
    } else {
        readIfGiven(source, "scale", node.scale);
    }

    if (const Value* components = source.find("components")) {
        for (const Value& component : components->entries()) {
            // The part's index is taken before it is added, so it equals the current size.
            PendingLinks found{{index, static_cast<int>(node.parts.size())}, {}};
            node.parts.push_back(loadPart(component, found.links));
            // If one link needs resolving, the part's whole list is kept, empty links included, so
            // that targets still pair up with fields by position. A part with nothing to resolve
            // gets no targets, and copying skips its linking.
            if (std::ranges::any_of(found.links, [](const Link& link) { return link.path || !link.handlers.empty(); }))
                pending.push_back(std::move(found));
        }
    }
    // `node` is a reference into `nodes_`, which the recursion appends to, so it is not used
    // beyond this point; the children refer to their parent by index.
    if (const Value* children = source.find("children"))
        for (const Value& child : children->entries()) loadNode(child, index, pending);
}

Prototype::Part Prototype::loadPart(const Value& source, std::vector<Link>& links) {
    // The label after "#" tells apart components of one class on the same object, and paths can
    // ask for it.
    const auto [className, label] = splitAt('#', source.key);
    const ComponentClass* type = findComponentClass(className);
    if (!type) source.fail("there is no such component class");

    Part part{type->create(), std::string(label), {}};
    part.sample->class_ = type;
    Fields fields(source, links);
    fields.optional("enabled", part.sample->enabled_);
    // Nested loading starts here: a `Template` field makes the library load that template before
    // `describe` returns.
    part.sample->describe(fields);
    fields.rejectUnknown();
    return part;
}

int Prototype::childNamed(int node, std::string_view key) const {
    for (const int child : nodes_[node].children)
        if (nodes_[child].key == key) return child;
    return -1;
}

// Only the first step searches upwards: "lid/glow" looks for "lid" among the children of `from`,
// then among its parent's, and so on to the root, while "glow" must be a direct child of that
// "lid". Starting with "." uses up the first step, so "./lid" looks only below `from`. Without
// steps, as in "#glow", the result is `from` itself.
int Prototype::follow(const Value& path, std::string_view steps, int from) const {
    int node = from;
    for (bool isFirst = true; !steps.empty(); isFirst = false) {
        const auto [step, rest] = splitAt('/', steps);
        steps = rest;
        if (step == "..") {
            node = nodes_[node].parent;
        } else if (step != ".") {
            while (isFirst && childNamed(node, step) < 0 && nodes_[node].parent >= 0) node = nodes_[node].parent;
            node = childNamed(node, step);
        }
        // Catches a missing child as well as ".." from the root, whose parent is -1, before the
        // index is used again.
        if (node < 0) path.fail(fmt::format(R"("{}" leads to no object from "{}")", path.text(), nodes_[from].key));
    }
    return node;
}

Prototype::Target Prototype::resolve(const Link& link, int from) const {
    if (!link.handlers.empty()) return resolveHandlers(link, from);
    if (!link.path) return {};
    const auto [steps, label] = splitAt('#', link.path->text());
    const int node = follow(*link.path, steps, from);
    // Part -1 stands for the object itself.
    if (!link.accepts) return {node, -1};

    const std::vector<Part>& parts = nodes_[node].parts;
    // The first match in file order wins, so a label is needed to reach a later component of the
    // same class.
    for (int part = 0; part < std::ssize(parts); ++part)
        if ((label.empty() || parts[part].label == label) && link.accepts(parts[part].sample.get()))
            return {node, part};
    link.path->fail(fmt::format("\"{}\" has no component of the right class", link.path->text()));
}

Prototype::Target Prototype::resolveHandlers(const Link& link, int from) const {
    std::string_view label;
    int node = from;
    if (link.path) {
        const auto [steps, named] = splitAt('#', link.path->text());
        label = named;
        node = follow(*link.path, steps, from);
    }
    // With a path only that one object is tried; without one the search climbs from `from` to the
    // root.
    for (; node >= 0; node = link.path ? -1 : nodes_[node].parent) {
        const std::vector<Part>& parts = nodes_[node].parts;
        for (int part = 0; part < std::ssize(parts); ++part) {
            if (!label.empty() && parts[part].label != label) continue;
            // One component must list all the handlers; they cannot be spread over several. The
            // sample is only asked whether it has them, and none is called.
            if (std::ranges::all_of(link.handlers, [&](const std::string& name) {
                    return static_cast<bool>(findPressHandler(*parts[part].sample, name));
                }))
                return {node, part};
        }
    }
    std::string names = link.handlers.front();
    for (std::size_t i = 1; i < link.handlers.size(); ++i) names += " and " + link.handlers[i];
    link.naming->fail(fmt::format("no component {} lists the handler{} {}",
                                  link.path ? fmt::format("at \"{}\"", link.path->text()) : "here or above",
                                  link.handlers.size() > 1 ? "s" : "", names));
}

Object& Prototype::copy(Object* parent) const { return *copyNodes(0, parent).front(); }

std::vector<Object*> Prototype::copyChildren() const {
    // Starting at 1 leaves the root's slot null, so its children are made without a parent, and
    // references to the root come out null. What remains after the erasure is those topmost
    // objects; deeper ones are reached through them.
    std::vector<Object*> objects = copyNodes(1, nullptr);
    std::erase_if(objects, [](const Object* object) { return !object || object->parent_; });
    return objects;
}

std::vector<Object*> Prototype::copyNodes(std::size_t first, Object* parent) const {
    std::vector<Object*> objects(nodes_.size());
    for (std::size_t i = first; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        Object& object = *(objects[i] = &World::current().newObject());
        object.name_ = node.name;
        object.layer_ = node.layer;
        object.localPosition_ = node.position;
        object.localScale_ = node.scale;
        object.localAngle_ = wrapAngle(node.angle);
        object.activeSelf_ = node.active;
        object.setTag(node.tag);
        // The parent has a lower index, so its object already exists.
        object.relink(node.parent < 0 ? parent : objects[node.parent]);
        object.components_.reserve(node.parts.size());
        // Components are added in the order of the parts, so an index into `parts` also fits
        // `components_` below.
        for (const Part& part : node.parts) object.adopt(part.sample->class_->copy(*part.sample), part.sample->class_);
    }

    std::vector<Entity*> targets;
    for (std::size_t i = first; i < nodes_.size(); ++i) {
        for (std::size_t k = 0; k < nodes_[i].parts.size(); ++k) {
            targets.clear();
            for (const auto [node, part] : nodes_[i].parts[k].targets) {
                Object* object = node < 0 ? nullptr : objects[node];
                // A component and an object share only the base `Entity`, and the linking `Fields`
                // casts each target back to the type of its field.
                targets.push_back(object && part >= 0 ? static_cast<Entity*>(object->components_[part].get()) : object);
            }
            if (targets.empty()) continue;
            // Without a source, `Fields` reads no values and only fills references, taking one
            // target for each.
            Fields linker(targets.data());
            objects[i]->components_[k]->describe(linker);
        }
    }
    return objects;
}

Template Template::load(const Value& name) { return World::current().library().loadTemplate(name); }

Template Template::named(std::string_view name) {
    // This value carries no file or line, so an error about the name cannot point to a place in a
    // file.
    return load(Value{.kind = Value::Kind::Scalar, .scalar = std::string(name)});
}

const Prototype& Template::prototype() const {
    if (!data_) fault("use of an empty template");
    return *data_;
}

Vec2 Template::scale() const { return prototype().root().scale; }

// Looks at the root only and for exactly this class, not one derived from it. The result is the
// sample that copies are made from, not a live component.
const Component* Template::peek(const ComponentClass* type) const {
    for (const Prototype::Part& part : prototype().root().parts)
        if (&part.sample->componentClass() == type) return part.sample.get();
    return nullptr;
}

}  // namespace engine
