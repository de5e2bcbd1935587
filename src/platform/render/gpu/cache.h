#pragma once

#include <memory>
#include <unordered_map>

namespace gpu {

/// What has been prepared from shared, unchanging sources. It never keeps a source alive.
template <class Source, class Prepared>
class Cache {
public:
    /// Made from `arguments` if it is not there yet.
    template <class... Arguments>
    Prepared& of(const std::shared_ptr<const Source>& source, const Arguments&... arguments) {
        auto place = entries_.find(source.get());
        if (place == entries_.end() || place->second.source.expired())
            place = entries_.insert_or_assign(source.get(), Entry{source, Prepared(arguments...)}).first;
        place->second.idle_frames = 0;
        return place->second.prepared;
    }

    /// Whether something made from `source` is there.
    bool holds(const std::shared_ptr<const Source>& source) const {
        const auto place = entries_.find(source.get());
        return place != entries_.end() && !place->second.source.expired();
    }
    /// Takes in what was made from `source` elsewhere.
    void put(const std::shared_ptr<const Source>& source, Prepared prepared) {
        entries_.insert_or_assign(source.get(), Entry{source, std::move(prepared)});
    }

    template <class Visit>
    void for_each(const Visit& visit) {
        for (auto& [source, entry] : entries_) visit(entry.prepared);
    }

    /// Lets go of what has lost its source or has not been asked for in a long time.
    void end_frame() {
        for (auto place = entries_.begin(); place != entries_.end();) {
            const bool unused = place->second.source.expired() || ++place->second.idle_frames > longest_idle;
            place = unused ? entries_.erase(place) : std::next(place);
        }
    }

private:
    static constexpr int longest_idle = 1800;

    struct Entry {
        std::weak_ptr<const Source> source;
        Prepared prepared;
        int idle_frames = 0;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace gpu
