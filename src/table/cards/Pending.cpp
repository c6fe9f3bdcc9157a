/*
 * Weak fallbacks that do nothing or return a neutral value; a strong definition of the same
 * function takes precedence at link time.
 */
#include "table/seats/Counter.h"
#include "table/seats/Player.h"

[[gnu::weak]] bool CCounter::init(int, int, bool)
{
    return true;
}
[[gnu::weak]] void CCounter::setAmount(int) {}
[[gnu::weak]] void CCounter::recoverPos() {}
[[gnu::weak]] engine::Vec2 CPlayer::GetHeaderPos() const
{
    return {};
}
[[gnu::weak]] engine::Sprite* CPlayer::getAssignHaloRes2()
{
    return nullptr;
}
[[gnu::weak]] void CPlayer::hiddenAssignHalo() {}
