#include "engine/content/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

/// Far beyond any real file.
constexpr int maxDepth = 200;

/// Builds the values straight from the parser's events. Aliases are refused: a few of them, each naming the one
/// before twice, would spell out more values than memory holds.
class Builder final : public YAML::EventHandler {
public:
    explicit Builder(const std::shared_ptr<const std::string>& file) : result{.file = file, .line = 1}, file_(file) {}

    /// Null for a file that holds nothing but comments.
    Value result;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { place(made(Value::Kind::Null, mark)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        fail(mark, "an alias (*) stands here; content files write each value out in full");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
        Value value = made(Value::Kind::Scalar, mark);
        value.scalar = text;
        place(std::move(value));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        open(made(Value::Kind::List, mark));
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        open(made(Value::Kind::Map, mark));
    }
    void OnMapEnd() override { close(); }

private:
    struct Open {
        Value value;
        std::optional<std::string> key;  ///< read, and waiting for its value
        int keyLine = 0;
    };

    Value made(Value::Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = file_, .line = mark.line + 1};
    }
    [[noreturn]] void fail(const YAML::Mark& mark, std::string_view problem) const {
        throw ContentError(fmt::format("{}:{}: {}", *file_, mark.line + 1, problem));
    }

    void open(Value value) {
        if (std::ssize(open_) >= maxDepth) value.fail("is nested too deeply");
        // Its items carry its key, so it has to be known before they come.
        if (!open_.empty())
            value.key = open_.back().value.isList() ? open_.back().value.key : open_.back().key.value_or("");
        open_.push_back({.value = std::move(value)});
    }
    void close() {
        Value value = std::move(open_.back().value);
        open_.pop_back();
        place(std::move(value));
    }

    /// Puts a finished value where it belongs: in the list or map that is open, or at the top.
    void place(Value value) {
        if (open_.empty()) {
            result = std::move(value);
            return;
        }
        Open& parent = open_.back();
        if (parent.value.isList()) {
            value.key = parent.value.key;
            parent.value.items.push_back(std::move(value));
        } else if (!parent.key) {
            if (!value.isScalar()) value.fail("a key must be a single word or text");
            parent.key = std::move(value.scalar);
            parent.keyLine = value.line;
        } else {
            value.key = *std::exchange(parent.key, std::nullopt);
            value.line = parent.keyLine;
            if (parent.value.find(value.key)) value.fail("is written twice");
            parent.value.items.push_back(std::move(value));
        }
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
};

template <class Number>
Number parseNumber(const Value& value, std::string_view problem) {
    Number number{};
    std::string_view digits = value.scalar;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc() || end != digits.end() || !std::isfinite(number)) value.fail(problem);
    return number;
}

}  // namespace

Value Value::parse(const std::string& text, std::string file) {
    const auto name = std::make_shared<const std::string>(std::move(file));
    Builder builder(name);
    std::istringstream stream(text);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", *name, error.mark.line + 1, error.msg));
    }
    return std::move(builder.result);
}

Value Value::parseFile(const std::string& path) {
    const std::ifstream file(path);
    if (!file) throw ContentError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

const Value* Value::find(std::string_view name) const {
    if (!isMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

const Value& Value::at(std::string_view name) const {
    const Value* found = find(name);
    if (!found) fail(fmt::format("needs the field \"{}\"", name));
    return *found;
}

const std::string& Value::text() const {
    if (!isScalar()) fail("must be a single word or text");
    return scalar;
}

double Value::number() const { return parseNumber<double>(*this, "must be a number"); }
int Value::integer() const { return parseNumber<int>(*this, "must be a whole number"); }

bool Value::flag() const {
    if (scalar != "true" && scalar != "false") fail("must be true or false");
    return scalar == "true";
}

const std::vector<Value>& Value::list() const {
    if (!isList() && !isNull()) fail("must be a list");
    return items;
}

const std::vector<Value>& Value::entries() const {
    if (!isMap() && !isNull()) fail("must be a map");
    return items;
}

void Value::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const Value& entry : entries())
        if (std::ranges::find(names, entry.key) == names.end()) entry.fail("is not a known field");
}

void Value::fail(std::string_view problem) const {
    const std::string place = file ? fmt::format("{}:{}: ", *file, line) : "";
    throw ContentError(key.empty() ? fmt::format("{}{}", place, problem)
                                   : fmt::format("{}{}: {}", place, key, problem));
}

}  // namespace engine
