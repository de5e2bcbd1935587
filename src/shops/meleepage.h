#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// The melee shop: five take-down weapons, each bought for one mission, and the choice of the one that the next
/// mission's take-downs use. It sits on the camera of the shop pages, whose rays it casts.
class Meleepage : public Behaviour {
public:
    /// The melee weapon of the next mission: 1 for the default, 2 to 6 for the shop's items. Not stored.
    static inline int Meleecountselected = 1;

    List<Ref<Object>> Buybuttons;  ///< each with a child "Buytext": its price, or "Equip" once owned
    List<float> Costofmelees;
    LayerMask layerMasknew = 0;  ///< of the touch rays: this page's layers
    int Meleenumber = 0;         ///< the item touched last
    float Availablecash = 0;
    std::string temp;  ///< the ownership string as read last

    /// Shows the item's price or "Equip", and chooses it if it is owned.
    void Checkmelees(int thisnumber);
    void Purchasemelees(int thispurchase);
    void Buttonanim(Object& obj);

private:
    void on_start() override;
    void on_frame() override;
};
