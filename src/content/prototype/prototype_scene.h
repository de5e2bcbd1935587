#pragma once

/// The cover-shooter prototype: a hero who runs between three covers in the shipyard, rises, aims and fires.
void build_prototype_scene();
