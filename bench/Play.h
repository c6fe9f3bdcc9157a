#pragma once

#include "bench/Measure.h"
#include "tests/driver/Stage.h"

#include <string_view>

namespace bench {

/// The real game and the local server in this process, on a virtual clock and with a fresh profile.
class Play {
public:
    Play();

    driver::Stage& stage() { return m_stage; }

    /// Plays a script of bench/scripts.
    void run(std::string_view script);
    /// Plays on to the end of that many hands. The player checks whenever that is free, and calls two bets in three.
    void playHands(int count);

private:
    void takeTurn();

    TemporaryFolder m_folder;
    driver::Stage m_stage;
    int m_turns = 0;
};

/// Shows the frame as the main loop does, and waits until it has been rasterised. False when it needed no drawing.
bool drawFrame();

} // namespace bench
