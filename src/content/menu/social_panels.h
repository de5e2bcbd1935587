#pragma once

#include "content/ui/widgets.h"

class RatePopup;

/// The rate popup and the friends and requests panels, built onto an interface page. Nothing in the game opens
/// them, since it has no service that fills them; they are kept whole so that a page can take them up.
namespace social {

/// The popup starts closed, at scale 0, with its tint off.
RatePopup& add_rate_popup(Object& page, float z);
/// Two tabs over two scroll areas of friends, and the select-all button; `camera` sees and touches the areas.
void add_friends_panel(Object& page, Vec3 at, Camera& camera);
/// A list of requests, each with a tick box.
void add_requests_panel(Object& page, Vec3 at);
/// Ask for lives, send or accept lives, and the messages button.
void add_social_buttons(Object& page, Vec3 at);

}  // namespace social
