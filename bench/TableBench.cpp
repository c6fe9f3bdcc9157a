// What playing costs, with the real game against the local server.

#include "bench/Play.h"
#include "bench/Report.h"
#include "bench/Sections.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "server/Control.h"
#include "server/LocalServer.h"
#include "tests/driver/Script.h"

#include <fmt/format.h>

#include <unistd.h>

namespace bench {
namespace {

using engine::Director;

constexpr int kTimedHands = 20;
constexpr double kLobbySeconds = 15;

/// The frames from lifting the finger until the server has the move. It reads its socket after each of them.
int framesToServer(driver::Stage& stage, const char* button)
{
    const server::Control& server = stage.server().control();
    const engine::Vec2 location = stage.reach(button).getWorldBounds().center();
    engine::input::touchBegan(location);
    stage.frame();
    // Without the turn, the loop below would end at once and report a move that took 0 frames.
    if (server.seatToAct() != server.playerSeat())
        driver::fail("it is not the player's turn");
    engine::input::touchEnded(location);
    int frames = 0;
    // The server passing the turn on is the sign that the move has arrived. A result of 1 means
    // that the first frame after the release carried it.
    for (; server.seatToAct() == server.playerSeat(); ++frames)
        stage.frame();
    return frames;
}

int slowestMove(Play& play)
{
    play.run("calm-hand.play");
    driver::Stage& stage = play.stage();
    int frames = framesToServer(stage, "Actions/BtnFollow");
    // This tap is not timed, because it leaves the turn with the player; the move is made by the
    // slider's own button, which is timed next.
    stage.tap(stage.reach("Actions/BtnRaise").getWorldBounds().center());
    frames = std::max(frames, framesToServer(stage, "ChipinSlider/BtnRaise"));
    // Folding comes last, since it ends the player's part in the hand and no further move could be
    // timed in it.
    return std::max(frames, framesToServer(stage, "Actions/BtnFold"));
}

/// How often the average pixel is painted.
double overdraw(const engine::DrawList& list)
{
    double painted = 0;
    for (const engine::DrawList::Batch& batch : list.getBatches())
        painted += batch.coverage;
    // Two batches that each cover the whole area and one that covers half of it give 2.5.
    return painted / (list.getArea().width * list.getArea().height);
}

void measureFrames(driver::Stage& stage, std::string_view place, const std::function<void()>& play)
{
    // One frame is drawn before the hooks are set, which keeps the cost of the first drawing of
    // this place out of the figures.
    drawFrame();
    std::vector<double> times, layers;
    double frames = 0;
    double processor = 0;
    double start = wallTime();
    double processorAtStart = processTime(getpid());
    // The clocks restart once the server has had its turn on this thread, so a frame's figures
    // hold the game's work and the drawing, but not the server's.
    stage.afterServer = [&] {
        start = wallTime();
        processorAtStart = processTime(getpid());
    };
    stage.afterGame = [&] {
        // Wall times are kept only for frames that were really drawn, while processor time and
        // layers are taken for each frame.
        if (drawFrame())
            times.push_back(wallTime() - start);
        // Read before the draw list is built again below, so that counting the layers is not
        // charged to the game.
        processor += processTime(getpid()) - processorAtStart;
        layers.push_back(overdraw(Director::instance().buildDrawList()));
        ++frames;
    };
    play();
    // The hooks refer to local variables of this function, and the stage outlives them.
    stage.afterGame = stage.afterServer = [] {};

    printFigure(fmt::format("{}: a drawn frame, median", place), median(times), "ms");
    printFigure("  99th percentile", percentile(times, 0.99), "ms", atMost(1000.0 / 30));
    printFigure("  processor time a frame, all threads, mean", processor / frames, "ms");
    // With 150 drawn frames out of 600 this is 25%.
    printFigure("  frames that need drawing", 100 * static_cast<double>(times.size()) / frames, "%");
    printFigure("  layers of paint on the screen, median", median(layers), "");
}

} // namespace

void measureTable()
{
    Play play;
    play.run("to-lobby.play");
    play.run("to-full-table.play");
    std::vector<double> times, drawCalls;
    double start = threadTime();
    // Set only after both scripts have run, so the way to the table is not in the samples.
    play.stage().afterServer = [&] { start = threadTime(); };
    play.stage().afterGame = [&] {
        // Building the draw list comes before the clock is read and so belongs to the frame's
        // time; nothing is rasterised here.
        drawCalls.push_back(static_cast<double>(Director::instance().buildDrawList().getBatches().size()));
        times.push_back(threadTime() - start);
    };
    play.playHands(kTimedHands);

    printFigure("our own processor time a frame, median", median(times), "ms", atMost(1));
    printFigure("  99th percentile", percentile(times, 0.99), "ms", atMost(4));
    printFigure("  longest", percentile(times, 1), "ms");
    printFigure("draw calls, median", median(drawCalls), "");
    printFigure("  most", percentile(drawCalls, 1), "", atMost(80));
    // The hooks still run during these moves and add to the samples, so this row has to follow the
    // figures taken from them.
    printFigure("tap to bytes on the wire, slowest move", slowestMove(play), "frame", atMost(1));
}

void measureDrawing()
{
    Play play;
    driver::Stage& stage = play.stage();
    play.run("to-lobby.play");
    measureFrames(stage, "lobby", [&] { stage.wait(kLobbySeconds); });
    play.run("to-full-table.play");
    measureFrames(stage, "full table", [&] { play.playHands(1); });
}

} // namespace bench
