#pragma once

// Private to the audio code.

#include <memory>
#include <span>
#include <unordered_map>

#include "platform/audio/sound.h"
#include "platform/math.h"

namespace audio {

struct Playback {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 place{};  ///< in the listener's own space
    float full_distance = 1;
    float far_distance = 0;  ///< 0 for none
};

/// An OpenAL device and its channels. Only one may be open at a time.
class Output {
public:
    /// Both give null on failure.
    static std::unique_ptr<Output> open_device();
    static std::unique_ptr<Output> open_loopback();

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    /// Starts a sound `from` seconds in, and gives its channel; 0 if all are taken.
    int start(const Sound& sound, float from, const Playback& playback);
    void adjust(int channel, const Playback& playback);
    void stop(int channel);
    /// Fills in the next stereo frames, if this is a loopback output.
    void render(std::span<float> samples);

private:
    struct Device;

    explicit Output(std::unique_ptr<Device> device);
    static std::unique_ptr<Output> on(std::unique_ptr<Device> device, std::vector<int> attributes);
    unsigned buffer_for(const Sound& sound);

    std::unique_ptr<Device> device_;
    std::vector<unsigned> channels_;
    std::vector<unsigned> free_channels_;
    std::unordered_map<Sound, unsigned> buffers_;
};

}  // namespace audio
