#pragma once

#include "content/guns/guns.h"
#include "content/kit/mesh_builder.h"

/// The parts that every gun is put together from. Lengths run along z, with the bore at the height `bore`.
class GunKit {
public:
    static constexpr float bore = 0.085f;
    static constexpr float deck = 0.115f;  ///< the top of a receiver
    static constexpr Color steel = rgb(0x565d66), black = rgb(0x2c3036), bright = rgb(0xa3aab2);

    /// `frame` colours the receiver, `furniture` what the hands and shoulder touch. Every gun gets its grip.
    GunKit(Color frame, Color furniture);

    void receiver(float back, float front, float depth = 0.075f);
    /// Any side view, as a slab of the furniture's colour.
    void shell(const MeshBuilder::Outline& side_view, float width = 0.05f);
    void handguard(float back, float front, float depth, int vents);
    void round_handguard(float back, float front, float radius, int ribs);
    /// The muzzle lies at the end of the barrel, or of what is fitted to it afterwards.
    void barrel(float back, float front, float radius);
    void flash_hider();
    void muzzle_brake(float width);
    void shroud(float length, float radius);

    void solid_stock(float front, float drop);
    void wire_stock(float front);
    void sliding_stock(float front);
    void frame_stock(float front);

    /// `sweep` is how far its foot lies ahead of its top.
    void magazine(float at, float length, float sweep, float depth = 0.062f);
    void drum(float at, float radius);
    void foregrip(float at);
    void bipod(float at, bool folded);
    void bolt_handle(float at);

    void rail(float back, float front);
    void front_post(float at, float height);
    void rear_notch(float at);
    void carry_handle(float back, float front);
    void dot_sight(float at);
    void scope(float back, float front, float bell);

    GunModel finish(std::string_view name) const { return {name, mesh_.build(), {0, bore, muzzle_}}; }

private:
    void slab(const MeshBuilder::Outline& side_view, float width, Color color);
    void tube(float back, float front, float radius, Color color, float height = bore);
    void butt_pad(float top, float bottom);

    MeshBuilder mesh_;
    Color frame_, furniture_;
    float muzzle_ = 0;
};
