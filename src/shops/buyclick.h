#pragma once

#include <array>
#include <string>

#include "platform/scene/behaviour.h"

/// The three popups that sell knives, bombs and medikits, in the menu and in a mission.
class Buyclick : public Behaviour {
public:
    using Prices = std::array<float, 3>;  ///< of the packs of one, two and three

    static inline Ref<Buyclick> Mee;

    Ref<Object> Cam;
    Ref<Object> Blackbg;
    Ref<Object> Knifesset, Bombset, Medikit;
    Ref<Object> Knifebg, Bombbg, Medikitbg;
    Ref<Object> Knife1, Knife2, Knife3, Bomb1, Bomb2, Bomb3, Medkit1, Medkit2, Medikit3;
    Ref<Object> Buyknife1, Buyknife2, Buyknife3, Buybomb1, Buybomb2, Buybomb3, Buymed1, Buymed2, Buymed3;
    Ref<Text> Buytext, Buybombtext, Buymedtext;
    Ref<Text> Avalilableamount, BAvailableamount, MAvailableamount;
    Ref<Object> Knifeclose, Bombclose, Mediclose;
    Prices Knifecosts{}, Bombcosts{}, Medikitcosts{};

    float Availablecash = 0;
    std::string Buystatus = " ";  ///< the open popup: "Knife", "Bomb", "Medikit", or " " for none
    int Buyvalue = 0;             ///< the index of the pack last asked for

    void Knifeup();
    void Bombup();
    void Medikitup();
    void Knifedown();
    void Bombdown();
    void Medikitdown();
    bool is_open() const { return Buystatus != " "; }
    /// Closes whichever popup is open.
    void close_open_popup();

    void Clickcontrol(Object& obj);
    void Buttonanim(Object& obj);
    void Maketimeidle();
    void Maketimerun();
    /// Gives the HUD back after a popup.
    void Showcontrols();

private:
    struct Popup;

    void on_create() override { Mee = this; }
    void on_start() override;
    void on_frame() override;

    std::array<Popup, 3> popups() const;
    void show_cash(const Popup& popup);
    void open(const Popup& popup);
    void close(const Popup& popup);
    void put_away(const Popup& popup);
    void close_by_touch(const Popup& popup, Object& button);
    void buy(const Popup& popup, Object& button);
};
