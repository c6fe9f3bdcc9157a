#include "desktop/DesktopGame.h"

#include "app/Deployment.h"
#include "app/GameApplication.h"
#include "app/ZelcoMain.h"
#include "desktop/DesktopJavaSide.h"
#include "desktop/DeviceFacts.h"
#include "desktop/SandboxPayments.h"
#include "desktop/StartProblem.h"
#include "engine/app/MainLoop.h"
#include "engine/app/SystemMessage.h"
#include "engine/core/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/updater/AssetUpdater.h"
#include "support/platform/Natives.h"
#include "support/platform/SocialLogin.h"

#include <fmt/format.h>

#include <filesystem>

#include <malloc.h>
#include <unistd.h>

namespace {

namespace files = engine::files;

const engine::FontFiles kFonts{.regular = "res_texas/Fonts/Regular.otf",
                               .bold = "res_texas/Fonts/Bold.otf",
                               .chinese = "res_texas/Fonts/Chinese.ttc",
                               .thai = "res_texas/Fonts/Thai.otf"};

/// The sandbox asks nobody: it authorises the account that the settings name.
void authoriseInSandbox(int platform, const social::Callback& answer)
{
    const auto& [uid, name, gender, iconUrl] = deployment().socialIdentity;
    answer(platform, social::kAuthorised, {{"uid", uid}, {"name", name}, {"gender", gender}, {"iconurl", iconUrl}});
}

/// Left to itself, the allocator keeps a picture's memory after it is freed, and the heap fills with such holes.
void returnLargeBlocksAtOnce()
{
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

/// Mesa's software rasteriser starts a thread for each processor and wakes them all for every repaint, though a
/// repaint is mostly a few small patches. They cost more time in all than these few.
class FewerSoftwareThreads {
public:
    /// The variable is the software rasteriser's own: no graphics card's driver reads it. The user's choice stays.
    FewerSoftwareThreads() : m_isChoosing(std::getenv(DesktopGame::kSoftwareThreadsVariable) == nullptr)
    {
        if (m_isChoosing)
            setenv(DesktopGame::kSoftwareThreadsVariable, std::to_string(DesktopGame::kSoftwareThreads).c_str(), false);
    }

    /// The rasteriser has read it once the window is open, and the programs that the game starts should not.
    ~FewerSoftwareThreads()
    {
        if (m_isChoosing)
            unsetenv(DesktopGame::kSoftwareThreadsVariable);
    }

    FewerSoftwareThreads(const FewerSoftwareThreads&) = delete;
    FewerSoftwareThreads& operator=(const FewerSoftwareThreads&) = delete;

private:
    bool m_isChoosing;
};

// Each step gives the line that explains its failure, or an empty text.

std::string findResources()
{
    std::error_code ignored;
    files::setResourceRoot(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string());
    const std::string folder = files::resourceRoot() + "res_texas";
    return files::directoryExists(folder) ? "" : fmt::format("the resources are missing: there is no {}", folder);
}

std::string loadDeployment(const GameOptions& options)
{
    const std::string path = files::resourceRoot() + "velmora.json";
    std::string problem = "it cannot be read";
    const auto text = files::read(path);
    const auto settings = text ? parseDeployment(*text, problem) : std::nullopt;
    if (!settings)
        return fmt::format("cannot use {}: {}", path, problem);

    deployment() = *settings;
    if (options.server) {
        deployment().entryHost = options.server->host;
        deployment().entryPort = options.server->port;
    }
    engine::AssetUpdater::setServer(webServerOf(deployment()));
    return {};
}

/// Makes the profile's folder the writable path; empty when there is none to make. `isMade` says whether the folder is
/// there for good: a new one whose name did not reach the disk would go with all that is saved in it, and only the
/// first start makes it, so no later save would mend that.
std::string openProfile(const GameOptions& options, bool& isMade)
{
    const std::string folder = options.profile.empty() ? defaultProfile() : options.profile;
    isMade = !folder.empty() && files::setWritablePath(folder);
    return folder;
}

bool canWrite(const std::string& folder)
{
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

/// Shows a problem that ends the start before the window is open in a message box, where a player who started the
/// game from a menu sees it.
void tellInASystemMessage(const StartProblem& problem, const GameOptions& options)
{
    if (howToTell(problem, false, options.headless) != Telling::SystemMessage)
        return;
    const DeviceLocale locale = chosenLocale(options.country, options.language);
    const auto [title, text] = systemMessageOf(problem, languageOf(locale.language, countryAreaOf(locale.country)));
    engine::showSystemMessage(title, text);
}

} // namespace

DesktopGame::DesktopGame() = default;
DesktopGame::~DesktopGame() = default;

std::unique_ptr<DesktopGame> DesktopGame::start(const GameOptions& options, std::string& error)
{
    returnLargeBlocksAtOnce();
    StartProblem problem{findResources()};
    if (problem.line.empty())
        problem.line = loadDeployment(options);
    bool isProfileMade = false;
    const std::string profile = problem.line.empty() ? openProfile(options, isProfileMade) : "";
    if (problem.line.empty() && profile.empty())
        problem.line = "there is no home folder for the profile; name one with --profile";
    error = problem.line;
    if (!error.empty()) {
        tellInASystemMessage(problem, options);
        return nullptr;
    }
    // A profile that cannot be written would keep nothing, and the game only says so, in its own window if it can.
    const bool writable = isProfileMade && canWrite(files::writablePath());
    if (!writable)
        problem = {fmt::format("cannot write to the profile folder {}", profile), files::writablePath()};

    std::unique_ptr<DesktopGame> game(new DesktopGame);
    if (!options.headless)
        CZelcoMain::DecodeLoadingPicturesAhead();
    {
        const FewerSoftwareThreads threads;
        game->m_loop = engine::MainLoop::open(
            {CZelcoMain::GetAppName(), options.width, options.height, options.headless, kFonts}, error);
    }
    if (!game->m_loop) {
        tellInASystemMessage(writable ? StartProblem{error} : problem, options);
        if (!writable)
            error = fmt::format("{}; and {}", problem.line, error);
        return nullptr;
    }
    error = problem.line;
    natives::onProfileWritable(writable);
    game->m_exitCode = writable ? EXIT_SUCCESS : EXIT_FAILURE;

    game->m_javaSide = std::make_unique<DesktopJavaSide>(DesktopJavaSide::Config{
        .profileDir = files::writablePath(), .country = options.country, .language = options.language, .onExit = [] {
            engine::Director::instance().requestQuit();
        }});
    DesktopJavaSide* side = game->m_javaSide.get();
    side->setPaymentProvider(sandboxPayments(webServerOf(deployment())));
    social::setProvider(authoriseInSandbox);
    engine::Scheduler::instance().schedule(side, "update", 0, [side] { side->update(); });
    engine::Scheduler::instance().setPolling(side, "update");

    game->m_application = std::make_unique<GameApplication>();
    game->m_loop->launch(*game->m_application);
    return game;
}
