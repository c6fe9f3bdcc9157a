#pragma once

#include "support/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

/// An empty profile folder of the test's own, as the writable path, and a clock that moves only when told to.
class ProfileFixture : public ::testing::Test {
protected:
    ProfileFixture();
    ~ProfileFixture() override;

    const std::filesystem::path& profile() const { return m_profile; }
    /// Files of the profile. One that is absent reads as empty.
    void writeFile(const std::string& name, std::string_view bytes) const;
    std::string readFile(const std::string& name) const;

    support::VirtualClock& clock() { return m_clock; }

private:
    support::VirtualClock m_clock;
    std::filesystem::path m_profile;
};
