/*
 * Drives a running LocalServer through hall links and its HTTP port and compares answers, pushes
 * and stored state with exact values. A test logs a player in, sends messages and reads a reply
 * with ask or await, while takeSeen lists the commands that came since the last look. rigging()
 * sets reels and wheel results beforehand, control() reads or changes accounts from the server's
 * side, and m_clock moves the time. Steps inside a test build on each other, because balances,
 * codes and rigged results carry over.
 */
#include "tests/server/ServerFixture.h"

#include "server/Json.h"
#include "server/hall/SlotMachine.h"
#include "support/StringUtil.h"

#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// What a new guest owns; the sums below start from it, as in 100'000 + 2000 = 102'000 after the
// first login reward.
constexpr server::Chips kWelcome = 100'000;
const std::string kPhone = "13800001111";

class HallTest : public ServerFixture {
protected:
    std::string smsCode(Player& player)
    {
        // The request has to come first, since the code is then read from the server's control
        // side as the last one sent.
        player.hall->ask(Message(Command::SendCode).text(kPhone));
        return control().lastSmsCode();
    }

    int givePhone(Player& player, Command command, const std::string& code)
    {
        // Registering and binding take the same fields and are both answered as BindPhone, so the
        // reply is awaited under that command whichever one was sent. 0 means accepted, 1 refused.
        player.hall->send(Message(command).text(kPhone).text(code).text("Ada").int32(3).int32(1).text("open-sesame"));
        return player.hall->await(Command::BindPhone).ReadInt();
    }

    bool phoneLoginWorks(const std::string& password)
    {
        // Uses a link of its own, so the caller's player stays as it is. After a success
        // control().player() is the account that the phone number led to.
        Player player = openHall();
        player.hall->send(Message(Command::PhoneLogin).text(kPhone).text(password));
        return player.hall->await(Command::LoginResult).ReadInt() == 0;
    }

    /// The page and the code of a new order.
    std::pair<std::string, std::string> order(Player& player, const std::string& json)
    {
        player.hall->send(Message(Command::WebPay).text(json));
        icBnetPacket reply = player.hall->await(Command::PayOrder);
        EXPECT_EQ(reply.ReadInt(), 0);
        reply.ReadString();
        // A braced list is evaluated from left to right, which guarantees that the page is read
        // before the code. The string skipped above lies between the result and these two.
        return {reply.ReadString(), reply.ReadString()};
    }

    // Builds the multipart body by hand, with two parts named avatar: a plain text field and the
    // file itself, whose file name points outside its folder. The uid is fixed at 10001, so a
    // valid signature has to cover that number.
    Json::Value upload(const std::string& signature, const std::string& picture)
    {
        const auto part = [](const std::string& disposition, const std::string& content) {
            // The blank line parts the headers from the content, and the closing line break
            // belongs to the next boundary, not to the content.
            return "--B\r\nContent-Disposition: form-data; " + disposition + "\r\n\r\n" + content + "\r\n";
        };
        const std::string body = part("name=\"avatar\"", "aaaccc.jpg") + part("name=\"uid\"", "10001") +
                                 part("name=\"md5\"", signature) + part("name=\"avatar\"; filename=\"../x\"", picture);
        return server::parseObject(
            http("/avatar", "multipart/form-data;charset=utf-8;boundary=B", body + "--B--\r\n").body);
    }

    std::string storedBytes()
    {
        std::string bytes;
        // Only files lying directly in the data folder are read, as raw bytes, so a text is found
        // wherever in a file it was written.
        for (const auto& entry : std::filesystem::directory_iterator(m_options.dataFolder))
            if (std::ifstream file(entry.path()); entry.is_regular_file())
                bytes.append(std::istreambuf_iterator(file), {});
        return bytes;
    }
};

} // namespace

TEST_F(HallTest, PushesNothingBeforeTheLoginAndTheRoomsBeforeTheAccount)
{
    using enum Command;
    // The pattern reads the address string and drops it, which leaves the result and the port.
    EXPECT_THAT(fields(connect()->ask(Message(HallAddress)), "isi"), ElementsAre(0, m_server->port()));

    const auto hall = connect();
    EXPECT_EQ(hall->ask(Message(FeatureSwitches)).ReadString(), "1#1#1#1#1#1#1#1");
    // Neither request may be answered before a login, so the list below holds the reply to the
    // feature switches alone.
    hall->send(Message(Ranking));
    hall->send(Message(SlotSpin).int32(100));
    EXPECT_THAT(hall->takeSeen(), ElementsAre(FeatureSwitches));

    hall->send(Message(GuestLogin).byte(1).text("device").text("Tablet"));
    // ElementsAre fixes both the order and the completeness of the pushes: one that is added,
    // missing or moved fails here. The rooms have to stand before AccountData.
    EXPECT_THAT(hall->takeSeen(), ElementsAre(LoginResult, RoomList, RoomFees, AccountData, MustBindAccount, PayServer,
                                              Contacts, PayoutAccount, VersionRewardInfo, WheelInfo, LoginRewardInfo));
    // Only the presence of a body is checked for these, not what it says.
    for (const Command request : {Version, OnlineCounts, Ranking, PersonalInfo, ServerAreas, SystemMessages,
                                  ShopCatalogue, SlotHelp, PayRecords})
        EXPECT_GT(hall->ask(Message(request)).remaining(), 0);
}

TEST_F(HallTest, BadInputEndsOnlyItsOwnConnection)
{
    Player me = logIn();
    // In turn: bytes that form no message, a spin without a login, a table login with a real id
    // but a wrong token, and a table login without any fields. Each goes over a fresh link,
    // because the server closes that link.
    const std::string attempts[] = {
        std::string(40, '\xFF'),
        std::string(Message(Command::SlotSpin).int32(100).bytes()),
        std::string(Message(Command::TableLogin).int32(me.id).text("guess").bytes()),
        std::string(Message(Command::TableLogin).bytes()),
    };
    for (const std::string& bytes : attempts) {
        const auto intruder = connect();
        intruder->sendBytes(bytes);
        EXPECT_TRUE(intruder->isClosedByServer());
    }
    // Bad JSON inside a well-formed message is milder: an array, an object where the product name
    // belongs and 5000 open brackets each get the answer 1, and the link stays open.
    for (const std::string& json : {std::string("[1]"), std::string(R"({"pid":{}})"), std::string(5000, '[')}) {
        me.hall->send(Message(Command::WebPay).text(json));
        EXPECT_EQ(me.hall->await(Command::PayOrder).ReadInt(), 1);
    }
    EXPECT_FALSE(me.hall->isClosedByServer());
}

TEST_F(HallTest, APortInUseGivesOneClearLine)
{
    // The second server asks for the hall port and then for the HTTP port of the running one; both
    // must fail with the number in the message. Its data folder is separate, so that the port is
    // the only thing in conflict.
    for (const int port : {m_server->port(), m_server->httpPort()}) {
        const server::Options options{static_cast<std::uint16_t>(port), m_options.dataFolder / "second"};
        // The server is built inside the lambda because the matcher has to run the code itself to
        // catch what it throws.
        EXPECT_THAT([&] { server::LocalServer second(options); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("port {} is in use", port))));
    }
}

TEST_F(HallTest, AnAccountSurvivesARestartAndASecondLoginKicksTheFirst)
{
    Player me = logIn();
    EXPECT_EQ(me.nickname, "Tablet");
    // The quote, the semicolon and the dashes mean something in SQL; after the restart the name
    // must come back unchanged.
    EXPECT_EQ(me.hall->ask(Message(Command::ChangeUserInfo).int32(7).int32(1).text("O'Hara; --")).ReadInt(), 0);
    EXPECT_EQ(me.hall->ask(Message(Command::ChangeUserInfo).int32(7).int32(1).text("")).ReadInt(), 1);
    // More than 32 bits can hold, so both storage and the account packet have to keep the full
    // width.
    control().setBalance(server::Currency::Chips, 5'000'000'000);

    restart();
    Player again = logIn();
    EXPECT_EQ(again.id, me.id);
    EXPECT_EQ(again.nickname, "O'Hara; --");
    EXPECT_EQ(again.chips, 5'000'000'000);
    EXPECT_NE(logIn("device-2").id, me.id);

    // The same device once more: the newer login wins, and the older link is told so with the
    // reason 800.
    logIn();
    EXPECT_EQ(again.hall->await(Command::Kick).ReadInt(), 800);
}

TEST_F(HallTest, ANicknameMustBeUtf8)
{
    // Each entry breaks a rule of UTF-8, from a sequence that is cut short to encodings of values
    // which the standard excludes.
    const std::string refused[] = {"\xFF",         "Zo\xC3",       "\x80Zoe",         "\xC0\xAF",
                                   "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    Player me = logIn();
    for (const std::string& name : refused) {
        EXPECT_EQ(me.hall->ask(Message(Command::ChangeUserInfo).int32(7).int32(1).text(name)).ReadInt(), 1);
        // A refusal must leave the stored name alone, so it is read back after each attempt.
        EXPECT_EQ(control().player().nickname, "Tablet");
    }
    // The accepted name mixes characters of one, two, three and four bytes.
    EXPECT_EQ(me.hall->ask(Message(Command::ChangeUserInfo).int32(7).int32(1).text("Zoë 王 \U0001F0A1")).ReadInt(), 0);

    const auto newcomer = openHall();
    // At a guest login a bad device name is no reason to refuse: the login succeeds and the server
    // makes up a name instead.
    newcomer.hall->send(Message(Command::GuestLogin).byte(1).text("device-2").text("Tab\xC3"));
    EXPECT_EQ(newcomer.hall->await(Command::LoginResult).ReadInt(), 0);
    EXPECT_THAT(control().player().nickname, testing::StartsWith("Player "));
}

TEST_F(HallTest, AVisitorWhoChoseNoHeadGetsOneOfHisSex)
{
    struct Case {
        int sex;
        int sentHead;
        int head;
    };
    // A sent head of 0 means that none was chosen, and then sex 1 gets head 2 and sex 0 gets head
    // 1. Any other number is kept, as 6 is in the last case.
    const Case cases[] = {{1, 0, 2}, {0, 0, 1}, {1, 1, 1}, {0, 6, 6}};
    for (const auto& [sex, sentHead, head] : cases) {
        // The device name differs from case to case, for example device-1-0, so that each starts
        // with a new account that has no head yet.
        Player me = logIn(fmt::format("device-{}-{}", sex, sentHead));
        EXPECT_EQ(control().player().head, 0) << "a new visitor has no head before his first choice";
        // Clears the pushes of the login, since the exact list further down may hold only what the
        // change caused.
        me.hall->takeSeen();
        EXPECT_EQ(me.hall->ask(Message(Command::ChangeUserInfo).int32(sentHead).int32(sex).text("Alex")).ReadInt(), 0);
        EXPECT_EQ(control().player().head, head);
        // The account is pushed again only when the server picked the head, for then the client
        // cannot know it; otherwise the answer is all that comes.
        if (sentHead == 0)
            EXPECT_EQ(fields(me.hall->await(Command::AccountData), "i").front(), head) << "the client learns it";
        else
            EXPECT_THAT(me.hall->takeSeen(), ElementsAre(Command::ChangeUserInfo));
    }
}

TEST_F(HallTest, APhoneAccountNeedsItsCodeAndKeepsNoSecretInTheClear)
{
    Player me = openHall();
    const std::string code = smsCode(me);
    // A wrong code is refused without using up the right one, which still works in the next line.
    EXPECT_EQ(givePhone(me, Command::RegisterPhone, "0"), 1);
    EXPECT_EQ(givePhone(me, Command::RegisterPhone, code), 0);
    me.readAccountData();
    EXPECT_EQ(me.nickname, "Ada");
    // Finding the phone number shows that the account is really in the bytes that were read;
    // without that the two absences would prove nothing.
    EXPECT_THAT(storedBytes(),
                testing::AllOf(HasSubstr(kPhone), Not(HasSubstr("open-sesame")), Not(HasSubstr(me.token))));

    const auto reset = [&](const std::string& with) {
        return me.hall->ask(Message(Command::ResetPassword).text(kPhone).text(with).text("new")).ReadInt();
    };
    // Registering has used this code up, so it cannot reset the password as well.
    EXPECT_EQ(reset(code), 1) << "a code is good once";
    const std::string stale = smsCode(me);
    // Eleven minutes outlast the life of a code. The fresh one after it succeeds, so age alone was
    // the reason for the refusal.
    m_clock.advance(11min);
    EXPECT_EQ(reset(stale), 1);
    EXPECT_EQ(reset(smsCode(me)), 0);

    // The restart shows that the new password was stored and not merely held in memory.
    restart();
    EXPECT_FALSE(phoneLoginWorks("open-sesame"));
    EXPECT_TRUE(phoneLoginWorks("new"));
}

TEST_F(HallTest, BindingGivesThePhoneToTheVisitorAndToNobodyElse)
{
    Player me = logIn();
    EXPECT_EQ(givePhone(me, Command::BindPhone, smsCode(me)), 0);
    Player other = logIn("device-2");
    // The second visitor has a valid code of his own, so the refusal can only come from the number
    // being taken.
    EXPECT_EQ(givePhone(other, Command::BindPhone, smsCode(other)), 1);
    // The login by phone has to end in the first visitor's account, which the id below confirms.
    EXPECT_TRUE(phoneLoginWorks("open-sesame"));
    EXPECT_EQ(control().player().id, me.id);
}

TEST_F(HallTest, GivesATableAddressOnlyForARoomThatExistsAndIsAffordable)
{
    Player me = logIn();
    const auto result = [&](int smallBlind, int roomType) {
        return me.hall->ask(Message(Command::TableAddress).int32(smallBlind).int32(1).int32(roomType)).ReadInt();
    };
    // A small blind of 50 is accepted for room type 1 and refused with 300 for type 2, while 5000
    // is refused with 400, so the two kinds of refusal stay distinct.
    EXPECT_EQ(result(50, 1), 0);
    EXPECT_EQ(result(50, 2), 300);
    EXPECT_EQ(result(5000, 1), 400);
    // A quick start is answered with the TableAddress command, so it needs an await under that
    // name; the strings are dropped from the fields.
    me.hall->send(Message(Command::QuickStartAddress).int32(1).int32(2));
    EXPECT_THAT(fields(me.hall->await(Command::TableAddress), "issi"), ElementsAre(0, m_server->port()));
}

TEST_F(HallTest, RewardsAndTheWheelPayOnceADayAndAStreakGrows)
{
    Player me = logIn();
    // One result for each spin that is really played. The refused spin on the first day must not
    // take the 8, which is expected on the next day.
    rigging().wheelResults = {3, 8};
    // The balance grows step by step: 100'000 + 2000 = 102'000, then 10'000 for the version makes
    // 112'000, and 10'000 from the wheel makes 122'000.
    EXPECT_THAT(fields(me.hall->ask(Message(Command::LoginReward)), "iil"), ElementsAre(1, 2000, 102'000));
    EXPECT_THAT(fields(me.hall->ask(Message(Command::VersionReward)), "l"), ElementsAre(112'000));
    EXPECT_THAT(fields(me.hall->ask(Message(Command::WheelSpin)), "hbihisl"), ElementsAre(0, 1, 3, 1, 10'000, 122'000));

    me.hall->send(Message(Command::LoginReward));
    me.hall->send(Message(Command::VersionReward));
    // The 0 in the second field says that no spin was granted. The balance below also covers the
    // two repeated rewards, whose answers are not read.
    EXPECT_THAT(fields(me.hall->ask(Message(Command::WheelSpin)), "hb"), ElementsAre(0, 0));
    EXPECT_EQ(control().player().chips, 122'000);

    // One day later the streak stands at 2 and pays 3000.
    m_clock.advance(24h);
    EXPECT_THAT(fields(me.hall->ask(Message(Command::LoginReward)), "ii"), ElementsAre(2, 3000));
    EXPECT_THAT(fields(me.hall->ask(Message(Command::WheelSpin)), "hbi"), ElementsAre(0, 1, 8));
    // Two days on, a day without a reward lies between, so the streak starts again at 1 with 2000.
    m_clock.advance(48h);
    EXPECT_THAT(fields(me.hall->ask(Message(Command::LoginReward)), "ii"), ElementsAre(1, 2000));
}

TEST_F(HallTest, TheSlotPaysByItsTableAndTakesNoBetThatCannotBeMade)
{
    // The row with a 9 and a pair of 2s pays 3 and not the 2 of an ordinary pair, so the 9 comes
    // before the pair. With neither, the multiplier is 0.
    const std::pair<server::Reels, int> rows[] = {{{1, 1, 1}, 1000}, {{10, 10, 10}, 5}, {{3, 9, 3}, 3},
                                                  {{9, 2, 2}, 3},    {{4, 4, 1}, 2},    {{1, 2, 3}, 0}};
    for (const auto& [reels, multiplier] : rows)
        EXPECT_EQ(server::slotMultiplier(reels), multiplier);

    Player me = logIn();
    rigging().slotResults = {{2, 2, 2}};
    // A negative bet, none at all and one chip more than the balance. These must leave the rigged
    // reels unused, because the valid bet below expects them.
    for (const int bet : {-100, 0, 100'001})
        EXPECT_THAT(fields(me.hall->ask(Message(Command::SlotSpin).int32(bet)), "iil"), ElementsAre(0, 0, kWelcome));
    // Three 2s pay 10'000 on a bet of 100, a net gain of 9'900. The 3 is followed by a position
    // and a symbol for each reel.
    EXPECT_THAT(fields(me.hall->ask(Message(Command::SlotSpin).int32(100)), "iilhbibibi"),
                ElementsAre(1, 10'000, kWelcome + 9'900, 3, 0, 2, 1, 2, 2, 2));
}

// The client sends a report again until it is answered, and an answer that it missed must come again.
TEST_F(HallTest, AStoreOrderIsCreditedOnceAndEachReportOfItAnsweredEvenAcrossARestart)
{
    const auto report = Message(Command::PurchaseReport).text(R"({"pid":"chips_1","orderid":"A-1","status":"0"})");
    Player me = logIn();
    // Both rounds expect 100'000 + 50'000 = 150'000: the repeated report gets the same answer
    // again and adds nothing.
    for (int time = 0; time < 2; ++time) {
        me.hall->send(report);
        EXPECT_THAT(fields(me.hall->await(Command::Recharge), "isill"), ElementsAre(0, 0, 150'000, 500)) << time;
    }

    restart();
    me = logIn();
    me.hall->send(report);
    EXPECT_THAT(fields(me.hall->await(Command::Recharge), "isill"), ElementsAre(0, 0, 150'000, 500));
    // After three reports the records still show a single purchase of 50'000.
    EXPECT_THAT(fields(me.hall->ask(Message(Command::PayRecords)), "iiii"), ElementsAre(1, 1, 1, 50'000));
    EXPECT_EQ(control().player().chips, 150'000);

    // A new order with status 1 is answered as failed, so an unused order id alone does not earn a
    // credit.
    me.hall->send(Message(Command::PurchaseReport).text(R"({"pid":"chips_1","orderid":"A-2","status":"1"})"));
    EXPECT_THAT(fields(me.hall->await(Command::Recharge), "i"), ElementsAre(1));
}

TEST_F(HallTest, ThePaymentPageCreditsNothingAndItsLinkCreditsOnce)
{
    Player me = logIn();
    const auto [page, code] = order(me, R"({"sdktype":1,"pid":"diamonds_2"})");
    const std::string link = "/pay/confirm?order=" + code;
    // Empties the list so that a push caused by merely opening the page would show up.
    me.hall->takeSeen();

    EXPECT_THAT(http(page).body, HasSubstr(link));
    EXPECT_EQ(http("/pay/confirm?order=guess").status, 404);
    EXPECT_THAT(me.hall->takeSeen(), IsEmpty());

    EXPECT_EQ(http(link).status, 200);
    // The second visit to the link may change nothing, so each push is expected exactly once
    // below.
    http(link);
    // Pushed as another command than the answer to a store's report, which the client may be waiting for.
    EXPECT_THAT(me.hall->takeSeen(), ElementsAre(Command::RechargePush, Command::PayRecords));
    EXPECT_EQ(control().player().diamonds, 1050);

    const std::string cardLink =
        "/pay/confirm?order=" + order(me, R"({"sdktype":4,"itemtype":1,"paycardnum":"42"})").second;
    // A card order also needs the card's number. The wrong one gets a 404 but leaves the order
    // open, as the right one still credits it.
    EXPECT_EQ(http(cardLink + "&card=43").status, 404);
    http(cardLink + "&card=42");
    EXPECT_EQ(fields(me.hall->await(Command::RechargePush), "isil").back(), 150'000);
}

TEST_F(HallTest, ASignedPictureIsServedUnderANewNameEachTime)
{
    // The signature is the MD5 of the uid followed by the server's salt; the uid hashed without
    // the salt is refused.
    const std::string signature = StringUtil::md5Hex32("10001" + m_options.uploadSalt);
    const std::string picture = "\xFF\xD8\xFF picture";
    EXPECT_EQ(upload(StringUtil::md5Hex32("10001"), picture)["ret"], 1);
    // The signature is valid here, so this refusal is about the content: the bytes have to look
    // like a picture.
    EXPECT_EQ(upload(signature, "no picture")["ret"], 1);

    const std::string address = upload(signature, picture)["data"].asString();
    EXPECT_EQ(http(address).body, picture);
    EXPECT_NE(upload(signature, picture)["data"].asString(), address);
    // One path climbs out of its folder in plain text and the other with escaped dots; both must
    // miss the account file.
    EXPECT_EQ(http("/heads/../accounts.sqlite").status, 404);
    EXPECT_EQ(http("/update/%2e%2e/accounts.sqlite").status, 404);
}

TEST_F(HallTest, AHeadAddressIsOneOfOursOrTheSocialIdentitys)
{
    Player me = logIn();
    const auto choose = [&](const std::string& address) {
        return me.hall->ask(Message(Command::UploadHead).byte(0).text(address)).ReadByte();
    };
    const std::string ours =
        upload(StringUtil::md5Hex32("10001" + m_options.uploadSalt), "\xFF\xD8\xFF")["data"].asString();
    // Keeps the leading slash, so that the name can be appended to a folder on another host.
    const std::string name = ours.substr(ours.rfind('/'));
    const std::string web = fmt::format("http://127.0.0.1:{}", m_server->httpPort());
    // In turn: a real name on a foreign host, a name that was never uploaded, a path out of the
    // folder, a real address with a query added, another scheme and nothing at all.
    const std::string refused[] = {"https://pictures.example/heads" + name,
                                   web + "/heads/0123abcd.jpg",
                                   web + "/heads/../accounts.sqlite",
                                   ours + "?v=2",
                                   "ftp://x/y.jpg",
                                   ""};
    for (const std::string& address : refused) {
        EXPECT_EQ(choose(address), 1) << address;
        EXPECT_EQ(control().player().headUrl, "");
    }
    EXPECT_EQ(choose(ours), 0);
    EXPECT_EQ(control().player().headUrl, ours);
    // Choosing a built-in head and then the uploaded picture again must set the head number back
    // to 0, so that only one of the two is in force.
    me.hall->ask(Message(Command::ChangeUserInfo).int32(4).int32(1).text("Alex"));
    EXPECT_EQ(choose(ours), 0) << "back to the own picture";
    EXPECT_EQ(control().player().head, 0);

    const std::string portrait = "https://pictures.example/robin.jpg";
    const auto logInSocially = [&](const std::string& picture) {
        Player robin = openHall();
        robin.hall->send(
            Message(Command::FacebookLogin).text("robin").text("Robin").text("female").text(picture).int32(2));
        robin.readAccountData();
        return robin;
    };
    Player robin = logInSocially(portrait);
    EXPECT_EQ(control().player().headUrl, portrait);
    EXPECT_EQ(control().player().head, 0);
    // The portrait lies on a foreign host and is accepted only because it came with this identity;
    // another address on the same host is refused.
    EXPECT_EQ(robin.hall->ask(Message(Command::UploadHead).byte(0).text(portrait)).ReadByte(), 0);
    EXPECT_EQ(
        robin.hall->ask(Message(Command::UploadHead).byte(0).text("https://pictures.example/other.jpg")).ReadByte(), 1);
    // A later login that brings another picture does not replace the stored one.
    logInSocially("https://pictures.example/other.jpg");
    EXPECT_EQ(control().player().headUrl, portrait);

    // An identity without a picture gets a built-in head of its sex.
    for (const auto& [gender, head] : {std::pair{"female", 2}, std::pair{"male", 1}}) {
        Player other = openHall();
        // The gender also serves as identity and name, which gives each round its own account.
        other.hall->send(Message(Command::FacebookLogin).text(gender).text(gender).text(gender).text("").int32(2));
        other.readAccountData();
        EXPECT_EQ(control().player().head, head) << gender;
        EXPECT_EQ(control().player().headUrl, "");
    }
}

TEST_F(HallTest, ServesPublishedUpdates)
{
    // Fetches the manifest anew at each call, so every check sees the current state.
    const auto manifest = [this] { return server::parseObject(http("/update/project.manifest").body); };
    EXPECT_EQ(manifest()["version"], 1);

    control().publishUpdate("res/a.txt", "abc");
    control().publishUpdate("res/b.txt", "abc", false);
    // Each of the two publications raises the version by one, the one made with false included: 1
    // + 2 = 3.
    EXPECT_EQ(manifest()["version"], 3);
    // The SHA-256 digest of the text abc.
    EXPECT_EQ(manifest()["files"]["res/a.txt"]["sha256"],
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Both files have the same content, yet the entry of the one published with false has to
    // differ.
    EXPECT_NE(manifest()["files"]["res/b.txt"], manifest()["files"]["res/a.txt"]);
    EXPECT_EQ(http("/update/res/a.txt").body, "abc");
}

TEST_F(HallTest, ALostAnswerLeavesItsRequestDoneAndASlowLinkKeepsTheOrderOfWhatItHolds)
{
    using testing::Contains;
    Player me = logIn();
    rigging().slotResults = {{1, 2, 3}};
    // A lost answer means that the request is carried out, its reply is dropped and the link is
    // closed. The reels 1, 2, 3 pay nothing, so the bet of 100 is gone.
    rigging().answersToLose = {static_cast<unsigned>(Command::SlotSpin)};
    me.hall->send(Message(Command::SlotSpin).int32(100));
    run(200ms);
    EXPECT_TRUE(me.hall->isClosedByServer());
    EXPECT_THAT(me.hall->takeSeen(), Not(Contains(Command::SlotSpin)));
    EXPECT_EQ(control().player().chips, kWelcome - 100) << "the spin was played";
    EXPECT_THAT(rigging().answersToLose, IsEmpty());

    Player late = logIn("device-2");
    late.hall->takeSeen();
    rigging().answerDelay = 1500ms;
    late.hall->send(Message(Command::SlotSpin).int32(100));
    run(1400ms);
    EXPECT_THAT(late.hall->takeSeen(), IsEmpty());
    // Queued about 1400 ms after the spin and delayed by 1500 ms itself, so it is not due when the
    // spin's answer arrives at 1500 ms. The end of the link waits behind it in the same way.
    control().setBalance(server::Currency::Chips, 5000);
    control().dropHallLinks();
    run(200ms);
    EXPECT_THAT(late.hall->takeSeen(), ElementsAre(Command::SlotSpin)) << "the balance is still on its way";
    EXPECT_FALSE(late.hall->isClosedByServer()) << "nor has the end of the link come";
    run(1500ms);
    EXPECT_THAT(late.hall->takeSeen(), Contains(Command::AccountData));
    EXPECT_TRUE(late.hall->isClosedByServer());
}
