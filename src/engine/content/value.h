#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something wrong in a content file. Its text names the file, the line and the field.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A piece of a parsed YAML file that knows where it was written.
struct Value {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;  ///< in its map; the items of a list carry the list's
    std::string scalar;
    std::vector<Value> items;  ///< of a list or a map, in the file's order
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws `ContentError`. `file` is the name that errors give.
    static Value parse(const std::string& text, std::string file);
    static Value parseFile(const std::string& path);

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const Value* find(std::string_view name) const;

    // These throw `ContentError` when the value is of another kind. A null counts as an empty list or map.
    const Value& at(std::string_view name) const;
    const std::string& text() const;
    double number() const;
    int integer() const;
    bool flag() const;
    const std::vector<Value>& list() const;
    const std::vector<Value>& entries() const;
    /// Rejects a map with any other key.
    void allowOnly(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void fail(std::string_view problem) const;
};

}  // namespace engine
