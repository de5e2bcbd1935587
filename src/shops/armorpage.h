#pragma once

#include <string>

#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

struct Shelf;

/// The armor shop: six body armors, each bought for the next mission only, that protect the player once equipped
/// here. It sits on the camera of the shop pages, whose rays it casts.
class Armorpage : public Behaviour {
public:
    static inline Ref<Armorpage> Mee;

    Ref<Object> Armorset;      ///< the item buttons
    Ref<Object> Armorbuy;      ///< the buy button, known by its name
    Ref<Object> Armordetails;  ///< picture, name, detail lines and the buy button
    Ref<Object> Armorimage;
    Ref<Object> Armorselectedbyuser;  ///< the marker beside the selected button
    List<Ref<Object>> Totalarmors;    ///< named "Armorbutton1" to "Armorbutton6"; each may have a child "Lock"
    List<Picture> Availablearmors;
    Ref<Text> Buytext;  ///< "Equip" when the shown armor is owned, else its price
    Ref<Text> Nameofarmorobj;
    Ref<Text> Assigndetail1, Assigndetail2, Assigndetail3;
    List<float> Costofarmors;
    List<std::string> Nameofarmors;
    List<std::string> Detail1, Detail2, Detail3;
    int Armorcount = 0;  ///< the selected armor, on which the buy button acts
    float Availablecash = 0;
    List<std::string> Armornamestext;  ///< what the name label shows last
    LayerMask layerMasknew = 0;
    std::string upgraded;  ///< the ownership string as read last

    void Armorup();
    void Armordown();
    void Checkarmor(int Armornuber);
    void Setdetails();
    void Purchasearmors(int Armornumber);
    void Buttonanim(Object& obj);

    Shelf shelf();

private:
    void on_start() override;
    void on_frame() override;
    void equip();
};
