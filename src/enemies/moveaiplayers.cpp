/*
 * Moves a simpler enemy between a home point and random waypoints until an alert is raised, by a
 * hit or by the Space key, and then has him act on random choices. Start-up gathers the waypoints,
 * the player and the agent that everything later relies on, and sets the patrol timer. Each frame
 * checks the alert and starts the attack routine once per enemy. The routine draws a state name,
 * and the dispatcher clears waiting calls before it acts on it. The alert and the leg counter are
 * static, so a change made by one enemy reaches all of them.
 */
#include "enemies/moveaiplayers.h"

#include "enemies/soldiering.h"
#include "flow/leveltarget.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/nav/agent.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float patrol_share = 0.25f;  ///< of its speed, while patrolling or firing
constexpr float first_leg_seconds = 2;
constexpr float leg_seconds = 8;
constexpr float approach_speed = 10;
/// Of the character shape it is given when its object has none.
constexpr float character_radius = 0.3f;
constexpr float character_height = 1.8f;

}  // namespace

const MessageTable& Moveaiplayers::messages() const {
    static const MessageTable table{{"Checkhealth", &Moveaiplayers::Checkhealth},
                                    {"Headshot", &Moveaiplayers::Headshot},
                                    {"Dieanim", &Moveaiplayers::Dieanim},
                                    {"Shootanim", &Moveaiplayers::Shootanim}};
    return table;
}

void Moveaiplayers::on_start() {
    Waypointcontainer = scenes::find("Waypoints");
    for (Ref<Object> point : Waypointcontainer->children()) Totalpoints.push_back(point);
    Totalcount = count = static_cast<int>(Totalpoints.size());
    if (!object().get<CharacterShape>()) object().add<CharacterShape>(character_radius, character_height);

    // Whole steps from -5 to 4 on each axis, since the upper bound is left out.
    Vec3 offset{static_cast<float>(dice().integer(-5, 5)), 0, static_cast<float>(dice().integer(-5, 5))};
    Waypoint1 = scenes::create("Patrol home", object().position() + offset);
    waypoint = {Waypoint1, random_point()};
    Playertarget = scenes::find_tagged("Player");
    Meshobject = object().get<Agent>();
    every(first_leg_seconds, leg_seconds, &Moveaiplayers::Dopatrol);
}

void Moveaiplayers::on_remove() {
    if (Waypoint1) Waypoint1->remove();
}

void Moveaiplayers::on_frame() {
    // The routine loops until Die() stops it, so Restrictcount must keep a second one from
    // starting beside it.
    if (Isattack && Restrictcount != 1) {
        run(Startattck());
        Restrictcount = 1;
    }
    if (input::key_pressed("Space")) Isattack = true;
    logs::debug("State{}", State);
}

// Needs at least one waypoint under "Waypoints". Totalcount itself is never drawn, so the index
// stays within the list.
Ref<Object> Moveaiplayers::random_point() const { return Totalpoints[dice().integer(0, Totalcount)]; }

void Moveaiplayers::Dopatrol() {
    Meshobject->speed = speed * patrol_share;
    Changedestination(ChangeNumber);
}

// At 0 the leg goes out and the counter becomes 1; at 1 it goes home and the counter returns to 0.
// As the counter is shared, one patroller setting out makes the next caller, whichever it is, head
// home.
void Moveaiplayers::Changedestination(int Number) {
    if (Number == 1) {
        Meshobject->set_destination(waypoint[0]->position());
        --ChangeNumber;
    } else if (Number == 0) {
        waypoint[1] = random_point();
        Meshobject->set_destination(waypoint[1]->position());
        ++ChangeNumber;
    }
}

Routine Moveaiplayers::Startattck() {
    while (true) {
        // Draws index 1 to 4, so "Walk" never comes up here. "Die" matches no branch in Actions(),
        // which makes it a turn of doing nothing new.
        Actions(Totalstates[dice().integer(1, 5)]);
        co_await seconds(static_cast<float>(dice().integer(4, 7)));
    }
}

void Moveaiplayers::Actions(const std::string& Stringstate) {
    // Ends the patrol timer too, whose next Dopatrol() would otherwise replace the speed and
    // destination chosen here.
    cancel_all();
    if (Stringstate == "Walk")
        Walk();
    else if (Stringstate == "Run")
        Run();
    else if (Stringstate == "Fire")
        Firenow();
    else if (Stringstate == "Hide")
        Hide();
    else if (Stringstate == "Unhide")
        Unhide();
}

void Moveaiplayers::Firenow() {
    // The order to shoot goes out only on entering the state, while the turn to the player is made
    // on each call. His own position as destination brings him to a halt.
    if (State != "Fire") {
        State = "Fire";
        object().send_down("Shootnow", Receiver::required);
        Meshobject->set_destination(object().position());
    }
    face_player();
}

void Moveaiplayers::face_player() {
    turn_towards(object(), Playertarget->position());
    if (Gunobject) Gunobject->look_at(Playertarget->position());
}

void Moveaiplayers::Hide() {
    Meshobject->speed = speed;
    // A repeated choice keeps him running to the point he already has.
    if (State == "Hide") return;
    Meshobject->set_destination(random_point()->position());
    State = "Hide";
}

void Moveaiplayers::Unhide() {
    // Leaving "Fire" for a moment makes Firenow() send the order to shoot again, even if he was
    // firing already. He ends up in "Fire".
    State = "Unhide";
    Meshobject->speed = speed * patrol_share;
    Firenow();
}

void Moveaiplayers::Findtarget() {
    // The offset is drawn once per search, so that repeated calls follow the player at a steady
    // spacing. With the player at (20, 0, 30), Xvaries -3 and Zvaries 10, he heads for (17, 0,
    // 20).
    if (State != "Find") {
        State = "Find";
        Xvaries = static_cast<float>(dice().integer(-5, 0));
        Zvaries = static_cast<float>(dice().integer(0, 15));
    }
    cancel_all();
    Meshobject->set_destination(Playertarget->position() + Vec3{Xvaries, 0, -Zvaries});
    Meshobject->speed = approach_speed;
    turn_towards(object(), Playertarget->position());
}

void Moveaiplayers::Checkhealth(float Damage) {
    if (Health > 0) Health -= Damage;
    if (Health <= 0) Die();
    // Raised even when the hit kills, so the others are alerted.
    Isattack = true;
    cancel_all();
}

void Moveaiplayers::Headshot() { Checkhealth(Health); }

void Moveaiplayers::Dieanim() { object().set_active(false); }

void Moveaiplayers::Die() {
    // Checkhealth() comes here on each hit after death, and the kill must be counted once.
    if (dead_) return;
    dead_ = true;
    stop_routines();
    if (Meshobject) Meshobject->set_enabled(false);
    object().send_up("Stopshooting");
    if (Leveltarget::Mee) ++Leveltarget::Mee->Enemieskilled;
}
