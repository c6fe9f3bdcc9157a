/*
 * Runs a server inside the test and moves its clock by hand. Clients get a callback to run(), so
 * waiting for an answer also moves the server on. The data folder outlives a restart and goes with
 * the fixture.
 */
#include "tests/server/ServerFixture.h"

#include "server/accounts/Secrets.h"

namespace {
constexpr auto kStep = 50ms;
}

ServerFixture::ServerFixture()
    : m_options{.port = 0,
                .dataFolder = std::filesystem::temp_directory_path() / ("velmora-server-" + server::newSecret()),
                .seed = 1}
{
    restart();
    // Keeps the picked port for later restarts.
    m_options.port = m_server->port();
}

ServerFixture::~ServerFixture()
{
    // The server must be gone before its files are removed.
    m_server.reset();
    std::filesystem::remove_all(m_options.dataFolder);
}

void ServerFixture::restart()
{
    // Without this the new server would be built while the old one still holds the port and the
    // data.
    m_server.reset();
    m_server = std::make_unique<server::LocalServer>(m_options);
}

void ServerFixture::run(std::chrono::milliseconds time)
{
    // Time passes in whole steps, so 120 ms become three steps or 150 ms.
    for (; time > 0ms; time -= kStep) {
        m_clock.advance(kStep);
        m_server->step(support::Clock::ticks());
    }
}

std::unique_ptr<TestClient> ServerFixture::connect()
{
    return std::make_unique<TestClient>(m_server->port(), [this] { run(kStep); });
}

ServerFixture::Player ServerFixture::openHall()
{
    Player player{connect()};
    player.hall->ask(Message(Command::FeatureSwitches).int32(2).int32(2).text("66181"));
    return player;
}

ServerFixture::Player ServerFixture::logIn(const std::string& device)
{
    Player player = openHall();
    player.hall->send(Message(Command::GuestLogin).byte(1).text(device).text("Tablet"));
    player.readAccountData();
    return player;
}

void ServerFixture::Player::readAccountData()
{
    icBnetPacket data = hall->await(Command::AccountData);
    // Works on a copy, so the reads below start again at the first field to fetch the two strings.
    const auto numbers = fields(data, "iiissisll");
    id = static_cast<int>(numbers[1]);
    chips = numbers[4];
    diamonds = numbers[5];
    for (int i = 0; i < 3; ++i)
        data.ReadInt();
    nickname = data.ReadString();
    token = data.ReadString();
}

ServerFixture::HttpReply ServerFixture::http(std::string target, const std::string& contentType,
                                             const std::string& body)
{
    const std::string origin = fmt::format("http://127.0.0.1:{}", m_server->httpPort());
    // Accepts full addresses as the server hands them out, as well as bare paths.
    if (target.starts_with(origin))
        target.erase(0, origin.size());

    TestClient client(m_server->httpPort(), {});
    client.sendBytes(fmt::format("{} {} HTTP/1.1\r\nContent-Type:{}\r\nContent-Length: {}\r\n\r\n{}",
                                 body.empty() ? "GET" : "POST", target, contentType, body.size(), body));
    const std::string reply = client.readToEnd();
    // The number after the first blank is the status; the body starts behind the empty line.
    return {std::stoi(reply.substr(reply.find(' '))), reply.substr(reply.find("\r\n\r\n") + 4)};
}

std::vector<std::int64_t> fields(icBnetPacket packet, std::string_view pattern)
{
    std::vector<std::int64_t> numbers;
    for (const char type : pattern) {
        // An EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_GT(packet.remaining(), 0) << "packet " << packet.GetCmdType() << " is shorter than " << pattern;
        switch (type) {
        case 'b': numbers.push_back(packet.ReadByte()); break;
        case 'h': numbers.push_back(packet.ReadShort()); break;
        case 'i': numbers.push_back(packet.ReadInt()); break;
        case 'l': numbers.push_back(packet.ReadInt64()); break;
        default: packet.ReadString();
        }
    }
    return numbers;
}
