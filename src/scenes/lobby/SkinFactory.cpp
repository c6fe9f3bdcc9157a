/*
 * Creates the lobby scene that matches the chosen skin, or returns null when no case matches.
 */
#include "scenes/lobby/SkinFactory.h"

#include "scenes/lobby/SeaSumHall.h"
#include "scenes/lobby/YeSeSumHall.h"

CSkinFactory CSkinFactory::sInstance;

engine::Scene* CSkinFactory::CreateSumHall() const
{
    switch (m_skin) {
    case LobbySkin::Sea: return CSea_SumHall::createScene();
    case LobbySkin::YeSe: return CYeSe_SumHall::createScene();
    }
    return nullptr;
}
