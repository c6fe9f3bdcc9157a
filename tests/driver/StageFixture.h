#pragma once

#include "server/accounts/Secrets.h"
#include "tests/driver/Stage.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace driver {

/// The real game and the local server on one virtual clock, in a folder of their own that goes with the test. Sound
/// goes nowhere, as in a scenario.
class StageFixture {
protected:
    explicit StageFixture(const char* country)
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_stage.emplace(StageOptions{.game = {.country = country, .language = "en"}, .folder = m_folder});
    }

    ~StageFixture()
    {
        m_stage.reset();
        std::filesystem::remove_all(m_folder);
    }

    StageFixture(const StageFixture&) = delete;
    StageFixture& operator=(const StageFixture&) = delete;

    const std::filesystem::path m_folder = std::filesystem::temp_directory_path() / ("velmora-" + server::newSecret());
    std::optional<Stage> m_stage;
};

} // namespace driver
