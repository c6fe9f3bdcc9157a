#pragma once

#include "engine/core/Events.h"

#include <functional>

namespace protocol {

/// What has changed in the session that a screen may be showing. The protocol side tells every screen at once, and each
/// screen that shows the thing redraws it from the session's data, so that none is left showing old figures for want of
/// being named. A screen opened before its data shows that it waits, and fills when the news comes.
enum class News {
    Balances,       ///< chips, diamonds or room cards
    RequestAsked,   ///< a request went, and waits for its answer
    RequestSettled, ///< an answer came to a request that was out; told before the answer's own handler runs
    RequestsLetGo,  ///< a link changed, or a request waited for the deadline, and no answer is awaited any more
    Account,        ///< name, picture, profile or the phone bound to it
    Catalogue,      ///< the shop's goods
    PayRecords,     ///< the purchase history
    PayoutAccount,  ///< the account that exchanged diamonds are paid to, and the contacts
    Exchange,       ///< the answer to an exchange of diamonds, whatever came of it
    PayOrder,       ///< the answer to a purchase order, whatever came of it
    Gifts,          ///< the free rewards and the daily reward
    Wheel,          ///< the lucky wheel's prizes and free spins
    WheelAnswer,    ///< the answer to a spin of the wheel, which an open wheel shows
    SlotPayTable,   ///< the slot machine's prizes
    SlotAnswer,     ///< the answer to a spin of the slot machine, which an open machine shows
    Ranking,        ///< the money ranking
    Notices,        ///< the hall's notices
    SmsCode,        ///< a request for a code by SMS has been answered
    PhoneForm,      ///< a phone's registration, binding or new password has been answered
};

/// Tells every listening screen, before it returns.
void tellScreens(News news);

/// Hears the news from its making to its end: a screen keeps one as a member and starts it in `init`. A listener may
/// close its own screen, and with it this.
class NewsListener {
public:
    NewsListener() = default;
    explicit NewsListener(std::function<void(News)> listener) { listen(std::move(listener)); }
    ~NewsListener() { stop(); }
    NewsListener(const NewsListener&) = delete;
    NewsListener& operator=(const NewsListener&) = delete;

    void listen(std::function<void(News)> listener);
    void stop();

private:
    engine::events::ListenerId m_id = engine::events::ListenerId::None;
};

} // namespace protocol
