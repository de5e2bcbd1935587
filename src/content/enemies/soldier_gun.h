#pragma once

#include "platform/fwd.h"

class AIshoot;
class MoveAI;

/// Puts a rifle in a soldier's hand, with its muzzle flash and tracers, and wires it to his behaviours.
void add_soldier_gun(Object& hand, MoveAI& soldier, AIshoot& fire);
