#pragma once

#include "platform/fwd.h"

class AIshoot;

/// Puts a rifle in a soldier's hand, with its muzzle flash and tracers, and wires it to his fire. Returns the gun.
Object& add_soldier_gun(Object& hand, Object& soldier, AIshoot& fire);
