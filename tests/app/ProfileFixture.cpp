/*
 * Gives each test a fresh temporary folder as the writable path and deletes it with the fixture.
 */
#include "tests/app/ProfileFixture.h"

#include "app/UserDefault.h"
#include "engine/files/Files.h"

#include <cstdlib>

ProfileFixture::ProfileFixture()
{
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real name
    // afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "velmora-profile-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_profile = folder;
    engine::files::setWritablePath(folder);
}

ProfileFixture::~ProfileFixture()
{
    // Otherwise this test's settings would live on into the next.
    DrUserDefault::destroyInstance();
    std::filesystem::remove_all(m_profile);
}

void ProfileFixture::writeFile(const std::string& name, std::string_view bytes) const
{
    ASSERT_TRUE(engine::files::write(m_profile / name, bytes));
}

std::string ProfileFixture::readFile(const std::string& name) const
{
    return engine::files::read((m_profile / name).string()).value_or("");
}
