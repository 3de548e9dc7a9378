#pragma once

#include "actors/GroundBehaviours.h"

namespace tivoro {

// The root of every status behaviour and action a ground runs: start, and stop (callable more than once).
using BaseAction = GroundBehaviours::Behaviour;

} // namespace tivoro
