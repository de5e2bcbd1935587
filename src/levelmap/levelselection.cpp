/*
 * Runs the level map: it marks locked levels, lets a finger drag the map and turns taps into
 * briefings or changes of screen. While Isshowing is set, a frame handles the back key, then
 * read_touch, which measures the finger's travel in Diff, then drag, which glides the map towards
 * the matching place. A tap goes to Clickcontrol. Ways out to another screen go through hand_over,
 * which clears Isshowing and schedules the closing of the briefing, the loading display and the
 * new screen.
 */
#include "levelmap/levelselection.h"

#include <charconv>
#include <cmath>

#include "flow/game_layers.h"
#include "flow/gameconfigs.h"
#include "levelmap/energuypage.h"
#include "menu/match3likepopups.h"
#include "menu/menupage.h"
#include "menu/menusounds.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"
#include "shops/currentupgradespage.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float ray_length = 1000;
/// A finger that moves no farther than this, in world units, taps.
constexpr float tap_slop = 0.1f;
/// The level icons' names: "Level" followed by the number.
constexpr std::size_t number_offset = 5;

int unlocked_level() { return Upgradepage::unlocked_level(); }

/// The number after "Level" in an icon's name; 0 if there is none.
int level_of(const std::string& name) {
    int number = 0;
    // The size test keeps the start pointer inside the name. Parsing stops at the first character
    // that is no digit, so "Level12" gives 12, and text without a leading digit leaves the 0 in
    // place.
    if (name.size() > number_offset) std::from_chars(name.data() + number_offset, name.data() + name.size(), number);
    return number;
}

void play_click(int clip) {
    if (Menusounds::Mee) Menusounds::Mee->Playbuttonsound(clip);
}

}  // namespace

void Levelselection::on_start() {
    Checklevels();
    Minlimit = -185;
    Maxlimit = 0;
    Startpos = Levelselected->position();
    // The map glides towards this until the first touch: the shown height, at the map's own depth.
    Initialpos = {0, 0, Levelset->position().z};
    // The briefing's parts start out transparent, so nothing of it shows over the map before a
    // level is chosen.
    for (const auto& part :
         std::initializer_list<Ref<Object>>{Bg, Character1, Character2, Popupclosebtn, Locationicon, Location,
                                            Killtarget->object(), Findtext->object(), Cashicon, Skillicon, Upgradebtn1,
                                            Upgradebbtn2, Snipergun, Assaultgun, Rewardtext->object(), Playbtn, Textbg})
        tween::fade(part, {.alpha = 0, .time = 0.01f});
    Hidelevelpage();
    layerMasknew = ~mask_of(layer::markers);
    Levelsel1 = Levelselected->child("Levelselected1");
    Levelsel2 = Levelselected->child("Levelselected2");
    for (const auto& ring : {Levelsel1, Levelsel2}) tween::fade(ring, {.alpha = 0, .time = 0, .ease = Ease::linear});
    show_unlocked_level_on_upgrade_page();
}

void Levelselection::show_unlocked_level_on_upgrade_page() {
    if (Upgradepage::Mee && Upgradepage::Mee->Levelnumtext)
        Upgradepage::Mee->Levelnumtext->text = std::to_string(unlocked_level());
}

void Levelselection::Checklevels() {
    const int unlocked = unlocked_level();
    // With level 5 unlocked, icons 1 to 5 get the open picture and 6 onwards the locked one.
    for (const auto& icon : Levels->children())
        icon->get<Sprite>()->picture = unlocked < level_of(icon->name) ? Locked : Unlocked;
}

void Levelselection::on_frame() {
    if (input::key_pressed("Space")) Ratepopupopen();
    if (input::key_pressed("C")) Ratepopupdown();
    if (!Isshowing) return;
    if (input::back_pressed() && !(Menupage::Mee && Menupage::Mee->Isloading)) go_back();
    read_touch();
    drag();
}

// One press undoes one layer: the open briefing first, then the energy popup, and the map itself
// only when neither is up.
void Levelselection::go_back() {
    const bool map_in = Presenscene == "Levelselection";
    if (Islevelopened) {
        Islevelopened = false;
        Levelselpopdown();
    } else if (Energuypage::Mee && Energuypage::Mee->Isenergyshowing && map_in) {
        Energuypage::Mee->Energydown();
    } else if ((Menupage::Previousscene == "Levelselection" || map_in) && Cloudsimg->active() && !Israteopen) {
        back_to_menu(0.5f, 1.25f);
        Levelselpopdown();
        // Repeats so that an automatic briefing which StandOnLevel schedules later is cancelled
        // too; its three-second delay is longer than the half second between calls.
        every(0, 0.5f, &Levelselection::Hideautopopup);
    }
}

void Levelselection::back_to_menu(float loading_delay, float screen_delay) {
    hand_over(2, loading_delay, screen_delay);
    if (Menusounds::Mee) {
        Menusounds::Mee->Stopall(2);
        Menusounds::Mee->Menu2();
    }
    show_unlocked_level_on_upgrade_page();
    Menupage::Previousscene = "Menu";
    // A briefing scheduled by StandOnLevel would otherwise still open after the player has left
    // the map.
    cancel(&Levelselection::Shownowpopup);
}

Ref<Camera> Levelselection::camera() const { return object().get<Camera>(); }

Ref<Object> Levelselection::touched(Vec2 point, LayerMask mask) const {
    const auto hit = physics::cast(camera()->screen_ray(point), ray_length, mask);
    return hit ? hit->object : nullptr;
}

void Levelselection::read_touch() {
    // The energy popup's backdrop lies over the map, on a layer of its own.
    if (Energuypage::Mee && Energuypage::Mee->Isenergyshowing) return;
    const Vec2 point = input::pointer();
    const auto world_x = [&] { return camera()->screen_to_world(Vec3(point, 0)).x; };
    if (input::pointer_pressed()) {
        // The drag is measured from this finger position and the map position below. Isreleased
        // stays true until the finger passes tap_slop, which keeps the map still under a plain
        // tap.
        Pos1 = world_x();
        Initialpos = Levelset->position();
        Isreleased = true;
        // The back button answers when the finger comes down; other objects wait until it is
        // lifted.
        if (const auto hit = touched(point, layerMasknew & touch_layers); hit && hit->name == "Backbtn") {
            logs::debug("Levelselbackbtn...");
            if (GameConfigs::mee) GameConfigs::mee->ShowVideoAd();
            back_to_menu(0, 1.5f);
            Buttonanim(hit);
            play_click(Menusounds::panel_click);
        }
    }
    if (input::pointer_held()) {
        Pos2 = world_x();
        Diff = Pos2 - Pos1;
        if (std::abs(Diff) > tap_slop) {
            Isreleased = false;
            // The delayed Maleisrelase of an earlier drag must not fire in the middle of this one.
            cancel(&Levelselection::Maleisrelase);
        }
    }
    if (input::pointer_released() || input::pointer_cancelled()) {
        // A drag is never taken for a tap. Its Maleisrelase comes a second after the finger lifts,
        // and until then drag() can go on gliding the map to its target.
        if (std::abs(Diff) > tap_slop) {
            // A cancelled pointer yields an empty hit here, so an interrupted touch presses
            // nothing.
            after(1, &Levelselection::Maleisrelase);
        } else if (const auto hit = input::pointer_released() ? touched(point, touch_layers) : Ref<Object>()) {
            Clickcontrol(*hit);
        }
    }
}

void Levelselection::drag() {
    if (Isreleased || Isopened) return;
    Currentpos = Levelset->position();
    Currentpos.x = std::clamp(Currentpos.x, Minlimit, Maxlimit);
    Levelset->set_position(Currentpos);
    // The map travels twice as far as the finger. From -180 with Diff at -4 the target would be
    // -188, and the limit makes it -185.
    const float target = std::clamp(Initialpos.x + 2 * Diff, Minlimit, Maxlimit);
    // A frame of 0.02 s covers a tenth of the remaining way, so the glide slows as it nears the
    // target. The cap at 1 stops a frame longer than 0.2 s from overshooting.
    const float step = std::min(game_time::delta() * 5, 1.0f);
    Levelset->set_position(glm::mix(Currentpos, Vec3(target, Initialpos.y, Initialpos.z), step));
}

void Levelselection::hand_over(int screen, float loading_delay, float screen_delay) {
    // The map on its way out takes no more touches: a level tapped now would open a briefing that is never seen and
    // that holds the map still when it comes back.
    Isshowing = false;
    // The briefing is closed first and its page hidden half a second later, on fixed times that do
    // not depend on the two delays passed in.
    after(0.25f, &Levelselection::Levelselpopdown);
    after(0.75f, &Levelselection::Hidelevelpage);
    // The callers here pass 1 for Play, 2 for the way back to the menu, and 3 and 4 for the sniper
    // and assault upgrades.
    showcount = screen;
    after(loading_delay, &Levelselection::Showloadingnow);
    after(screen_delay, &Levelselection::Shownow);
}

void Levelselection::Clickcontrol(Object& obj) {
    const std::string& name = obj.name;
    // The parent test keeps out other objects with "Level" in their names, such as Levelselected1,
    // which is a child of Levelselected.
    const bool icon = name.find("Level") != std::string::npos && obj.parent() && obj.parent()->name == Levels->name;
    if (name == "Bg" || name == "Popclose" || name == "Energybtn" || name == "Cashbtn") {
        Islevelopened = false;
        Levelselpopdown();
    } else if (icon) {
        // With a briefing open, a tap on any icon just closes it; opening another level takes a
        // second tap.
        if (Islevelopened) {
            Levelselpopdown();
            Islevelopened = false;
        } else if (const int level = level_of(name); level <= unlocked_level()) {
            // Reached for unlocked levels only: with level 5 unlocked, a tap on "Level6" does
            // nothing.
            Levelnumber = level;
            // The automatic briefing may still be pending and would open over the level just
            // chosen.
            cancel(&Levelselection::Shownowpopup);
            Showlevelpopup(obj);
        }
    } else if (name == "Play") {
        hand_over(1);
        if (Currentupgradespage::Mee) Currentupgradespage::Mee->Isinupgrade = "Menu";
        Menupage::Previousscene = "Levelselection";
    } else if (name == "Upgradesniper") {
        hand_over(3);
        Menupage::Previousscene = "Levelselection";
        play_click(Menusounds::sniper_click);
    } else if (name == "Upgradeassault") {
        hand_over(4);
        Menupage::Previousscene = "Levelselection";
        play_click(Menusounds::assault_click);
    }

    // A second pass for button feedback, apart from the chain above. The upgrade buttons have
    // already played their own clicks there, so only the other two sound here.
    if (name == "Popclose" || name == "Play" || name == "Upgradesniper" || name == "Upgradeassault") {
        Buttonanim(obj);
        if (name == "Popclose" || name == "Play") play_click(Menusounds::navigation_click);
    }
    if (name == "Rateclose") {
        Ratepopupdown();
        Buttonanim(obj);
    }
    if (name == "Ratego") open_rating_page();
}

void Levelselection::open_rating_page() {
    device::open_link(device::setup().rate_url);
    // Stored as soon as the link is opened, whether or not the player then leaves a rating.
    settings::set_text("rated", "true");
}

void Levelselection::Buttonanim(Ref<Object> obj) {
    tween::punch_scale(obj, {.to = Vec3(-0.25f, -0.25f, 0), .time = 0.75f, .ease = Ease::linear});
}

void Levelselection::Smoothvalue(float value) {
    projectionvalue = value;
    Highlighcamera->get<Camera>()->size = value;
}

void Levelselection::StandOnLevel(int no) {
    // After the last level is won there is no further icon to move to.
    if (no > Match3LikePopups::totalLevels) return;
    logs::debug("-- standOnLevel{}", no);
    MoveIcon(MovingIcon1, no - 1, no);
    // The icon waits 1 s and travels for 2, so the briefing opens just as it arrives. The flag is
    // read now, not when the delay ends.
    if (!Islevelopened) after(3, &Levelselection::Shownowpopup);
}

void Levelselection::MoveIcon(Ref<Object> obj, int frm_no, int to_lno) {
    // Level n sits at index n - 1, and anything below 2 maps to index 0. StandOnLevel(1) therefore
    // moves from level 0 to level 1 without leaving the first icon.
    const auto icon_of = [&](int level) { return allButtons[level < 2 ? 0 : level - 1]; };
    const Ref<Object> from = icon_of(frm_no);
    const Ref<Object> to = icon_of(to_lno);
    // Puts the marker on the old level at once, so the tween starts there wherever it stood
    // before. Start and target are both local positions, which is why the tween is local too.
    obj->set_local_position(from->local_position());
    const Vec3 target = to->local_position();
    logs::debug("targtPos({}, {}, {})-name{}", target.x, target.y, target.z, from->name);
    tween::move(
        obj,
        {.x = target.x - 0.45f, .y = target.y + 0.25f, .time = 2, .delay = 1, .ease = Ease::out_sine, .local = true});
}

void Levelselection::Shownowpopup() {
    // The cast gives a name with a whole number, such as "Level7". Levels must have a child of
    // that name, because the result is dereferenced.
    Showlevelpopup(*Levels->child(fmt::format("Level{}", static_cast<int>(Localunloked))));
}

void Levelselection::Hideautopopup() {
    // Cancelled before the popup is closed, so that a pending call cannot open it again
    // afterwards.
    cancel(&Levelselection::Shownowpopup);
    Levelselpopdown();
}

void LsCam::ShowFriendsProfiles() {
    // Removes the pictures now listed and then empties the list, so it holds no references to
    // removed objects. On an empty list it does nothing.
    for (const auto& picture : frndsObjs) picture->remove();
    frndsObjs.clear();
}
