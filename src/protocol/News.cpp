/*
 * Carries news to the screens over one named engine event, whose std::any payload is cast back to
 * News for each listener.
 */
#include "protocol/News.h"

#include <any>
#include <string_view>
#include <utility>

namespace protocol {
namespace {

constexpr std::string_view kNewsEvent = "protocol.news";

} // namespace

void tellScreens(News news)
{
    engine::events::dispatch(kNewsEvent, news);
}

void NewsListener::listen(std::function<void(News)> listener)
{
    // Without this, the earlier registration's id would be overwritten and it could not be
    // removed.
    stop();
    m_id = engine::events::listen(
        kNewsEvent, [listener = std::move(listener)](const std::any& news) { listener(std::any_cast<News>(news)); });
}

void NewsListener::stop()
{
    engine::events::remove(std::exchange(m_id, engine::events::ListenerId::None));
}

} // namespace protocol
