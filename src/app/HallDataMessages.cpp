/*
 * Keeps the player's personal messages in a file of the writable folder. Loading and saving go
 * through a memory buffer and take the same fields in the same order, so a change to one side
 * needs the same change to the other. A new message is appended and the whole list is written
 * again at once. Loading replaces the list in memory, then sorts it and cuts it to the newest 50.
 */
#include "app/HallData.h"

#include "engine/files/Files.h"
#include "support/Clock.h"
#include "support/Log.h"
#include "ui/widgets/MemoryFile.h"
#include "ui/widgets/TimeUtil.h"

#include <algorithm>
#include <bit>
#include <optional>

// The file is a count (int32) and that many records: time (int64), month, day and text length (int32 each), text.
static_assert(std::endian::native == std::endian::little, "the message file is little-endian");

namespace {

constexpr std::size_t kKeptMessages = 50;
constexpr std::int32_t kMaxTextLength = 2047;

std::string filePath()
{
    return engine::files::writablePath() + HallData::GetFileName();
}

template <typename Number>
Number readNumber(MEMORY& file)
{
    // Starting at 0 makes a read that brings nothing count as 0, so a missing file loads as an
    // empty list.
    Number number = 0;
    mread(&number, sizeof number, 1, &file);
    return number;
}

template <typename Number>
void writeNumber(MEMORY& file, Number number)
{
    mwrite(&number, sizeof number, 1, &file);
}

/// A record that the file cuts short keeps what is there. Nothing comes past the end, or after an impossible length.
std::optional<userSystemMsg_t> readRecord(MEMORY& file)
{
    if (mtell(&file) >= file.length())
        return std::nullopt;

    userSystemMsg_t record;
    record.time = readNumber<std::int64_t>(file);
    record.month = readNumber<std::int32_t>(file);
    record.day = readNumber<std::int32_t>(file);
    const auto length = readNumber<std::int32_t>(file);
    // The check comes before the read, because a longer text would run past the buffer below,
    // whose extra zero byte ends a text of the full 2047.
    if (length < 0 || length > kMaxTextLength)
        return std::nullopt;

    char text[kMaxTextLength + 1] = {};
    mread(text, 1, length, &file);
    record.text = text;
    return record;
}

void writeRecord(MEMORY& file, const userSystemMsg_t& record)
{
    // Longer texts are cut to what readRecord() accepts; otherwise one of them would end the next
    // load at its record.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(record.text.size(), kMaxTextLength));
    writeNumber<std::int64_t>(file, record.time);
    writeNumber<std::int32_t>(file, record.month);
    writeNumber<std::int32_t>(file, record.day);
    writeNumber(file, length);
    mwrite(record.text.data(), 1, length, &file);
}

} // namespace

void HallData::LoadMessageRecord()
{
    MEMORY file{.buffer = engine::files::read(filePath()).value_or("")};
    m_persionalMsgList.clear();
    // The stored count is only an upper limit: the loop ends at the first record that cannot be
    // read and keeps those before it.
    for (auto left = readNumber<std::int32_t>(file); left > 0; --left) {
        auto record = readRecord(file);
        if (!record)
            break;
        m_persionalMsgList.push_back(std::move(*record));
    }
    TrimitMessageRecordNums(kKeptMessages);
}

void HallData::SaveMessageRecord() const
{
    MEMORY file;
    writeNumber(file, static_cast<std::int32_t>(m_persionalMsgList.size()));
    for (const userSystemMsg_t& record : m_persionalMsgList)
        writeRecord(file, record);
    if (!engine::files::write(filePath(), file.buffer))
        support::log::warning("cannot write the messages to {}", filePath());
}

void HallData::addPersonalMessage(std::string text)
{
    userSystemMsg_t record{.text = std::move(text), .time = support::Clock::seconds()};
    GetTimeDateYue(record.month, record.day);
    m_persionalMsgList.push_back(std::move(record));
    SaveMessageRecord();
}

void HallData::TrimitMessageRecordNums(std::size_t limit)
{
    // The list has to be in order of time before its front is dropped. The stable sort leaves
    // messages of the same second in the order they had.
    std::ranges::stable_sort(m_persionalMsgList, {}, &userSystemMsg_t::time);
    while (m_persionalMsgList.size() > limit)
        m_persionalMsgList.pop_front();
}
