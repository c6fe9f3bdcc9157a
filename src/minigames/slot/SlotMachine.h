#pragma once

/// Where the slot machine's spin is, as one state, with automatic spins beside it. It decides what the buttons take:
/// no spin starts while another is under way, so that every result is shown until its reels have stopped.
namespace slot {

enum class Phase {
    Idle,    ///< nothing under way
    Asked,   ///< a spin has gone, and its answer is awaited
    Turning, ///< the reels run towards the server's result
};

class Machine {
public:
    /// A machine opened while its spin is still out starts as asked.
    explicit Machine(Phase phase = Phase::Idle) : m_phase(phase) {}

    Phase phase() const { return m_phase; }
    bool isAutomatic() const { return m_isAutomatic; }

    /// Only at rest, and not while automatic spins press it themselves.
    bool takesSpin() const { return m_phase == Phase::Idle && !m_isAutomatic; }
    /// Automatic spins may be switched off at any time, and on at rest when there is money for a spin.
    bool takesAuto(bool hasMoney) const { return m_isAutomatic || (m_phase == Phase::Idle && hasMoney); }
    /// Whether the stopped reels are followed by another spin, after a pause.
    bool goesOn() const { return m_phase == Phase::Idle && m_isAutomatic; }

    void setAutomatic(bool isAutomatic) { m_isAutomatic = isAutomatic; }
    void asked() { m_phase = Phase::Asked; }
    /// The result may also reach a machine that did not send its spin.
    void answered() { m_phase = Phase::Turning; }
    void stopped()
    {
        if (m_phase == Phase::Turning)
            m_phase = Phase::Idle;
    }
    /// The answer can no longer come. Automatic spins stop too, since they would go on unseen once the link is back.
    void lost()
    {
        if (m_phase != Phase::Asked)
            return;
        m_phase = Phase::Idle;
        m_isAutomatic = false;
    }

private:
    Phase m_phase;
    bool m_isAutomatic = false;
};

} // namespace slot
