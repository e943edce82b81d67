#include "engine/content/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

/// Far beyond any real file; it stops an alias that contains itself.
constexpr int maxDepth = 200;

Value convert(const YAML::Node& node, const Value& parent, std::string key, int line, int depth) {
    Value value{.key = std::move(key), .file = parent.file, .line = line};
    if (depth > maxDepth) value.fail("is nested too deeply");
    if (node.IsScalar()) {
        value.kind = Value::Kind::Scalar;
        value.scalar = node.Scalar();
    } else if (node.IsSequence()) {
        value.kind = Value::Kind::List;
        for (const YAML::Node& item : node)
            value.items.push_back(convert(item, value, value.key, item.Mark().line + 1, depth + 1));
    } else if (node.IsMap()) {
        value.kind = Value::Kind::Map;
        for (const auto& entry : node) {
            Value item = convert(entry.second, value, entry.first.Scalar(), entry.first.Mark().line + 1, depth + 1);
            if (value.find(item.key)) item.fail("is written twice");
            value.items.push_back(std::move(item));
        }
    }
    return value;
}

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
    const Value top{.file = std::make_shared<const std::string>(std::move(file))};
    try {
        return convert(YAML::Load(text), top, "", 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", *top.file, error.mark.line + 1, error.msg));
    }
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
