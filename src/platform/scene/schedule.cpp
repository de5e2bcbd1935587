/*
 * Runs the timed calls and coroutines of behaviours. A timed call lives in two places joined by an
 * id: the owner's calls_ says what to run, the shared queue says when. Routines sit in one list;
 * resume_routines serves waits for time and conditions, resume_at_frame_end those for the frame's
 * end. Both lists outlive a single frame, so owners are checked again at each use.
 */
#include "platform/scene/schedule.h"

#include <algorithm>
#include <list>
#include <queue>

#include "platform/log.h"
#include "platform/scene/game_time.h"

namespace {

/// Delays are floats, and 0.1f is a little more than six frames.
bool is_due(double time) { return time <= game_time::now() + 1e-6; }

/// A cancelled call keeps its entry, which finds nothing to run when its time comes.
struct Entry {
    double time;
    std::uint64_t id;
    Ref<Behaviour> owner;

    // Reversed, because a priority_queue puts its greatest entry on top: time 1 sorts above time
    // 2, and at equal times the lower id comes first.
    bool operator<(const Entry& other) const { return std::pair(time, id) > std::pair(other.time, other.id); }
};

struct Running {
    Routine routine;
    Ref<Behaviour> host;
    // The host's epoch at the start; once the host's number differs, the routine is over.
    unsigned epoch;
    long last_frame = 0;
    bool failed = false;

    const Wait& wait() const { return routine.frame().promise().wait; }

    bool over() const {
        const Handle owner = routine.frame().promise().owner;
        // The host is tested before it is dereferenced. A finished routine stays suspended at its
        // end, so its promise can still be read here.
        return failed || routine.frame().done() || !host || Schedule::routine_epoch(*host) != epoch ||
               (owner.slot != 0 && !owner.alive());
    }

    bool ready() const {
        // One resumption per frame: even seconds(0) waits for the next one.
        if (wait().kind == Wait::Kind::frame_end || last_frame == game_time::frame()) return false;
        return wait().kind == Wait::Kind::time ? is_due(wait().until) : wait().condition();
    }

    template <class Test>
    void resume_if(Test test) {
        if (over()) return;
        // Set beforehand and cleared on the last line, so an exception from the test or the
        // routine leaves it set and over() drops the routine.
        failed = true;
        host->guarded([&] {
            if (test(*this)) {
                last_frame = game_time::frame();
                routine.frame().resume();
            }
            failed = false;
        });
    }
};

std::priority_queue<Entry> entries;
std::uint64_t last_call_id = 0;
std::list<Running> routines;

template <class Test>
void resume_where(Test test) {
    auto running = routines.begin();
    // The count is fixed at the start, so a routine started by another one joins the list but is
    // not visited in this pass. Erasing waits until after the loop to keep the iterator valid.
    for (auto left = routines.size(); left > 0; --left) (running++)->resume_if(test);
    routines.remove_if([](const Running& each) { return each.over(); });
}

}  // namespace

Wait seconds(float duration) { return {.until = game_time::now() + duration}; }
Wait next_frame() { return {}; }
Wait end_of_frame() { return {.kind = Wait::Kind::frame_end}; }
Wait until(std::function<bool()> condition) { return {.kind = Wait::Kind::condition, .condition = condition}; }

void Behaviour::schedule(Operation operation, float delay, float period) {
    calls_.push_back({++last_call_id, operation, period});
    entries.push({game_time::now() + std::max(0.0f, delay), last_call_id, this});
}

void Behaviour::unschedule(Operation operation) {
    std::erase_if(calls_, [&](const Call& call) { return call.operation == operation; });
}

bool Behaviour::is_scheduled(Operation operation) const {
    return std::ranges::any_of(calls_, [&](const Call& call) { return call.operation == operation; });
}

void Behaviour::run(Routine routine) {
    if (!object().active_in_tree()) return logs::debug("No routine starts on the inactive \"{}\"", object().path());
    routines.push_back({std::move(routine), this, routine_epoch_});
    // Runs the routine up to its first wait before run() returns.
    routines.back().resume_if([](const Running&) { return true; });
}

void Schedule::run_timed_calls() {
    // Gathered first, so that a call asked for by one of these waits for the next frame.
    std::vector<Entry> due;
    for (; !entries.empty() && is_due(entries.top().time); entries.pop()) due.push_back(entries.top());

    for (const Entry& entry : due) {
        Behaviour* owner = entry.owner.get();
        if (!owner) continue;
        // Looked up by id at its turn, since an earlier call in this pass may have unscheduled it.
        const auto call = std::ranges::find(owner->calls_, entry.id, &Behaviour::Call::id);
        if (call == owner->calls_.end()) continue;

        const auto operation = call->operation;
        // Settled before the operation runs, so that it can unschedule or reschedule itself. A
        // call due at 1.0 with period 0.5 that runs at 1.02 is next due at 1.5, without drift.
        // After a long frame the next time is just past now, beyond the slack of is_due, so missed
        // turns do not pile up.
        if (call->period > 0)
            entries.push({std::max(entry.time + call->period, game_time::now() + 1e-5), entry.id, owner});
        else
            owner->calls_.erase(call);
        owner->guarded([&] { (owner->*operation)(); });
    }
}

void Schedule::resume_routines() {
    resume_where([](const Running& running) { return running.ready(); });
}

void Schedule::resume_at_frame_end() {
    resume_where([](const Running& running) { return running.wait().kind == Wait::Kind::frame_end; });
}

void Schedule::clear() {
    entries = {};
    routines.clear();
}
