/*
 * Fills, opens and closes the briefing of a level. Showlevelpopup turns the level into table rows,
 * stores the choice in the static fields that other scenes read, has Assignvalues write the
 * panel's texts and pictures, and lets Levelselpopup bring it in. Levelselpopdown sends it out and
 * ends the ring's pulse. Opening and closing tween the same parts, so an opening first drops what
 * a recent close still has pending.
 */
#include <cmath>

#include "flow/uiresolutionset.h"
#include "levelmap/levelselection.h"
#include "menu/menusounds.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"
#include "upgrades/upgradepage.h"

namespace {

/// A find text longer than this breaks once, at its first blank from `break_from` on.
constexpr std::size_t longest_line = 60;
constexpr std::size_t break_from = 50;

// Parts that start to fade together, counted from the call; rising delays make the panel build up
// or clear in steps.
struct FadeGroup {
    float delay;
    std::vector<Ref<Object>> parts;
};

void fade_groups(const std::vector<FadeGroup>& groups, float alpha, float time) {
    for (const auto& [delay, parts] : groups)
        for (const auto& part : parts)
            tween::fade(part, {.alpha = alpha, .time = time, .delay = delay, .ease = Ease::out_back});
}

/// Drops the fades of a close that have not yet begun, so that they cannot carry off a briefing opened in the
/// moment before they would. A button's jolt from the tap that closed it goes on.
void stop_fades(const std::vector<FadeGroup>& groups) {
    for (const auto& group : groups)
        for (const auto& part : group.parts) tween::stop_fades(part);
}

}  // namespace

int Levelselection::theme_of(int level) const {
    // Rows repeat every 25 levels: level 25 reads entry 24 and level 26 entry 0 again. With the
    // default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(Selectedtheme[cycle_index(level, 25)]));  // a half goes to the even
}

void Levelselection::Showlevelpopup(Object& obj) {
    // The level comes from Levelnumber, while obj gives just the position, so the caller must have
    // set Levelnumber to this icon's level.
    const int level = Levelnumber;
    const Vec3 icon = obj.position();
    Levelselected->set_position(icon - Vec3(0, 0.31f, 0));
    // The two cycles differ: level 30 reads text row 29 but picture row 4. Assigntextnumber and
    // Selectedlevel must be set before Assignvalues, which takes them from the fields and gets
    // just the 25-entry row as its argument.
    Assigntextnumber = cycle_index(level, 50);
    Showlevelnumber = cycle_index(level, 25);
    Selectedlevel = level;
    Selectedthemenumber = theme_of(level);
    Assignvalues(Showlevelnumber);
    Levelselpopup();

    Highlighcamera->set_active(true);
    tween::value(object(), 3, 2.5f, [this](float size) { Smoothvalue(size); }, {.time = 0.5f, .ease = Ease::linear});
    tween::move(Highlighcamera,
                {.x = UIResolutionSet::checkPosition(icon).x, .y = icon.y, .time = 0.5f, .ease = Ease::out_expo});
    Islevelopened = true;
    Profilepic->set_position(icon + Vec3(0, 0.5f, 0));
    if (Menusounds::Mee && Menusounds::Mee->Levelpopupopen)
        if (const auto sound = Menusounds::Mee->Levelpopupopen->get<SoundSource>()) sound->play();
    if (Upgradepage::Mee && Upgradepage::Mee->Levelnumtext)
        Upgradepage::Mee->Levelnumtext->text = std::to_string(level);
}

void Levelselection::Assignvalues(int Levelnum) {
    const int row = Levelnum;
    const int text_row = Assigntextnumber;
    Findtext->text = Assignfindtext[text_row];
    Locationtext2->text = Assignlocationname[row];
    // Rewards do not cycle: level 1 reads entry 0 and level 30 entry 29, so Selectedlevel must lie
    // between 1 and the table's length.
    Cashtext->text = Assignrewardamount[Selectedlevel - 1];
    Location->get<Sprite>()->picture = Assignlocationicon[row];
    Killtarget->text = Assignkilltext[text_row];
    Character1->set_local_position(Enemyiconpositions1[row]);
    Character2->set_local_position(Enemyiconpositions2[row]);
    Character1->get<Sprite>()->picture = Assingememyicon1[row];
    Character2->get<Sprite>()->picture = Assingenemyicon2[row];
}

void Levelselection::wrap_find_text(std::string& text) {
    // With blanks at indexes 48 and 55, a text of 70 characters breaks at 55. One of exactly 60,
    // or one with no blank from index 50 on, stays as it is.
    if (text.size() > longest_line)
        if (const auto blank = text.find(' ', break_from); blank != std::string::npos) text[blank] = '\n';
}

void Levelselection::Levelselpopup() {
    // Works on the label's own text, which Assignvalues has just written, so the table entry keeps
    // its blank.
    wrap_find_text(Findtext->text);
    Isopened = true;
    // Has to name every part that Levelselpopdown fades, since stop_fades works from this list: a
    // part left out could still be faded away by the earlier close.
    const std::vector<FadeGroup> groups{{0.15f, {Bg, Character1, Character2}},
                                        {0.2f, {Popupclosebtn, Locationicon, Location}},
                                        {0.25f, {Killtarget->object(), Textbg, Findtext->object()}},
                                        {0.3f, {Cashicon, Skillicon, Rewardtext->object()}},
                                        {0.35f, {Snipergun, Assaultgun, Upgradebtn1, Upgradebbtn2, Playbtn}}};
    // Both stops must come before the new tweens, or they would drop those too. The close's slide
    // starts 0.3 after the tap, so a quick reopening would otherwise see its panel carried off to
    // y = 20.
    tween::stop(Levelselpopupobj);  // and the close's slide
    stop_fades(groups);
    tween::move(Levelselpopupobj, {.y = 0, .time = 0.01f, .delay = 0.01f});
    fade_groups(groups, 1, 0.1f);
    Scalein();
}

void Levelselection::Levelselpopdown() {
    Isopened = false;
    // The slide runs from 0.3 to 0.55 and the last fades end at 0.24 + 0.25 = 0.49, so the panel
    // is invisible before it comes to rest.
    tween::move(Levelselpopupobj, {.y = 20, .time = 0.25f, .delay = 0.3f});
    fade_groups({{0.15f, {Playbtn}},
                 {0.17f, {Upgradebtn1, Upgradebbtn2}},
                 {0.2f, {Textbg, Snipergun, Assaultgun}},
                 {0.21f, {Rewardtext->object()}},
                 {0.22f, {Killtarget->object(), Findtext->object(), Cashicon, Skillicon}},
                 {0.23f, {Locationicon, Location}},
                 {0.24f, {Bg, Character1, Character2, Popupclosebtn}}},
                0, 0.25f);
    Levelselected->set_position(Startpos);
    Highlighcamera->set_active(false);
    // Either of the two may be the pending one. If it stayed, the rings would pulse on, and the
    // next opening would add a second loop.
    cancel(&Levelselection::Scalein);
    cancel(&Levelselection::Scaleout);
}
