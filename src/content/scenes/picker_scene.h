#pragma once

/// The developers' level picker: fit silencers, choose a theme's scene and go.
void build_picker_scene();
/// The intro movie over the title picture.
void build_movie_scene();
