#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// A file held in memory, for putting a binary file together or taking it apart. Writes always append; reads move a
/// position of their own. It lives from mdopen() to mclose().
struct MEMORY {
    std::string name;
    std::string buffer;
    std::uint32_t position = 0;

    std::uint32_t length() const { return static_cast<std::uint32_t>(buffer.size()); }
};

/// Opens a file over a copy of the bytes. `data` may be null when `length` is 0.
MEMORY* mdopen(std::string_view name, const void* data, std::uint32_t length);

/// Always null: a memory file cannot be found by its name.
MEMORY* mopen(std::string_view name, char mode);

/// Frees the file and returns null.
MEMORY* mclose(MEMORY* file);

/// Copies up to `count` bytes from the position on and returns how many there were.
std::uint32_t mdread(MEMORY* file, void* destination, std::uint32_t count);

/// As mdread(). The result counts bytes, not items.
std::uint32_t mread(void* destination, std::uint32_t itemSize, std::uint32_t itemCount, MEMORY* file);

/// Appends the items and returns the new length.
std::uint32_t mwrite(const void* source, std::uint32_t itemSize, std::uint32_t itemCount, MEMORY* file);

void minsert(MEMORY* file, std::string_view text, std::uint32_t offset);

std::uint32_t mtell(const MEMORY* file);

/// Moves the position. The offset counts from the start, whatever the origin.
void mseek(MEMORY* file, std::uint32_t offset, int origin = 0);

/// Closes a memory file at the end of its scope.
using MemoryFile = std::unique_ptr<MEMORY>;
