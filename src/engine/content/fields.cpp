/*
 * Turns parsed content into typed field values, and reports what does not fit at the value that
 * caused it. A component's `describe` names its fields to a `Fields`, whose work depends on how it
 * was set up: it may read them from a source, fill in the owners of press bindings, or answer a
 * query for a handler. While reading, `take` notes each entry it finds, so `rejectUnknown` must
 * come after the last field has been described. Layers given by name need the current world's
 * library.
 */
#include "engine/content/fields.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/library.h"
#include "engine/core/world.h"

namespace engine {

void readField(const Value& value, bool& field) { field = value.flag(); }
void readField(const Value& value, int& field) { field = value.integer(); }
void readField(const Value& value, float& field) {
    // A number that a double holds may still be too large for a float, and would reach the game as infinity.
    field = static_cast<float>(value.number());
    if (!std::isfinite(field)) value.fail("must be a number from -3.4e38 to 3.4e38");
}
void readField(const Value& value, double& field) { field = value.number(); }
void readField(const Value& value, std::string& field) { field = value.text(); }

void readField(const Value& value, Vec2& field) {
    if (!value.isList() || value.items.size() != 2) value.fail("must be [x, y]");
    readField(value.items[0], field.x);
    readField(value.items[1], field.y);
}

void readField(const Value& value, Color& field) {
    std::array<float, 4> channels{1, 1, 1, 1};
    const std::string& hex = value.scalar;
    if (value.isList() && (value.items.size() == 3 || value.items.size() == 4)) {
        for (std::size_t i = 0; i < value.items.size(); ++i) readField(value.items[i], channels[i]);
    } else if ((hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
               hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        // Seven characters give three channels and nine give four: "#ff8000" becomes 1, about
        // 0.502 and 0, and alpha stays at 1. Numbers in a list, by contrast, are taken as they
        // stand, neither scaled nor clamped.
        for (std::size_t i = 0; i < hex.size() / 2; ++i)
            channels[i] = static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255;
    } else {
        value.fail(R"(must be "#rrggbb", "#rrggbbaa" or [r, g, b, a])");
    }
    field = {channels[0], channels[1], channels[2], channels[3]};
}

void readField(const Value& value, LayerId& field) {
    const Value* number = &value;
    // Only text that begins with a digit is read as a number, so "-1" is looked up as a name.
    if (value.text().empty() || !std::isdigit(value.text()[0])) {
        const Value* physics = World::current().library().document("physics.yaml");
        number = physics ? physics->at("layers").find(value.text()) : nullptr;
        if (!number) value.fail(fmt::format("there is no layer \"{}\"", value.text()));
    }
    // A name is blamed where physics.yaml gives it its number.
    if (number->integer() < 0 || number->integer() >= layerCount) number->fail("layers go from 0 to 31");
    field = LayerId{number->integer()};
}

void readField(const Value& value, LayerMask& field) {
    // Starts from no layers, so that the list replaces a default mask instead of adding to it.
    field = {};
    for (const Value& item : value.list()) {
        LayerId layer{};
        readField(item, layer);
        field = field | layer;
    }
}

bool Codes::contains(int code) const {
    return std::ranges::any_of(ranges_,
                               [code](const CodeRange& range) { return range.first <= code && code <= range.last; });
}

void Codes::check(const Value& value, int code) const {
    if (contains(code)) return;
    std::vector<std::string> spans;
    for (const CodeRange& range : ranges_)
        spans.push_back(range.first == range.last ? fmt::format("{}", range.first)
                                                  : fmt::format("{} to {}", range.first, range.last));
    // The last span is taken out to stand after "or": the ranges 1 to 3, 7 and 9 read "1 to 3, 7
    // or 9". This needs at least one range.
    const std::string last = spans.back();
    spans.pop_back();
    value.fail(fmt::format("{} is not a code here: it must be {}{}{}", code, fmt::join(spans, ", "),
                           spans.empty() ? "" : " or ", last));
}

void Fields::checkEntries(const Value& value, const Entries& rule) {
    const std::size_t count = value.list().size();
    if (count != static_cast<std::size_t>(rule.count))
        value.fail(fmt::format("needs {} entries, {}; it has {}", rule.count, rule.each, count));
    // A list of the right size may still hold blanks, which pass only where the rule allows them.
    if (!rule.mayBeEmpty) checkNoneLeftEmpty(value);
}

void Fields::checkEntries(const Value& value, const SomeEntries& rule) {
    if (value.list().empty()) value.fail(fmt::format("needs at least one entry, {}; it has none", rule.what));
    checkNoneLeftEmpty(value);
}

void Fields::checkNoneLeftEmpty(const Value& list) {
    for (std::size_t index = 0; index < list.items.size(); ++index)
        if (list.items[index].isNull())
            list.items[index].fail(fmt::format("entry {} is empty, and it must name something", index));
}

// Goes into lists at any depth, and blames the number itself, not the list around it.
void checkNotNegative(const Value& value) {
    if (value.isList()) {
        for (const Value& item : value.items) checkNotNegative(item);
    } else if (value.number() < 0) {
        value.fail(fmt::format("is {}, and it cannot be below 0", value.scalar));
    }
}

// Runs the component's own `describe` with a `Fields` that carries the query, so handlers need no
// second list elsewhere. The answer is whatever that run left in `found`.
PressHandler findPressHandler(Component& component, std::string_view name) {
    Fields::HandlerQuery query{name, &component, {}};
    Fields fields(query);
    component.describe(fields);
    return std::move(query.found);
}

// With a source, a binding that has a handler adds one link; without a source, one that has a
// handler takes the next target. Both ways pass over a binding without a handler, and the two
// tests must stay alike or owners shift to the wrong binding: if the second of three is empty, two
// links are added and two targets taken.
void Fields::binding(PressBinding& binding) {
    if (query_ || walk_) return;
    if (!source_) {
        if (!binding.handler.empty()) binding.owner = static_cast<Component*>(*targets_++);
        return;
    }
    optional("press", binding.handler);
    optional("value", binding.value);
    optional("gems", binding.gems);
    const Value* owner = take("on", false);
    const Value* press = source_->find("press");
    const Value* gems = source_->find("gems");
    if (gems && press) gems->fail("a pack calls the purchase handlers: it takes no \"press\"");
    if (gems) {
        if (binding.gems <= 0) gems->fail("must be above 0");
        binding.handler = "purchaseGems_success";
    }
    if (binding.handler.empty()) {
        if (owner) owner->fail("names no handler: give \"press\" too");
        return;
    }
    // A missing or blank "on" leaves `path` null. The link of a pack lists both purchase handlers,
    // though the binding itself keeps only the one for success.
    Link link{.path = owner && !owner->isNull() ? owner : nullptr, .naming = gems ? gems : press};
    link.handlers = {binding.handler};
    if (gems) link.handlers.emplace_back("purchaseGems_fail");
    links_->push_back(std::move(link));
}

const Value* Fields::take(std::string_view name, bool isRequired) {
    const Value* value = source_->find(name);
    if (value) taken_.push_back(value);
    // A required field that is present but blank counts as missing. `isLeftOut_` waives the
    // requirement, and the caller may then get null.
    if (isRequired && !isLeftOut_ && (!value || value->isNull()))
        source_->fail(fmt::format("needs the field \"{}\"", name));
    return value;
}

void Fields::rejectUnknown() const {
    // Entries are matched by address, not by name, so this relies on `find` and `entries` handing
    // out the same objects.
    for (const Value& entry : source_->entries())
        if (std::ranges::find(taken_, &entry) == taken_.end())
            entry.fail(fmt::format("is not a field of {}", source_->key));
}

// The result is the position in `words`, so their order carries meaning: among "a", "b" and "c",
// the text "b" gives 1. Reordering the words changes what existing content selects.
int Fields::indexOf(const Value& value, std::initializer_list<std::string_view> words) {
    const auto* found = std::ranges::find(words, value.text());
    if (found == words.end()) value.fail(fmt::format("must be one of: {}", fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

}  // namespace engine
