#pragma once

/// The rate popup, the friends and requests panels and the social buttons on one page, to be looked at and touched.
void build_social_scene();
