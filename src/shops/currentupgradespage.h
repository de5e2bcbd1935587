#pragma once

#include <string>

#include "platform/list.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

/// The loadout summary, the home view of the upgrade page: the equipped guns, the stocks, a figure, and the buttons
/// that open the page's sections and popups and start the mission. The page dispatches its touches.
class Currentupgradespage : public Behaviour {
public:
    static inline Ref<Currentupgradespage> Mee;

    Ref<Object> Currentupgradeset;  ///< the panel; its children start transparent
    Ref<Object> Upgradecharacter;   ///< the figure, which comes on a little after the panel
    Ref<Object> Character;
    Ref<Object> Sniperbutton, Assaultbutton, Medikitbutton, Knifebutton, Granadebutton, Armorbutton, Meleebutton,
        Startmissionbutton;
    Ref<Object> Sniperimage, Assaultimage;  ///< each carries a sprite
    Ref<Text> Availablemedikits, Availableknifes, Availablebombs;
    /// "Upgrade" when opened from inside the page, "Menu" when from the main menu or the level map.
    std::string Isinupgrade = "Upgrade";
    List<Picture> Bgs;                      ///< the page's background behind the summary, and behind the sections
    List<Picture> Sniperguns, Assaultguns;  ///< a picture per slot
    Ref<Object> Box1, Box2;                 ///< parts of the section view, hidden behind the summary

    void Showcurrentupgrades();
    void Hidecurrentupgrades();
    Routine Hidecharacter(float sec, bool Enablestatus);

private:
    void on_create() override;
    void show_stock();
    void set_background(int entry);
    List<Ref<Object>> buttons() const;
};
