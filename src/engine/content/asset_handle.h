#pragma once

namespace engine {

/// What every asset handle is: empty, or content that stays loaded for as long as the game runs, compared by
/// identity. Each handle also has `static load(const Value& name)` for a field, which reports an unknown name
/// through `name.fail`.
template <class Data>
class AssetHandle {
public:
    AssetHandle() = default;

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AssetHandle&) const = default;

protected:
    explicit AssetHandle(const Data* data) : data_(data) {}

    const Data* data_ = nullptr;
};

}  // namespace engine
