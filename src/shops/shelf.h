#pragma once

#include <array>
#include <string>

#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

/// What the armor shop and the pack shop share: a row of item buttons, a detail panel with the item's picture, name
/// and three lines, and one buy button that buys the selected item or, once it is owned, equips it.
/// A view of one page's fields, made when it is needed; the shop builder fills the page through it.
struct Shelf {
    /// Where the two pages' transitions differ.
    struct Timing {
        float details_fade_out_delay;
        bool picture_fades_alone;
    };

    Ref<Object>&set, &details, &image, &marker;
    List<Ref<Object>>& buttons;
    List<Picture>& pictures;
    Ref<Text>&buy_label, &name_label;
    std::array<Ref<Text>*, 3> detail_labels;
    List<float>& prices;
    List<std::string>& names;
    List<std::string>& shown_names;
    std::array<List<std::string>*, 3> details_of_items;
    const char* ownership_key;
    Timing timing;

    /// Makes the panels transparent at once.
    void hide() const;
    /// Marker, picture, lock and buy label of item `shown`, then the texts of item `selected`. Gives the ownership
    /// string that it read.
    std::string show_item(int shown, int selected) const;
    void show_details(int selected) const;
    /// The item number that follows `prefix` in a touched button's name.
    static int item_of(const Object& button, std::string_view prefix);
    bool is_owned_label() const;

    void open() const;
    /// The upgrade page's divider gives way to an opened shop.
    static void fade_divider();
    void close() const;
    static void punch(Object& button);
};
