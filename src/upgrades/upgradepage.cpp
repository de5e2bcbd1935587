#include "upgrades/upgradepage.h"

#include "platform/device/settings.h"
#include "platform/render/text.h"

void Upgradepage::Checkcash() {
    if (Totalcash) Totalcash->text = std::to_string(settings::get_int(Earnedcash));
}
