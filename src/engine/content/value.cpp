/*
 * Turns YAML text into a tree of `Value`s and gives checked access to it. `Value::parse` first
 * makes sure that the text is UTF-8, then has yaml-cpp's parser report what it reads to a
 * `Builder`. The lists and maps still being read wait on the stack `open_`, and `place` moves a
 * finished value into the innermost one, or into `result` when none is open. The readers after
 * that check a value when it is asked for, and their failures go through `Value::fail`.
 */
#include "engine/content/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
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

/// Builds the values straight from the parser's events. An alias copies what its anchor named, so a few lines, each
/// naming the one before twice, could spell out more values than memory holds: a file may come to a few values for
/// each of its bytes, and no more.
class Builder final : public YAML::EventHandler {
public:
    Builder(const std::shared_ptr<const std::string>& file, std::size_t bytes)
        : result{.file = file, .line = 1}, file_(file), valuesLeft_(bytes * valuesPerByte + leastValues) {}

    /// Null for a file that holds nothing but comments.
    Value result;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        place(made(Value::Kind::Null, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto named = anchored_.find(anchor);
        if (named == anchored_.end()) fail(mark, "an alias names no anchor before it");
        spend(named->second.count, mark);
        place(named->second.value, 0, true);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Value value = made(Value::Kind::Scalar, mark);
        value.scalar = text;
        place(std::move(value), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open(made(Value::Kind::List, mark), anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open(made(Value::Kind::Map, mark), anchor);
    }
    void OnMapEnd() override { close(); }

private:
    static constexpr std::size_t valuesPerByte = 4;
    // Leaves small files room for aliases: 100 bytes may make 100 * 4 + 4096 = 4496 values.
    static constexpr std::size_t leastValues = 4096;

    // A map's keys and values arrive as alternate events, so whether `key` is set tells `place`
    // which of the two has come.
    struct Open {
        Value value;
        YAML::anchor_t anchor = 0;
        std::size_t firstCount = 0;      ///< of values made when it opened
        std::optional<std::string> key;  ///< read, and waiting for its value
        int keyLine = 0;
    };
    struct Anchored {
        Value value;
        std::size_t count;  ///< of the values in it
    };

    Value made(Value::Kind kind, const YAML::Mark& mark) {
        spend(1, mark);
        return {.kind = kind, .file = file_, .line = mark.line + 1};
    }
    // Copied values go into `madeCount_` as well, so an anchor around aliases knows its
    // spelled-out size. In `a: &a [1, 1]` the list and its items make 3; `b: &b [*a, *a]` then
    // costs 1 + 3 + 3 = 7, and an alias to `b` costs 7 more.
    void spend(std::size_t values, const YAML::Mark& mark) {
        if (values > valuesLeft_) fail(mark, "its aliases spell out far more values than the file holds");
        valuesLeft_ -= values;
        madeCount_ += values;
    }
    [[noreturn]] void fail(const YAML::Mark& mark, std::string_view problem) const {
        throw ContentError(fmt::format("{}:{}: {}", *file_, mark.line + 1, problem));
    }

    void open(Value value, YAML::anchor_t anchor) {
        if (std::ssize(open_) >= maxDepth) value.fail("is nested too deeply");
        // Its items carry its key, so it has to be known before they come.
        if (!open_.empty())
            value.key = open_.back().value.isList() ? open_.back().value.key : open_.back().key.value_or("");
        open_.push_back({.value = std::move(value), .anchor = anchor, .firstCount = madeCount_ - 1});
    }
    void close() {
        Open closed = std::move(open_.back());
        open_.pop_back();
        // Recorded only at the end, so an alias inside its own anchor's collection finds nothing
        // and fails. `place` gets anchor 0 below, or it would overwrite this count with 1.
        if (closed.anchor != 0) anchored_[closed.anchor] = {closed.value, madeCount_ - closed.firstCount};
        place(std::move(closed.value), 0);
    }

    /// Puts a finished value where it belongs: in the list or map that is open, or at the top.
    void place(Value value, YAML::anchor_t anchor, bool isCopy = false) {
        if (anchor != 0) anchored_[anchor] = {value, 1};
        if (open_.empty()) {
            result = std::move(value);
            return;
        }
        Open& parent = open_.back();
        if (parent.value.isList()) {
            value.key = parent.value.key;
            if (isCopy) rekeyItems(value);
            parent.value.items.push_back(std::move(value));
        } else if (!parent.key) {
            if (!value.isScalar()) value.fail("a key must be a single word or text");
            parent.key = std::move(value.scalar);
            parent.keyLine = value.line;
        } else {
            value.key = *std::exchange(parent.key, std::nullopt);
            // An entry reports its key's line, even if the value starts further down. For an alias
            // that is the line where it is used, while the items inside the copy keep the lines of
            // the anchor.
            value.line = parent.keyLine;
            if (parent.value.find(value.key)) value.fail("is written twice");
            if (isCopy) rekeyItems(value);
            parent.value.items.push_back(std::move(value));
        }
    }

    /// The items of a list carry its key, also where an alias puts a copy of it.
    static void rekeyItems(Value& list) {
        // Stops at maps, whose entries have keys of their own.
        if (!list.isList()) return;
        for (Value& item : list.items) {
            item.key = list.key;
            rekeyItems(item);
        }
    }

    std::shared_ptr<const std::string> file_;
    std::size_t valuesLeft_;
    std::size_t madeCount_ = 0;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Anchored> anchored_;
};

// The whole scalar has to be the number: `1.5` as an `int` stops at the point and fails, as does a
// number too large for the type. A value that is no scalar has empty text, which fails too, so the
// kind is not checked first.
template <class Number>
Number parseNumber(const Value& value, std::string_view problem) {
    Number number{};
    std::string_view digits = value.scalar;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // `from_chars` also reads `inf` and `nan`, which `isfinite` turns away.
    if (error != std::errc() || end != digits.end() || !std::isfinite(number)) value.fail(problem);
    return number;
}

/// Where `text` first breaks UTF-8 (a stray byte, a sequence cut short, an overlong or surrogate form), or npos.
std::size_t firstNonUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80             ? 1
                           : (lead & 0xE0) == 0xC0 ? 2
                           : (lead & 0xF0) == 0xE0 ? 3
                           : (lead & 0xF8) == 0xF0 ? 4
                                                   : 0;
        if (length == 0 || at + length > text.size()) return at;
        // Keeps the lead's own bits of the code point: 5, 4 or 3 for lengths 2, 3 and 4. The bytes
        // C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            const auto follow = static_cast<unsigned char>(text[at + next]);
            if ((follow & 0xC0) != 0x80) return at;
            point = point << 6 | (follow & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
        if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return at;
        at += length;
    }
    return std::string_view::npos;
}

}  // namespace

Value Value::parse(const std::string& text, std::string file) {
    const auto name = std::make_shared<const std::string>(std::move(file));
    // The parser would read such bytes as something else and stumble further on, with a message about the structure.
    if (const std::size_t bad = firstNonUtf8(text); bad != std::string_view::npos) {
        const auto before = std::string_view(text).substr(0, bad);
        const std::size_t lineStart = before.rfind('\n');
        // Counted in bytes, from 1. For `ab`, a line break, `c` and a bad byte, `bad` is 4 and
        // `lineStart` is 2, so the column is 4 - 3 + 1 = 2.
        const std::size_t column = bad - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        throw ContentError(
            fmt::format("{}:{}: the byte 0x{:02X} in column {} is not UTF-8 text, which content files are", *name,
                        std::ranges::count(before, '\n') + 1, static_cast<unsigned char>(text[bad]), column));
    }
    Builder builder(name, text.size());
    std::istringstream stream(text);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0. A `ContentError` thrown by the builder is no
        // `YAML::Exception` and passes through as it is.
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
    // Lists have to be kept out here, since their items carry the list's key and could match
    // `name`.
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
    // Needs no check of the kind: `scalar` is empty in a value that is no scalar.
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
    // A value built without a file, or the top one, which has no key, leaves that part out. In
    // full the text reads like `a.yaml:3: speed: must be a number`.
    const std::string place = file ? fmt::format("{}:{}: ", *file, line) : "";
    throw ContentError(key.empty() ? fmt::format("{}{}", place, problem)
                                   : fmt::format("{}{}: {}", place, key, problem));
}

}  // namespace engine
