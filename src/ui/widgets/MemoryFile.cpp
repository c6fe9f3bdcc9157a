/*
 * Offers file-like access to a growing buffer in memory. mdopen() creates the object and mclose()
 * frees it. Reading starts at the position and advances it, while writing appends at the end and
 * leaves the position alone.
 */
#include "ui/widgets/MemoryFile.h"

#include <algorithm>

MEMORY* mdopen(std::string_view name, const void* data, std::uint32_t length)
{
    auto* file = new MEMORY{.name = std::string(name)};
    mwrite(data, 1, length, file);
    return file;
}

MEMORY* mopen(std::string_view, char)
{
    return nullptr;
}

MEMORY* mclose(MEMORY* file)
{
    delete file;
    // With `file = mclose(file)` the caller's pointer is cleared as well.
    return nullptr;
}

std::uint32_t mdread(MEMORY* file, void* destination, std::uint32_t count)
{
    return mread(destination, 1, count, file);
}

std::uint32_t mread(void* destination, std::uint32_t itemSize, std::uint32_t itemCount, MEMORY* file)
{
    // mseek() may have gone past the end, where the string's copy() would throw.
    if (file->position >= file->length())
        return 0;
    // In 32 bits, 65536 items of 65536 bytes would wrap to 0.
    const std::uint64_t wanted = std::uint64_t{itemSize} * itemCount;
    // The copy stops at the end: with 10 bytes, position 8 and 5 wanted, it yields 2. The result
    // counts bytes, not items.
    const auto copied =
        static_cast<std::uint32_t>(file->buffer.copy(static_cast<char*>(destination), wanted, file->position));
    file->position += copied;
    return copied;
}

std::uint32_t mwrite(const void* source, std::uint32_t itemSize, std::uint32_t itemCount, MEMORY* file)
{
    if (source)
        file->buffer.append(static_cast<const char*>(source), std::size_t{itemSize} * itemCount);
    // This is the length of the whole buffer, not of the part just written.
    return file->length();
}

void minsert(MEMORY* file, std::string_view text, std::uint32_t offset)
{
    // An offset beyond the end appends, since insert() would throw there.
    file->buffer.insert(std::min(offset, file->length()), text);
}

std::uint32_t mtell(const MEMORY* file)
{
    return file->position;
}

void mseek(MEMORY* file, std::uint32_t offset, int)
{
    file->position = offset;
}
