#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/content/value.h"
#include "engine/core/component.h"

/// Lists fields that a file names as the members are named: `REQUIRED_FIELDS(fields, speed, looks);` is
/// `fields.required("speed", speed); fields.required("looks", looks);`, so that a key and its member cannot drift
/// apart. `OPTIONAL_FIELDS` is the same for `optional`, and `PRESS_HANDLERS(fields, Class, name, ...)` lists methods
/// of `Class` as the press handlers of their names.
#define REQUIRED_FIELDS(fields, ...) ENGINE_FIELDS_EACH(ENGINE_FIELD_REQUIRED, fields, __VA_ARGS__)
#define OPTIONAL_FIELDS(fields, ...) ENGINE_FIELDS_EACH(ENGINE_FIELD_OPTIONAL, fields, __VA_ARGS__)
#define PRESS_HANDLERS(fields, Class, ...) ENGINE_FIELDS_EACH(ENGINE_FIELD_HANDLER, (fields, Class), __VA_ARGS__)

// How those lists unroll: `ENGINE_FIELDS_EACH` applies `step(context, name)` to each name in turn, which the
// preprocessor can do only by rescanning, 256 times here, enough for the longest list.
#define ENGINE_FIELD_REQUIRED(fields, name) fields.required(#name, name)
#define ENGINE_FIELD_OPTIONAL(fields, name) fields.optional(#name, name)
#define ENGINE_FIELD_HANDLER(context, name) ENGINE_FIELD_HANDLER_IN(name, ENGINE_FIELDS_UNPACK context)
#define ENGINE_FIELD_HANDLER_IN(name, ...) ENGINE_FIELD_HANDLER_OF(name, __VA_ARGS__)
#define ENGINE_FIELD_HANDLER_OF(name, fields, Class) fields.handler(#name, &Class::name)
#define ENGINE_FIELDS_UNPACK(...) __VA_ARGS__
#define ENGINE_FIELDS_EACH(step, context, ...) \
    __VA_OPT__(ENGINE_FIELDS_RESCAN(ENGINE_FIELDS_NEXT(step, context, __VA_ARGS__)))
#define ENGINE_FIELDS_NEXT(step, context, name, ...) \
    step(context, name) __VA_OPT__(; ENGINE_FIELDS_AGAIN ENGINE_FIELDS_PARENS(step, context, __VA_ARGS__))
#define ENGINE_FIELDS_PARENS ()
#define ENGINE_FIELDS_AGAIN() ENGINE_FIELDS_NEXT
#define ENGINE_FIELDS_RESCAN(...) \
    ENGINE_FIELDS_RESCAN4(ENGINE_FIELDS_RESCAN4(ENGINE_FIELDS_RESCAN4(ENGINE_FIELDS_RESCAN4(__VA_ARGS__))))
#define ENGINE_FIELDS_RESCAN4(...) \
    ENGINE_FIELDS_RESCAN2(ENGINE_FIELDS_RESCAN2(ENGINE_FIELDS_RESCAN2(ENGINE_FIELDS_RESCAN2(__VA_ARGS__))))
#define ENGINE_FIELDS_RESCAN2(...) \
    ENGINE_FIELDS_RESCAN1(ENGINE_FIELDS_RESCAN1(ENGINE_FIELDS_RESCAN1(ENGINE_FIELDS_RESCAN1(__VA_ARGS__))))
#define ENGINE_FIELDS_RESCAN1(...) __VA_ARGS__

namespace engine {

class AnimationSet;
class Image;
class Template;

/// Told of every picture, animation set and template that a component's fields name, by `Fields(AssetWalk&)`.
struct AssetWalk {
    virtual void image(const Image& image) = 0;
    virtual void animation(const AnimationSet& set) = 0;
    virtual void spawnable(const Template& spawnable) = 0;

protected:
    ~AssetWalk() = default;
};

void readField(const Value& value, bool& field);
void readField(const Value& value, int& field);
void readField(const Value& value, float& field);
void readField(const Value& value, double& field);
void readField(const Value& value, std::string& field);
void readField(const Value& value, Vec2& field);
void readField(const Value& value, Color& field);
void readField(const Value& value, LayerId& field);
void readField(const Value& value, LayerMask& field);

/// What a list in a file must hold beyond its entries' type: exactly `count` entries, `each` saying what for (as in
/// "one for each world"), and none of them `~` unless `mayBeEmpty`. An optional list of this kind that a file leaves
/// out is `count` empty entries, so code can index it without a test of its length.
struct Entries {
    int count = 0;
    std::string_view each;
    bool mayBeEmpty = false;
};

/// What a list in a file that code draws from must hold: at least one entry, `what` saying what they are (as in "the
/// boxes that the level draws from"), and none of them `~`.
struct SomeEntries {
    std::string_view what;
};

/// A size, radius or other length in a file that cannot be below 0; of a vector, neither side.
struct NotNegative {};
inline constexpr NotNegative notNegative;
/// Fails on `value`, a number or a list of them, if it is below 0, as `notNegative` does for a field.
void checkNotNegative(const Value& value);

/// The codes from `first` to `last`, both included.
struct CodeRange {
    int first = 0;
    int last = 0;
};
/// The codes that a whole number or enum in a file may hold: a few ranges, in rising order, kept by the caller
/// (a `constexpr` table).
class Codes {
public:
    template <std::size_t N>
    constexpr Codes(const std::array<CodeRange, N>& ranges) : ranges_(ranges) {}  // NOLINT(google-explicit-constructor)
    bool contains(int code) const;
    /// Fails on `value` unless it is one of the codes.
    void check(const Value& value, int code) const;

private:
    std::span<const CodeRange> ranges_;
};

/// A reference that a file makes to another part of its tree, to be resolved once the whole tree is read.
struct Link {
    const Value* path = nullptr;            ///< null: the field stays empty, unless it wants handlers
    bool (*accepts)(Component*) = nullptr;  ///< null: it wants the object itself
    /// Press handlers that the component must list; without a path it is sought on the object and then above it.
    std::vector<std::string> handlers;
    const Value* naming = nullptr;  ///< what to blame when no component lists them
};

/// What a button in a file calls when it is pressed: a handler that a component lists, with an optional number.
struct PressBinding {
    Ref<Component> owner;
    std::string handler;  ///< empty: the button is bound in code, or not at all
    int value = 0;
    /// A store pack: pressing it offers these gems, and the owner's `purchaseGems_success` or `purchaseGems_fail`
    /// hears how that went. 0: not a pack.
    int gems = 0;
};

/// A press handler that a component lists; it takes the binding's number, or nothing.
using PressHandler = std::function<void(int)>;
/// The handler of that name that `component`'s class lists, or an empty function.
PressHandler findPressHandler(Component& component, std::string_view name);

/// What a component lists its fields to. The one list serves to load and check a file, and to point a
/// spawned copy's references at its own parts.
///
/// A field can be a flag, number, text, `Vec2`, `Color`, `LayerId`, `LayerMask`, enum (by number), asset handle
/// (anything with `static T load(const Value&)`), `Ref`, a struct with its own `describe`, or a `List`, `Array`,
/// vector or optional of these.
class Fields {
public:
    /// For loading `source`, a map.
    Fields(const Value& source, std::vector<Link>& links) : source_(&source), links_(&links) {}
    /// For linking a copy: one target for each link that loading recorded.
    explicit Fields(Entity* const* targets) : targets_(targets) {}
    /// For finding a press handler by name: everything else that `describe` lists is passed over.
    struct HandlerQuery {
        std::string_view name;
        Component* component = nullptr;
        PressHandler found;
    };
    explicit Fields(HandlerQuery& query) : query_(&query) {}
    /// For finding what a component can show or spawn: only the asset handles are visited.
    explicit Fields(AssetWalk& walk) : walk_(&walk) {}

    /// Lists a press handler, which buttons in files name (by convention, "buttonpress_" and what it does). A method
    /// that takes an int gets the button's number.
    template <class C>
    void handler(std::string_view name, void (C::*method)()) {
        if (query_ && query_->name == name)
            query_->found = [self = static_cast<C*>(query_->component), method](int) { (self->*method)(); };
    }
    template <class C>
    void handler(std::string_view name, void (C::*method)(int)) {
        if (query_ && query_->name == name)
            query_->found = [self = static_cast<C*>(query_->component), method](int value) { (self->*method)(value); };
    }
    /// A button's binding: the handler's name, where it lives, its number and the pack's gems, in fields of these
    /// names. Loading fails on a handler that the component there does not list.
    void binding(PressBinding& binding);

    template <class T>
    void required(std::string_view name, T& field) {
        visit(source_ ? take(name, true) : nullptr, field);
    }
    template <class T>
    void optional(std::string_view name, T& field) {
        visit(source_ ? take(name, false) : nullptr, field);
    }
    /// A field with a rule beyond its type: a list that must have an entry for each of something (`Entries`) or at
    /// least one (`SomeEntries`), a whole number or enum that must be one of a set of `Codes`, or a length that
    /// cannot be below 0 (`notNegative`).
    template <class T, class Rule>
    void required(std::string_view name, T& field, const Rule& rule) {
        visitRuled(source_ ? take(name, true) : nullptr, field, rule);
    }
    template <class T, class Rule>
    void optional(std::string_view name, T& field, const Rule& rule) {
        visitRuled(source_ ? take(name, false) : nullptr, field, rule);
    }
    /// An optional enum written as a word; `words` are in the order of its values.
    template <class Enum>
    void choice(std::string_view name, Enum& field, std::initializer_list<std::string_view> words) {
        if (const Value* value = source_ ? take(name, false) : nullptr)
            field = static_cast<Enum>(indexOf(*value, words));
    }
    /// A rule about the fields listed so far. A file that breaks it does not load.
    void check(bool holds, std::string_view problem) const {
        if (source_ && !holds) source_->fail(problem);
    }

    /// After `describe`: fails on a key that nothing asked for.
    void rejectUnknown() const;

private:
    const Value* take(std::string_view name, bool isRequired);
    static int indexOf(const Value& value, std::initializer_list<std::string_view> words);

    /// `value` is null for a field that the file leaves out, and always while linking.
    template <class T>
    void visit(const Value* value, T& field) {
        if (value && value->isNull()) value = nullptr;
        if constexpr (requires { readField(*value, field); }) {
            if (value) readField(*value, field);
        } else if constexpr (std::is_enum_v<T>) {
            if (value) field = static_cast<T>(value->integer());
        } else if constexpr (requires { T::load(*value); }) {
            if (value) {
                field = T::load(*value);
            } else if (walk_) {
                walkAsset(field);
            }
        } else if constexpr (requires { field.describe(*this); }) {
            visitStruct(value, field);
        } else if constexpr (requires { field.has_value(); }) {
            if (value) field.emplace();
            if (field) visit(value, *field);
        } else {
            visitList(value, field);
        }
    }

    template <class T>
    void visitRuled(const Value* value, T& field, const Entries& rule) {
        if (value && value->isNull()) value = nullptr;
        if (source_) {
            if (value) {
                checkEntries(*value, rule);
            } else {
                // Sized before its entries are visited, so that linking a copy meets as many as loading did.
                field = T(static_cast<std::size_t>(rule.count));
            }
        }
        visit(value, field);
    }
    static void checkEntries(const Value& value, const Entries& rule);

    template <class T>
    void visitRuled(const Value* value, T& field, const SomeEntries& rule) {
        if (value && value->isNull()) value = nullptr;
        if (source_ && value) checkEntries(*value, rule);
        visit(value, field);
    }
    static void checkEntries(const Value& value, const SomeEntries& rule);
    static void checkNoneLeftEmpty(const Value& list);

    template <class T>
    void visitRuled(const Value* value, T& field, const Codes& codes) {
        if (value && value->isNull()) value = nullptr;
        visit(value, field);
        if (source_ && value) codes.check(*value, static_cast<int>(field));
    }

    template <class T>
    void visitRuled(const Value* value, T& field, NotNegative) {
        if (value && value->isNull()) value = nullptr;
        visit(value, field);
        if (source_ && value) checkNotNegative(*value);
    }

    template <class T>
    void walkAsset(const T& asset) {
        if constexpr (std::is_same_v<T, Image>) {
            walk_->image(asset);
        } else if constexpr (std::is_same_v<T, AnimationSet>) {
            walk_->animation(asset);
        } else if constexpr (std::is_same_v<T, Template>) {
            walk_->spawnable(asset);
        }
    }

    template <class T>
    void visit(const Value* value, Ref<T>& field) {
        if (query_ || walk_) return;
        if (!source_) {
            field = static_cast<T*>(*targets_++);
            return;
        }
        Link& link = links_->emplace_back(Link{value && !value->isNull() ? value : nullptr});
        if constexpr (!std::is_same_v<T, Object>)
            link.accepts = [](Component* candidate) { return componentAs<T>(candidate) != nullptr; };
    }

    template <class T>
    void visitStruct(const Value* value, T& field) {
        if (!source_) return field.describe(*this);
        const Value nothing;
        Fields inner(value ? *value : nothing, *links_);
        inner.isLeftOut_ = value == nullptr;
        field.describe(inner);
        inner.rejectUnknown();
    }

    template <class T>
    void visitList(const Value* value, T& field) {
        if (value) {
            if constexpr (requires { field.resize(0); }) field = T(value->list().size());
            if (value->list().size() != field.size()) value->fail(fmt::format("needs {} entries", field.size()));
        }
        std::size_t index = 0;
        for (auto&& entry : field) {
            const Value* item = value ? &value->items[index++] : nullptr;
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                if (item) entry = item->flag();
            } else {
                visit(item, entry);
            }
        }
    }

    const Value* source_ = nullptr;
    std::vector<Link>* links_ = nullptr;
    std::vector<const Value*> taken_;
    bool isLeftOut_ = false;  ///< an optional struct that the file does not give requires nothing
    Entity* const* targets_ = nullptr;
    HandlerQuery* query_ = nullptr;
    AssetWalk* walk_ = nullptr;
};

}  // namespace engine
