/*
 * Routes each packet of a hall link to its handler and keeps one session per link, which ties the
 * link to an account once a login succeeds. It also holds what the handlers share: sending, plain
 * results, finding an account's session, and pushing account data. Sessions point to accounts but
 * do not own them, so a closed link ends the session and leaves the account alone.
 */
#include "server/hall/HallServer.h"

#include "server/table/TableServer.h"
#include "server/web/WebServer.h"

namespace server {

// The web address is copied once, here, so the web server must already know it when the hall is
// built.
HallServer::HallServer(Context& context, TableServer& tables, PayDesk& payDesk, const WebServer& web)
    : m_context(context), m_tables(tables), m_payDesk(payDesk), m_web(web), m_webAddress(web.address())
{}

void HallServer::handle(LinkId link, icBnetPacket& packet)
{
    using Handlers = std::map<Command, void (HallServer::*)(Session&, icBnetPacket&)>;
    // Open to links without an account, so these handlers must check session.account before they
    // use it.
    static const Handlers forAnyone = {
        {Command::FeatureSwitches, &HallServer::sendSwitches}, {Command::GuestLogin, &HallServer::logInVisitor},
        {Command::FacebookLogin, &HallServer::logInSocially},  {Command::PhoneLogin, &HallServer::logInByPhone},
        {Command::SendCode, &HallServer::sendSmsCode},         {Command::RegisterPhone, &HallServer::registerPhone},
        {Command::BindPhone, &HallServer::registerPhone},      {Command::ResetPassword, &HallServer::resetPassword},
    };
    // These handlers may dereference session.account at once. A new one belongs here unless it has
    // to work without a login.
    static const Handlers afterLogin = {
        {Command::ChangeUserInfo, &HallServer::changeProfile},
        {Command::UploadHead, &HallServer::changeHeadUrl},
        {Command::TableAddress, &HallServer::sendTableAddress},
        {Command::QuickStartAddress, &HallServer::sendTableAddress},
        {Command::Version, &HallServer::sendVersion},
        {Command::OnlineCounts, &HallServer::sendOnlineCounts},
        {Command::Ranking, &HallServer::sendRanking},
        {Command::PersonalInfo, &HallServer::sendStatistics},
        {Command::ServerAreas, &HallServer::sendAreas},
        {Command::SystemMessages, &HallServer::sendNotices},
        {Command::ShopCatalogue, &HallServer::sendCatalogue},
        {Command::WebPay, &HallServer::openOrder},
        {Command::PurchaseReport, &HallServer::takeStoreReport},
        {Command::PayRecords, &HallServer::sendPurchases},
        {Command::BindPayoutAccount, &HallServer::bindPayoutAccount},
        {Command::ExchangeDiamonds, &HallServer::exchangeDiamonds},
        {Command::LoginReward, &HallServer::payDailyReward},
        {Command::VersionReward, &HallServer::payVersionReward},
        {Command::WheelSpin, &HallServer::spinWheel},
        {Command::SlotHelp, &HallServer::sendPayTable},
        {Command::SlotSpin, &HallServer::spinSlot},
    };

    // The first packet of a link creates its session; later ones find it unchanged, with its
    // account and token. Map nodes do not move, so the reference stays good while other links come
    // and go.
    Session& session = m_sessions.try_emplace(link, Session{link}).first->second;
    const Command command = commandOf(packet);
    // A login command is accepted again on a link that is already logged in. A command in neither
    // table, or one that comes too early, is dropped without an answer.
    if (forAnyone.contains(command))
        (this->*forAnyone.at(command))(session, packet);
    else if (session.account && afterLogin.contains(command))
        (this->*afterLogin.at(command))(session, packet);
}

void HallServer::linkClosed(LinkId link)
{
    m_sessions.erase(link);
}

void HallServer::dropLinks()
{
    // Sessions stay in the map here; linkClosed is what erases them. The loop needs the map to
    // stay unchanged while it runs.
    for (const auto& [link, session] : m_sessions)
        m_context.links.close(link);
}

void HallServer::send(const Session& session, const Message& message)
{
    m_context.links.send(session.link, message);
}

void HallServer::sendResult(const Session& session, Command command, bool succeeded)
{
    send(session, Message(command).int32(succeeded ? kSuccess : kFailure).text(""));
}

HallServer::Session* HallServer::sessionOf(const Account& account)
{
    // Accounts are compared by address. At most one session can match, because logIn clears the
    // account of an older session before it sets the new one.
    for (auto& [link, session] : m_sessions)
        if (session.account == &account)
            return &session;
    return nullptr;
}

Chips HallServer::spendable(const Account& account, Currency currency)
{
    // With a balance of 10'000 and 4'000 of it at a table, 6'000 can be spent.
    return account.balance(currency) - m_tables.stakeOf(account, currency);
}

void HallServer::pushAccountData(const Account& account)
{
    // The session is looked up rather than passed in, so callers may push for an account that is
    // offline; nothing is sent then. It also supplies the token, of which the account keeps only a
    // digest.
    const Session* session = sessionOf(account);
    if (!session)
        return;
    Message message(Command::AccountData);
    message.int32(account.head).int32(account.id).int32(0).text(account.nickname).text(session->token);
    send(*session, message.int32(account.sex).text(account.headUrl).int64(account.chips).int64(account.diamonds));
    // The client forgets it with every account data.
    if (account.phone.empty() && account.socialDigest.empty())
        send(*session, Message(Command::MustBindAccount));
}

} // namespace server
