/*
 * Turns a theme number into its place: theme 3 reads entry 2, mountain_place.
 */
#include "content/places/places.h"

#include "platform/list.h"

const Place& place_of_theme(int theme) {
    static const List<const Place& (*)()> by_theme{shipyard_place, desert_place, mountain_place, city_place,
                                                   jungle_place};
    return by_theme[theme - 1]();
}
