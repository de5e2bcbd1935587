#pragma once

class Site;

/// A lane from (0, 0) along +z between container stacks, under a yard crane, to a shed at (0, 66).
void dress_training_yard(Site& site);
/// A quayside strip from (0, 0) along +z: a crate store, then cranes and a tug at the quay to the right.
void dress_quay_walk(Site& site);
