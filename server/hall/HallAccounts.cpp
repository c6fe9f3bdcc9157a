#include "server/hall/HallServer.h"

#include "server/accounts/Secrets.h"
#include "server/web/WebServer.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kLoggedInElsewhere = 800;
constexpr int kResendSeconds = 60;
/// Thirty characters of any script.
constexpr std::size_t kMaxNicknameBytes = 120;
constexpr std::size_t kMaxUrlBytes = 300;

/// Phone accounts are offered in China only, and the request does not tell the language.
constexpr const char* kWrongPassword = "手机号或密码错误\nWrong phone number or password";

bool isHeadUrl(const std::string& url)
{
    return url.size() <= kMaxUrlBytes && (url.starts_with("http://") || url.starts_with("https://"));
}

/// False, with the account as it was, for an empty name, one that is not UTF-8, or a head that does not exist.
bool setProfile(Account& account, const std::string& nickname, int head, int sex)
{
    if (nickname.empty() || !isUtf8(nickname) || head < kOwnPictureHead || head > kBuiltInHeadCount)
        return false;
    account.nickname = nickname;
    account.head = head;
    account.sex = sex != 0;
    return true;
}

} // namespace

void HallServer::sendSwitches(Session& session, icBnetPacket&)
{
    const std::string list = fmt::format("{}", fmt::join(m_context.rigging.featureSwitches, "#"));
    send(session, Message(Command::FeatureSwitches).text(list));
}

// Byte kind, String device id, String device name
void HallServer::logInVisitor(Session& session, icBnetPacket& request)
{
    request.ReadByte();
    const std::string device = request.ReadString();
    if (device.empty())
        return refuseLogin(session, "This device has no id");

    Account* account = m_context.accounts.findBy(&Account::deviceDigest, sha256Hex(device));
    if (!account) {
        account = &m_context.accounts.create();
        account->deviceDigest = sha256Hex(device);
        // The first-login board sends his sex, and a head if he chose one; a built-in head now could be the wrong one.
        account->head = kOwnPictureHead;
        setProfile(*account, readText(request, kMaxNicknameBytes), account->head, account->sex);
    }
    logIn(session, *account);
}

// String user id, String name, String gender, String picture address
void HallServer::logInSocially(Session& session, icBnetPacket& request)
{
    const std::string userId = request.ReadString();
    if (userId.empty())
        return refuseLogin(session, "The social account has no id");

    const std::string name = readText(request, kMaxNicknameBytes);
    const bool isWoman = request.ReadString() == "female";
    const std::string picture = request.ReadString();

    Account* account = m_context.accounts.findBy(&Account::socialDigest, sha256Hex(userId));
    if (!account) {
        account = &m_context.accounts.create();
        account->socialDigest = sha256Hex(userId);
        // An identity without a picture shows a built-in head of its own sex.
        setProfile(*account, name, firstHeadOf(isWoman), isWoman);
    }
    // The identity's picture is the one head address from outside that the server takes, and only while the account
    // has no picture of its own.
    if (account->headUrl.empty() && isHeadUrl(picture)) {
        account->headUrl = picture;
        account->head = kOwnPictureHead;
    }
    logIn(session, *account);
}

// String phone, String password
void HallServer::logInByPhone(Session& session, icBnetPacket& request)
{
    Account* account = m_context.accounts.findBy(&Account::phone, request.ReadString());
    if (!account || !passwordMatches(request.ReadString(), account->passwordHash))
        return refuseLogin(session, kWrongPassword);
    logIn(session, *account);
}

void HallServer::refuseLogin(const Session& session, std::string_view reason)
{
    send(session, Message(Command::LoginResult).int32(kFailure).text(reason));
}

void HallServer::logIn(Session& session, Account& account)
{
    if (Session* older = sessionOf(account); older && older != &session) {
        // The client closes the link itself. Were it closed from here, the client would drop the message unread.
        send(*older, Message(Command::Kick).int32(kLoggedInElsewhere).text(""));
        older->account = nullptr;
    }

    session.account = m_lastLoggedIn = &account;
    session.token = newSecret();
    account.tokenDigest = sha256Hex(session.token);
    m_context.accounts.save(account);

    sendResult(session, Command::LoginResult, true);
    pushRooms(session);
    pushAccountData(account);
    pushShopSettings(session);
    pushRewards(session);
}

// String phone
void HallServer::sendSmsCode(Session& session, icBnetPacket& request)
{
    const bool isSent = m_smsCodes.issue(request.ReadString(), m_context.now, m_context.generator);
    send(session, Message(Command::SendCode).int32(isSent ? kSuccess : kFailure).text("").int32(kResendSeconds));
}

// String phone, String code, String nickname, Int head, Int sex, String password
void HallServer::registerPhone(Session& session, icBnetPacket& request)
{
    const std::string phone = request.ReadString();
    const std::string code = request.ReadString();
    const std::string nickname = readText(request, kMaxNicknameBytes);
    const int head = request.ReadInt();
    const int sex = request.ReadInt();
    const std::string password = request.ReadString();

    // Binding gives the phone to the visitor who is logged in; registering makes a new account for it.
    const bool isBinding = commandOf(request) == Command::BindPhone;
    const bool isAccepted = (!isBinding || (session.account && session.account->phone.empty())) && !password.empty() &&
                            !m_context.accounts.findBy(&Account::phone, phone) &&
                            m_smsCodes.redeem(phone, code, m_context.now);
    sendResult(session, Command::BindPhone, isAccepted);
    if (!isAccepted)
        return;

    Account& account = isBinding ? *session.account : m_context.accounts.create();
    account.phone = phone;
    account.passwordHash = hashPassword(password);
    setProfile(account, nickname, head, sex);
    m_context.accounts.save(account);
    if (!isBinding)
        logIn(session, account);
}

// String phone, String code, String new password
void HallServer::resetPassword(Session& session, icBnetPacket& request)
{
    Account* account = m_context.accounts.findBy(&Account::phone, request.ReadString());
    const std::string code = request.ReadString();
    const std::string password = request.ReadString();
    const bool isAccepted = account && !password.empty() && m_smsCodes.redeem(account->phone, code, m_context.now);
    if (isAccepted) {
        account->passwordHash = hashPassword(password);
        m_context.accounts.save(*account);
    }
    sendResult(session, Command::ResetPassword, isAccepted);
}

// Int head, Int sex, String nickname
void HallServer::changeProfile(Session& session, icBnetPacket& request)
{
    Account& account = *session.account;
    int head = request.ReadInt();
    const int sex = request.ReadInt();
    // The own picture without one is no choice: a new visitor who chose no head, or one whose photo is on its way.
    const bool isHeadGiven = head == kOwnPictureHead && account.headUrl.empty();
    if (isHeadGiven)
        head = firstHeadOf(sex);
    const bool isAccepted = setProfile(account, readText(request, kMaxNicknameBytes), head, sex);
    m_context.accounts.save(account);
    sendResult(session, Command::ChangeUserInfo, isAccepted);
    // Else the client would go on showing the head that it sent.
    if (isAccepted && isHeadGiven)
        pushAccountData(account);
}

// Byte kind, String address
void HallServer::changeHeadUrl(Session& session, icBnetPacket& request)
{
    Account& account = *session.account;
    request.ReadByte();
    const std::string url = request.ReadString();
    // The client's picture cache knows a picture by the last part of its address, so a head from anywhere else could
    // stand in for somebody else's. The account's present address is its identity's picture, or one of ours.
    const bool isAccepted = m_web.storesHead(url) || (isHeadUrl(url) && url == account.headUrl);
    if (isAccepted) {
        account.headUrl = url;
        account.head = kOwnPictureHead;
        m_context.accounts.save(account);
    }
    send(session, Message(Command::UploadHead).byte(isAccepted ? kSuccess : kFailure));
}

} // namespace server
