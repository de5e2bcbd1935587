/*
 * Spins a needle and scores a take-down when the button is pressed with its tip over the lit zone.
 * Meleecheck, on the child tip, writes Hitcount in its parent's Meleeclick; Checkstatus reads it,
 * updates the zone, adds the bonus and stops the needle. Clickcount is static, so progress
 * survives the dial being hidden and shown again.
 */
#include "player/meleeclick.h"

#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/physics/flat_collider.h"
#include "platform/texts.h"
#include "shops/meleepage.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float degrees_per_frame = -6;
constexpr int last_zone = 3;
constexpr int default_melee = 1;
constexpr int bonus_per_melee_id = 100;

}  // namespace

void Meleeclick::on_enable() {
    Ismeleenow = false;
    Hitcount = 0;  // the tip reported no exit when the dial was hidden
    Setyellows(Clickcount);
}

void Meleeclick::on_late_frame() {
    // The step is per frame, not per second: at 60 frames a second the needle makes one full turn
    // a second.
    if (!Ismeleenow) object().turn_by({0, 0, degrees_per_frame});
    if (input::key_pressed("Right Ctrl")) Checkstatus();
    if (input::key_pressed("Left Ctrl")) Ismeleenow = false;
}

void Meleeclick::Checkstatus() {
    if (Hitcount != 1) return;
    if (Clickcount < last_zone) {
        ++Clickcount;
    } else {
        // A bought weapon is good for three take-downs.
        Meleepage::Meleecountselected = default_melee;
        if (UIcontrol::Mee) UIcontrol::Mee->Meleetypeattack = UIcontrol::Mee->InitialMeleetypeattack = default_melee;
    }
    Setyellows(Clickcount);
    // Worked out after the reset above, so a take-down that resets the weapon pays for id 1, which
    // is 100.
    UIcontrol::Extrabonus += float(Meleepage::Meleecountselected * bonus_per_melee_id);
    Ismeleenow = true;
    settings::add_int(Upgradepage::Totalsilentkills, 1);
}

void Meleeclick::Setyellows(int Num) {
    // An index beyond the list leaves no zone lit.
    for (int i = 0; i < Allyellows.count(); ++i) Allyellows[i]->set_active(i == Num);
}

void Meleecheck::on_flat_trigger_enter(FlatCollider& other) {
    if (contains(other.object().name, "Yellow")) object().parent()->get<Meleeclick>()->Hitcount = 1;
}

void Meleecheck::on_flat_trigger_exit(FlatCollider&) { object().parent()->get<Meleeclick>()->Hitcount = 0; }
