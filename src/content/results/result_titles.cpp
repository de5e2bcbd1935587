/*
 * Makes the line that names the played level and its place from the static selection in
 * Levelselection, read at the moment of the call.
 */
#include "content/results/result_titles.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/missions/layout.h"
#include "levelmap/levelselection.h"

namespace result_titles {

std::string level_line() {
    const int theme = Levelselection::Selectedthemenumber;
    // Checked before place_name, which is thus asked only for themes 1 to theme_count.
    if (Levelselection::Selectedlevel < 1 || theme < 1 || theme > theme_count) return "TRAINING";
    std::string place(place_name(theme));
    // The letter is taken as unsigned char because toupper is undefined for negative values.
    std::ranges::transform(place, place.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("LEVEL {}  \u00b7  {}", Levelselection::Selectedlevel, place);
}

}  // namespace result_titles
