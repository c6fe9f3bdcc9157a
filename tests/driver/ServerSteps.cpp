// The local server's control surface as steps: rigging what is to happen, and asking what has.

#include "app/ZelcoMain.h"
#include "server/Control.h"
#include "server/LocalServer.h"
#include "table/scene/GameRoom.h"
#include "table/seats/Player.h"
#include "tests/driver/NodeQuery.h"
#include "tests/driver/Steps.h"
#include "ui/widgets/AmountFormat.h"

#include <fstream>

namespace driver {
namespace {

using server::BotOrder;
using server::Chips;
using server::Control;
using server::Currency;

/// Time enough for a full table to get through a hand.
constexpr double kHandPatience = 300;
/// Time enough for the game to read what has been sent, but not for an animation that lags behind the server.
constexpr double kDeliverySeconds = 0.5;

// stage.server() fails the step when no local server is running, so callers need no check of their
// own.
Control& control(Stage& stage)
{
    return stage.server().control();
}

server::Rigging& rigging(Stage& stage)
{
    return control(stage).rigging();
}

// Gives a login that is still under way time to finish before a step touches the player's account.
Control& afterLogin(Stage& stage)
{
    stage.waitUntil([&] { return control(stage).isLoggedIn(); });
    return control(stage);
}

// The same for a table that is still being entered. Being at a table does not mean sitting there:
// until the player takes a seat, his seat number is 0.
Control& atTable(Stage& stage)
{
    stage.waitUntil([&] { return control(stage).isAtTable(); });
    return control(stage);
}

int within(const Arguments& args, std::size_t index, int low, int high)
{
    // Both limits are allowed values. The range is checked on the plain number, before it is
    // turned into an integer.
    if (args.number(index) < low || args.number(index) > high)
        fail("{} is not between {} and {}", args[index], low, high);
    return args.integer(index);
}

Chips amount(const Arguments& args, std::size_t index)
{
    return static_cast<Chips>(args.number(index));
}

bool isOn(const Arguments& args)
{
    // Any other word fails, so that a misspelt "on" is not taken for off. Only the first argument
    // is looked at.
    if (args[0] != "on" && args[0] != "off")
        fail("expected on or off");
    return args[0] == "on";
}

/// The two halves of a word such as "3:2000", as arguments of their own. The second may be absent.
Arguments halves(const std::string& word)
{
    // Only the first colon splits: "3:2000" gives "3" and "2000". Callers tell a missing second
    // half by a size of 1.
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos)
        return {{word}, {}};
    return {{word.substr(0, colon), word.substr(colon + 1)}, {}};
}

void readCards(std::string_view text, std::span<POKERCARD> places, std::set<POKERCARD>& used)
{
    // Two characters make a card, so "KsKd" puts Ks in the first place and Kd in the second.
    // Places the text does not reach keep the value they had.
    for (std::size_t i = 0; 2 * i < text.size(); ++i) {
        const std::optional<POKERCARD> card = rules::parseCard(text.substr(2 * i, 2));
        // The order matters: a card is entered in the used set only once it is known and has a
        // place. The set is shared by the whole deal, so the same card in two hands, or in a hand
        // and on the board, fails here.
        if (!card || i >= places.size() || !used.insert(*card).second)
            fail("{} holds an unknown, surplus or repeated card", text);
        places[i] = *card;
    }
}

void deal(Stage& stage, const Arguments& args)
{
    server::Deal deal;
    std::set<POKERCARD> used;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Arguments part = halves(args[i]);
        // "board:2c7d9h" fills the board from its first card on, and "5:KsKd" fills the hole cards
        // of seat 5. Seats count from 1.
        if (part[0] == "board")
            readCards(part[1], deal.board, used);
        else
            readCards(part[1], deal.hole[within(part, 0, 1, server::kMaxSeats)], used);
    }
    // Queued only when the whole line has been read, behind the deals that earlier lines have put
    // there.
    rigging(stage).deals.push_back(deal);
}

void bots(Stage& stage, const Arguments& args)
{
    // Three cases are kept apart: "auto" passes no line-up at all, "none" passes an empty one, and
    // otherwise each word names a seat with an optional stack. "2:3000 7" gives seat 2 a stack of
    // 3000 and seat 7 the amount 0. If a seat is named twice, the later word counts.
    if (args[0] == "auto")
        return control(stage).setBots(std::nullopt);
    std::map<int, Chips> lineUp;
    for (std::size_t i = 0; i < args.size() && args[0] != "none"; ++i) {
        const Arguments bot = halves(args[i]);
        lineUp[within(bot, 0, 1, server::kMaxSeats)] = bot.size() > 1 ? within(bot, 1, 1, 1'000'000'000) : 0;
    }
    control(stage).setBots(lineUp);
}

BotOrder botOrder(const std::string& word)
{
    using enum BotOrder::Kind;
    static const std::map<std::string, BotOrder::Kind> kinds = {{"all-in", AllIn}, {"call", Call},   {"check", Call},
                                                                {"fold", Fold},    {"raise", Raise}, {"stall", Stall}};
    // Only the part before the colon is looked up: "raise:600" becomes Raise with 600, and "fold"
    // becomes Fold with 0. "check" and "call" are the same order.
    const Arguments order = halves(word);
    if (!kinds.contains(order[0]))
        fail("a bot cannot {}", word);
    return {kinds.at(order[0]), order.size() > 1 ? amount(order, 1) : 0};
}

void orderBot(Stage& stage, const Arguments& args)
{
    // Orders are added behind those already queued for the seat, so "server bot 7 call fold" may
    // also be written as two lines.
    for (std::size_t i = 1; i < args.size(); ++i)
        rigging(stage).botOrders[args.integer(0)].push_back(botOrder(args[i]));
}

void policy(Stage& stage, const Arguments& args)
{
    // Unlike the orders of orderBot, which queue up for one seat, this is a single value for the
    // bots, and a new one replaces it. "auto" clears it.
    rigging(stage).botPolicy = args[0] == "auto" ? std::nullopt : std::optional(botOrder(args[0]));
}

void hands(Stage& stage, const Arguments& args)
{
    // "auto" leaves the number unset, which is not the same as 0.
    rigging(stage).handsLeft = args[0] == "auto" ? std::nullopt : std::optional(within(args, 0, 0, 1'000'000));
}

void version(Stage& stage, const Arguments& args)
{
    rigging(stage).newestVersion = args.integer(0);
    // Without the word "forced" the flag is cleared, so a later version step also takes back an
    // earlier forced one.
    rigging(stage).updateIsForced = args.size() > 1 && args[1] == "forced";
}

void featureSwitch(Stage& stage, const Arguments& args)
{
    auto& switches = rigging(stage).featureSwitches;
    // Switches are numbered from 0, unlike seats. isOn reads the first argument, so the second one
    // is wrapped in a list of its own.
    switches[within(args, 0, 0, static_cast<int>(switches.size()) - 1)] = isOn({{args[1]}, {}});
}

void slot(Stage& stage, const Arguments& args)
{
    // Adds one result behind those already queued and fills it in place. The line needs a number
    // for every reel, each from 1 to kSlotSymbolCount.
    server::Reels& reels = rigging(stage).slotResults.emplace_back();
    for (std::size_t i = 0; i < reels.size(); ++i)
        reels[i] = within(args, i, 1, server::kSlotSymbolCount);
}

void drop(Stage& stage, const Arguments& args)
{
    if (args[0] == "hall")
        control(stage).dropHallLinks();
    else if (args[0] == "table")
        control(stage).dropTableLinks();
    else
        fail("expected hall or table");
}

double seconds(const Arguments& args, std::size_t index)
{
    // The patience for a hand is also the longest time a script may name. 0 is allowed.
    if (args.number(index) < 0 || args.number(index) > kHandPatience)
        fail("{} is not a time", args[index]);
    return args.number(index);
}

support::Clock::Duration duration(const Arguments& args, std::size_t index)
{
    return std::chrono::duration_cast<support::Clock::Duration>(std::chrono::duration<double>(seconds(args, index)));
}

void cut(Stage& stage, const Arguments& args)
{
    control(stage).cutLinks(duration(args, 0));
}

unsigned command(const Arguments& args)
{
    // Command numbers are held to the range of sixteen bits.
    return static_cast<unsigned>(within(args, 0, 0, 65535));
}

void lose(Stage& stage, const Arguments& args)
{
    rigging(stage).answersToLose.insert(command(args));
}

void ignore(Stage& stage, const Arguments& args)
{
    rigging(stage).answersToIgnore.insert(command(args));
}

void swallow(Stage& stage, const Arguments& args)
{
    rigging(stage).requestsToSwallow.insert(command(args));
}

void hold(Stage& stage, const Arguments& args)
{
    rigging(stage).answersToHold.emplace(command(args), duration(args, 1));
}

void delay(Stage& stage, const Arguments& args)
{
    const auto delay = duration(args, 0);
    if (args.size() > 1 && args[1] != "each-way")
        fail("expected each-way");
    // Both directions are set each time. "server delay 0.5" holds up the answers and resets the
    // requests to no delay, "server delay 0.5 each-way" adds a full second to a round trip, and
    // "server delay 0" ends both.
    control(stage).delayAnswers(delay);
    control(stage).delayRequests(args.size() > 1 ? delay : support::Clock::Duration{});
}

void publish(Stage& stage, const Arguments& args)
{
    // Binary mode keeps the bytes as they are on disk, with no line endings translated.
    std::ifstream file(args.file(1), std::ios::binary);
    if (!file)
        fail("cannot read {}", args.file(1).string());
    const bool isCorrupt = args.size() > 2 && args[2] == "corrupt";
    control(stage).publishUpdate(args[0], {std::istreambuf_iterator(file), {}}, !isCorrupt);
}

/// What the server knows under a name such as "chips" or "stack:3"; empty while there is no such thing.
std::string fact(Stage& stage, const std::string& word)
{
    const Arguments name = halves(word);
    const Control& server = control(stage);
    if (name[0] == "sms")
        return server.lastSmsCode();
    // Needs a command number after the colon, as in "requests:100". The count starts again from 0
    // whenever the server is started.
    if (name[0] == "requests")
        return std::to_string(stage.requests(static_cast<unsigned>(name.integer(1))));
    if (name[0] == "seat")
        return server.isAtTable() ? std::to_string(server.playerSeat()) : "";
    if (name[0] == "stack") {
        // Away from a table the map stays empty, and the player's seat is then not asked for.
        // "stack" without a number means the player's own seat, and a seat without a stack gives
        // the empty text that callers wait on.
        const auto stacks = server.isAtTable() ? server.stacks() : std::map<int, Chips>();
        const auto seat =
            stacks.empty() ? stacks.end() : stacks.find(name.size() > 1 ? name.integer(1) : server.playerSeat());
        return seat != stacks.end() ? std::to_string(seat->second) : "";
    }

    // While nobody is logged in, a blank account stands in, only so that the table below can be
    // built. That way a misspelt name fails at once, even before the login, instead of looking
    // like a fact that is yet to come.
    const server::Account player = server.isLoggedIn() ? server.player() : server::Account();
    const std::map<std::string, std::string> facts = {
        {"chips", std::to_string(player.chips)},
        {"diamonds", std::to_string(player.diamonds)},
        {"head", std::to_string(player.head)},
        {"head-url", player.headUrl},
        {"id", std::to_string(player.id)},
        {"nickname", player.nickname},
        {"phone", player.phone},
        {"sex", std::to_string(player.sex)},
    };
    if (!facts.contains(word))
        fail("the server knows no {}", word);
    return server.isLoggedIn() ? facts.at(word) : "";
}

void remember(Stage& stage, const Arguments& args)
{
    // Empty means not yet known, so the wait lasts until there is something to store. No frame
    // runs between the last check and the reading below, so both see the same state.
    if (!stage.waitUntil([&] { return !fact(stage, args[1]).empty(); }))
        fail("the server has no {}", args[1]);
    stage.variables[args[0]] = fact(stage, args[1]);
}

void expect(Stage& stage, const Arguments& args)
{
    // Compared as text, without any formatting: "server expect chips 100000" needs exactly those
    // digits.
    if (!stage.waitUntil([&] { return fact(stage, args[0]) == args.rest(1); }))
        fail("the server has \"{}\"", fact(stage, args[0]));
}

void expectWithin(Stage& stage, const Arguments& args)
{
    // The time comes first, as in "server expect-within 5 chips 101000". With 0 the fact must hold
    // already.
    if (!stage.waitUntil([&] { return fact(stage, args[1]) == args.rest(2); }, seconds(args, 0)))
        fail("the server has \"{}\" after {} s", fact(stage, args[1]), args[0]);
}

/// An amount may be shown in any of the game's ways of writing money.
bool reads(const std::string& shown, const std::string& value)
{
    // Wrapped as an argument only to ask whether it is a number. Other facts, such as a nickname,
    // must match exactly, and an empty one agrees with nothing, so a missing fact cannot pass
    // against an empty label.
    const Arguments number({value}, {});
    if (!number.isNumber(0))
        return !value.empty() && shown == value;
    const Chips money = amount(number, 0);
    return shown == value || shown == wtoformatNumber_label(money) || shown == wtoformatNumber_label_short(money) ||
           shown == wtoformatNumber_image(money);
}

void expectShown(Stage& stage, const Arguments& args)
{
    // Kept outside the check so that the message can quote what was last on the screen. A missing
    // node reads as empty text.
    std::string shown;
    const bool agrees = stage.waitUntil([&] {
        const engine::Node* node = findNode(args[1]);
        shown = node ? shownText(*node) : "";
        return reads(shown, fact(stage, args[0]));
    });
    if (!agrees)
        fail("the screen shows \"{}\" and the server has \"{}\"", shown, fact(stage, args[0]));
}

/// How the table on the screen differs from the server's in who sits there and with what stack; empty if it does not.
std::string stackMismatch(const std::map<int, Chips>& stacks)
{
    const CGameRoom* const room = CZelcoMain::instance()->GetRoomScene();
    if (!room)
        return "no table is shown";
    for (int seat = 1; seat <= server::kMaxSeats; ++seat) {
        const CPlayer* const player = room->GetPlayerLogic(seat);
        const engine::Node* label = player ? player->findDescendant("SeatLabelText62") : nullptr;
        // While he holds cards, the player's own stack stands under them.
        if (room->IsMySelf(seat) && !label->isVisibleInTree())
            label = room->findDescendant("MyselfChipInfoText2");
        // A hidden label counts as showing nothing. As an empty seat also yields an empty text
        // below, both a player missing from the screen and one who should be gone are found.
        const std::string shown = label && label->isVisibleInTree() ? label->getShownText() : "";
        const std::string held = stacks.contains(seat) ? wtoformatNumber_label(stacks.at(seat)) : "";
        if (shown != held)
            return fmt::format("seat {} shows \"{}\" and the server has \"{}\"", seat, shown, held);
    }
    return {};
}

void expectStacks(Stage& stage, const Arguments&)
{
    const Control& server = atTable(stage);
    // The stacks are read again at every check, because both sides may still be moving while the
    // frames run.
    if (!stage.waitUntil([&] { return stackMismatch(server.stacks()).empty(); }, kDeliverySeconds))
        fail("{}", stackMismatch(server.stacks()));
}

void waitTurn(Stage& stage, const Arguments& args)
{
    const Control& server = atTable(stage);
    const auto hasCome = [&] {
        // Seat 0 means that it is nobody's turn. Without this test it would match a player who has
        // not sat down, whose seat number is 0 as well.
        return server.seatToAct() != 0 &&
               server.seatToAct() == (args.size() > 0 ? args.integer(0) : server.playerSeat());
    };
    if (!stage.waitUntil(hasCome, kHandPatience))
        fail("that turn did not come");
}

// One body for two steps: true waits for a hand to be running, false for none to be. Either passes
// at once if that is already so.
template <bool running>
void waitHand(Stage& stage, const Arguments&)
{
    const Control& server = atTable(stage);
    if (!stage.waitUntil([&] { return server.isHandRunning() == running; }, kHandPatience))
        fail("no hand {}", running ? "started" : "ended");
}

void dailyReward(Stage& stage, const Arguments& args)
{
    server::Rigging& rigged = rigging(stage);
    // "on" sets both flags, "off" only the first, and "none" neither. The && below also keeps
    // "none" away from isOn, which would reject it.
    rigged.tellsDailyReward = args[0] != "none";
    rigged.offersDailyReward = rigged.tellsDailyReward && isOn(args);
}

} // namespace

// Every key begins with "server", so names such as "remember" can exist here and among the screen
// steps. Steps that act on the account or the table wait for the login or the table first. Those
// that only change the rigging do not, so a script can prepare the server before the player
// arrives.
Steps serverSteps()
{
    using Args = const Arguments&;
    return {
        {"server bot", orderBot},
        {"server bots", bots},
        {"server box-ready", [](Stage& s, Args) { atTable(s).makeTreasureBoxReady(); }},
        {"server button", [](Stage& s, Args a) { rigging(s).button = a.integer(0); }},
        {"server chatter", [](Stage& s, Args a) { rigging(s).botsChat = isOn(a); }},
        {"server chips", [](Stage& s, Args a) { afterLogin(s).setBalance(Currency::Chips, amount(a, 0)); }},
        {"server daily-reward", dailyReward},
        {"server cut", cut},
        {"server deal", deal},
        {"server delay", delay},
        {"server diamonds", [](Stage& s, Args a) { afterLogin(s).setBalance(Currency::Diamonds, amount(a, 0)); }},
        {"server drop", drop},
        {"server expect", expect},
        {"server expect-shown", expectShown},
        {"server expect-within", expectWithin},
        {"server expect-stacks", expectStacks},
        {"server hands", hands},
        {"server heartbeat", [](Stage& s, Args a) { rigging(s).heartbeatEvery = duration(a, 0); }},
        {"server hold", hold},
        {"server ignore", ignore},
        {"server lose", lose},
        {"server policy", policy},
        {"server publish", publish},
        {"server remember", remember},
        {"server say", [](Stage& s, Args a) { atTable(s).botSays(a.integer(0), a.rest(1)); }},
        {"server slot", slot},
        {"server stack", [](Stage& s, Args a) { atTable(s).setStack(a.integer(0), amount(a, 1)); }},
        {"server swallow", swallow},
        {"server switch", featureSwitch},
        {"server table-size", [](Stage& s, Args a) { rigging(s).tableSize = within(a, 0, 2, server::kMaxSeats); }},
        {"server throw", [](Stage& s, Args a) { atTable(s).botThrows(a.integer(0), a.integer(1), a.integer(2)); }},
        {"server tip", [](Stage& s, Args a) { atTable(s).botTips(a.integer(0)); }},
        {"server turn-seconds", [](Stage& s, Args a) { rigging(s).turnSeconds = a.integer(0); }},
        {"server version", version},
        {"server wait-hand", waitHand<true>},
        {"server wait-hand-over", waitHand<false>},
        {"server wait-turn", waitTurn},
        {"server wheel",
         [](Stage& s, Args a) { rigging(s).wheelResults.push_back(within(a, 0, 1, server::kWheelSectorCount)); }},
    };
}

} // namespace driver
