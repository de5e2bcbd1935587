#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

constexpr int sample_rate = 44100;

struct SoundData;

/// A shared, unchanging mono sound; null for none.
using Sound = std::shared_ptr<const SoundData>;

/// A sound of `length` seconds. `synthesise` gives its samples, -1 to 1, and runs only if they are to be heard.
Sound make_sound(std::string name, float length, std::function<std::vector<float>()> synthesise);
float length_of(const Sound& sound);
const std::string& name_of(const Sound& sound);
