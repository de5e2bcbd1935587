#pragma once

#include <string>

#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

struct Shelf;

/// The pack shop: six packs, each bought once and kept. A pack adds bombs, knives and medikits to the stocks, makes
/// one armor the only one owned for the next mission, and unlocks a gun for good. It sits on the camera of the shop
/// pages, whose rays it casts.
class Equipmentpage : public Behaviour {
public:
    static inline Ref<Equipmentpage> Mee;

    Ref<Object> Equipmentset;      ///< the pack buttons
    Ref<Object> Equipmentbuy;      ///< the buy button, known by its name
    Ref<Object> Equipmentdetails;  ///< picture, name, detail lines and the buy button
    Ref<Object> Equipmentimage;
    Ref<Object> Equipmentselectedbyuser;  ///< the marker beside the selected button
    List<Ref<Object>> TotalEquipment;     ///< named "Equipmentbutton1" to "Equipmentbutton6"; each may have a "Lock"
    List<Picture> AvailableEquipment;
    Ref<Text> Buytext;  ///< "Equip" when the shown pack is owned, else its price
    Ref<Text> Nameofequipmentobj;
    Ref<Text> Assigndetail1, Assigndetail2, Assigndetail3;
    List<float> Costofequipment;
    List<std::string> Nameofequipment;
    List<std::string> Detail1, Detail2, Detail3;
    int Equipmentcount = 0;  ///< the selected pack, on which the buy button acts
    float Availablecash = 0;
    List<std::string> Equipmentnamestext;  ///< what the name label shows last
    std::string upgraded;                  ///< the ownership string as read last

    void Equipup();
    void Equipdown();
    void Checkequipment(int Armornuber);
    void Setdetails();
    void Buttonanim(Object& obj);
    void Purchaseequipment(int Armornumber);
    /// Hands over what the pack holds; any other number does nothing.
    void Allocateequitpment(int Equipnum);

    Shelf shelf();

private:
    void on_start() override;
    void on_frame() override;
};
