#pragma once

#include <string>
#include <string_view>

#include "platform/audio/sound.h"
#include "platform/scene/behaviour.h"

/// The tags of cover points. The two usable ones also choose the player's cover pose.
namespace cover_tag {

constexpr const char* left = "CanmoveLeft";
constexpr const char* right = "CanmoveRight";
constexpr const char* idle = "Canmoveidle";

inline bool is_usable(std::string_view tag) { return tag == left || tag == right; }

}  // namespace cover_tag

/// The names that make a cover point an objective.
namespace objective_name {

constexpr const char* plant = "Bombplace";
constexpr const char* planted = "Bombplaced";
constexpr const char* defuse = "Bombdiffuse";
constexpr const char* extraction = "Extractionpoint";

}  // namespace objective_name

/// A cover point: decides whether it can be tapped now, and shows its marker accordingly.
/// On an objective point it also runs the objective; such a point must stay switched on, so it is no child of
/// Checkwaypoints.
class Disablecollider : public Behaviour {
public:
    int Times = 0;         ///< uses left
    int count = 0;         ///< 1 while the player stands in the point
    Ref<Object> Arrowobj;  ///< the marker
    std::string str;       ///< the tag it has while usable
    Ref<Object> Playerobj;
    bool Istriggering = false;       ///< something stands in its blocking volume
    bool Ischecknotrequire = false;  ///< the player's distance plays no part

    Ref<Object> Bombobj;  ///< shown while a bomb is armed here
    Ref<Object> Nextpointtogo;
    Ref<Object> Explosionobj;
    Ref<Object> Cameraobj;  ///< watches the blast of a bomb that was not defused
    Sound Bombplantsound, Bombtimersound, Bombdiffuse;

    // Availability

    /// Makes the point usable, unless it is used up or the player stands in it.
    void Enablecanmove();
    void Disablecanmove();
    /// Makes it usable or not by the player's distance.
    void Checksurroundings();
    /// Called when a blocking volume has freed or blocked the point. `Istriggering` does all that is needed.
    void Enableinvoke() {}
    void Disableinvoke() {}

    // Planting a bomb

    void Placebomb();
    void Escapefromthere();
    /// Slow motion, the blast, and the mission's end.
    Routine Changecam();

    // Defusing one

    void Diffuseit();
    void Showfinishinganim();
    void Diffusedsoundnow();
    void Bombdiffused();
    /// Schedules the blast for the end of the countdown.
    void Bombtimer();
    /// Beeps from now on.
    void Playbombtimersound();
    void Bombblast();

    // Ending the mission

    Routine Extractionpoint();
    void Makelevelfail();
    void Makelevelcomplete();

private:
    void on_enable() override;
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    /// Checks the player's distance from now on, unless it plays no part.
    void watch_player();
    void prepare_objective();
    void reach_objective();
    void run_to_next_point();
    void show_explosion();
};

/// A trigger below a cover point: the point is unusable while an object named "Canmovechecker" is inside.
class Checkcanmoveobject : public Behaviour {
public:
    /// If the player is near: blocks the cover points beyond this one along z, and frees those before it.
    void Checkcanmvoeobjects();

private:
    void on_start() override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    Ref<Disablecollider> point_blocked_by(const Collider& other) const;
};

/// Keeps another object switched off for as long as it is itself switched on.
class Enablecanmove : public Behaviour {
public:
    Ref<Object> Canmoveobj;

private:
    void on_enable() override;
    void on_disable() override;
};
