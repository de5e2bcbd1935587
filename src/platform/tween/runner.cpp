/*
 * Holds the requested tweens and advances them once per step(). A request just joins the list; its
 * `begin` function runs when the delay has passed and returns the Step that moves the object. At
 * that point a running job of the same kind on the same object either wins, if the new one repeats
 * it, or is cut short. Jobs are marked as over and erased after the loop, so callbacks may request
 * and stop tweens freely.
 */
#include "platform/tween/runner.h"

#include <algorithm>
#include <list>
#include <tuple>

#include "platform/log.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"

namespace tween {
namespace {

struct Job {
    Ref<Object> object;
    // While this object is inactive, the job stands still; if it is absent, the target itself
    // decides.
    Ref<Object> pacer;
    Kind kind;
    const char* identity;
    Tween tween;
    Begin begin;
    Step step{};  ///< empty until it begins
    double waited = 0;
    double elapsed = 0;
    bool over = false;
};

// Slack for times that are summed up from many frames.
constexpr double rounding = 1e-6;
std::list<Job> jobs;

bool is_jolt(Kind kind) { return kind == Kind::punch || kind == Kind::shake; }

Ease ease_of(const Job& job) {
    if (is_jolt(job.kind)) return Ease::linear;  // these have curves of their own
    return job.tween.ease.value_or(job.kind == Kind::fade || job.kind == Kind::volume ? Ease::linear : Ease::out_expo);
}

bool repeats(const Job& a, const Job& b) {
    const auto parameters = [](const Tween& t) {
        return std::tie(t.to, t.x, t.y, t.z, t.color, t.alpha, t.volume, t.time, t.delay, t.ease, t.loop, t.local,
                        t.real_time);
    };
    return a.identity && b.identity && std::string_view(a.identity) == b.identity &&
           parameters(a.tween) == parameters(b.tween);
}

/// A snap still lands, and a jolt puts its object back.
void cut_short(Job& job) {
    job.over = true;
    // Step 1 is the end state. Other tweens stop where they are, and on_complete is not called.
    if (job.step && (is_jolt(job.kind) || job.tween.time <= game_time::real_delta)) job.step(1);
}

void begin(Job& job) {
    // The new job cannot find itself, since its step is still empty; jobs that wait out a delay
    // are passed over likewise.
    const auto running = std::ranges::find_if(jobs, [&](const Job& other) {
        return other.step && !other.over && other.kind == job.kind && other.object == job.object;
    });
    if (running != jobs.end()) {
        job.over = repeats(job, *running);
        if (job.over) return;
        cut_short(*running);
    }
    // Comes after cut_short, so a new punch reads the restored scale and not one in mid-swing.
    job.step = job.begin(*job.object, job.tween);
}

void advance(Job& job) {
    const Tween& tween = job.tween;
    const float delta = tween.real_time ? game_time::real_delta : game_time::delta();
    if (!job.step) {
        // Judged before this frame's time is added: with delay 0.1 and frames of 0.05, the third
        // step begins the tween. Without a delay it begins at its first step.
        const bool waiting = job.waited + rounding < tween.delay;
        job.waited += delta;
        if (waiting) return;
        begin(job);
        if (job.over) return;
    }

    job.elapsed += delta;
    // A time of 0 counts as one full round, which avoids dividing by it.
    const double rounds = tween.time > 0 ? job.elapsed / tween.time : 1;
    if (tween.loop == Loop::none && job.elapsed + rounding >= tween.time) {
        job.over = true;
        job.step(1);
        if (tween.on_complete) tween.on_complete();
        return;
    }
    // After 1.25 rounds, back_and_forth gives 0.75, on its way back, and a plain loop gives 0.25.
    const double t = tween.loop == Loop::back_and_forth ? 1 - std::abs(std::fmod(rounds, 2) - 1) : std::fmod(rounds, 1);
    job.step(eased(ease_of(job), static_cast<float>(t)));
}

}  // namespace

void request(Object& object, Kind kind, const char* identity, Tween tween, Begin begin, Ref<Object> pacer) {
    jobs.push_back({object, pacer, kind, identity, std::move(tween), std::move(begin)});
}

void stop(Ref<Object> object) {
    // No final step is taken: the object stays as it is, even in the middle of a jolt.
    for (Job& job : jobs)
        if (job.object == object) job.over = true;
}

void stop_fades(Ref<Object> object) {
    for (Job& job : jobs)
        if (job.object == object && job.kind == Kind::fade) job.over = true;
}

void step() {
    auto next = jobs.begin();
    // The count is fixed first, so tweens requested by a callback get their first step next time.
    for (auto left = jobs.size(); left > 0; --left) {
        Job& job = *next++;
        // A skipped job gathers no time, so it goes on from the same point later.
        if (job.over || !job.object || !(job.pacer ? job.pacer : job.object)->active_in_tree()) continue;
        try {
            advance(job);
        } catch (const std::exception& fault) {
            job.over = true;
            logs::error("Tween on \"{}\": {}", job.object->path(), fault.what());
        }
    }
    jobs.remove_if([](const Job& job) { return job.over || !job.object; });
}

}  // namespace tween
