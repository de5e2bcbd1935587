#pragma once

#include "platform/list.h"
#include "platform/scene/behaviour.h"

class Camera;

/// The energy popup: a panel with one bar per life, which slides in when the player has no life to start a mission
/// with, or asks to see his lives. It also keeps the copy of the count that the menu pages read.
class Energuypage : public Behaviour {
public:
    static inline Ref<Energuypage> Mee;

    /// The popup's root; its children fade in and out with it.
    Ref<Object> Energyset;
    Ref<Object> Energyiconbg, Energybg, Popupbg, Timerbg;
    Ref<Object> Watchvider;  ///< the video button
    Ref<Object> Closebtn;
    /// Draws the popup over every page; a touch through it that reaches the close button closes it.
    Ref<Camera> Popupcamera;
    /// Switched on at every redraw of the bars.
    Ref<Object> Clickparticle;
    /// One bar per life, in row order.
    List<Ref<Object>> Energybars;

    /// The stored count as last copied; the menu pages read it to decide whether a mission can start.
    int Energycount = 0;
    bool Isenergyshowing = false;

    /// Lights the first Barnumber bars.
    void Checkbars(int Barnumber);
    void Checkenergiesnow();
    void Energyup();
    void Energydown();
    void Increaseenergy();
    void Decreaseenergy();

    /// Where the root sits while shown and while hidden.
    static constexpr float shown_height = 0;
    static constexpr float hidden_height = 50;

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
};
