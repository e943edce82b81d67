#pragma once

#include <array>
#include <vector>

#include "engine/core/log.h"

namespace engine {

constexpr std::size_t checkedIndex(int index, std::size_t size) {
    if (static_cast<std::size_t>(index) >= size) fault("index out of range");
    return static_cast<std::size_t>(index);
}

/// A vector indexed by `int`, where an index out of range is a fault and not a crash.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int count() const { return static_cast<int>(this->size()); }
    decltype(auto) operator[](int index) { return std::vector<T>::operator[](checkedIndex(index, this->size())); }
    decltype(auto) operator[](int index) const { return std::vector<T>::operator[](checkedIndex(index, this->size())); }
    /// For lists that content may leave short: the entry, or `otherwise` where there is none (no fault).
    T valueOr(int index, T otherwise = T()) const {
        return index >= 0 && index < count() ? std::vector<T>::operator[](static_cast<std::size_t>(index)) : otherwise;
    }
};

/// The same with a fixed length. Write `Array<int, 3> values{};` to start with zeros.
template <class T, int N>
struct Array : std::array<T, N> {
    static constexpr int count() { return N; }
    constexpr T& operator[](int index) { return this->data()[checkedIndex(index, N)]; }
    constexpr const T& operator[](int index) const { return this->data()[checkedIndex(index, N)]; }
    constexpr T valueOr(int index, T otherwise = T()) const {
        return index >= 0 && index < N ? this->data()[index] : otherwise;
    }

    static constexpr Array filledWith(const T& value) {
        Array result{};
        result.fill(value);
        return result;
    }
};

/// An `Array` that counts its own rows: `constexpr auto steps = arrayOf<Vec2>({{1, 0}, {0, 1}});`. A braced list
/// binds only to a plain array, so this is the one place that takes one.
template <class T, std::size_t N>
constexpr Array<T, static_cast<int>(N)> arrayOf(T (&&rows)[N]) {  // NOLINT(modernize-avoid-c-arrays)
    return {std::to_array(std::move(rows))};
}

}  // namespace engine
