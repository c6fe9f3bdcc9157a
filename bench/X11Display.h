#pragma once

#include "bench/Measure.h"
#include "bench/Process.h"

#include <memory>
#include <string>

namespace bench {

/// The X11 display on which the real-window rows are measured: the one that DISPLAY names, or else an Xvfb of the
/// game's default size that is started for them and stops with this object.
class X11Display {
public:
    X11Display();

    /// Such as ":1".
    const std::string& name() const { return m_name; }
    /// What the rows say of it.
    std::string describe() const;
    /// The Xvfb started here, or null when the display was given.
    const Process* server() const { return m_server.get(); }

private:
    TemporaryFolder m_folder;
    std::unique_ptr<Process> m_server;
    std::string m_name;
};

} // namespace bench
