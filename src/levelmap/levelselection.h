#pragma once

#include <string>

#include "platform/list.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

/// The level map: one icon per level along a route, dragged sideways, with a briefing popup for each unlocked level,
/// a marker that walks to the highest unlocked one, and the hand-overs to the upgrade page and the main menu.
/// It sits on the map's camera, through which it casts its touch rays.
class Levelselection : public Behaviour {
public:
    /// The chosen level, from 1; 0 before any choice. The mission and result scenes read it.
    static inline int Selectedlevel = 0;
    /// The chosen level's place: the mission opens the scene "LEVEL" followed by it.
    static inline int Selectedthemenumber = 0;
    /// Set when the rate popup opens, cleared at every mission start.
    static inline bool Isratepopupshowned = false;
    static inline Ref<Levelselection> Mee;

    // The map
    Ref<Object> Levels;    ///< the icons "Level1", "Level2" ..., in level order
    Ref<Object> Levelset;  ///< the dragged group; its x is the scroll
    Picture Locked, Unlocked;
    Ref<Object> Backbtn;
    Ref<Object> Energy, Levelnumberset;  ///< the top bar
    Ref<Object> Levelsbackground;
    Ref<Object> Levelselected;   ///< the ring under the chosen icon, with the two pulse rings as children
    Ref<Object> Highlighcamera;  ///< the close-up on the chosen icon while its briefing is open
    Ref<Object> Profilepic;      ///< put over the chosen icon
    Ref<Object> Cloudsimg;       ///< active only while the map is in
    Ref<Object> MovingIcon1;     ///< the marker

    // Moving decorations, active only while the map is in
    Ref<Object> Levelbarobj, Leveldotlinces, Leveldotlincesvertical, Leveldot2, LeveldotV2, Helicopter1, Helicopter2;

    // The briefing popup
    Ref<Object> Levelselpopupobj, Bg;
    Ref<Object> Character1, Character2, Popupclosebtn, Location, Textbg, Cashicon, Skillicon, Snipergun, Assaultgun,
        Playbtn, Locationicon, Upgradebtn1, Upgradebbtn2;
    Ref<Text> Locationtext2, Killtarget, Findtext, Cashtext, Rewardtext;

    // The briefing's tables: 25 entries a cycle, except the 50-entry texts and one reward per level
    List<float> Selectedtheme;
    List<Vec3> Enemyiconpositions1, Enemyiconpositions2;
    List<Picture> Assingememyicon1, Assingenemyicon2, Assignlocationicon;
    List<std::string> Assignlocationname, Assignkilltext, Assignfindtext, Assignrewardamount;

    // The rate popup
    Ref<Object> Ratepopupset, Rateblackbg, Ratepopup, Ratecharacter, Ratepatch1, Ratepatch2;
    Ref<Object> Ratestar1, Ratestar2, Ratestar3, Ratestar4, Ratestar5, Ratego, Rateclose;
    Ref<Text> Ratetext;

    // State
    bool Isopened = false;   ///< the briefing panel is up; the drag waits
    bool Isshowing = false;  ///< the map takes input
    int Levelnumber = 0;     ///< the level whose briefing opens next
    Vec3 Startpos{};         ///< the selection ring's home
    std::string Isfromnavigated = "Menu";
    /// "Levelselection" while the map is in, "Notlevelselection" once it has gone out.
    std::string Presenscene = "Levelselection000";
    bool Islevelopened = false;  ///< a briefing was opened and not yet closed by a tap or the back key
    bool Israteopen = false;
    int showcount = 0;  ///< the screen that the hand-over brings in
    float Localunloked = 0;
    /// The layers that the map's touch rays reach: its own, and those of the popups that can cover it.
    LayerMask touch_layers = all_layers;

    // The map (levelselection.cpp)
    void Checklevels();
    void Checkalllevels() { Checklevels(); }
    void Clickcontrol(Object& obj);
    void Buttonanim(Ref<Object> obj);
    void Maleisrelase() { Isreleased = true; }
    void Smoothvalue(float value);
    void StandOnLevel(int no);
    void MoveIcon(Ref<Object> obj, int frm_no, int to_lno);
    void Shownowpopup();
    void Hideautopopup();

    // The briefing (levelselection_popup.cpp)
    void Showlevelpopup(Object& obj);
    void Assignvalues(int Levelnum);
    void Levelselpopup();
    void Levelselpopdown();

    // The decorations (levelselection_decorations.cpp)
    void Moveline();
    void MovelineVertical();
    void Movebar();
    void Movehelicopter1();
    void Movehelicopter2();
    void Scalein();
    void Scaleout();

    // The rate popup (levelselection_rate.cpp)
    void Ratepopupopen();
    void Ratepopupdown();

    // Coming in and going out (levelselection_pages.cpp)
    void Showlevelpage();
    void Showtrue() { Isshowing = true; }
    void Hidelevelpage();
    void Showloadingnow();
    void Shownow();

    /// The index into the 25-entry and the 50-entry tables of a level.
    static int cycle_index(int level, int cycle) { return level % cycle == 0 ? cycle - 1 : level % cycle - 1; }
    /// Breaks a long find text once, at its first blank from the 50th character on.
    static void wrap_find_text(std::string& text);
    /// The place of a level, from the theme table.
    int theme_of(int level) const;

private:
    void on_create() override { Mee = this; }
    void on_start() override;
    void on_frame() override;

    void go_back();
    void read_touch();
    void drag();
    /// Leaves the map for another screen, which Shownow brings in.
    void hand_over(int screen, float loading_delay = 0.5f, float screen_delay = 1.25f);
    void back_to_menu(float loading_delay, float screen_delay);
    /// Brings in the upgrade page with its sniper or its assault section open.
    void open_upgrade_section(bool sniper);
    void show_unlocked_level_on_upgrade_page();
    void open_rating_page();
    /// Whether a touch ray here should not reach the map: another popup lies over it.
    Ref<Object> touched(Vec2 point, LayerMask mask) const;
    Ref<Camera> camera() const;

    LayerMask layerMasknew = 0;
    float Pos1 = 0, Pos2 = 0, Diff = 0;
    Vec3 Initialpos{}, Currentpos{};
    bool Isreleased = false;
    float Minlimit = -185, Maxlimit = 0;
    float projectionvalue = 0;
    int Showlevelnumber = 0, Assigntextnumber = 0;
    List<Ref<Object>> allButtons;
    Ref<Object> Levelsel1, Levelsel2;
};

/// The map camera's holder, which the map calls after it comes in.
class LsCam : public Behaviour {
public:
    static inline Ref<LsCam> mee;
    /// Friends' pictures on the map; none are made in this game.
    List<Ref<Object>> frndsObjs;

    void Checkrating() {}
    void ShowFriendsProfiles();

private:
    void on_start() override { mee = this; }
};
