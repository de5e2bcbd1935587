#pragma once

/// Registers "Patrollers": the container lanes with the player in cover and five plain patrollers walking the yard.
void register_patroller_scene();
