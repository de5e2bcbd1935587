#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

template <class T>
struct Key {
    float time;
    T value;
};

/// How one object's local placement changes, straight from key to key. An empty list leaves that part alone.
struct Track {
    std::string target{};  ///< the name of an object at any depth below the animated one; empty for that one itself
    std::vector<Key<Vec3>> position{};
    std::vector<Key<Quat>> rotation{};
    std::vector<Key<Vec3>> scale{};
};

/// Drives a real parameter of the animator while the clip plays.
struct ParameterCurve {
    std::string parameter{};
    std::vector<Key<float>> keys{};
};

struct ClipData {
    float length = 1;
    bool loops = false;  ///< otherwise it holds its last pose
    std::vector<Track> tracks{};
    std::vector<ParameterCurve> curves{};
};

/// Shared, unchanging animation.
using Clip = std::shared_ptr<const ClipData>;

inline Clip make_clip(ClipData data) { return std::make_shared<const ClipData>(std::move(data)); }
