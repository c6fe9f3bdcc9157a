#include "support/Str.h"

#include "support/StrAscii.h"

#include <algorithm>

namespace {

constexpr auto kNone = std::string::npos;
constexpr std::string_view kSeparators = "/\\";

} // namespace

icStr icStr::from(std::string_view text)
{
    icStr result;
    result.m_text = text;
    return result;
}

icStr& icStr::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

void icStr::ReAllocate(int amount, bool keepOld)
{
    constexpr int kGranule = 32;
    if (!keepOld)
        m_text.clear();
    m_text.reserve((std::max(amount, 0) + kGranule - 1) / kGranule * kGranule);
}

void icStr::FreeData()
{
    std::string().swap(m_text);
}

void icStr::truncateAt(std::size_t position)
{
    m_text.resize(std::min(position, m_text.size()));
}

void icStr::StripLeading(char c)
{
    m_text.erase(0, m_text.find_first_not_of(c));
}

void icStr::StripLeading(const char* text)
{
    while (StripLeadingOnce(text)) {
    }
}

bool icStr::StripLeadingOnce(const char* text)
{
    const std::string_view prefix = text;
    if (prefix.empty() || !m_text.starts_with(prefix))
        return false;
    m_text.erase(0, prefix.size());
    return true;
}

void icStr::StripTrailing(char c)
{
    truncateAt(m_text.find_last_not_of(c) + 1);
}

void icStr::StripTrailing(const char* text)
{
    while (StripTrailingOnce(text)) {
    }
}

bool icStr::StripTrailingOnce(const char* text)
{
    const std::string_view suffix = text;
    if (suffix.empty() || !m_text.ends_with(suffix))
        return false;
    truncateAt(m_text.size() - suffix.size());
    return true;
}

void icStr::StripTrailingWhitespace()
{
    while (!m_text.empty() && static_cast<unsigned char>(m_text.back()) <= ' ')
        m_text.pop_back();
}

void icStr::StripQuotes()
{
    if (StripLeadingOnce("\""))
        StripTrailingOnce("\"");
}

void icStr::Replace(const char* old, const char* replacement)
{
    const std::string_view sought = old;
    if (sought.empty())
        return;
    std::string result;
    std::size_t done = 0;
    for (std::size_t at; (at = m_text.find(sought, done)) != kNone; done = at + sought.size())
        result.append(m_text, done, at - done).append(replacement);
    m_text = result.append(m_text, done);
}

int icStr::Last(char c) const
{
    const std::size_t at = m_text.rfind(c);
    return at == kNone ? -1 : static_cast<int>(at);
}

icStr icStr::Mid(int start, int count) const
{
    return start < 0 || start >= Length() || count < 1 ? icStr() : from(m_text.substr(start, count));
}

void icStr::BackSlashesToSlashes()
{
    std::ranges::replace(m_text, '\\', '/');
}

void icStr::StripFileExtension()
{
    truncateAt(m_text.rfind('.'));
}

void icStr::StripAbsoluteFileExtension()
{
    truncateAt(m_text.find('.'));
}

void icStr::appendExtension(std::string_view extension)
{
    if (!extension.starts_with('.'))
        m_text += '.';
    m_text += extension;
}

void icStr::SetFileExtension(const char* extension)
{
    StripFileExtension();
    appendExtension(extension);
}

void icStr::DefaultFileExtension(const char* extension)
{
    if (m_text.find('.') == kNone)
        appendExtension(extension);
}

void icStr::DefaultPath(const char* base)
{
    if (m_text.find_first_of(kSeparators) != 0)
        m_text.insert(0, base);
}

void icStr::AppendPath(const char* text)
{
    icStr tail = text;
    if (tail.m_text.empty())
        return;
    tail.StripLeadingOnce("/");
    tail.BackSlashesToSlashes();
    if (!m_text.empty() && !m_text.ends_with('/'))
        m_text += '/';
    m_text += tail.m_text;
}

void icStr::StripFilename()
{
    const std::size_t at = m_text.find_last_of(kSeparators);
    truncateAt(at == kNone ? 0 : at);
}

void icStr::StripPath()
{
    m_text.erase(0, m_text.find_last_of(kSeparators) + 1);
}

void icStr::ExtractFilePath(icStr& out) const
{
    out = from(m_text.substr(0, m_text.find_last_of(kSeparators) + 1));
}

// A closing separator counts as part of the name, so that "a/b/" names the folder "b/".
std::string_view icStr::fileName() const
{
    const std::string_view text = m_text;
    return text.substr(text.substr(0, text.size() - 1).find_last_of(kSeparators) + 1);
}

void icStr::ExtractFileName(icStr& out) const
{
    out = from(fileName());
}

void icStr::ExtractFileBase(icStr& out) const
{
    ExtractFileName(out);
    out.StripAbsoluteFileExtension();
}

void icStr::ExtractFileExtension(icStr& out) const
{
    const std::string_view text = m_text;
    const std::size_t dot = text.substr(0, text.size() - 1).rfind('.');
    out = dot == kNone ? icStr() : from(text.substr(dot + 1));
}

int icStr::FileNameHash() const
{
    constexpr unsigned kFirstWeight = 119;
    constexpr unsigned kBuckets = 1024;
    icStr name;
    StripMediaName(c_str(), name);
    unsigned sum = 0;
    unsigned weight = kFirstWeight;
    for (const signed char c : name.m_text)
        sum += static_cast<unsigned>(c) * weight++;
    return static_cast<int>(sum % kBuckets);
}

void icStr::StripMediaName(const char* name, icStr& out)
{
    out = name;
    out.StripAbsoluteFileExtension();
    std::ranges::transform(out.m_text, out.m_text.begin(), ascii::foldPath);
}

bool icStr::CheckExtension(const char* name, const char* extension)
{
    const std::string_view a = name;
    const std::string_view b = extension;
    if (a.size() < 2 || b.empty())
        return false;
    const int count = std::max(1, static_cast<int>(std::min(a.size(), b.size())) - 1);
    return Icmp(name + a.size() - count, extension + b.size() - count) == 0;
}
