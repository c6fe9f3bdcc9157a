#pragma once

#include "engine/scene/Node.h"

#include <array>

/// A gauge of the table's status bar, which blinks to warn. Its nodes are in the table's layout.
class StatusIndicator : public engine::Node {
public:
    bool isFlashing() const { return m_isFlashing; }

protected:
    void flash_(bool on);

private:
    bool m_isFlashing = false;
};

/// The battery's outline with a bar for its charge. It blinks at 42 percent and below.
class CBatteryIndicator : public StatusIndicator {
public:
    static CBatteryIndicator* create() { return engine::make<CBatteryIndicator>(); }

    bool init() override;

    void setSignalStrength(int percent);

private:
    engine::Node* m_pBatteryBar = nullptr;
};

/// Four Wi-Fi arcs or four mobile bars, whichever kind of network the device is on.
class CSignalIndicator : public StatusIndicator {
public:
    static CSignalIndicator* create() { return engine::make<CSignalIndicator>(); }

    bool init() override;

    /// Lights so many bars, but at least two, and blinks at level 0.
    void setSignalStrength(int level);

private:
    static constexpr int kBars = 4;

    struct Group {
        engine::Node* node = nullptr;
        std::array<engine::Node*, kBars> bars{};
    };

    Group loadGroup(const std::string& name, const std::string& barName);
    void dealSignalShow();
    void reSetMask(int level);

    Group m_wifi;
    Group m_mobile;
};
