#pragma once

#include "server/Context.h"
#include "server/poker/Hand.h"
#include "server/table/Stakes.h"
#include "table/scene/TableTypes.h"

namespace server {

/// One poker table: its visitors, its seats and bots, and the hand that it plays at the pace of the client's
/// animations. The rules are `Hand`'s; this class turns requests into its moves and its state into messages.
class Table {
public:
    struct Setup {
        int number = 0;
        Stakes stakes;
        int size = kMaxSeats;
        int turnSeconds = 0;

        bool operator==(const Setup&) const = default;
    };

    /// `host`, when given, is a bot that has to be among those who sit down.
    Table(Context& context, std::span<Account> bots, const Setup& setup, Account* host = nullptr);

    const Setup& setup() const { return m_setup; }
    int visitorCount() const { return static_cast<int>(m_visitors.size()); }
    bool hasVisitor(const Account& account) const { return m_visitors.contains(account.id); }

    /// Lets a person in as a watcher, or takes up with him again on a new link.
    void admit(Account& account, LinkId link);
    void linkLost(const Account& account);
    /// Since when a visitor has been without a link, unless he still has cards that can win.
    std::optional<Time> absentSince(const Account& account) const;
    void leave(const Account& account);

    void handle(const Account& account, icBnetPacket& request);
    void step();

    /// 0 when he has none.
    int seatOf(const Account& account) const;
    /// The part of his balance that is tied up here.
    Chips stakeOf(const Account& account) const;

    // What `Control` needs.
    bool hasBotIn(int seat) const { return m_seats.contains(seat) && m_seats.at(seat).account->isBot; }
    bool isHandRunning() const { return m_hand.has_value(); }
    int seatToAct() const { return m_stage == Stage::AwaitMove ? m_hand->turn()->seat : 0; }
    std::map<int, Chips> stacks() const;
    bool setStack(int seat, Chips stack);
    void replaceBots();
    void makeBoxReady(int seat);
    void say(int seat, const std::string& text, int phrase = kTypedText);
    void interact(int seat, int interaction, int target);
    /// One small blind, as a client tips.
    void tip(int seat) { tipDealer(seat, m_setup.stakes.smallBlind); }

private:
    static constexpr int kTypedText = -1;

    /// What the table does when its deadline comes.
    enum class Stage { Deal, Prompt, AwaitMove, NextStreet, Payout, ClearUp };

    enum class Refusal { TooLittleMoney = 1, SeatTaken = 2, OutsideLimits = 3, CannotSit = 7 };

    struct Visitor {
        Account* account = nullptr;
        LinkId link = kNoLink;
        bool seesTable = false; ///< He has had the snapshot, so the running commentary makes sense to him.
        Time linkLostAt{};
    };

    struct Seat {
        Account* account = nullptr;
        Chips stack = 0; ///< While he plays, what he began the hand with: the live stack is the hand's.
        bool isDealtIn = false;
        bool hasShownCards = false;
        Chips topUp = 0; ///< The stack that he wants for the next hand.
        Time boxReadyAt{};
    };

    // Table.cpp: visitors and the state that messages report
    void send(const Account& account, const Message& message);
    void broadcast(const Message& message, const Account* except = nullptr);
    void showTable(Visitor& visitor);
    Message snapshot() const;
    Message ownSeat(int seat) const;
    void writePlayer(Message& message, int seat) const;
    void writePots(Message& message) const;
    TablePhase phase() const;
    bool isPlaying(int seat) const;
    bool isContending(int seat) const;
    Chips stackOf(int seat) const;
    Chips moneyOf(int seat) const;
    Chips& balanceOf(int seat);

    // TableSeating.cpp
    void requestSeat(Account& account, int seat, Chips buyIn);
    void refuse(const Account& account, Refusal refusal);
    void occupy(int seat, Account& account, Chips stack);
    void confirmSeat(int seat);
    void applyTopUp(int seat);
    void announceStack(int seat);
    void standUp(int seat);
    void arrangeBots();
    void seatBot(int seat, Chips stack);

    // TableHand.cpp
    void schedule(Stage stage, Time pause);
    void advance();
    void deal();
    void announceHand();
    void prompt();
    Message turnMessage() const;
    std::optional<BotOrder> orderFor(int seat) const;
    void requestMove(int seat, Move move);
    void moveForAbsentee();
    bool play(Move move);
    void announceMove(int seat, Chips added);
    void giveUpHand(int seat);
    void sweepBets();
    void nextStreet();

    // TablePayout.cpp
    void showDown();
    void payOut();
    void book(const std::vector<PotResult>& results);
    void showCards(int seat, HoleCards cards);
    void clearUp();
    void promote(int seat);

    // TableExtras.cpp
    void chat(const Account& account, const std::string& text, int phrase);
    void tipDealer(int seat, Chips amount);
    void reportBox(int seat, Chips granted = 0);
    void openBox(int seat);
    void restartBox(int seat);
    void letBotsChat();

    Context& m_context;
    std::span<Account> m_bots;
    Setup m_setup;
    Account* m_host;
    Generator m_generator;
    std::map<int, Visitor> m_visitors; ///< By account id.
    std::map<int, Seat> m_seats;       ///< The taken ones.
    bool m_botsAreDismissed = false;

    std::optional<Hand> m_hand;
    int m_handNumber = 0;
    int m_button = 0;
    Stage m_stage = Stage::Deal;
    Time m_deadline{};
    Time m_turnEndsAt{};
};

} // namespace server
