#pragma once

#include <vector>

#include "content/kit/mesh_builder.h"
#include "content/people/skeleton.h"

/// A level cut through a body part, in its bone's space.
struct Section {
    float y, width, depth;
    float z = 0;
};

/// A rounded solid through the given sections.
void add_form(MeshBuilder& mesh, const std::vector<Section>& sections, Paint paint, int sides = 8);

/// What everybody has, whatever he wears on top.
struct Basics {
    Color skin, shirt, trousers, boots, belt;
    Color forearms, hands;
    Color upper_arms = shirt;
    Color face = skin;
};

/// A person's meshes while he is being dressed. Limbs are built once, as right ones, and mirrored for the left.
struct BodyParts {
    explicit BodyParts(const Basics& basics);

    MeshBuilder pelvis, chest, head, arm, forearm, hand, thigh, shin, foot;
    MeshBuilder right_thigh_only;

    /// `breadth` thickens everything but the head.
    PerBone<Mesh> build(float breadth) const;
};
