// The real program in a real window, on an X server of the test's own.

#include "app/UserDefault.h"
#include "server/LocalServer.h"
#include "tests/app/ProfileFixture.h"

#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;
using std::chrono::steady_clock;

namespace {

/// A child process, which is ended with this object unless it has ended before.
class Child {
public:
    explicit Child(std::vector<std::string> words)
    {
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        if ((m_id = fork()) == 0) {
            execvp(arguments[0], arguments.data());
            _exit(EXIT_FAILURE);
        }
    }

    ~Child()
    {
        if (!status() && kill(m_id, SIGTERM) == 0)
            waitpid(m_id, nullptr, 0);
    }

    /// As waitpid gives it; empty while the process runs.
    std::optional<int> status()
    {
        if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id)
            m_status = status;
        return m_status;
    }

private:
    pid_t m_id;
    std::optional<int> m_status;
};

class ClosingTest : public ProfileFixture {
protected:
    void SetUp() override
    {
        int numberPipe[2];
        ASSERT_EQ(pipe(numberPipe), 0);
        m_xServer.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-nolisten", "tcp"});
        close(numberPipe[1]);
        char number[16]{};
        const bool hasStarted = read(numberPipe[0], number, sizeof number - 1) > 0;
        setenv("DISPLAY", fmt::format(":{}", std::atoi(number)).c_str(), true);
        ASSERT_TRUE(hasStarted && (m_display = XOpenDisplay(nullptr))) << "Xvfb did not start";
        close(numberPipe[0]);
        // Windows come and go while they are looked for.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

    void TearDown() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    /// Starts the game, closes its window that long after it has appeared, and gives the status that it ends with.
    std::optional<int> closeAfter(steady_clock::duration delay)
    {
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        Child game({programs / "velmora", "--profile", profile(), "--size", "640x360", "--server",
                    fmt::format("127.0.0.1:{}", m_server.port())});
        Window window = None;
        serveUntil([&] { return (window = shownWindow()) != None || game.status(); }, kPatience);
        EXPECT_NE(window, Window{None});
        serveUntil([] { return false; }, delay);
        askToClose(window);
        serveUntil([&] { return game.status().has_value(); }, kPatience);
        return game.status();
    }

private:
    static constexpr auto kPatience = 60s;

    void serveUntil(const std::function<bool()>& condition, steady_clock::duration longest)
    {
        for (const auto end = steady_clock::now() + longest; !condition() && steady_clock::now() < end;) {
            std::this_thread::sleep_for(5ms);
            clock().advance(5ms);
            m_server.step(support::Clock::ticks());
        }
    }

    Window shownWindow() const
    {
        Window root, parent, *windows = nullptr, shown = None;
        unsigned count = 0;
        XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &windows, &count);
        for (const Window window : std::span(windows, count)) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable)
                shown = window;
        }
        XFree(windows);
        return shown;
    }

    /// What a window manager sends when the cross is clicked.
    void askToClose(Window window) const
    {
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = window,
                                 .message_type = XInternAtom(m_display, "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

    server::LocalServer m_server{{.port = 0, .dataFolder = profile() / "server"}};
    std::optional<Child> m_xServer;
    Display* m_display = nullptr;
};

TEST_F(ClosingTest, TheProgramEndsWithZeroWheneverItsWindowIsClosed)
{
    // A returning player goes through the loading scene to the lobby without a tap.
    LoadGameConfig();
    DrUserDefault::getInstance()->setIntegerForKey(setting::kLoginType, static_cast<int>(LoginType::Visitor));

    for (const auto delay : {0ms, 150ms, 500ms, 1500ms, 3000ms})
        EXPECT_EQ(closeAfter(delay), 0) << "closed after " << delay.count() << " ms";
}

} // namespace
