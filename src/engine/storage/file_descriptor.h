/*
 * Ties a descriptor to a scope; the negative number of a failed open() is held but not closed.
 */
#pragma once

#include <unistd.h>

namespace engine {

/// Closes what open() returned.
class FileDescriptor {
public:
    explicit FileDescriptor(int opened) : number(opened) {}
    ~FileDescriptor() {
        if (IsOpen()) close(number);
    }
    // A copy would close the same number twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

}  // namespace engine
