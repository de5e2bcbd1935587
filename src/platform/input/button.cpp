/*
 * Raises `clicked` on release if the button was clickable at the press and still is.
 */
#include "platform/input/button.h"

#include <utility>

void Button::on_release() {
    if (std::exchange(pressed_, false) && clickable) clicked.raise();
}
