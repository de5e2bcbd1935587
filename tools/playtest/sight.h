#pragma once

#include <optional>

#include "platform/scene/object.h"

/// What can be seen of the running game. Nothing here changes it.
namespace sight {

/// The object with that name or end of a path; of several, one that is shown, or else one that is active.
Ref<Object> find(std::string_view name);
/// It or a child is drawn on screen and is not transparent.
bool is_shown(Object& object);
bool is_shown(std::string_view name);
/// The alpha of the first thing that it or a child draws; 1 if there is none.
float alpha_of(Object& object);
/// Its own text, or its first child's that has one.
std::optional<std::string> text_of(Object& object);
std::vector<std::string> shown_texts();

/// Its place on screen, as fractions from the bottom left.
std::optional<Vec2> place_of(Object& object);
/// A place on screen from which a touch's ray reaches it.
std::optional<Vec2> touch_place_of(Object& object);
/// What the cameras' rays hit at a place on screen, the topmost camera's first.
List<Ref<Object>> objects_at(Vec2 place);

/// Of every object's name, activity and placement.
std::uint64_t scene_hash();

}  // namespace sight
