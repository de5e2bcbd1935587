#pragma once

#include "content/people/figure.h"
#include "platform/list.h"

/// Gives the head, the trunk and the long bones their colliders and tags.
void add_hit_zones(const Figure& figure, const std::string& body_tag, const std::string& head_tag);

/// Gives those bones kinematic bodies, jointed to one another, and returns them. The figure must be at rest.
List<Ref<Object>> add_ragdoll(const Figure& figure);
