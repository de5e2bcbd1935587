#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/behaviour.h"

/// The menu scene's music, and the one source of its click sounds.
class Menusounds : public Behaviour {
public:
    /// The entries of Clips.
    enum Click { navigation_click, sniper_click, assault_click, panel_click, gun_click };

    static inline Ref<Menusounds> Mee;

    // Each of these objects carries a sound source.
    Ref<Object> Menubg, Menuintro, Menuintro2, Flagsound;
    Ref<Object> Levelselbg;  ///< the music of the map and the upgrade page
    Ref<Object> Levelpopupopen;
    Ref<Object> Buttonsound;
    List<Sound> Clips;

    void Playbuttonsound(int Clipnumber);
    /// Fades the music out; it plays on in silence.
    void Stopall(float delay);
    void Levelselectionsound();
    /// The music of the menu's intro.
    void Menu1();
    /// The music of a return to the main menu.
    void Menu2();

private:
    void on_create() override { Mee = this; }
    void on_start() override;
};
