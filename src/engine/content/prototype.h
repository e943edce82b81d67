#pragma once

#include "engine/content/fields.h"

namespace engine {

/// A loaded scene or template: a flat list of objects, each with a sample of its components, and the references
/// among them resolved to places in that list. Copying it parses and looks up nothing.
class Prototype {
public:
    /// A place in the tree: an object, or one of its components. The default is no place.
    struct Target {
        int node = -1;
        int part = -1;
    };

    struct Part {
        std::unique_ptr<Component> sample;
        std::string label;
        std::vector<Target> targets;  ///< one for each `Ref` among its fields; none if all are empty
    };

    struct Node {
        std::string key;  ///< what paths call it
        std::string name;
        std::string tag;
        int parent = -1;
        std::vector<int> children;
        LayerId layer{};
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
        float angle = 0;
        bool active = true;
        std::vector<Part> parts;
    };

    /// `source` is an object with nothing left to extend.
    void load(const Value& source);

    const Node& root() const { return nodes_.front(); }
    const std::vector<Node>& nodes() const { return nodes_; }

    /// The copies are in the world but not yet active.
    Object& copy(Object* parent) const;
    /// Leaves the root out: its children have no parent.
    std::vector<Object*> copyChildren() const;

private:
    struct PendingLinks {
        Target owner;
        std::vector<Link> links;
    };

    void loadNode(const Value& source, int parent, std::vector<PendingLinks>& pending);
    static Part loadPart(const Value& source, std::vector<Link>& links);
    Target resolve(const Link& link, int from) const;
    Target resolveHandlers(const Link& link, int from) const;
    int follow(const Value& path, std::string_view steps, int from) const;
    int childNamed(int node, std::string_view key) const;
    std::vector<Object*> copyNodes(std::size_t first, Object* parent) const;

    std::vector<Node> nodes_;
};

}  // namespace engine
