#pragma once

#include <unistd.h>

#include <utility>

namespace zelmo {

/// An open file that closes itself.
class Descriptor {
public:
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

    ~Descriptor()
    {
        if (IsOpen())
            close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

} // namespace zelmo
