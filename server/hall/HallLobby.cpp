/*
 * Answers the lobby's requests: rooms and their fees, the way to a table, version, online counts,
 * ranking, statistics, areas and notices. The rooms are pushed by the login; the rest are handlers
 * that run only after it, so they use the session's account without a null check. Each one reads
 * its fields in the order they were sent, then builds one reply whose field order the client
 * depends on.
 */
#include "server/hall/HallServer.h"

#include "server/hall/Texts.h"
#include "server/table/Bots.h"
#include "server/table/TableServer.h"
#include "server/web/WebServer.h"

namespace server {
namespace {

// These numbers go out in the reply, so they are part of the protocol and must keep their values.
enum class AddressResult { Granted = 0, NoSuchRoom = 300, TooLittleMoney = 400 };

/// Thirty rows fit in one packet with the longest names and picture addresses.
constexpr std::size_t kRankingRows = 30;

// Global must stay first: it is the fallback of sendAreas. Areas without a country of their own
// hold the enum's zero value, and a search for zero stops at Global before it reaches them.
constexpr struct {
    int id;
    const char* name;
    CountryArea home;
} kAreas[] = {
    {1, "Global", {}},
    {2, "China", CountryArea::China},
    {3, "Italy", CountryArea::Italy},
    {4, "France", {}},
    {5, "USA", {}},
    {6, "Thailand", CountryArea::Thailand},
    {7, "Indonesia", CountryArea::Indonesia},
    {8, "Hong Kong", CountryArea::HongKong},
    {9, "Taiwan", CountryArea::Taiwan},
    {10, "Macao", CountryArea::Macao},
};

/// The client drops every plain space from the notes, so no-break spaces keep their words apart.
std::string releaseNotes(Language language)
{
    std::string notes;
    // Going byte by byte is enough, since in UTF-8 the byte of a plain space never occurs inside a
    // longer character.
    for (const char byte : textFor(Text::NewVersion, language))
        notes += byte == ' ' ? std::string("\u00A0") : std::string(1, byte);
    return notes;
}

} // namespace

void HallServer::pushRooms(const Session& session)
{
    Message rooms(Command::RoomList);
    Message fees(Command::RoomFees);
    rooms.int32(allStakes().size());
    fees.int32(allStakes().size());
    // Room ids are not stored anywhere; they count the stakes from 1, so reordering allStakes()
    // renumbers the rooms.
    int id = 0;
    for (const Stakes& stakes : allStakes()) {
        rooms.int32(++id).int32(stakes.level).int16(stakes.currency()).int32(stakes.smallBlind);
        rooms.int32(stakes.minBuyIn()).int32(stakes.maxBuyIn());
        rooms.int32(stakes.minBuyIn()).int32(stakes.suitsUpTo()).int32(0);
        fees.int32(stakes.currency()).int32(stakes.level).int32(stakes.smallBlind).text("0");
    }
    send(session, rooms);
    send(session, fees);
}

// A chosen room: Int small blind, Int, Int room type. A quick start: Int, Int room type.
void HallServer::sendTableAddress(Session& session, icBnetPacket& request)
{
    const Account& account = *session.account;
    // Comes before the request is judged, so it happens even when the answer turns out to be a
    // refusal.
    m_tables.releasePlace(account);

    const bool isChosen = commandOf(request) == Command::TableAddress;
    // Only a chosen room sends this leading number. Reading it for a quick start would shift the
    // fields that follow.
    const Chips smallBlind = isChosen ? request.ReadInt() : 0;
    request.ReadInt();
    const Currency currency = currencyOf(request.ReadInt());
    // Only a chosen room can come out null. A quick start always gets some stakes, but may still
    // fail the buy-in check below.
    const Stakes* stakes = isChosen ? findStakes(currency, smallBlind) : &stakesSuiting(account, currency);

    // A quick start is answered under this command too, not under its own.
    Message reply(Command::TableAddress);
    if (!stakes)
        reply.int32(AddressResult::NoSuchRoom).text("");
    else if (account.balance(currency) < stakes->minBuyIn())
        reply.int32(AddressResult::TooLittleMoney).text("");
    else
        m_context.addressIn(reply.int32(AddressResult::Granted).text(""));
    send(session, reply);
}

// Int channel, Int language
void HallServer::sendVersion(Session& session, icBnetPacket& request)
{
    request.ReadInt();
    const auto language = static_cast<Language>(request.ReadInt());
    const Rigging& rigging = m_context.rigging;
    Message reply(Command::Version);
    reply.int32(rigging.newestVersion).text(releaseNotes(language)).byte(rigging.updateIsForced);
    send(session, reply.text(m_webAddress + "/update/project.manifest").text(m_webAddress + kUploadPath));
}

void HallServer::sendOnlineCounts(Session& session, icBnetPacket&)
{
    // The bots who would come if a table were opened count too, fewer the higher the room.
    Message reply(Command::OnlineCounts);
    reply.int32(allStakes().size());
    int crowd = 420;
    for (const Stakes& stakes : allStakes()) {
        reply.int32(stakes.smallBlind).int32(crowd + m_tables.visitorCount(stakes));
        // Whole-number division, room by room: 420, 350, 291 and so on. The visitors of the room
        // are added to the reply only and do not feed into the next step.
        crowd = crowd * 5 / 6;
    }
    send(session, reply);
}

void HallServer::sendRanking(Session& session, icBnetPacket&)
{
    // Pointers spare a copy of every account, and let the player's own row be found by address.
    std::vector<const Account*> ranked;
    for (const Account& bot : m_tables.bots())
        ranked.push_back(&bot);
    for (const auto& [id, account] : m_context.accounts.all())
        ranked.push_back(&account);
    // Being stable, the sort leaves bots ahead of players with equal chips, as they were added
    // first.
    std::ranges::stable_sort(ranked, std::greater(), &Account::chips);
    // Taken before the list is cut, so a player at index 41 is told rank 42 although his row is
    // not sent.
    const auto ownRank = std::ranges::find(ranked, session.account) - ranked.begin() + 1;
    // The minimum matters: with fewer than thirty accounts a plain resize would add null pointers,
    // which the loop below would follow.
    ranked.resize(std::min(ranked.size(), kRankingRows));

    Message reply(Command::Ranking);
    reply.int16(0).text(session.account->nickname).int64(session.account->chips).int32(ownRank);
    reply.byte(1).int32(ranked.size());
    int rank = 0;
    for (const Account* account : ranked) {
        reply.int32(account->id).int64(account->chips).text(account->nickname).int32(account->head);
        reply.text(account->headUrl).byte(account->sex).int32(++rank);

        const Table* table = m_tables.tableOf(*account);
        // A bot counts as sitting at its home table, a player at the table he is at now; 0 means
        // none.
        const int tableNumber = account->isBot ? homeTableOf(*account) : table ? table->setup().number : 0;
        // The player's own row is marked away too. An address and table number follow the flag
        // only when it is 0, so rows differ in length.
        const bool isAway = tableNumber == 0 || account == session.account;
        reply.byte(isAway);
        if (!isAway)
            m_context.addressIn(reply).int32(tableNumber);
    }
    send(session, reply);
}

void HallServer::sendStatistics(Session& session, icBnetPacket&)
{
    const Account& account = *session.account;
    Message reply(Command::PersonalInfo);
    reply.int32(account.wins).int32(account.losses).int32(account.score());
    send(session, reply.int32(account.experience).int32(account.level));
}

// Int country
void HallServer::sendAreas(Session& session, icBnetPacket& request)
{
    const auto country = static_cast<CountryArea>(request.ReadInt());
    const auto* home = std::ranges::find_if(kAreas, [country](const auto& area) { return area.home == country; });

    Message reply(Command::ServerAreas);
    // A country without an area, such as Vietnam, falls back to the first row and gets id 1.
    reply.int32((home != std::end(kAreas) ? home : kAreas)->id).int32(std::size(kAreas));
    for (const auto& area : kAreas)
        reply.int32(area.id).text(area.name).int32(0);
    send(session, reply);
}

// Int language
void HallServer::sendNotices(Session& session, icBnetPacket& request)
{
    const auto language = static_cast<Language>(request.ReadInt());
    const auto notices = {Text::WelcomeNotice, Text::PlayMoneyNotice, Text::DailyNotice};
    Message reply(Command::SystemMessages);
    reply.int16(notices.size());
    for (const Text notice : notices)
        reply.text(textFor(notice, language)).text("");
    send(session, reply);
}

} // namespace server
