#include "app/UserData.h"
#include "tests/protocol/ProtocolFixture.h"
#include "tests/protocol/SampleReplies.h"

namespace {

class TruncatedReplies : public ProtocolFixture {
protected:
    /// A cut may look like a refusal and lead elsewhere, so each one starts in the scene under test.
    void cutEveryReply(void (CZelcoMain::*enterScene)())
    {
        for (const auto& [command, body] : everyReply()) {
            for (std::size_t size = 0; size <= body.bytes.size(); ++size) {
                (controller().*enterScene)();
                receive(command, Body().raw(body.bytes.substr(0, size)));
                step();
            }
        }
        receive(4101, Body().h(0).i(42));
        EXPECT_EQ(g_MyUserData->GetCoin(), 42);
    }
};

} // namespace

TEST_F(TruncatedReplies, AreSurvivedInTheLobby)
{
    enterLobby();
    cutEveryReply(&CZelcoMain::EnterSumHallScene);
}

TEST_F(TruncatedReplies, AreSurvivedAtTheTable)
{
    enterTable();
    cutEveryReply(&CZelcoMain::EnterGameRoomScene);
}
