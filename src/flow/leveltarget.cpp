/*
 * Runs the mission's clock, its text panel and the alert. Creation loads the rules and then starts
 * the countdown from them; each late frame takes off the elapsed time and updates the HUD. An
 * expired clock and a failed silent mission both end in Playerspot, while the alert itself is the
 * shared MoveAI::Isattacking.
 */
#include "flow/leveltarget.h"

#include <cmath>

#include "enemies/moveai.h"
#include "flow/level_record.h"
#include "flow/uicontrol.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"

namespace {

constexpr std::string_view no_text = " ";
constexpr int intro_text = 1;
constexpr int beeps_from_second = 20;

}  // namespace

void Leveltarget::on_create() {
    Mee = this;
    if (LevelRecord::applies()) Getdata();
    // These flags are static and outlast a scene; a leftover Islevelcomplete would stop the new
    // clock at once.
    MoveAI::Isenemyseen = MoveAI::Islevelcomplete = MoveAI::Isattacking = false;
    after(2, &Leveltarget::Makecall);
    // Must follow Getdata, which may replace Timeseconds.
    targetseconds = static_cast<float>(Timeseconds);
    after(1, &Leveltarget::Showtextnow);
}

void Leveltarget::on_late_frame() {
    if (input::key_pressed("Right Ctrl")) Checkforstandshoot();
    if (MoveAI::Islevelcomplete || Stoptimer) return;

    // Thousands of small steps would add up a float's rounding; go on from targetseconds only if it was set.
    if (static_cast<float>(seconds_left_) != targetseconds) seconds_left_ = targetseconds;
    seconds_left_ -= game_time::delta();
    restSeconds = targetseconds = static_cast<float>(seconds_left_);
    // Rounds up, so 59.2 s counts as 60 and the value reaches 0 only when the time is used up.
    roundedRestSeconds = static_cast<int>(std::ceil(seconds_left_));
    if (roundedRestSeconds == 0) {
        // A tutorial returns before Stoptimer is set, so its clock runs on past zero and fails
        // nothing.
        if (Level1help::Mee || Level2help::Mee) return;
        Stoptimer = true;
        if (Isspotanimtoshow) Playerspot();
    }
    show_countdown();
    // The value stays at 20 for about a second. Until a bomb is found, beeping_ stays false and
    // the search is repeated each frame.
    if (roundedRestSeconds == beeps_from_second && !beeping_) start_bomb_beeps();
}

void Leveltarget::show_countdown() {
    // 125 s gives "02:05". Below zero the last text is kept.
    if (targetseconds >= 0) text = fmt::format("{:02}:{:02}", roundedRestSeconds / 60, roundedRestSeconds % 60);
    UIcontrol::Mee->Timertext->text = text;
}

void Leveltarget::start_bomb_beeps() {
    if (!Helicopterenemy || !contains(Helicopterenemy->name, "Arrowsetup")) return;
    const Ref<Object> point = Helicopterenemy->parent();
    if (!point || !contains(point->name, "Bombdiffuse")) return;
    if (auto bomb = point->get<Disablecollider>()) {
        beeping_ = true;
        bomb->Playbombtimersound();
    }
}

void Leveltarget::Showtextnow() {
    if (LevelRecord::applies()) Showleveltext(intro_text, 2);
}

void Leveltarget::Showleveltext(int Textcount, float delay) {
    const Ref<Object> panel = UIcontrol::Mee->Initialtext;
    const std::string& shown = Textcount == intro_text ? Leveltext1 : Leveltext2;
    panel->child("Text")->get<Text>()->text = shown;
    if (Textcount != intro_text) {
        if (auto button = panel->child("Okbtn")) button->set_active(false);
    } else if (shown != no_text) {
        // With a delay of 2 this fires at 4.75 s: the panel is fully visible from 3.5 s and would
        // start to fade at 5.5 s. Stopping game time in between holds it on screen.
        after(delay + 2.75f, &Leveltarget::Makeidle);
    }
    if (shown == no_text) return;

    panel->set_active(true);
    // Hidden first, so the panel is moved into place at 0.25 s unseen.
    tween::fade(panel, {.alpha = 0, .time = 0.001f});
    tween::move(panel, {.y = 1.5f, .time = 0.01f, .delay = 0.25f});
    tween::fade(panel, {.alpha = 1, .time = 0.5f, .delay = delay + 1});
    tween::fade(panel, {.alpha = 0, .time = 0.5f, .delay = delay + 3.5f});
}

void Leveltarget::Makeidle() {
    // A briefing sent away by the back key before its button came must not stop the clock behind it.
    if (!UIcontrol::Mee->Initialtext->active()) return;
    if (auto button = UIcontrol::Mee->Initialtext->child("Okbtn")) button->set_active(true);
    game_time::set_scale(0);
}

void Leveltarget::Silentkillmission() { after(2, &Leveltarget::Playerspot); }

void Leveltarget::Playerspot() { Player::Mee->Playerspotted(); }

void Leveltarget::Checkforsilenmission() { MoveAI::Isattacking = true; }

void Leveltarget::Checkmissionforsilent() {
    // Any one of the three conditions is enough to keep the alert down.
    if (!UIcontrol::Issilentfire && !Player::Mee->Ismeleeattack && !MoveAI::Iskilledbyknife) MoveAI::Isattacking = true;
}

void Leveltarget::Muteallplayershooting() {
    // The list dates from the last scan, so an entry may be empty by now and is skipped.
    for (const Ref<Object>& enemy : obj)
        if (auto source = enemy ? enemy->get<SoundSource>() : nullptr) source->mute = true;
}

void Leveltarget::Callnow() { Level1help::Mee->Checkhelp(6); }
