// What each kill calls up: the helicopter, bosses and waves, and where they appear.

#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"
#include "player/checkwaypoints.h"
#include "player/player.h"
#include "presentation/level1help.h"

namespace {

constexpr int helicopter_text = 2;
constexpr int enough_post_holders = 4;
/// A spawn point lies more than this ahead of the player, and at most this beyond the cover points' reach.
constexpr float spawn_margin = 5;

// An interval of 5 is due at 5, 10 and 15 kills. The test for a positive interval comes first and
// also prevents a division by zero.
bool is_turn(int kills, int interval) { return interval > 0 && kills % interval == 0; }

template <class T>
const T& any_of(const List<T>& list) {
    // The upper bound is exclusive, so the list must not be empty.
    return list[dice().integer(0, list.count())];
}

}  // namespace

// Calls up at most one kind of reinforcement, in the order helicopter, boss, wave, and expects
// Enemieskilled to count the latest death already. With a boss interval of 10 and a wave interval
// of 5, kill 5 brings a wave and kill 10 a boss instead of one.
void Leveltarget::Createenemies() {
    const bool boss_turn = is_turn(Enemieskilled, Bossspawninterval);
    if (Helicopterenemy && (Enemieskilled == Bossbaseonkillcount || boss_turn)) {
        Helicopterenemy->set_active(true);
        Showleveltext(helicopter_text, 1);
    } else if (boss_turn && Totalenemies >= 1) {
        if (Bosscount < Bossenemies.count()) create_boss();
    } else if (is_turn(Enemieskilled, Spawninterval) && Totalenemies >= 1) {
        create_wave();
    }
    if (Level1help::Mee) after(1, &Leveltarget::Callnow);
    if (MoveAI::Isattacking) after(1, &Leveltarget::Checkforstandshoot);
    // Cleared after each death, so one knife kill does not excuse a later, louder one.
    MoveAI::Iskilledbyknife = false;
}

void Leveltarget::create_boss() {
    // Refreshes Spawnposition first, as the player may have moved since the last check.
    Checkspwanpoints();
    Object& boss = scenes::spawn(Bossenemies[Bosscount], Spawnposition);
    // There may be fewer names than bosses; the rest get an empty name.
    boss.name = Assignnametoboss.has_index(Bosscount) ? Assignnametoboss[Bosscount] : "";
    if (auto soldier = boss.get<MoveAI>()) soldier->Health = static_cast<float>(AIBosshealth);
    if (auto overlay = boss.get<DisableplayerAI>()) overlay->Assignitsname();
    ++Bosscount;
    --Totalenemies;
}

void Leveltarget::create_wave() {
    for (int i = 0; i < Enemiesperwave; ++i) {
        ++Namecount;
        // Repeated for each enemy, so that one wave can spread over several spawn points.
        Checkspwanpoints();
        Object& enemy = scenes::spawn(any_of(Normalenemies), Spawnposition);
        // Namecount runs on through all waves, so the number added differs from enemy to enemy.
        enemy.name += std::to_string(Namecount);
        if (auto soldier = enemy.get<MoveAI>()) soldier->Health = static_cast<float>(AIplayerhealth);
        --Totalenemies;
    }
}

void Leveltarget::Makecall() { Checkspwanpoints(); }

void Leveltarget::Checkspwanpoints() {
    // In a sniper mission Playerpos is not updated and the points keep their active state; the
    // choice is just made among those already active.
    if (!Issnipermode) Playerpos = Player::Mee->object().position();
    List<Ref<Object>> open;
    for (const Ref<Object>& point : Spawnpointscontainer->children()) {
        if (!Issnipermode) {
            const Checkwaypoints& course = *Checkwaypoints::Mee;
            const Vec3 offset = point->position() - Playerpos;
            // The course runs towards +z while Playercount is 0 and towards -z otherwise; the sign
            // makes "ahead" positive either way.
            const float ahead = course.Playercount == 0 ? offset.z : -offset.z;
            // With a Rangetoactive of 20, a point straight ahead is active at 12, too near at 3
            // and too far at 26.
            point->set_active(glm::length(offset) <= course.Rangetoactive + spawn_margin && ahead > spawn_margin);
        }
        if (point->active()) open.push_back(point);
    }
    if (!open.empty()) Spawnposition = any_of(open)->position();
}

void Leveltarget::Checkforstandshoot() {
    int post_holders = 0;
    List<Ref<MoveAI>> roaming;
    // Rebuilt even when enough enemies hold posts, because Muteallplayershooting works from this
    // list.
    obj.clear();
    for (const Ref<MoveAI>& enemy : scenes::all<MoveAI>()) {
        obj.push_back(enemy->object());
        // Enemies with other orders count neither as post holders nor as free to be moved.
        if (enemy->Alwaysfire || enemy->Reachtarget || enemy->Isonhelicopter || enemy->Stopnow) continue;
        if (enemy->Stayandshoot)
            ++post_holders;
        else
            roaming.push_back(enemy);
    }
    if (post_holders >= enough_post_holders) return;
    // With fewer than four post holders, every roaming enemy is asked, not just enough to make up
    // the number.
    for (const Ref<MoveAI>& enemy : roaming) enemy->Checkfornewmovepoint();
}
