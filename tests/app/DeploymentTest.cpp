/*
 * Checks that parseDeployment() fills what a JSON text leaves out with defaults, and that a faulty
 * text gives no settings but an error naming the culprit.
 */
#include "app/Deployment.h"

#include <gmock/gmock.h>

namespace {

TEST(Deployment, MembersThatAreLeftOutKeepTheirDefaults)
{
    std::string error;
    const auto settings = parseDeployment(R"({"entryPort": 4000, "socialIdentity": {"uid": "u1"}})", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->socialIdentity.uid, "u1");
    // The host is the default one, and the port is one above the given entryPort of 4000.
    EXPECT_EQ(webServerOf(*settings), "http://127.0.0.1:4001");
}

TEST(Deployment, SaysWhatIsWrongWithAFile)
{
    // 70000 is refused because a port ends at 65535.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"entryHost\":", "JSON"},
        {"[]", "JSON"},
        {R"({"entryPort": 70000})", "entryPort"},
        {R"({"entryPort": "80"})", "entryPort"},
        {R"({"uploadSalt": 5})", "uploadSalt"},
        {R"({"socialIdentity": "me"})", "socialIdentity"},
    };
    for (const auto& [json, culprit] : cases) {
        std::string error;
        EXPECT_FALSE(parseDeployment(json, error)) << json;
        EXPECT_THAT(error, testing::HasSubstr(culprit));
    }
}

} // namespace
