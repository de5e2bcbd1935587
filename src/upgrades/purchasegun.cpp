/*
 * Moves a help arrow through five numbered steps and switches button colliders to match. Nothing
 * here advances by itself: Upgradepage asks for step 1 when a gun section opens and step 2 when a
 * slot is picked. Step 0 has to come first, because it alone switches off the guide's other
 * buttons. Issniper, not the entry point called, decides which family's buttons and arrow places
 * are used.
 */
#include "upgrades/purchasegun.h"

#include "flow/slot_string.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "upgrades/gun_prices.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr int second_gun = 1;

struct Step {
    float fade_out, fade_in, fade_in_delay;
    float turn;  ///< about z, in degrees
};

// The first step places the arrow at once; the others hide it while it moves and turns.
constexpr Step steps[]{
    {0, 0, 0, 223},           {0.01f, 0.15f, 1.5f, 32}, {0.001f, 0.25f, 0.5f, 90}, {0.001f, 0.15f, 0.15f, 90},
    {0.01f, 0.15f, 0.5f, 90},
};

void set_touchable(const Ref<Object>& button, bool on) {
    if (!button) return;
    if (auto collider = button->get<Collider>()) collider->set_enabled(on);
}

bool guides(const char* owned_key, float price) {
    return slot_string::stored(owned_key, second_gun) != 1 &&
           static_cast<float>(settings::get_int(Upgradepage::Earnedcash)) >= price;
}

}  // namespace

// An optional that holds false still counts as set, so a caller must test for a value before
// reading the family: level 2 gives false for the assault guns, not "no guide".
std::optional<bool> Purchasegun::family_to_guide() {
    const int level = Upgradepage::unlocked_level();
    if (level == 2 && guides(Upgradepage::Assaultgunsunlocked, gun_prices::assault_guns[second_gun])) return false;
    if (level == 3 && guides(Upgradepage::Snippergunsunlocked, gun_prices::sniper_rifles[second_gun])) return true;
    return std::nullopt;
}

void Purchasegun::on_start() { tween::fade(Helparrow, {.alpha = 0, .time = 0.01f}); }

void Purchasegun::Purchaseassault(int Count) {
    if (!object().active()) return;
    step(Count);
}

void Purchasegun::Purchasesniper(int Count) {
    if (!object().active()) return;
    logs::debug("Count {}", Helpcount);
    step(Count);
}

void Purchasegun::step(int count) {
    Helpcount = count;
    const Ref<Object> section = Issniper ? ProfileSniperbtn : ProfileAssaultbtn;
    const Ref<Object> second_slot = Issniper ? Sniperbtn2 : Assaultbtn2;
    // Steps and both place arrays have five entries, so this check covers the indexing of all of
    // them.
    if (count < 0 || count >= std::ssize(steps)) return;
    Pos = (Issniper ? Sniperplaces : Assaultplaces)[count];
    const Step& shown = steps[count];
    Ref<Object> target;
    switch (count) {
        case 0:
            Helparrow->set_local_position(Pos);
            Helparrow->set_local_angles({0, 0, shown.turn});
            // Must run before the target is switched on at the end, since the section button is
            // among those it switches off.
            Disablecolliders();
            target = section;
            break;
        case 1: target = second_slot; break;
        case 2:
            set_touchable(second_slot, false);
            target = Buybtn;
            break;
        case 3:
            set_touchable(section, false);
            target = Buybtn;
            break;
        case 4: target = Startmissionbtn; break;
    }
    // All four calls start together and the delays order them. In step 1 the arrow fades out
    // within 0.01 s, moves from 0.25 to 0.4 s and fades in from 1.5 s.
    if (count > 0) {
        tween::move(Helparrow, {.to = Pos, .time = 0.15f, .delay = 0.25f, .local = true});
        tween::fade(Helparrow, {.alpha = 0, .time = shown.fade_out});
        tween::fade(Helparrow, {.alpha = 1, .time = shown.fade_in, .delay = shown.fade_in_delay});
        Helparrow->set_local_angles({0, 0, shown.turn});
    }
    set_touchable(target, true);
}

void Purchasegun::Disablecolliders() {
    for (const auto& button :
         {Backbtn, Profilebtn, Sniperbtn, Assaultbtn, Meleebtn, Equipmentbtn, Bodyarmor, ProfileSniperbtn,
          ProfileAssaultbtn, Knifebtn, Bombbtn, Medikitbtn, Meleeselectbgn, Armorbtn, Startmissionbtn})
        set_touchable(button, false);
    // These cells keep their colliders enabled but with a box of zero size; no step sets the size
    // back.
    for (const auto& cell : {Scopeupgrade, Ammoupgrade, Silenceupgrade})
        if (cell)
            if (auto box = cell->get<BoxCollider>()) box->set_size({});
    for (const auto& button :
         {Assaultbtn1, Assaultbtn2, Assaultbtn3, Assaultbtn4, Assaultbtn5, Assaultbtn6, Sniperbtn1, Sniperbtn2,
          Sniperbtn3, Sniperbtn4, Sniperbtn5, Sniperbtn6, Buybtn, Levelsniperbtn, Levelassautlbtn})
        set_touchable(button, false);
}
