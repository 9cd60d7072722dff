#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

/// A list that holds its first `N` items itself and asks the heap only for more: for the short lists of things made by
/// the hundred in a running frame.
template <class T, std::size_t N>
class SmallList {
public:
    void push_back(const T& item) {
        if (count < N) {
            first[count] = item;
        } else {
            more.push_back(item);
        }
        ++count;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](std::size_t index) { return index < N ? first[index] : more[index - N]; }
    const T& operator[](std::size_t index) const { return index < N ? first[index] : more[index - N]; }

private:
    std::array<T, N> first{};
    std::vector<T> more;
    std::size_t count = 0;
};

}  // namespace engine
