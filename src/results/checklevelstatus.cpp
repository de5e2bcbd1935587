#include "results/checklevelstatus.h"

#include <algorithm>

#include "flow/loading.h"
#include "flow/pausescreen.h"
#include "levelmap/levelselection.h"
#include "platform/audio/sound_source.h"
#include "platform/device/ads.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "upgrades/upgradepage.h"

namespace {

/// How far a tap's ray reaches, and how far the camera sees once the scene has settled.
constexpr float reach = 1000;
/// The camera sees nothing for the first moment, while the pages are made transparent.
constexpr float blind_distance = 1;
/// The number of levels, and of entries in the stored best scores.
constexpr int level_count = 101;

void play_source_of(const Ref<Object>& holder) {
    if (!holder) return;
    if (auto source = holder->get<SoundSource>()) source->play();
}

}  // namespace

void Checklevelstatus::on_create() {
    Obj = this;
    for (const Ref<Object>& group : {Victoryset, Completegroup, Failgroup})
        for (const Ref<Object>& child : group->children()) tween::fade(child, {.alpha = 0, .time = 0.001f});
    object().get<Camera>()->far_clip = blind_distance;
    after(0.25f, &Checklevelstatus::Enablecammask);
}

void Checklevelstatus::Enablecammask() { object().get<Camera>()->far_clip = reach; }

void Checklevelstatus::on_start() {
    Upgradepage::Isfromlevel = true;
    game_time::set_scale(1);
    Completegroup->set_active(false);
    Failgroup->set_active(false);
    Cash = 0;
    Indexvalue = Levelselection::Selectedlevel - 1;

    if (Showgroup == "Levelcomplete") {
        Victoryset->set_active(true);
        Showvictorypage();
        Completegroup->set_active(true);
        settings::set_int(Upgradepage::Failcount, 0);
        if (auto fanfare = Victoryset->get<SoundSource>(); fanfare && !Pausescreen::Ismute) fanfare->play();
    } else {
        Failgroup->set_active(true);
        settings::add_int(Upgradepage::Failcount, 1);
        Showfail();
    }

    if (Pausescreen::Ismute)
        for (const Ref<SoundSource>& source : scenes::all<SoundSource>()) {
            source->mute = true;
            Allaudio.push_back(source);
        }
    show_cash();
}

void Checklevelstatus::show_cash() {
    if (auto label = Cashbtn->child("Cashtext"))
        label->get<Text>()->text = std::to_string(settings::get_int(Upgradepage::Earnedcash));
}

void Checklevelstatus::on_frame() {
    read_preview_keys();
    if (input::back_pressed()) {
        if (Isvictoryshow)
            leave_victory_page();
        else if (!Isbeatscoreopen)
            after(1, &Checklevelstatus::Gotolevel);
    }
    if (input::pointer_pressed()) {
        const auto hit = physics::cast(object().get<Camera>()->screen_ray(input::pointer()), reach);
        if (hit) on_touch(*hit->object);
    }
}

/// A developer's way to look at the overlay of every level. The number stays within the levels.
void Checklevelstatus::read_preview_keys() {
    const int step = int(input::key_released("Up")) - int(input::key_pressed("Down"));
    if (step == 0) return;
    Levelselection::Selectedlevel = std::clamp(Levelselection::Selectedlevel + step, 1, level_count);
    draw_level_pictures();
}

void Checklevelstatus::on_touch(Object& hit) {
    const std::string& name = hit.name;
    if (name == "Continue") {
        Buttonanim(hit);
        after(1, &Checklevelstatus::Gotolevel);
        logs::debug("Continuebtn...");
        ads::show(ads::Kind::interstitial);
    } else if (name == "FContinue") {
        logs::debug("FcontinueContinuebtn...");
        ads::show(ads::Kind::interstitial);
        Buttonanim(hit);
        after(1, &Checklevelstatus::Gotolevel);
    } else if (name == "Skip") {
        if (Assignamounttoskip->text != "Next") return Skiplevel();
        Showgroup = "Levelcomplete";
        after(1, &Checklevelstatus::Gotolevel);
    } else if (name == "Quit") {
        logs::debug("homebtn...");
        ads::show(ads::Kind::video);
        Buttonanim(hit);
        Upgradepage::Isfromlevel = false;
        after(1, &Checklevelstatus::Gotolevel);
    } else if (name == "Beatclose") {
        Buttonanim(hit);
        after(1, &Checklevelstatus::Gotolevel);
    } else if (name == "Levelcontinue" && Isvictoryshow) {
        logs::debug("LevelContinuebtn...");
        leave_victory_page();
    }
}

/// The overlay goes, and the complete page beneath it pays.
void Checklevelstatus::leave_victory_page() {
    Hidevictorypage();
    Completegroup->set_active(true);
    Showcomplete();
}

void Checklevelstatus::Buttonanim(Ref<Object> button) {
    tween::punch_scale(button, {.x = -0.25f, .y = -0.25f, .time = 0.75f, .ease = Ease::linear});
}

void Checklevelstatus::Gotolevel() {
    cancel_all();
    Loading::open("Menu");
}

void Checklevelstatus::Playstampsound() { play_source_of(Stampsound); }
void Checklevelstatus::Playtypesound() { play_source_of(Typesound); }
void Checklevelstatus::Moneysoundfunc1() { play_source_of(Moneysound1); }
void Checklevelstatus::Moneyfunc2() { play_source_of(Moneysound2); }
