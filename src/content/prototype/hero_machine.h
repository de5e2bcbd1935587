#pragma once

#include "content/people/machines.h"

/// The prototype hero's states: in cover, rising, ready to fire, firing and running, driven by the parameters
/// "StartRun", "StandToAim" and "FireOnce"; its clips drive "StandComplete" and "FireComplete".
Machine prototype_hero_machine();
