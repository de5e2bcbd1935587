/*
 * Wraps an OpenAL device, its context and a fixed pool of sources, here called channels. Opening
 * makes the context current, which the later AL calls depend on, and then creates the pool.
 * `start` takes a channel from the free list and `stop` puts it back; `adjust` may be called in
 * between. Each sound is synthesised into a buffer at its first start, and the buffer is kept
 * until the output closes.
 */
#include "platform/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

#include "platform/audio/sound_data.h"

namespace audio {

namespace {

constexpr int channel_count = 64;
/// Leaves room for a few loud sounds at once before the limiter has to act.
constexpr float master_gain = 0.8f;

// The library would otherwise add lines of its own to our one warning.
void quieten_library() { setenv("ALSOFT_LOGLEVEL", "0", 0); }

/// Without a sound card the system's drivers write a page of complaints to standard error.
ALCdevice* open_default_device_quietly() {
    // The drivers write to the descriptor itself, so that is what gets redirected, for the whole
    // process, until the device is open. If /dev/null can't be opened, the first dup2 fails and
    // standard error stays as it was.
    const int usual = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* handle = alcOpenDevice(nullptr);
    dup2(usual, STDERR_FILENO);
    ::close(nowhere);
    ::close(usual);
    return handle;
}

}  // namespace

// The first two fields are filled by position when a device is opened, so their order matters.
struct Output::Device {
    ALCdevice* handle = nullptr;
    bool loopback = false;
    ALCcontext* context = nullptr;

    ~Device() {
        if (context) {
            // A context has to be released as current before it is destroyed, and destroyed before
            // its device can close.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }
};

std::unique_ptr<Output> Output::open_device() {
    quieten_library();
    return on(std::make_unique<Device>(open_default_device_quietly(), false), {});
}

std::unique_ptr<Output> Output::open_loopback() {
    quieten_library();
    // The format matches what `render` hands over: interleaved stereo floats. `on` adds the
    // closing 0 to the list.
    return on(
        std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), true),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sample_rate});
}

// Gives null at any failed step; the Device's destructor then closes whatever was opened.
std::unique_ptr<Output> Output::on(std::unique_ptr<Device> device, std::vector<int> attributes) {
    if (!device->handle) return nullptr;
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    device->context = alcCreateContext(device->handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    return std::unique_ptr<Output>(new Output(std::move(device)));
}

Output::Output(std::unique_ptr<Device> device) : device_(std::move(device)), channels_(channel_count) {
    alListenerf(AL_GAIN, master_gain);
    // Sources with a hearing limit fade out evenly to it; the others fade as sound does in the open.
    alEnable(AL_SOURCE_DISTANCE_MODEL);
    alGenSources(channel_count, channels_.data());
    // If the sources can't be made the pool is left empty, and `start` always answers 0.
    if (alGetError() != AL_NO_ERROR) channels_.clear();
    free_channels_ = channels_;
}

Output::~Output() {
    // Sources go first, because OpenAL won't delete a buffer still attached to one. The context is
    // still current, since `device_` is destroyed after this body.
    alDeleteSources(static_cast<ALsizei>(channels_.size()), channels_.data());
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

// The map's key shares ownership of the sound, so its address can't come to stand for another
// sound while the buffer exists.
unsigned Output::buffer_for(const Sound& sound) {
    const auto [place, is_new] = buffers_.try_emplace(sound);
    if (is_new) {
        const std::vector<float> samples = sound->synthesise();
        alGenBuffers(1, &place->second);
        alBufferData(place->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), sample_rate);
    }
    return place->second;
}

int Output::start(const Sound& sound, float from, const Playback& playback) {
    if (free_channels_.empty()) return 0;
    const int channel = static_cast<int>(free_channels_.back());
    free_channels_.pop_back();
    // The offset applies to the attached buffer, so the buffer is set first. `adjust` comes before
    // playing so that the sound doesn't begin with the channel's previous gain or place.
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer_for(sound)));
    alSourcef(channel, AL_SEC_OFFSET, from);
    adjust(channel, playback);
    alSourcePlay(channel);
    return channel;
}

// With full distance 10 and far distance 30, a sound 20 away has half its gain and one 30 away
// none. Without a limit the gain is 10 / distance: half at 20, a quarter at 40.
void Output::adjust(int channel, const Playback& playback) {
    alSourcef(channel, AL_GAIN, playback.gain);
    alSourcef(channel, AL_PITCH, playback.pitch);
    alSourcei(channel, AL_LOOPING, playback.loop);
    alSourcef(channel, AL_REFERENCE_DISTANCE, playback.full_distance);
    const bool limited = playback.far_distance > playback.full_distance;
    alSourcei(channel, AL_DISTANCE_MODEL, limited ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    alSourcef(channel, AL_MAX_DISTANCE, limited ? playback.far_distance : std::numeric_limits<float>::max());
    // The library's listener stays at the origin and looks down -z.
    alSource3f(channel, AL_POSITION, playback.place.x, playback.place.y, -playback.place.z);
}

// The channel must be one that `start` gave and that hasn't been stopped since, or it would be in
// the free list twice.
void Output::stop(int channel) {
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, 0);
    free_channels_.push_back(static_cast<unsigned>(channel));
}

void Output::render(std::span<float> samples) {
    if (device_->loopback)
        alcRenderSamplesSOFT(device_->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace audio
