#pragma once

#include <array>
#include <optional>

#include "platform/scene/behaviour.h"

/// Walks the player through buying and equipping the second gun of one family, then to the mission start: an arrow
/// points at the one button to touch next, and the guide's other buttons can't be touched.
class Purchasegun : public Behaviour {
public:
    static inline Ref<Purchasegun> Mee;

    int Helpcount = 0;  ///< the step, 0 to 4
    bool Issniper = false;

    Ref<Object> Backbtn, Profilebtn, Sniperbtn, Assaultbtn, Meleebtn, Equipmentbtn, Bodyarmor;
    Ref<Object> ProfileSniperbtn, ProfileAssaultbtn;  ///< the buttons that open the two gun sections
    Ref<Object> Knifebtn, Bombbtn, Medikitbtn, Meleeselectbgn, Armorbtn, Startmissionbtn;
    Ref<Object> Scopeupgrade, Ammoupgrade, Silenceupgrade;
    Ref<Object> Helparrow;
    Ref<Object> Levelsniperbtn, Levelassautlbtn;
    Ref<Object> Assaultbtn1, Assaultbtn2, Assaultbtn3, Assaultbtn4, Assaultbtn5, Assaultbtn6;
    Ref<Object> Buybtn;
    Ref<Object> Sniperbtn1, Sniperbtn2, Sniperbtn3, Sniperbtn4, Sniperbtn5, Sniperbtn6;
    /// Where the arrow's tip stands at each step, in the space of the guide's object, for either family.
    std::array<Vec3, 5> Sniperplaces{}, Assaultplaces{};
    Vec3 Pos{};

    /// The family that a new menu should guide: the assault guns on level 2 and the rifles on level 3, while the
    /// second gun is not owned and the cash covers it (locked buttons would otherwise be a dead end).
    static std::optional<bool> family_to_guide();

    void Purchaseassault(int Count);
    void Purchasesniper(int Count);
    void Disablecolliders();

private:
    void on_create() override { Mee = this; }
    void on_start() override;
    void step(int count);
};
