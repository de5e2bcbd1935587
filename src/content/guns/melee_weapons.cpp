/*
 * Models the take-down weapons and hands them out by number. Each builder function joins simple
 * solids along z around a grip at the origin, and melee_weapon keeps the finished set in one
 * static table. The knife is the exception: its mesh comes from guns.cpp.
 */
#include "content/guns/melee_weapons.h"

#include <array>
#include <stdexcept>

#include "content/guns/gun_kit.h"
#include "content/guns/guns.h"

namespace {

constexpr Color blade_steel = rgb(0xc9d0d6), dark_steel = rgb(0x4a5058), grip_black = rgb(0x25282c),
                wrap = rgb(0x7a2f26), ash = rgb(0xb58a55), hickory = rgb(0x8a5a32), brass_fitting = rgb(0xc99a3c);

MeleeWeapon machete() {
    MeshBuilder mesh;
    mesh.bevelled_box({0, 0, -0.02f}, {0.028f, 0.034f, 0.13f}, 0.008f, grip_black);
    mesh.box({0, 0, 0.05f}, {0.012f, 0.05f, 0.012f}, dark_steel);
    mesh.extrude_x(
        {{0.056f, 0.022f}, {0.42f, 0.03f}, {0.5f, 0.012f}, {0.52f, -0.02f}, {0.4f, -0.04f}, {0.056f, -0.02f}}, -0.0025f,
        0.0025f, blade_steel, 0.0015f);
    return {"Machete", mesh.build()};
}

MeleeWeapon hatchet() {
    MeshBuilder mesh;
    mesh.cylinder({0, 0, -0.08f}, {0, 0, 0.34f}, 0.016f, hickory, 6);
    mesh.cylinder({0, 0, -0.08f}, {0, 0, -0.02f}, 0.019f, wrap, 6);
    mesh.box({0, 0.015f, 0.3f}, {0.03f, 0.07f, 0.06f}, dark_steel);
    // The blade widens from 0.06 at the head, y 0.04, to 0.14 at its edge, y 0.14, so the cutting
    // edge faces +y and not along the handle.
    mesh.extrude_x({{0.27f, 0.04f}, {0.33f, 0.04f}, {0.37f, 0.14f}, {0.23f, 0.14f}}, -0.004f, 0.004f, blade_steel,
                   0.002f);
    return {"Hatchet", mesh.build()};
}

MeleeWeapon baton() {
    MeshBuilder mesh;
    mesh.cylinder({0, 0, -0.1f}, {0, 0, 0.08f}, 0.018f, grip_black, 8);
    mesh.cylinder({0, 0, -0.11f}, {0, 0, -0.09f}, 0.024f, dark_steel, 8);
    // Each section starts where the last one ends and is thinner, 0.018, 0.013, then 0.009, like a
    // drawn telescope.
    mesh.cylinder({0, 0, 0.08f}, {0, 0, 0.3f}, 0.013f, dark_steel, 8);
    mesh.cylinder({0, 0, 0.3f}, {0, 0, 0.5f}, 0.009f, GunKit::bright, 8);
    mesh.ball({0, 0, 0.505f}, {0.014f, 0.014f, 0.014f}, GunKit::bright, 6);
    return {"Baton", mesh.build()};
}

MeleeWeapon sword() {
    MeshBuilder mesh;
    mesh.cylinder({0, 0, -0.16f}, {0, 0, 0.08f}, 0.017f, wrap, 6);
    mesh.cylinder({0, 0, -0.17f}, {0, 0, -0.155f}, 0.02f, brass_fitting, 6);
    mesh.cylinder({0, 0, 0.08f}, {0, 0, 0.095f}, 0.045f, brass_fitting, 8);
    mesh.extrude_x({{0.095f, 0.016f}, {0.76f, 0.02f}, {0.84f, 0.005f}, {0.8f, -0.012f}, {0.095f, -0.016f}}, -0.003f,
                   0.003f, blade_steel, 0.002f);
    return {"Sword", mesh.build()};
}

MeleeWeapon sledgehammer() {
    MeshBuilder mesh;
    mesh.cylinder({0, 0, -0.22f}, {0, 0, 0.56f}, 0.019f, ash, 6);
    mesh.cylinder({0, 0, -0.22f}, {0, 0, -0.1f}, 0.022f, grip_black, 6);
    mesh.bevelled_box({0, 0, 0.6f}, {0.075f, 0.075f, 0.1f}, 0.01f, dark_steel);
    // Both blocks share a middle. This one is the long head across the handle; the first is 0.1
    // deep against 0.08, so it shows 0.01 in front and behind as a collar.
    mesh.bevelled_box({0, 0, 0.6f}, {0.08f, 0.22f, 0.08f}, 0.012f, dark_steel);
    return {"Hammer", mesh.build()};
}

}  // namespace

const MeleeWeapon& melee_weapon(int number) {
    // The position sets the number, so the knife has to stay first to match default_melee_weapon.
    // A new entry also needs melee_weapon_count raised, or the check below refuses its number.
    static const std::array weapons{
        MeleeWeapon{"Knife", knife_mesh()}, machete(), hatchet(), baton(), sword(), sledgehammer()};
    if (number < 1 || number > melee_weapon_count) throw std::out_of_range("no melee weapon " + std::to_string(number));
    return weapons[number - 1];
}
