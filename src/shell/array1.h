// A fixed array indexed from 1, as the screens number their controls (EQUIPE(1..18), marks 1..9).
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace golazium {

// Wraps a std::array so that index 1 reaches the first item, and throws std::out_of_range for an
// index outside 1..N. Items start value-initialised, numbers at 0; iteration runs in index order.
template <class T, std::size_t N> class Array1 {
public:
    T &operator[](int i) { return m_items.at(slot(i)); }
    const T &operator[](int i) const { return m_items.at(slot(i)); }
    static constexpr int size() { return int(N); }
    static constexpr bool inRange(int i) { return i >= 1 && i <= int(N); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    void fill(const T &value) { m_items.fill(value); }

    friend bool operator==(const Array1 &, const Array1 &) = default;

private:
    // Both operators convert here: with N = 18, index 18 gives position 17, while 0 and 19 throw.
    static std::size_t slot(int i) {
        if (!inRange(i))
            throw std::out_of_range("index outside 1..N");
        return std::size_t(i - 1);
    }
    std::array<T, N> m_items{};
};

} // namespace golazium
